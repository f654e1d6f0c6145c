#pragma once

#include "rig/bhaptics/BhapticsEffect.h"

namespace orvex::Bhaptics {

// A missed note on the vest, turned towards where the note passed.
class BhapticsNoteMiss : public BhapticsEffect {
public:
    HapticClipPtr vestClip;
    float sourceOffsetY = 0.002f;
    float sourceIntensity = 1.0f;
    float sourceDuration = 0.2f;

    // The missed note's chart position: x within -0.5..0.5 turns the clip by
    // x / 0.2 x -45 degrees, y within -0.4..0.4 lifts it by up to 0.25.
    void Play(float nx, float ny);
    void Stop() override { StopClip(vestClip); }
};

}  // namespace orvex::Bhaptics
