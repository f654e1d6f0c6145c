#pragma once

#include "rig/bhaptics/BhapticsEffect.h"

namespace orvex::Bhaptics {

class BhapticsRadialClip;

// A wall hit on the head and on the vest, turned and raised by where the
// head met the wall: the head above the wall's centre feels it low on the
// vest (the bottom clip), below it high (the top clip).
class BhapticsWallHit : public BhapticsEffect {
public:
    BhapticsRadialClip* radialClipTop = nullptr;
    BhapticsRadialClip* radialClipBottom = nullptr;
    HapticClipPtr headClip;

    // The wall's and the head's x and y positions.
    void Play(float wx, float wy, float hx, float hy);
    void Stop() override;
};

}  // namespace orvex::Bhaptics
