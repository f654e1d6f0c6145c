#pragma once

#include "chartdata/TrackDifficulty.h"

namespace orvex {

// The play's track speed in track units per second, by speed choice. Only two
// choices exist (0 normal, 1 fast); a Custom chart may ask for up to 1.5 × the
// base speed, and its fast choice only counts when it is faster than that.
// (The menu room keeps its own table.)
struct PlaySpeed {
    static constexpr float speedLevels[3] = {20, 35, 35};
    // The normal speed, at which a chart's positions are written: a note's z is
    // where it stands after its time at this speed.
    static constexpr float BASE_SPEED = speedLevels[0];
    static constexpr float hyperSpeed[3] = {30, 30, 30};
    static constexpr float MAX_SPEED = 60;

    static int SpeedSelected(TrackDifficulty difficulty, float customDiffSpeed, int speedSelected);
    static float SpeedLevel(TrackDifficulty difficulty, float customDiffSpeed, int speedSelected);
};

}  // namespace orvex
