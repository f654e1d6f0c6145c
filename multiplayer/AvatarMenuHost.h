#pragma once

namespace orvex {

// What the avatar loading menu asks of the menu room's song selection and of
// the pause and settings menu, which sit above the multiplayer library. The
// menu room sets `s_menu` while it is up; the pause menu is a scene value of
// the loading menu.
class AvatarMenuHost {
public:
    virtual ~AvatarMenuHost() = default;
    virtual void HidePointer() = 0;
    virtual void EnablePointer() = 0;
    virtual void OpenOculusAvatarFailPromptPanel() = 0;
    virtual void OpenOculusHasNoAvatarPromptPanel() = 0;

    static inline AvatarMenuHost* s_menu = nullptr;
};

class AvatarSettingToggle {
public:
    virtual ~AvatarSettingToggle() = default;
    // Turns the own avatar off whatever it was, restoring the texture quality
    // and the legacy avatar, and saves the settings.
    virtual void SetOculusAvatarOff() = 0;
};

}  // namespace orvex
