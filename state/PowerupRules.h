#pragma once

#include "engine/math/Color.h"

#include <array>

namespace orvex {

// The room's power-up mode: off, or hosts spread evenly over the song.
enum class PowerupMode { None = 0, Flat = 1 };

// The room's power-up rules, process-wide statics: the state object writes
// their defaults when it is created, the room settings and the tuning panel
// change them. PowerupManager (the power-ups) derives from this and reads
// them under its own name; they sit here so the state object needs no part
// of the power-ups to write them.
struct PowerupRules {
    // Which power-ups may spawn, their strengths and durations (s).
    static inline bool scoreMultiplierDisabled = true;
    static inline bool scoreMultiplier = true;
    static inline int scoreMultiplierBonus = 3;
    static inline std::array<int, 4> scoreMultiplierBonusOptions = {0, 3, 6, 9};
    static inline float scoreMultiplierBonusDuration = 15.0f;
    static inline bool zWarp = true;
    static inline float zWarpBonusScale = 3.0f;
    static inline float zWarpBonusScaleMin = 0.35f;
    static inline float zWarpBonusDuration = 15.0f;
    static inline bool vanishNotes = true;
    static inline float vanishDistance = 0.75f;
    static inline float vanishBonusDuration = 15.0f;
    static inline bool shieldPowerup = true;
    static inline bool shieldDeflects = true;
    static inline float shieldDeflectDuration = 1.0f;
    static inline float shieldBonusDuration = 5.0f;
    static inline bool colorPowerup = true;
    static inline int colorMax = 224;
    static inline int colorMin = 32;
    static inline engine::Color colorRandom = engine::Color::white;
    static inline float colorBonusDuration = 15.0f;
    static inline bool prismatic = true;
    static inline float prismaticBonusDuration = 15.0f;
    static inline bool zorbits = true;
    static inline int zorbitsCount = 3;
    static inline float zorbitsBonusDuration = 15.0f;
    static inline bool smol = true;
    // The player's own rainbow setting and vanish mode before the power-ups
    // changed them (the vanish mode counts as on above 0); put back when the
    // power-ups end.
    static inline bool baseRainbowMode = false;
    static inline int BaseVanishMode = 0;
    static inline float smolScale = 0.5f;
    static inline float smolBonusDuration = 15.0f;
    static inline bool enbiggen = true;
    static inline float enbiggenScale = 3.0f;
    static inline float enbiggenBonusDuration = 15.0f;
};

}  // namespace orvex
