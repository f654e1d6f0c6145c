/*
 * Turns the position of a missed note into the angle and height of one vest clip.
 */
#include "rig/bhaptics/BhapticsNoteMiss.h"

#include "engine/core/CensusEntry.h"
#include <algorithm>

namespace orvex::Bhaptics {

void BhapticsNoteMiss::Play(float nx, float ny)
{
    const std::string key = AdvanceInstance();
    nx = std::clamp(nx, -0.5f, 0.5f);
    ny = std::clamp(ny, -0.4f, 0.4f);
    // An nx of 0.9 is clamped to 0.5 and gives -112.5 degrees.
    PlayClip(vestClip, key, sourceIntensity, sourceDuration, nx / 0.2f * -45.0f, ny / 0.4f * 0.25f + sourceOffsetY);
}

}  // namespace orvex::Bhaptics

ENGINE_COMPONENT(orvex::Bhaptics::BhapticsNoteMiss);
