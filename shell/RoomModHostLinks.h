#pragma once

namespace orvex {

// Gives the mod host the menu room's note colours and song list while the
// room's scene manager lives; with the record-player room's song finder, the
// mods list, refresh and select that room's songs instead. The scene manager
// links them when it wakes.
void LinkRoomToModHost();

}  // namespace orvex
