/*
 * Fills the spiral tuning tables and picks the entry that play reads from them. Initial writes the
 * starting values while the program's static objects are built and again at an engine reset or a
 * Reset call, so an edit lasts until then. A property read goes through ReadIndex to CurrentMode,
 * which asks for the intensity anew, so a changed intensity takes effect at the next read with
 * nothing to refresh.
 */
#include "state/SpiralConfig.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/Runtime.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

namespace orvex {

namespace {

// Wild's value everywhere, then Mild's and Styled's where they differ.
template <class T>
void Fill(SpiralConfig::Table<T>& table, T wild, T mild, T styled)
{
    // The fill has to come first, or it would overwrite entries 0 and 1. The arguments run wild,
    // mild, styled and not in index order: 22.5, 15, 22.5 for DegreesPerInterval becomes {15,
    // 22.5, 22.5, 22.5, 22.5}.
    table.fill(wild);
    table[0] = mild;
    table[1] = styled;
}
template <class T>
void Fill(SpiralConfig::Table<T>& table, T all)
{
    table.fill(all);
}

// A table added to the header needs its line here too, otherwise it stays at zero or false.
void Initial()
{
    using C = SpiralConfig;
    C::HideSpiralMode = false;
    Fill(C::DisableSlowSpinsArray, false);
    Fill(C::DisableVerySlowSpinsArray, false);
    Fill(C::ApplyPositionScalingArray, true);
    Fill(C::NotePositionScaleFactorXArray, 1.2f, 1.3f, 1.2f);
    Fill(C::NotePositionScaleExponentXArray, 4.0f);
    Fill(C::NotePositionScaleFactorYArray, 1.2f, 1.3f, 1.2f);
    Fill(C::NotePositionScaleExponentYArray, 4.0f);
    Fill(C::ForceRotationArray, false);
    Fill(C::MagnetEnabledArray, true);
    Fill(C::MagnetEnabledDeadzoneArray, true);
    Fill(C::GenerateHallwaysArray, true);
    Fill(C::BeatsPerSpikeArray, 1.0f);
    Fill(C::BeatsPerSpikeMaxMultiplierArray, 2.0f);
    Fill(C::MagnetMaxRangeArray, 5.0f);
    Fill(C::MagnetMinRangeArray, 0.0f);
    Fill(C::MagnetMinScaleArray, 75.0f);
    Fill(C::MagnetMaxRangeDeadzoneArray, 10.0f);
    Fill(C::MagnetMinRangeDeadzoneArray, 7.5f);
    Fill(C::MagnetMaxScaleDeadzoneArray, 120.0f);
    Fill(C::PipeRotationSpeedArray, 120.0f, 90.0f, 100.0f);
    Fill(C::PipeRotationPowerArray, 1.5f);
    Fill(C::PipeRotationDeadZoneArray, 0.06f, 0.08f, 0.06f);
    Fill(C::PipeRotationWarmupTimeArray, 0.3f, 0.5f, 0.4f);
    Fill(C::PipeRotationMaximumArray, 120.0f, 90.0f, 100.0f);
    Fill(C::PipeSizeArray, 10.0f);
    Fill(C::MinRailMagnitudeArray, 10.5f);
    Fill(C::RailNodeSpiralConstantArray, 0.0f);
    Fill(C::RailNodeSpiralScaleArray, 1.0f);
    Fill(C::RailNodeSpiralDistanceScaleArray, 0.0f);
    Fill(C::HideWallsDuringSpiralArray, true);
    Fill(C::ObstacleAngleOffsetArray, 20.0f, 30.0f, 25.0f);
    Fill(C::ObstaclesPerSpinMagnitudeArray, 12.0f);
    Fill(C::MinMillisecondsPerEventArray, 3500.0f, 6000.0f, 4000.0f);
    Fill(C::MinMillisecondsPerEmptyEventArray, 25000.0f);
    Fill(C::MinMillisecondsBetweenEventsArray, 2000.0f, 3500.0f, 2500.0f);
    Fill(C::MaxMillisecondsPerEventArray, 13000.0f, 24000.0f, 18500.0f);
    Fill(C::MaxMillisecondsGapInSeriesArray, 1500.0f);
    Fill(C::MaxMillisecondsGapInSeriesShortArray, 1000.0f);
    Fill(C::ApproximateMillisecondsPerSpinIntervalArray, 2000.0f, 6000.0f, 4000.0f);
    Fill(C::DegreesPerIntervalArray, 22.5f, 15.0f, 22.5f);
    Fill(C::MaxMillisecondsBeforeDirectionChangeArray, 4000.0f);
    // The lowest rail height before scaling, kept bit for bit.
    Fill(C::MinUnscaledRailYArray, std::bit_cast<float>(std::uint32_t{0xBF34BA0B}));
}

// The tables hold their values from the start, and the engine reset puts
// back whatever the tuning panel or a test wrote.
[[maybe_unused]] const bool initialised = [] {
    // The tables are constant-initialised to zero, so they already exist when this dynamic
    // initialiser writes to them.
    Initial();
    engine::Runtime::AddResetHandler(Initial);
    return true;
}();

}  // namespace

int SpiralConfig::CurrentMode()
{
    // Tested first, so the selection is not asked while there is no provider.
    if (!InfoProviderStatics::s_instance) return -1;
    return static_cast<int>(ModifierSelection::CurrentSpiralIntensity()) - 1;
}

// The −1 of "none chosen" becomes 0, while Wild, intensity 3, gives index 2.
int SpiralConfig::ReadIndex() { return std::clamp(CurrentMode(), 0, ENTRIES - 1); }

void SpiralConfig::Reset() { Initial(); }

}  // namespace orvex
