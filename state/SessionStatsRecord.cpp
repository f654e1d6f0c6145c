/*
 * Turns a finished song's raw figures into the statistics record, copying most of them and
 * bounding the rest.
 */
#include "state/SessionStatsRecord.h"

#include <algorithm>

namespace orvex {

SessionStatsRecord FinishStats(const SongFinishFigures& f, bool wasGameOverOrQuit)
{
    SessionStatsRecord s;
    s.score = std::max(f.currentScore, 1);
    s.totalNotes = f.totalNotes;
    s.perfectHits = f.perfectNotes;
    s.goodHits = f.normalNotes;
    s.poorHits = f.badNotes;
    // Both tests guard the divisions below. Velocities adding up to 30 over 10 notes with a
    // threshold of 2 give 150, a percentage that may exceed 100.
    if (f.punchNotes > 0 && f.punchIntensityThreshold > 0.0f) {
        s.puchForceAverage = ((f.rightAverageVelocity + f.leftAverageVelocity) / static_cast<float>(f.punchNotes)) /
                             f.punchIntensityThreshold * 100.0f;
    }
    s.maxMultiplier = f.maxMultiplier;
    s.longestStreaak = f.maxCombo;
    s.totalSpecials = std::max(f.specialGroups - f.specialsToFilter, 0);
    s.specialsComplete = f.specialsComplete;
    s.perfectPoints = f.perfectPoints;
    s.goodPoints = f.goodPoints;
    s.poorPoints = f.poorPoints;
    s.wasGameOver = wasGameOverOrQuit;
    return s;
}

}  // namespace orvex
