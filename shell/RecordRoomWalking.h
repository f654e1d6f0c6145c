#pragma once

namespace engine {
class XRRig;
}

namespace orvex {

class Room_SceneManager;

// The touchpad walking of the record-player room: on each controller a set
// of movement options whose slide action walks the rig along the room's
// depth by that hand's touchpad, shown while the room lets the player move.
void BuildRecordRoomWalking(Room_SceneManager& room, engine::XRRig& rig);

}  // namespace orvex
