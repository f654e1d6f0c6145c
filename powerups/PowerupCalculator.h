#pragma once

#include "chartdata/ChartCollections.h"
#include "engine/math/Random.h"

#include <map>
#include <vector>

namespace orvex {

// Picks the notes of a chart that carry the power-ups of a play: never in
// the first 10 s, never on a note a wall reaches up to 1 s before it, never
// on a note of the hand that is still on a rail (or within 1 s after it),
// then seven hosts spread evenly over the song with some jitter. Pure
// computation over one chart.
class PowerupCalculator {
public:
    struct Walls {
        const std::vector<Crouch>* crouchs = nullptr;
        const std::vector<Slide>* slides = nullptr;
        const std::vector<Square>* squares = nullptr;
        const std::vector<Triangle>* triangles = nullptr;
    };

    const int numPowerups = 7;
    const float minTimeAfterSongStart = 10000;
    const float minGapAfterRail = 1000;
    const float minGapAfterWall = 1000;

    // Runs the whole analysis. `random` draws the jitter of the flat choice.
    PowerupCalculator(float songDuration, bool usingBeatMeasure, float bpm, const NoteMap& notes,
                      std::vector<float> sortedNotesKeys, const Walls& walls, engine::RandomGenerator random);

    // Time key -> the one host note there; at most seven entries.
    NoteMap GetPowerupHostsFlatCount();
    const NoteMap& GetAllValidPotentialHostNotesPublic();
    int allValidPotentialHostNotesCount() const { return static_cast<int>(allValidPotentialHostNotes.size()); }

    float GetTimeByMeasure(float beat) const;
    float GetBeatMeasureByTime(float ms) const;
    static float UnitToMS(float unit) { return unit / 20.0f * 1000.0f; }
    const std::vector<float>& GetInvalidNoteTimesByType(Note::NoteType type) const;

private:
    float KeyTime(float key) const { return usingBeatMeasure ? GetTimeByMeasure(key) : key; }
    void Analyse(const Walls& walls);
    void FindValidHosts();
    std::vector<float>* TypeList(Note::NoteType type);
    float ClosestValidKey(float targetMs) const;

    float songDuration;
    bool usingBeatMeasure;
    float bpm;
    const NoteMap& notes;
    std::vector<float> sortedNotesKeys;
    engine::RandomGenerator random;

    std::vector<float> sortedWallTimes;
    std::vector<float> invalidEitherHandTimes, invalidRightHandTimes, invalidLeftHandTimes, invalidOneHandTimes,
        invalidBothHandTimes;
    NoteMap allValidPotentialHostNotes;
    std::vector<float> sortedValidNotesKeys;
};

}  // namespace orvex
