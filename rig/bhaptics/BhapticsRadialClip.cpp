/*
 * Plays one vest clip at its own angle and height plus the caller's, initialising the haptic suit
 * first when needed.
 */
#include "rig/bhaptics/BhapticsRadialClip.h"
#include "engine/core/CensusEntry.h"

namespace orvex::Bhaptics {

float BhapticsRadialClip::Angle(float sourceAngle, float angleX)
{
    // 314 + 90 = 404 becomes 44; exactly 360 stays, and a negative sum is returned as it is.
    float angle = sourceAngle + angleX;
    while (angle > 360.0f) angle -= 360.0f;
    return angle;
}

void BhapticsRadialClip::Play(float angleX, float offsetY, const std::string& identifier)
{
    if (!engine::HapticSuit::IsInitialised()) engine::HapticSuit::Initialise();
    if (vestHapticClip)
        vestHapticClip->Play(identifier, sourceIntensity, sourceDuration, Angle(sourceAngleX, angleX),
                             sourceOffsetY + offsetY);
}

}  // namespace orvex::Bhaptics

ENGINE_COMPONENT(orvex::Bhaptics::BhapticsRadialClip);
