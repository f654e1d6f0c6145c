#pragma once

#include "rig/bhaptics/BhapticsEffect.h"

namespace orvex::Bhaptics {

// A completed special section on the vest, with the clip's own settings.
class BhapticsSpecialClear : public BhapticsEffect {
public:
    HapticClipPtr vestClip;

    BhapticsSpecialClear() { maxInstance = 10; }
    void Play();
    void Stop() override { StopClip(vestClip); }
};

}  // namespace orvex::Bhaptics
