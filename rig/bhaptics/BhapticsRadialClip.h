#pragma once

#include "rig/bhaptics/BhapticsEffect.h"

namespace orvex::Bhaptics {

// A vest clip placed round the body: its own angle plus the caller's.
class BhapticsRadialClip : public engine::Behaviour {
public:
    HapticClipPtr vestHapticClip;
    float sourceAngleX = 314.0f;
    float sourceOffsetY = 0.0f;
    float sourceIntensity = 1.0f;
    float sourceDuration = 0.2f;

    // The angle sourceAngleX + angleX, brought down by 360 while above 360.
    void Play(float angleX, float offsetY, const std::string& identifier);
    void Stop()
    {
        if (vestHapticClip) vestHapticClip->Stop();
    }
    static float Angle(float sourceAngle, float angleX);
};

}  // namespace orvex::Bhaptics
