#pragma once

#include <array>
#include <vector>

#include "chartdata/ChartCollections.h"
#include "chartdata/SpinEvent.h"

namespace SpinControl {

// The spiral tuning the generator reads in spiral play (filled from the
// spiral's per-intensity table by whoever sets the context up).
struct SpiralTuning {
    float MinMillisecondsPerEvent = 0;
    float MinMillisecondsPerEmptyEvent = 0;
    float MinMillisecondsBetweenEvents = 0;
    float MaxMillisecondsPerEvent = 0;
    float MaxMillisecondsGapInSeries = 0;
    float MaxMillisecondsGapInSeriesShort = 0;
    float ApproximateMillisecondsPerSpinInterval = 0;
    float MaxMillisecondsBeforeDirectionChange = 0;
    bool DisableSlowSpins = false;
    bool DisableVerySlowSpins = false;
};

// What the generator reads of the play's settings when it is set up.
struct SpinCalculatorContext {
    // The settings object exists: the tables are read only then.
    bool stateAlive = false;
    // The spin amount (RotationMode: 0 none, 1 quarter … 4 plus).
    int rotationMode = 0;
    // The spin intensity: 0 Styled, 1 Wild, 2 Mild.
    int intensity = 0;
    bool spiral = false;
    // The driver exists and releases walls this long (ms) before their time.
    bool driverExists = false;
    float driverWallLeadTime = 10000;
    SpiralTuning spiralTuning;
};

// Derives the turns of the track from a chart's notes and walls. Four passes
// (duration multipliers 1, 3, 5, 0.5) look for close note series, runs of
// one note type, wall series and empty stretches; each stretch that fits the
// timing tables of the spin amount and intensity becomes one event, later
// passes only filling room the earlier ones left. The events are then
// spaced apart, undecided directions turn the track back towards rest, and
// in the vertical amount some of the tilts are dropped.
//
// All arithmetic is single precision in the order the rules give it: the
// events must come out the same on every machine.
class SpinCalculator {
public:
    using SpinEvent = orvex::SpinEvent;

    // Tables of 4 rows (QUARTER, HALF, FULL, PLUS) × 3 columns (Styled, Wild, Mild).
    using Table = std::array<float, 12>;
    Table SpinMinMillisecondsPerEvent{}, SpinMinMillisecondsPerEmptyEvent{}, SpinMinMillisecondsBetweenEvents{},
        SpinMaxMillisecondsPerEvent{}, SpinMaxMillisecondsGapInSeries{}, SpinMaxMillisecondsGapInSeriesShort{},
        SpinApproximateMillisecondsPerSpinInterval{}, SpinMinGapAfterRail{}, SpinVerticalDegreesInterval{},
        SpinMaxVerticalSpin{}, SpinMinVerticalDuration{};
    std::array<bool, 12> SpinMixedSpinsEnabled{};

    // Working values, set by Init.
    float minMillisecondsPerEvent = 0;
    float minMillisecondsPerEmptyEvent = 0;
    float minMillisecondsBetweenEvents = 0;
    float maxMillisecondsPerEvent = 0;
    float maxMillisecondsGapInSeries = 0;
    float maxMillisecondsGapInSeriesShort = 0;
    float approximateMillisecondsPerSpinInterval = 0;
    float minGapAfterRail = 0;
    bool mixedSpinsEnabled = false;
    float minVerticalDuration = 4000;
    float maxIntervalsPerEmptyEvent = 2;
    float minGapAfterRailFactor = 0.2f;
    float noteTimeOffset = 3500;
    float wallTimeOffset = 4000;
    bool includeVerticals = false;

    // Input copies.
    bool usingBeatMeasure = false;
    float bpm = 0;
    orvex::NoteMap notes;
    std::vector<float> sortedNotesKeys;
    std::vector<orvex::Crouch> crouches;
    std::vector<orvex::Slide> slides;
    std::vector<orvex::Square> squares;
    std::vector<orvex::Triangle> triangles;

    // Derived lists, in ms, ascending.
    std::vector<float> sortedCrouchTimes, sortedSlideTimes, sortedSquareTimes, sortedTriangleTimes, sortedWallTimes,
        sortedObjectTimes, sortedAdjustedObjectTimes, railStartTimes, invalidSpinStartTimes, invalidRailSpinTimes;
    int railCount = 0, notesCount = 0, crouchCount = 0, slideCount = 0, squareCount = 0, triangleCount = 0,
        wallCount = 0, objectCount = 0;

    std::vector<SpinEvent> spins;

    SpinCalculator();

    void Init(const SpinCalculatorContext& context);

    // Absent lists keep the ones held (empty after Init). Returns the events
    // in ascending time order.
    const std::vector<SpinEvent>& CalculateSpinEvents(bool usingBeatMeasure, float bpm, const orvex::NoteMap* notes,
                                                      const std::vector<float>* sortedNotesKeys,
                                                      const std::vector<orvex::Crouch>* crouches,
                                                      const std::vector<orvex::Slide>* slides,
                                                      const std::vector<orvex::Square>* squares,
                                                      const std::vector<orvex::Triangle>* triangles);

    float VerticalDegreesInterval() const;
    float MaxVerticalSpin() const;
    int spinModeTypeToInt() const;

    float GetTimeByMeasure(float beat) const;
    float GetBeatMeasureByTime(float ms) const;
    static float UnitToMS(float unit);

    void HandleObjectData();
    void RunFullPass(float m);
    void HandleRailData(float m);
    void CheckTightNoteSeries(float m);
    void CheckSameNoteSeries(float m);
    void CheckObstacleSeries(float m);
    void CheckEmptySection(float m);
    bool ValidateNewSpinProximity(float time, float duration, float multiplier = 1) const;
    bool ValidateWallProximity(float time, float duration) const;
    void CreateSpinEvent(bool potentialVertical, bool clockwise, bool neutralDirection, float time, float magnitude,
                         float duration);
    void CreateSpiralEvent(bool clockwise, bool neutralDirection, float time, float magnitude, float duration);
    void CheckSpinProximity();
    void AssignDirectionToNeutrals();
    void ReduceExcessVerticals();

    // A span rounded down to whole beats, whether it is at least one beat,
    // and the spin steps of a span at multiplier m.
    float WholeBeats(float span) const;
    bool Qualifies(float wholeBeats) const;
    float Magnitude(float span, float m) const;

private:
    SpinCalculatorContext m_context;

    float Ms(float key) const { return usingBeatMeasure ? GetTimeByMeasure(key) : key; }
    bool Spiral() const { return m_context.spiral; }
    bool TooEarlyForSpiral(float t) const;
};

}  // namespace SpinControl
