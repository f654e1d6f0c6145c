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

// A room play with power-ups: the driver's view for the manager, the
// manager's start, host notes at release and the firing.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class PowerupPlay {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit PowerupPlay(GameControlManager& driver) : g(driver) {}

    bool PowerupModeActive() const;
    void InitPowerupManager();
    bool ReleasePowerupHost(Game_Note* note);
    void ActivatePowerup();
    void PowerupDeveloperKeys();

private:
    GameControlManager& g;
};

}  // namespace orvex
