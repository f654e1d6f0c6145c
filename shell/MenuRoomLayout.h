#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class SongSelectionManager;

// Where the menu room's canvases and keys stand, so a laser can tell one key
// from another: every panel, notice and onboarding page 2 m before the
// player at chest height, each canvas's keys in rows from its top left, the
// song panel's list on its left with its keys on the right, and the search
// keyboard below the panel and nearer the player, so it covers nothing the
// panel needs while it is open. `keepAsIs` (the pause menu, which has its
// own layout) is left where it is.
void LayOutMenuRoom(engine::GameObject* root, SongSelectionManager* menu, engine::GameObject* keepAsIs);

// The keyboard's keys: the letters or the figures in three rows, the field
// above them and the shift, delete, switch, enter, space and paste keys below.
void LayOutKeyboard(engine::GameObject* wrapper);

// The song list's cells measured in tenths of a metre: the list's object is
// scaled by this, so a cell of the list's size 1 is 0.1 m tall.
inline constexpr float SONG_LIST_SCALE = 0.1f;
inline constexpr float SONG_CELL_WIDTH = 6.0f;  // in list units: 0.6 m

}  // namespace orvex
