#pragma once

#include <array>
#include <cstddef>

namespace orvex {

// Spiral play's tuning, one entry per intensity: entry 0 Mild, 1 Styled,
// 2 Wild; 3 and 4 hold the Wild value and are only edited by the developer
// tuning panel. Every array is writable (the panel writes single entries and
// every later read sees them); the engine reset puts the initial values back.
//
// Each property reads its array at CurrentMode (intensity − 1). With no
// intensity chosen that index is −1, which play never reads; the properties
// then read entry 0 rather than anything outside the array.
class SpiralConfig {
public:
    static constexpr int ENTRIES = 5;
    template <class T>
    using Table = std::array<T, ENTRIES>;

    // While true the developer tuning panel removes itself.
    static inline bool HideSpiralMode = false;

    // The entry in use: the chosen spiral intensity − 1 (−1 with none).
    static int CurrentMode();
    // CurrentMode, limited to the array (entry 0 while none is chosen).
    static int ReadIndex();
    // Every entry back to its initial value (the engine reset calls it).
    static void Reset();

#define ORVEX_SPIRAL_TABLE(type, name)                                                                                 \
    static inline Table<type> name##Array{};                                                                           \
    static type name() { return name##Array[static_cast<std::size_t>(ReadIndex())]; }

    ORVEX_SPIRAL_TABLE(bool, DisableSlowSpins)
    ORVEX_SPIRAL_TABLE(bool, DisableVerySlowSpins)
    ORVEX_SPIRAL_TABLE(bool, ApplyPositionScaling)
    ORVEX_SPIRAL_TABLE(float, NotePositionScaleFactorX)
    ORVEX_SPIRAL_TABLE(float, NotePositionScaleExponentX)
    ORVEX_SPIRAL_TABLE(float, NotePositionScaleFactorY)
    ORVEX_SPIRAL_TABLE(float, NotePositionScaleExponentY)
    ORVEX_SPIRAL_TABLE(bool, ForceRotation)
    ORVEX_SPIRAL_TABLE(bool, MagnetEnabled)
    ORVEX_SPIRAL_TABLE(bool, MagnetEnabledDeadzone)
    ORVEX_SPIRAL_TABLE(bool, GenerateHallways)
    ORVEX_SPIRAL_TABLE(float, BeatsPerSpike)
    ORVEX_SPIRAL_TABLE(float, BeatsPerSpikeMaxMultiplier)
    ORVEX_SPIRAL_TABLE(float, MagnetMaxRange)
    ORVEX_SPIRAL_TABLE(float, MagnetMinRange)
    ORVEX_SPIRAL_TABLE(float, MagnetMinScale)
    ORVEX_SPIRAL_TABLE(float, MagnetMaxRangeDeadzone)
    ORVEX_SPIRAL_TABLE(float, MagnetMinRangeDeadzone)
    ORVEX_SPIRAL_TABLE(float, MagnetMaxScaleDeadzone)
    ORVEX_SPIRAL_TABLE(float, PipeRotationSpeed)
    ORVEX_SPIRAL_TABLE(float, PipeRotationPower)
    ORVEX_SPIRAL_TABLE(float, PipeRotationDeadZone)
    ORVEX_SPIRAL_TABLE(float, PipeRotationWarmupTime)
    ORVEX_SPIRAL_TABLE(float, PipeRotationMaximum)
    ORVEX_SPIRAL_TABLE(float, PipeSize)
    ORVEX_SPIRAL_TABLE(float, MinRailMagnitude)
    ORVEX_SPIRAL_TABLE(float, RailNodeSpiralConstant)
    ORVEX_SPIRAL_TABLE(float, RailNodeSpiralScale)
    ORVEX_SPIRAL_TABLE(float, RailNodeSpiralDistanceScale)
    ORVEX_SPIRAL_TABLE(bool, HideWallsDuringSpiral)
    ORVEX_SPIRAL_TABLE(float, ObstacleAngleOffset)
    ORVEX_SPIRAL_TABLE(float, ObstaclesPerSpinMagnitude)
    ORVEX_SPIRAL_TABLE(float, MinMillisecondsPerEvent)
    ORVEX_SPIRAL_TABLE(float, MinMillisecondsPerEmptyEvent)
    ORVEX_SPIRAL_TABLE(float, MinMillisecondsBetweenEvents)
    ORVEX_SPIRAL_TABLE(float, MaxMillisecondsPerEvent)
    ORVEX_SPIRAL_TABLE(float, MaxMillisecondsGapInSeries)
    ORVEX_SPIRAL_TABLE(float, MaxMillisecondsGapInSeriesShort)
    ORVEX_SPIRAL_TABLE(float, ApproximateMillisecondsPerSpinInterval)
    ORVEX_SPIRAL_TABLE(float, DegreesPerInterval)
    ORVEX_SPIRAL_TABLE(float, MaxMillisecondsBeforeDirectionChange)
    ORVEX_SPIRAL_TABLE(float, MinUnscaledRailY)

#undef ORVEX_SPIRAL_TABLE

    // The number of tables above (each read through its property).
    static constexpr int TABLES = 42;
};

}  // namespace orvex
