#pragma once

#include <array>

namespace orvex {

// The modifier values that change what a hit is worth, as the settings read
// them at the moment of the hit (tutorial overrides already applied), plus
// the two facts of the running song the rule needs.
struct ModifierScoreInput {
    bool notLoseMode = false;  // no-fail as read
    bool obstacles = true;     // walls as read
    int speedLevel = 0;        // 0 normal, 1..3 faster
    bool rainbowMode = false;
    int noteSize = 0;               // the selection: 0 normal, 1 small, 2 big
    int vanishMode = 0;             // a flag kept as an int
    bool customDifficulty = false;  // the running difficulty is Custom
    float customDiffSpeed = 0.0f;   // that chart's own speed
    int driverNoteSize = 0;         // the note size the running song uses
};

// Turns a modifier selection into the score multiplier and the per-hit addons.
//
// The multiplier comes from no-fail and walls only: no-fail halves, playing
// without walls costs a quarter, and the two together leave a quarter. Each
// addon is 0 or ±100 points added to the base of every hit before the
// multiplier; mirror, holo, one-hand, one-miss, sudden death and the spin
// modes are worth nothing.
class ModifierScoring {
public:
    static constexpr int ADDON = 100;

    // `overrideNotLose` leaves no-fail out of the multiplier (the leaderboard
    // record of a run that was saved by it).
    static float Multiplier(const ModifierScoreInput& in, bool overrideNotLose);

    static int SpeedAddon(const ModifierScoreInput& in);
    static int RainbowAddon(const ModifierScoreInput& in);
    // Small notes are harder and add 100; big notes take 100 away.
    static int NoteSizeAddon(const ModifierScoreInput& in);
    static int VanishAddon(const ModifierScoreInput& in);
    static int TotalAddons(const ModifierScoreInput& in);

    // m × (base + addons), rounded to the nearest integer, halves to even.
    static int ApplyToBase(const ModifierScoreInput& in, int baseValue, bool overrideNotLose);
    // {sum of the addons, multiplier}.
    static std::array<float, 2> TotalAddonsAndMultiplier(const ModifierScoreInput& in, bool overrideNotLose);
};

}  // namespace orvex
