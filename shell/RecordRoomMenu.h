#pragma once

namespace engine {
class GameObject;
class XRRig;
}  // namespace engine

namespace orvex {

class Room_SceneManager;
class Util_NoodlesMenu;

// The record-player room's menu: its keys (play, settings, the windows, the
// play modes, walking, the mods), the window keys with their windows, the
// welcome and safety notices, the platform and scene objects the fade-in
// reveals, the position rewind on the rig and the controllers whose buttons
// open the pause menu and switch the tool tips.
void BuildRecordRoomMenu(Room_SceneManager& room, engine::XRRig& rig, engine::GameObject& roomMenu,
                         Util_NoodlesMenu& mods);

}  // namespace orvex
