#pragma once

#include <memory>

#include "notes/PlayDriverView.h"
#include "powerups/PowerupDriver.h"

namespace orvex {

class GameControlManager;
class Game_Note;

// A room play with power-ups: the driver's view for the manager, the
// manager's start, host notes at release and the firing.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class PowerupPlay {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit PowerupPlay(GameControlManager& driver) : g(driver) {}

    // A room play with power-ups: the room's mode is on, connected and in a
    // room, the manager has a type enabled, and no experience stage.
    bool PowerupModeActive() const;
    // The power-ups' manager started, and the release of a host note
    // (true when the note took a power-up instead of the effects' looks).
    void InitPowerupManager();
    bool ReleasePowerupHost(Game_Note* note);
    // Fires the held power-up while playing, unpaused, with power-ups on.
    void ActivatePowerup();
    // G and F try the colour and shrink attacks on oneself in a power-up play.
    void PowerupDeveloperKeys();
    // The drones freeze while the pause menu hides the track.
    static void PauseDroneSwarm(bool pause);

private:
    GameControlManager& g;
    // The power-ups' view of the driver.
    std::unique_ptr<PowerupDriver> m_powerupDriver;
};

}  // namespace orvex
