/*
 * Turns a speed choice and a difficulty into a track speed, with the fast choice overriding the
 * difficulty's own speed.
 */
#include "state/PlaySpeed.h"

#include <algorithm>

namespace orvex {

int PlaySpeed::SpeedSelected(TrackDifficulty difficulty, float customDiffSpeed, int speedSelected)
{
    // A choice of 2 or 3 counts as 1.
    int a = std::clamp(speedSelected, 0, 1);
    if (difficulty != TrackDifficulty::Custom) return a;
    float c = std::clamp(customDiffSpeed, 1.0f, 1.5f);
    // At 1.5 the chart runs at 30, still below 35, so fast is kept.
    return speedLevels[a] > c * BASE_SPEED ? a : 0;
}

float PlaySpeed::SpeedLevel(TrackDifficulty difficulty, float customDiffSpeed, int speedSelected)
{
    int s = SpeedSelected(difficulty, customDiffSpeed, speedSelected);
    if (s == 1) return speedLevels[1];
    switch (difficulty) {
    case TrackDifficulty::Expert: return 25;
    case TrackDifficulty::Master: return 30;
    case TrackDifficulty::Custom: return std::clamp(customDiffSpeed, 1.0f, 1.5f) * BASE_SPEED;
    default: return speedLevels[0];
    }
}

}  // namespace orvex
