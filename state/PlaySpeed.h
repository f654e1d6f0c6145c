#pragma once

#include "chartdata/TrackDifficulty.h"

namespace orvex {

// Track speed in track units per second. Only two choices exist (0 normal,
// 1 fast); a Custom chart may ask for up to 1.5 × the base speed, and its
// fast choice only counts when it is faster than that.
struct PlaySpeed {
    static constexpr float speedLevels[3] = {20, 35, 35};
    static constexpr float hyperSpeed[3] = {30, 30, 30};
    static constexpr float MAX_SPEED = 60;

    static int SpeedSelected(TrackDifficulty difficulty, float customDiffSpeed, int speedSelected);
    static float SpeedLevel(TrackDifficulty difficulty, float customDiffSpeed, int speedSelected);
};

}  // namespace orvex
