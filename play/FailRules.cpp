/*
 * Decides healing, fail limits and end texts from the arguments alone, without stored state.
 * MaxFailsAllowed supplies a limit of the kind OnLimit compares the fails with.
 */
#include "play/FailRules.h"

#include <algorithm>

namespace orvex {

// Steps are negative because they are added: on Hard, 2 fails become 1.25.
std::optional<float> FailRules::HealStep(TrackDifficulty difficulty, bool hasSettings)
{
    if (!hasSettings) return -1.0f;
    switch (difficulty) {
    case TrackDifficulty::Easy: return -1.0f;
    case TrackDifficulty::Normal: return -0.85f;
    case TrackDifficulty::Hard: return -0.75f;
    case TrackDifficulty::Expert: return -0.05f;
    case TrackDifficulty::Master: return -0.025f;
    case TrackDifficulty::Custom: return -0.05f;
    case TrackDifficulty::NONE: break;
    }
    return std::nullopt;
}

bool FailRules::CanHeal(const HealInput& in)
{
    return in.suddenDeath == 0 && in.failCount > 0 && in.comboBefore > 5 && !in.bailedOut && !in.experienceStage &&
           !in.tamselMode;
}

float FailRules::MaxFailsAllowed(bool bailedOut, int suddenDeath, bool tamselMode, float threshold)
{
    float limit = (bailedOut || suddenDeath != 0 || tamselMode) ? 1.0f : threshold;
    return std::max(limit, 1.0f);
}

// Reaching the limit exactly counts, so 6 of 6 triggers. No-fail is tested first and therefore
// wins over practice.
FailRules::Outcome FailRules::OnLimit(float totalFails, float maxFails, bool notLoseMode, bool practiceMode)
{
    if (totalFails < maxFails) return Outcome::None;
    if (notLoseMode) return Outcome::BailOut;
    if (practiceMode) return Outcome::PracticeReset;
    return Outcome::FailOut;
}

std::optional<int> FailRules::EndTextIndex(float notesCompleted, float totalNotes)
{
    if (totalNotes <= 0) return std::nullopt;
    // The check above prevents a division by zero. 95 of 100 notes gives 0.95, hence index 1.
    const float r = notesCompleted / totalNotes;
    if (r <= 0.9f) return 0;
    if (r < 1.0f) return 1;
    return 2;
}

}  // namespace orvex
