#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class Util_FadeOverlay;

// The record-player room's start logo, before the player as the room opens:
// it fades out with the opening fade that reveals the room.
void PlaceRecordRoomStartLogo(engine::GameObject* root, Util_FadeOverlay* openingFade);

}  // namespace orvex
