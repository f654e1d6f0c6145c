#pragma once

#include <string>
#include <vector>

#include "play/ActiveModifiers.h"

namespace orvex {

class GameControlManager;

// The modifier report of a play and the tutorial's modifier switch.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class ModifierReport {
public:
    explicit ModifierReport(GameControlManager& driver) : g(driver) {}

    bool HoloMode() const;
    bool RainbowMode() const;
    int GridScale() const;
    int ColliderSizeTest() const;
    // The modifiers of this play as the report reads them, with no report sent.
    ActiveModifierInput CurrentModifierInput() const;
    // Counts the modifiers in effect, sends one "set_moddifier" event for
    // each that has one and returns their labels. Once per play.
    std::vector<std::string> GetActiveModifers();
    void DisableModsForTutorial();
    // The force drill: every note is punched at the first force level.
    void EnableForceModeForTutorial();
    // The play time of the looping tutorial song, its whole loops added.
    float TutorialPlayTime();

private:
    GameControlManager& g;
};

}  // namespace orvex
