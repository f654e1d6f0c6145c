#pragma once

namespace engine {
class XRRig;
}

namespace orvex {

// Gives the rig's headset camera its camera-level fade, which the scene's fade
// overlay pairs with its own when it is enabled. Called once the camera's
// other image effects are on it, so the fade covers what they draw.
void AddHeadsetFade(engine::XRRig& rig);

}  // namespace orvex
