#pragma once

namespace engine {
class GameObject;
class XRRig;
}  // namespace engine

namespace orvex {

class Game_Track;
class Game_TrackProvider;
class Room_SceneManager;
class Util_NoodlesMenu;

// The record-player room's menu: its keys (play, settings, the windows, the
// play modes, walking, the mods), the window keys with their windows, the
// welcome and safety notices, the platform and scene objects the fade-in
// reveals, the position rewind on the rig and the controllers whose buttons
// open the pause menu and switch the tool tips.
void BuildRecordRoomMenu(Room_SceneManager& room, engine::XRRig& rig, engine::GameObject& roomMenu,
                         Util_NoodlesMenu& mods);

// The room's song records, one per song of the library's list (built-in
// songs first), under the room's track provider.
Game_TrackProvider* BuildRoomTracks();
// The record of song `index` of the list, filled from its whole chart; null
// past the list or when the chart cannot be read. The records are made the
// first time one is asked for, and again when the list has changed.
Game_Track* RoomTrack(Game_TrackProvider& provider, int index);

}  // namespace orvex
