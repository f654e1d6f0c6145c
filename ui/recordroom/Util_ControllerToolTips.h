#pragma once

#include "engine/vr/ControllerTooltips.h"

#include <vector>

#include <array>
#include <string>

namespace engine {
class GameObject;
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace orvex {

class RecordRoomHost;
class Room_SleeveArranger;

// A controller's tool tips in the record-player room: the walking set while
// the player walks, the music set (touchpad steps, button one plays) while
// the sliders are open, none otherwise. The first-run set is kept for the
// scene but not shown.
class Util_ControllerToolTips : public engine::ControllerTooltips {
public:
    // Trigger, grip, touchpad, button one, button two, start menu.
    static constexpr std::size_t ELEMENTS = 6;
    RecordRoomHost* m_RoomManager = nullptr;
    Room_SleeveArranger* m_arranger = nullptr;
    std::array<std::string, ELEMENTS> m_FirstRunTexts, m_WalkingTexts, m_MusicTexts;
    bool areTooltipsEnabled = true;

    bool AreTooltipsEnabled() const { return areTooltipsEnabled; }
    void SetAreTooltipsEnabled(bool value) { areTooltipsEnabled = value; }
    void InitialiseTips() override;
    // The text an element's tip shows now.
    std::string TextFor(std::size_t element) const;
};

// The room's start logo: faded out (or hidden at once) when the room opens.
class Room_StartLogo : public engine::Behaviour {
public:
    engine::GameObject* m_wrapper = nullptr;
    engine::Graphic* m_fadeImage = nullptr;
    float m_fadeOutDuration = 0.5f;
    std::vector<engine::SpriteRenderer*> m_renderes;

    void DoOutAnimation(bool withAnimation);
    void DisableRenderes();

protected:
    void Awake() override;
};

}  // namespace orvex
