#pragma once

#include "engine/core/Event.h"

namespace orvex {

// What the menu controller drives of the screens the interface library draws
// above it. Each screen implements its part and is found through
// engine::SceneSingletons; a scene without one simply has nothing to show.

// The full-screen notices over a common background (welcome, health, water break).
class MenuNoticeLayers {
public:
    virtual ~MenuNoticeLayers() = default;
    virtual void HideNoticeLayers() = 0;
    virtual void ShowWaterBreakNotice() = 0;
};

// The first-run pages.
class MenuOnboarding {
public:
    virtual ~MenuOnboarding() = default;
    // Page 0 health and safety … 5 language.
    virtual void ShowOnboardingPage(int page) = 0;
    // The window with only the health and safety page.
    virtual void ShowSafetyAndWarningPage() = 0;
};

// The how-to-play panel's pages. SetTab throws when the panel cannot show
// the page (the menu logs it and still shows the panel).
class MenuHowToPlay {
public:
    virtual ~MenuHowToPlay() = default;
    virtual void SetTab(int index) = 0;
};

// The pause and settings menu as the menu room uses it: its settings panel.
// Its two events are the menu's own, which the stage's driver hears too.
class MenuSettingsPanel {
public:
    MenuSettingsPanel(engine::Event<>& resume, engine::Event<>& exit) : GameResume(resume), GameExit(exit) {}
    virtual ~MenuSettingsPanel() = default;
    MenuSettingsPanel(const MenuSettingsPanel&) = delete;
    MenuSettingsPanel& operator=(const MenuSettingsPanel&) = delete;
    engine::Event<>& GameResume;
    engine::Event<>& GameExit;
    // Opens on page `jumpToPanel` (-1: the remembered page).
    virtual void Pause(bool gameOver, int jumpToPanel) = 0;
    virtual void UnPause() = 0;
};

}  // namespace orvex
