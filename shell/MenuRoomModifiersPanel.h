#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace orvex {

class Modifiers;
class SongSelectionManager;

// What a room's modifiers panel does with its keys: choose the play mode
// (0 rhythm, 1 force) and the sub-mode (0 normal, 1 challenge), save a
// change, and give the note colours the points are shown in (none: the
// settings' own).
struct ModifierPanelActions {
    std::function<void(int)> setMode;
    std::function<void(int)> setSubMode;
    std::function<void()> save;
    std::function<std::optional<std::array<engine::Color, 4>>()> noteColours;
};

// The panel's rows, sub-mode keys, navigation bar and points on `object`,
// which is still hidden; it wakes when the room shows it.
Modifiers* BuildModifierRows(engine::GameObject* object, const ModifierPanelActions& actions);

// The modifiers panel of the menu room "1.Room", beside the song panel on
// the player's right: the rows of the chosen play mode's modifiers (normal,
// force or endurance), each stepped down and up by its keys and marked while
// changed, the force and endurance panels' sub-mode keys, the navigation
// bar's rhythm and force entries, and what the notes are worth. A mode key
// of the song panel shows its mode's rows; a change is saved with the menu's
// settings. Built after the room's layout, which it keeps to itself.
void BuildModifiersPanel(SongSelectionManager* menu);

}  // namespace orvex
