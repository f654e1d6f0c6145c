/*
 * Hands out instance keys for plays and forwards play and stop to a clip, ignoring a null one.
 */
#include "rig/bhaptics/BhapticsEffect.h"

namespace orvex::Bhaptics {

std::string BhapticsEffect::AdvanceInstance()
{
    if (!engine::HapticSuit::IsInitialised()) engine::HapticSuit::Initialise();
    ++currentInstance;
    // Tested after the increment, so with the default maximum 25 is still used and 26 becomes 1.
    if (currentInstance > maxInstance) currentInstance = 1;
    return std::to_string(currentInstance);
}

void BhapticsEffect::PlayClip(const HapticClipPtr& clip, const std::string& key, float intensity, float duration,
                              float angleX, float offsetY)
{
    if (clip) clip->Play(key, intensity, duration, angleX, offsetY);
}

void BhapticsEffect::StopClip(const HapticClipPtr& clip)
{
    if (clip) clip->Stop();
}

}  // namespace orvex::Bhaptics
