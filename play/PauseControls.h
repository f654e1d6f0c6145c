#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "notes/PlayDriverView.h"

namespace engine {
class AudioClip;
class AudioSource;
class Renderer;
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_Note;
struct SpinEvent;

// The pause controls: the quick press and the hold of button two, focus
// loss, the pause menu's resume and restart, the resume count-down, the hold
// display and the pointer the player uses on the menu.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class PauseControls {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit PauseControls(GameControlManager& driver) : g(driver) {}

    bool IsPaused() const;
    void SubscribePauseControls();
    void UnsubscribePauseControls();
    void LeftController_StartMenuPressedQwick();
    void LeftController_StartMenuPressed();
    void LeftController_StartMenuReleased();
    void ResetPauseHold();
    void UpdatePauseHold();
    void OnInputFocus(bool hasFocus);
    void M_pauseMenu_GameResume();
    void M_pauseMenu_GameRestart();
    void DoPauseCountDown();
    void SetPointer(bool on);
    void UpdatePointerTimer(float dt);

private:
    GameControlManager& g;
};

}  // namespace orvex
