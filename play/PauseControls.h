#pragma once

#include <functional>
#include <vector>

#include "notes/PlayDriverView.h"

namespace orvex {

class GameControlManager;

// The pause controls: the quick press and the hold of button two, focus
// loss, the pause menu's resume and restart, the resume count-down, the hold
// display and the pointer the player uses on the menu.
//
// The player pauses with a quick press of the left menu button, or by
// holding button two (either hand) for m_pauseButtonHold seconds; losing
// input focus pauses too. Resume from the menu runs a count-down of
// m_CounterTime steps of 1 s before the song goes on. While paused (and
// counting down) isCounterDown stays set, so the controller buttons only
// bring the menu back to its first page: the menu's own Resume is the
// way back to play. Keyboard and editor keys are not offered.
//
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class PauseControls {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit PauseControls(GameControlManager& driver) : g(driver) {}

    // The pause menu is open (false while the stage has none).
    bool IsPaused() const;
    void SubscribePauseControls();
    void UnsubscribePauseControls();
    void LeftController_StartMenuPressedQwick();
    void LeftController_StartMenuPressed();
    void LeftController_StartMenuReleased();
    void ResetPauseHold();
    // The per-frame pause work of Update: the hold to pause.
    void UpdatePauseHold();
    void OnInputFocus(bool hasFocus);
    void M_pauseMenu_GameResume();
    void M_pauseMenu_GameRestart();
    void DoPauseCountDown();
    // The selected pointer on (activation button left to code) or off.
    void SetPointer(bool on);
    // The pointer timer of the per-frame advance.
    void UpdatePointerTimer(float dt);

private:
    GameControlManager& g;
    std::vector<std::function<void()>> m_pauseUnsubscribers;
};

}  // namespace orvex
