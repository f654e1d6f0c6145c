#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "notes/PlayDriverView.h"
#include "play/ActiveModifiers.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_ControllIndicator;
class Game_Note;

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
    ActiveModifierInput CurrentModifierInput() const;
    std::vector<std::string> GetActiveModifers();
    void DisableModsForTutorial();
    void EnableForceModeForTutorial();
    float TutorialPlayTime();

private:
    GameControlManager& g;
};

}  // namespace orvex
