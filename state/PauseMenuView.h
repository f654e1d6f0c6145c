#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The stage's pause and settings menu as the gameplay driver uses it. The
// menu (ui/Game_PauseMenu) derives from it and registers as it; the driver,
// in a library below the menu's, finds it through Current().
class PauseMenuView {
public:
    virtual ~PauseMenuView() = default;

    // The page shown when the player failed out; it has no way back to play.
    static constexpr int GAME_OVER_PANEL = 1;

    // Opens the menu (the game-over page when `gameOver`, else page
    // `jumpToPanel`, the first for -1) and clears ReestartRequired.
    virtual void Pause(bool gameOver, int jumpToPanel) = 0;
    // Closes the menu when it is open and not showing the game over.
    virtual void UnPause() = 0;
    virtual void ChangeSelectedPanel(int newPanelIndex) = 0;

    bool isPaused = false;
    int currentPanel = 0;
    // A changed setting needs a restart: resuming then restarts.
    static inline bool ReestartRequired = false;

    // Raised by the menu's buttons.
    engine::Event<> GameResume, GameRestart, GameExit;

    static PauseMenuView* Current() { return engine::SceneSingletons::Find<PauseMenuView>(); }
};

}  // namespace orvex
