#pragma once

namespace orvex {

// A look at the lobby of the room server (--lobby): once the menu room
// "1.Room" is up the menu player goes from Home to the lobby panel, and as
// soon as its room list shows its first rooms the run says them, one line
// each ("orvex: the lobby lists 'name' (players/most)"), and ends; a menu
// that lists no room within 90 s of frame time fails the run.
void StartLobbyRun(bool print);
void ClearLobbyRun();
bool LobbyRunActive();
// Each frame while it is active; true once the run may stop, `failed` when
// the lobby listed no room.
bool LobbyRunDone(bool& failed);

}  // namespace orvex
