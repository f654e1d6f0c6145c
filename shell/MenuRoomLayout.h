#pragma once

#include "engine/math/Color.h"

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

// Grows the song panel's rect, about its centre, to hold every column laid out beside it.
void HoldWhatTheSongPanelShows(SongSelectionManager& menu);
// Grows `panel`'s rect, about its own centre so that nothing moves, to hold
// `part`, a group laid out beside it.
void HoldWhatThePanelShowsOf(engine::GameObject* panel, engine::GameObject* part);

// Lays the keys among `container`'s children in rows from (left, top) of
// its own plane, a row ending where the next key would pass `right`.
void LayOutKeyRows(engine::GameObject* container, float left, float top, float right);

// The keyboard's keys: the letters or the figures in three rows, the field
// above them and the shift, delete, switch, enter, space and paste keys below.
void LayOutKeyboard(engine::GameObject* wrapper);

// A panel's rectangle in its own plane (metres): the song list's top left
// corner is the panel's top left, short of a margin.
inline constexpr float MENU_PANEL_LEFT = -0.95f, MENU_PANEL_RIGHT = 0.95f, MENU_PANEL_TOP = 0.55f;

// The song list's cells measured in tenths of a metre: the list's object is
// scaled by this, so a cell of the list's size 1 is 0.1 m tall.
inline constexpr float SONG_LIST_SCALE = 0.1f;
inline constexpr float SONG_CELL_WIDTH = 6.0f;  // in list units: 0.6 m
// A cell holds the title and, smaller, the artist and the chart's maker:
// 0.15 m lets the smaller lines read at 12 px on the panel's picture, so a
// page is four cells, as tall as the old five.
inline constexpr float SONG_CELL_HEIGHT = 1.5f;  // in list units: 0.15 m
inline constexpr int SONG_CELLS_A_PAGE = 4;
// A cell's face, and its highlight when it shows the selected song or is pointed at.
inline constexpr engine::Color SONG_CELL_FACE{0.16f, 0.17f, 0.22f, 1.0f};
inline constexpr engine::Color SONG_CELL_HIGHLIGHT{1.0f, 0.62f, 0.1f, 1.0f};

}  // namespace orvex
