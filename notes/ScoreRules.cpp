/*
 * Adds up scored events by quality and turns the totals into a score. PlayHitTotals::Add feeds the
 * raw packet as well as its own modified totals, while ScoreFromPacket reads the packet alone, so
 * the halving in BailOut does not reach its result.
 */
#include "notes/ScoreRules.h"

#include <cmath>

namespace orvex {

void LeaderboardScoreCalculationPacket::Add(Game_Note::ContactState state, std::int32_t points)
{
    TotalHittedNotes += 1;
    switch (state) {
    case Game_Note::ContactState::Perfect: TotalPerfectNotesScore += points; break;
    case Game_Note::ContactState::Good: TotalGoodNotesScore += points; break;
    case Game_Note::ContactState::Safe:
    case Game_Note::ContactState::Bad: TotalPoorNotesScore += points; break;
    }
}

void PlayHitTotals::Add(Game_Note::ContactState state, std::int32_t points, std::int32_t modifiedPoints)
{
    packet.Add(state, points);
    switch (state) {
    case Game_Note::ContactState::Perfect: totalPerfectPoints += modifiedPoints, TotalPerfectNotes += 1; break;
    case Game_Note::ContactState::Good: totalGoodPoints += modifiedPoints, TotalNormalNotes += 1; break;
    case Game_Note::ContactState::Bad: totalPoorPoints += modifiedPoints, TotalBadNotes += 1; break;
    case Game_Note::ContactState::Safe: break;
    }
}

void PlayHitTotals::BailOut()
{
    // Integer division drops the fraction, so 7 becomes 3; a second call would halve again.
    totalPerfectPoints /= 2;
    totalGoodPoints /= 2;
    totalPoorPoints /= 2;
}

int ScoreRules::ComboMultiplier(int combo, const std::vector<int>& thresholds, const std::vector<int>& multipliers)
{
    int multiplier = 1;
    // With thresholds 10, 20 and multipliers 2, 4, a combo of 25 ends at 4. An entry without a
    // partner in the other list is ignored.
    for (size_t i = 0; i < thresholds.size() && i < multipliers.size(); ++i)
        if (combo >= thresholds[i]) multiplier = multipliers[i];
    return multiplier;
}

std::int32_t ScoreRules::ScoreFromPacket(const LeaderboardScoreCalculationPacket& packet, std::array<float, 2> v)
{
    const std::int32_t sum = packet.TotalPerfectNotesScore + packet.TotalPoorNotesScore + packet.TotalGoodNotesScore;
    // Three events with a sum of 105 and v = {10, 1.5} give 1.5 × (30 + 105) = 202.5, rounded to
    // 202.
    const float score = v[1] * (v[0] * static_cast<float>(packet.TotalHittedNotes) + static_cast<float>(sum));
    return static_cast<std::int32_t>(std::nearbyint(score));
}

}  // namespace orvex
