#pragma once

#include <cstdint>

namespace orvex {

// One room player's result for the current song, as the room sees it: the
// fourteen values of its statistics stream, in stream order. The driver and
// the score manager fill the local player's; the stream fills the others'.
struct SessionStatsRecord {
    std::int32_t score = 0;
    std::int32_t totalNotes = 0;
    std::int32_t perfectHits = 0;
    std::int32_t goodHits = 0;
    std::int32_t poorHits = 0;
    float puchForceAverage = 0.0f;
    std::int32_t maxMultiplier = 0;
    std::int32_t longestStreaak = 0;
    std::int32_t totalSpecials = 0;
    std::int32_t specialsComplete = 0;
    std::int32_t perfectPoints = 0;
    std::int32_t goodPoints = 0;
    std::int32_t poorPoints = 0;
    bool wasGameOver = false;

    void InitStatsData() { *this = SessionStatsRecord{}; }

    std::int32_t Score() const { return score; }
    void SetScore(std::int32_t v) { score = v; }
    std::int32_t TotalNotes() const { return totalNotes; }
    void SetTotalNotes(std::int32_t v) { totalNotes = v; }
    std::int32_t PerfectHits() const { return perfectHits; }
    void SetPerfectHits(std::int32_t v) { perfectHits = v; }
    std::int32_t GoodHits() const { return goodHits; }
    void SetGoodHits(std::int32_t v) { goodHits = v; }
    std::int32_t PoorHits() const { return poorHits; }
    void SetPoorHits(std::int32_t v) { poorHits = v; }
    float PuchForceAverage() const { return puchForceAverage; }
    void SetPuchForceAverage(float v) { puchForceAverage = v; }
    std::int32_t MaxMultiplier() const { return maxMultiplier; }
    void SetMaxMultiplier(std::int32_t v) { maxMultiplier = v; }
    std::int32_t LongestStreaak() const { return longestStreaak; }
    void SetLongestStreaak(std::int32_t v) { longestStreaak = v; }
    std::int32_t TotalSpecials() const { return totalSpecials; }
    void SetTotalSpecials(std::int32_t v) { totalSpecials = v; }
    std::int32_t SpecialsComplete() const { return specialsComplete; }
    void SetSpecialsComplete(std::int32_t v) { specialsComplete = v; }
    std::int32_t PerfectPoints() const { return perfectPoints; }
    void SetPerfectPoints(std::int32_t v) { perfectPoints = v; }
    std::int32_t GoodPoints() const { return goodPoints; }
    void SetGoodPoints(std::int32_t v) { goodPoints = v; }
    std::int32_t PoorPoints() const { return poorPoints; }
    void SetPoorPoints(std::int32_t v) { poorPoints = v; }
    bool WasGameOver() const { return wasGameOver; }
    void SetWasGameOver(bool v) { wasGameOver = v; }
};

// What the end of a song in a room hands to the local player's statistics.
struct SongFinishFigures {
    int currentScore = 0;
    int totalNotes = 0;
    int perfectNotes = 0;
    int normalNotes = 0;
    int badNotes = 0;
    // The punch notes counted and the two controllers' average velocities.
    int punchNotes = 0;
    float rightAverageVelocity = 0.0f;
    float leftAverageVelocity = 0.0f;
    float punchIntensityThreshold = 0.0f;
    int maxMultiplier = 0;
    int maxCombo = 0;
    // The chart's special-section groups (none: no list) and how many the
    // driver filters out.
    int specialGroups = 0;
    int specialsToFilter = 0;
    int specialsComplete = 0;
    int perfectPoints = 0;
    int goodPoints = 0;
    int poorPoints = 0;
};

// The end-of-song result as the room streams it: the score at least 1 (so the
// player takes part in the winner tally), the punch average 0 without punch
// notes or threshold, the specials not below 0.
SessionStatsRecord FinishStats(const SongFinishFigures& figures, bool wasGameOverOrQuit);

}  // namespace orvex
