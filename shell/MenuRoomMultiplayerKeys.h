#pragma once

namespace orvex {

class SongSelectionManager;

// The lobby's and the room's panels of the menu room: the room list's views,
// its filter, search, refresh, create, private-join and random-room keys, the
// room panel's play and back keys, and the labels of the room's check panel.
// The panels themselves must exist on `menu` already.
void BuildMultiplayerPanelKeys(SongSelectionManager* menu);

// The non-stop keys of the open pack's or playlist's information: play the
// shown list one song after another, and shuffle it first.
void BuildNonStopKeys(SongSelectionManager* menu);

}  // namespace orvex
