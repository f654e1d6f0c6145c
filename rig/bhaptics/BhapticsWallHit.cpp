/*
 * Turns the head's offset from the wall into an angle and height for one of two radial vest clips,
 * and plays the head clip with it under the same key.
 */
#include "rig/bhaptics/BhapticsWallHit.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "rig/bhaptics/BhapticsRadialClip.h"

namespace orvex::Bhaptics {

void BhapticsWallHit::Play(float wx, float wy, float hx, float hy)
{
    const std::string key = AdvanceInstance();
    const float dx = std::clamp(hx - wx, -0.2f, 0.2f);
    const float dy = std::clamp(hy - wy, -0.2f, 0.2f);
    const float angleX = dx / 0.2f * -45.0f;
    // dy 0.15 plays the bottom clip at -0.05, dy -0.15 the top one at 0.05; 0 counts as top.
    if (dy > 0) {
        if (radialClipBottom) radialClipBottom->Play(angleX, 0.1f - dy, key);
    } else if (radialClipTop) {
        radialClipTop->Play(angleX, -0.1f - dy, key);
    }
    PlayClip(headClip, key, 1, 1, 0, 0);
}

void BhapticsWallHit::Stop()
{
    for (BhapticsRadialClip* radial : {radialClipTop, radialClipBottom})
        if (radial) radial->Stop();
    StopClip(headClip);
}

}  // namespace orvex::Bhaptics

ENGINE_COMPONENT(orvex::Bhaptics::BhapticsWallHit);
