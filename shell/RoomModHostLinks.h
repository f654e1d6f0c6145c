#pragma once

namespace orvex {

// Hands the mod host (`Util_ModFinder::room`) the menu room's note colours and
// song list, read while the room's scene manager lives; with the record-player
// room's song finder, the mods list, refresh and select that room's songs
// instead. The scene manager links them when it wakes.
void LinkRoomToModHost();

}  // namespace orvex
