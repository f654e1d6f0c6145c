#pragma once

#include <array>
#include <optional>

#include "chartdata/TrackDifficulty.h"

namespace orvex {

// The life rules of one play: how much a hit heals, when it may heal, how
// many fails are allowed and what reaching that limit does.
class FailRules {
public:
    // The step a hit adds to a fail count; none on NONE. Without the
    // settings object every difficulty heals a whole fail.
    static std::optional<float> HealStep(TrackDifficulty difficulty, bool hasSettings = true);

    // The facts the heal gate reads, as they stand before the hit is scored.
    struct HealInput {
        int suddenDeath = 0;
        float failCount = 0;  // the count being healed
        int comboBefore = 0;  // the score manager's combo before this hit
        bool bailedOut = false;
        bool experienceStage = false;
        bool tamselMode = false;
    };
    // A hit heals only a combo streak of at least 6, with fails to heal,
    // outside sudden death, one-miss, a bail-out and experience stages.
    static bool CanHeal(const HealInput& in);

    // 1 after a bail-out, with sudden death or one-miss; else the scene's
    // threshold. Never below 1, so a single fail can always end a play.
    static float MaxFailsAllowed(bool bailedOut, int suddenDeath, bool tamselMode, float threshold);

    enum class Outcome { None, BailOut, PracticeReset, FailOut };
    static Outcome OnLimit(float totalFails, float maxFails, bool notLoseMode, bool practiceMode);

    // The end text of a finished song by the share of notes completed:
    // 0 up to 90 %, 1 below all, 2 for all; none for a track without notes.
    static std::optional<int> EndTextIndex(float notesCompleted, float totalNotes);

    static constexpr float WALL_HIT_COOLDOWN = 0.15f;
};

}  // namespace orvex
