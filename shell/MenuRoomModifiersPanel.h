#pragma once

namespace orvex {

class SongSelectionManager;

// The modifiers panel of the menu room "1.Room", beside the song panel on
// the player's right: the rows of the chosen play mode's modifiers (normal,
// force or endurance), each stepped down and up by its keys and marked while
// changed, the force and endurance panels' sub-mode keys, the navigation
// bar's rhythm and force entries, and what the notes are worth. A mode key
// of the song panel shows its mode's rows; a change is saved with the menu's
// settings. Built after the room's layout, which it keeps to itself.
void BuildModifiersPanel(SongSelectionManager* menu);

}  // namespace orvex
