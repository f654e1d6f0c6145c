#pragma once

namespace engine {
class GameObject;
class XRRig;
}  // namespace engine

namespace orvex {

class MultiplayerAvatarPositionController;

// Stands the lobby space of a room in a menu scene, as it is outside a room
// (platforms hidden, the single-player clock, exit and platform shown):
// `platformCount` platforms in two wings beside platform 0, which is the spot
// in front of the menus; their badges and hover particles; the teleport and
// no-go particle pools; the personal-space low-pass filter on a listener of
// its own; the rig's head and hands as body colliders. The room panel joins,
// shows, hides and leaves it. The rig's pointers hover and select the
// platforms.
MultiplayerAvatarPositionController* BuildLobbySpace(engine::GameObject* parent, engine::XRRig* rig,
                                                     int platformCount = 10);

}  // namespace orvex
