#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class MultiplayerRoomProvider;
class SongSelectionManager;

// The lobby's room list in the menu room: the room list provider (on its own
// object under `root`, so it wakes with the scene), its scroll list of room
// cells below the lobby panel's keys, the list's page keys, and the refresher
// that shows the lobby's cached rooms whenever the lobby panel opens. A cell
// is touched and used by the laser like a key; using it joins its room. The
// lobby panel must exist on `menu` already.
MultiplayerRoomProvider* PlaceLobbyRoomList(engine::GameObject* root, SongSelectionManager* menu);

}  // namespace orvex
