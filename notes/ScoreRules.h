#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "notes/Game_Note.h"

namespace orvex {

// The raw figures of one play's score, before any modifier: the multiplied
// points of each quality and the number of scored events. The score shown
// and the one uploaded are both computed again from it.
struct LeaderboardScoreCalculationPacket {
    std::int32_t TotalPerfectNotesScore = 0;
    std::int32_t TotalGoodNotesScore = 0;
    std::int32_t TotalPoorNotesScore = 0;  // Safe and Bad
    std::int32_t TotalHittedNotes = 0;

    void Reset() { *this = {}; }
    // Adds one scored event of `points` already multiplied by the combo multiplier.
    void Add(Game_Note::ContactState state, std::int32_t points);
};

// Everything the scored events of one play add up to, by quality: the raw
// packet, and after the modifiers the points and the number of events of each
// quality (Safe events count in the packet only). The score manager keeps the
// one of the running play (Game_ScoreManager::CurrentPlayTotals); the end of
// the song, the results scene and the report read it there.
struct PlayHitTotals {
    LeaderboardScoreCalculationPacket packet;
    std::int32_t totalPerfectPoints = 0, totalGoodPoints = 0, totalPoorPoints = 0;
    std::int32_t TotalPerfectNotes = 0, TotalNormalNotes = 0, TotalBadNotes = 0;

    void Reset() { *this = {}; }
    // One scored event: `points` after the combo multiplier, `modifiedPoints`
    // after the modifiers too.
    void Add(Game_Note::ContactState state, std::int32_t points, std::int32_t modifiedPoints);
    // No-fail saved the player: the points after the modifiers are halved
    // (towards zero); the packet stays whole.
    void BailOut();
};

// Combo multiplier and score formula of the score manager.
class ScoreRules {
public:
    // Scans the thresholds in order; every one the combo reaches takes its
    // multiplier (the last match wins). 1 when none is reached.
    static int ComboMultiplier(int combo, const std::vector<int>& thresholds, const std::vector<int>& multipliers);

    // v[1] × (v[0] × events + S) in single precision, halves to even, where
    // S is the integer sum of the three quality sums and v the modifier
    // points per event and the modifier factor.
    static std::int32_t ScoreFromPacket(const LeaderboardScoreCalculationPacket& packet, std::array<float, 2> v);
};

}  // namespace orvex
