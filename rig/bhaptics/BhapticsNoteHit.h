#pragma once

#include "rig/bhaptics/BhapticsEffect.h"

namespace orvex::Bhaptics {

// A note hit on the hand, arm and vest of the side (or sides) that hit it.
class BhapticsNoteHit : public BhapticsEffect {
public:
    HapticClipPtr handClipLeft, armClipLeft, vestClipLeft;
    HapticClipPtr handClipRight, armClipRight, vestClipRight;
    std::string currentInstanceString;

    // HitLeft, HitRight or HitBoth; the other kinds play both sides too.
    void Play(BhapticsTrigger type);
    void Stop() override;
};

}  // namespace orvex::Bhaptics
