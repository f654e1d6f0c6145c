#include "state/ModifierScoring.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace orvex {

float ModifierScoring::Multiplier(const ModifierScoreInput& in, bool overrideNotLose)
{
    const float n = (in.notLoseMode && !overrideNotLose) ? 0.5f : 1.0f;
    const float o = in.obstacles ? 1.0f : 0.25f;
    const float d = n - o;
    return d == 0.0f ? 1.0f : std::fabs(d);
}

int ModifierScoring::SpeedAddon(const ModifierScoreInput& in)
{
    if (in.speedLevel < 1) return 0;
    // A custom chart that already runs faster than the chosen level earns
    // nothing for it.
    if (in.customDifficulty) return in.customDiffSpeed - 1.0f < static_cast<float>(in.speedLevel) ? ADDON : 0;
    return ADDON;
}

int ModifierScoring::RainbowAddon(const ModifierScoreInput& in) { return in.rainbowMode ? ADDON : 0; }

int ModifierScoring::NoteSizeAddon(const ModifierScoreInput& in)
{
    if (in.noteSize < 1) return 0;
    return in.driverNoteSize == 2 ? -ADDON : ADDON;
}

int ModifierScoring::VanishAddon(const ModifierScoreInput& in) { return in.vanishMode >= 1 ? ADDON : 0; }

int ModifierScoring::TotalAddons(const ModifierScoreInput& in)
{
    return SpeedAddon(in) + RainbowAddon(in) + NoteSizeAddon(in) + VanishAddon(in);
}

int ModifierScoring::ApplyToBase(const ModifierScoreInput& in, int baseValue, bool overrideNotLose)
{
    // Single precision, as the score has always been computed: m is a
    // quarter step, so the product is exact for every score a song reaches.
    const float value = Multiplier(in, overrideNotLose) * static_cast<float>(baseValue + TotalAddons(in));
    return engine::Mathf::RoundToInt(value);
}

std::array<float, 2> ModifierScoring::TotalAddonsAndMultiplier(const ModifierScoreInput& in, bool overrideNotLose)
{
    return {static_cast<float>(TotalAddons(in)), Multiplier(in, overrideNotLose)};
}

}  // namespace orvex
