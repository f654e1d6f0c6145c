#pragma once

#include <vector>

namespace engine {
class ControllerTooltips;
class XRRig;
}  // namespace engine

namespace orvex {

class Room_SceneManager;

// The record-player room's controller tips: one set per controller, six
// element tips each (trigger, grip, touchpad, button one, button two, start
// menu) with a marker at the end of each tip's line. What they say follows
// the room: the walking set while the player walks, the music set while the
// sliders are open, nothing otherwise.
std::vector<engine::ControllerTooltips*> PlaceRecordRoomToolTips(engine::XRRig& rig);
// Tells the tips the room whose state they follow, once the room stands.
void LinkRecordRoomToolTips(Room_SceneManager& room);

}  // namespace orvex
