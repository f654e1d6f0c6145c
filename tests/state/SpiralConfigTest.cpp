/*
 * Checks the spiral tuning tables through the properties that play reads and through the raw
 * arrays behind them. The intensity chosen in ModifierSelection picks the index: Mild, Styled and
 * Wild read entries 0, 1 and 2. With no visible spiral the mode is -1, yet reads fall back to
 * entry 0. The arrays are writable process-wide state, so the last test changes them and relies on
 * the engine reset to restore them.
 */
#include "state/SpiralConfig.h"

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::InfoProviderStatics;
using orvex::ModifierSelection;
using orvex::RotationMode;
using orvex::SpiralConfig;
using orvex::SpiralIntensity;

class SpiralConfigTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        // The base reset has to come first; Start then puts in place the statics and unlock level
        // that the tests build on.
        StateTest::SetUp();
        Start();
    }
    static void Start()
    {
        InfoProviderStatics::Create();
        // At this level a choice of Wild is not clamped down, so all three intensities can be
        // selected.
        ModifierSelection::SetSpiralUnlockLevel(4);
    }
};

TEST_F(SpiralConfigTest, PropertiesReadTheEntryOfTheChosenIntensity)
{
    struct Case {
        SpiralIntensity intensity;
        int mode;
        float speed, deadZone, maximum, offset, degrees, minEvent, scaleX;
    } cases[] = {
        {SpiralIntensity::Mild, 0, 90, 0.08f, 90, 30, 15, 6000, 1.3f},
        {SpiralIntensity::Styled, 1, 100, 0.06f, 100, 25, 22.5f, 4000, 1.2f},
        {SpiralIntensity::Wild, 2, 120, 0.06f, 120, 20, 22.5f, 3500, 1.2f},
    };
    // There is no reset between cases, so each new choice must take effect on the very next
    // property read.
    for (const Case& c : cases) {
        ModifierSelection::SetCurrentSpiralIntensity(c.intensity);
        EXPECT_EQ(SpiralConfig::CurrentMode(), c.mode);
        EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeed(), c.speed) << c.mode;
        EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationDeadZone(), c.deadZone) << c.mode;
        EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationMaximum(), c.maximum) << c.mode;
        EXPECT_FLOAT_EQ(SpiralConfig::ObstacleAngleOffset(), c.offset) << c.mode;
        EXPECT_FLOAT_EQ(SpiralConfig::DegreesPerInterval(), c.degrees) << c.mode;
        EXPECT_FLOAT_EQ(SpiralConfig::MinMillisecondsPerEvent(), c.minEvent) << c.mode;
        EXPECT_FLOAT_EQ(SpiralConfig::NotePositionScaleFactorX(), c.scaleX) << c.mode;
        EXPECT_FLOAT_EQ(SpiralConfig::PipeSize(), 10) << c.mode;
        EXPECT_TRUE(SpiralConfig::HideWallsDuringSpiral()) << c.mode;
    }
    // The two entries play never reads hold the Wild value.
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeedArray[3], 120);
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeedArray[4], 120);
    EXPECT_FLOAT_EQ(SpiralConfig::MinUnscaledRailY(), -0.7059638f);
    // EXPECT_FLOAT_EQ accepts neighbouring floats up to 4 ULPs away; comparing the bits pins the
    // exact value.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SpiralConfig::MinUnscaledRailY()), 0xBF34BA0Bu);
}

TEST_F(SpiralConfigTest, EveryTableHoldsItsValuesForEachIntensityAndWildInTheLastTwoEntries)
{
    struct Row {
        const char* name;
        // A plain function pointer is enough because the ROW lambdas capture nothing. Each one
        // converts its table's element to double, so tables of different element types share one
        // comparison.
        double (*entry)(int);
        double mild, styled, wild;
    };
// The name is used twice: as text for failure messages and pasted onto "Array" to reach the table.
// A misspelt or renamed table therefore fails to compile instead of being passed over.
#define ROW(name, mild, styled, wild)                                                                                  \
    Row                                                                                                                \
    {                                                                                                                  \
#name, [](int i) { return static_cast<double>(SpiralConfig::name##Array[static_cast<std::size_t>(i)]); },      \
                                                                                                               mild,   \
                                                                                                               styled, \
                                                                                                               wild    \
    }
    const Row rows[] = {
        ROW(DisableSlowSpins, 0, 0, 0),
        ROW(DisableVerySlowSpins, 0, 0, 0),
        ROW(ApplyPositionScaling, 1, 1, 1),
        ROW(NotePositionScaleFactorX, 1.3, 1.2, 1.2),
        ROW(NotePositionScaleExponentX, 4, 4, 4),
        ROW(NotePositionScaleFactorY, 1.3, 1.2, 1.2),
        ROW(NotePositionScaleExponentY, 4, 4, 4),
        ROW(ForceRotation, 0, 0, 0),
        ROW(MagnetEnabled, 1, 1, 1),
        ROW(MagnetEnabledDeadzone, 1, 1, 1),
        ROW(GenerateHallways, 1, 1, 1),
        ROW(BeatsPerSpike, 1, 1, 1),
        ROW(BeatsPerSpikeMaxMultiplier, 2, 2, 2),
        ROW(MagnetMaxRange, 5, 5, 5),
        ROW(MagnetMinRange, 0, 0, 0),
        ROW(MagnetMinScale, 75, 75, 75),
        ROW(MagnetMaxRangeDeadzone, 10, 10, 10),
        ROW(MagnetMinRangeDeadzone, 7.5, 7.5, 7.5),
        ROW(MagnetMaxScaleDeadzone, 120, 120, 120),
        ROW(PipeRotationSpeed, 90, 100, 120),
        ROW(PipeRotationPower, 1.5, 1.5, 1.5),
        ROW(PipeRotationDeadZone, 0.08, 0.06, 0.06),
        ROW(PipeRotationWarmupTime, 0.5, 0.4, 0.3),
        ROW(PipeRotationMaximum, 90, 100, 120),
        ROW(PipeSize, 10, 10, 10),
        ROW(MinRailMagnitude, 10.5, 10.5, 10.5),
        ROW(RailNodeSpiralConstant, 0, 0, 0),
        ROW(RailNodeSpiralScale, 1, 1, 1),
        ROW(RailNodeSpiralDistanceScale, 0, 0, 0),
        ROW(HideWallsDuringSpiral, 1, 1, 1),
        ROW(ObstacleAngleOffset, 30, 25, 20),
        ROW(ObstaclesPerSpinMagnitude, 12, 12, 12),
        ROW(MinMillisecondsPerEvent, 6000, 4000, 3500),
        ROW(MinMillisecondsPerEmptyEvent, 25000, 25000, 25000),
        ROW(MinMillisecondsBetweenEvents, 3500, 2500, 2000),
        ROW(MaxMillisecondsPerEvent, 24000, 18500, 13000),
        ROW(MaxMillisecondsGapInSeries, 1500, 1500, 1500),
        ROW(MaxMillisecondsGapInSeriesShort, 1000, 1000, 1000),
        ROW(ApproximateMillisecondsPerSpinInterval, 6000, 4000, 2000),
        ROW(DegreesPerInterval, 15, 22.5, 22.5),
        ROW(MaxMillisecondsBeforeDirectionChange, 4000, 4000, 4000),
        ROW(MinUnscaledRailY, -0.7059638, -0.7059638, -0.7059638),
    };
#undef ROW
    // Ties the list to the declared number of tables: raising TABLES without adding a row here, or
    // the reverse, stops the test before any value is compared.
    ASSERT_EQ(sizeof rows / sizeof rows[0], static_cast<std::size_t>(SpiralConfig::TABLES));
    for (const Row& r : rows) {
        // Five entries from three values: PipeRotationSpeed expands to 90, 100, 120, 120, 120.
        const double expected[] = {r.mild, r.styled, r.wild, r.wild, r.wild};
        // ENTRIES must not exceed the five expected values, or the loop would read past them. The
        // tolerance absorbs float rounding: 1.3f widened to double differs from 1.3 by roughly
        // 5e-8, well under 1e-6.
        for (int i = 0; i < SpiralConfig::ENTRIES; ++i)
            EXPECT_NEAR(r.entry(i), expected[i], 1e-6) << r.name << " entry " << i;
    }
}

TEST_F(SpiralConfigTest, WithoutAnIntensityTheFirstEntryIsReadAndNothingOutsideTheArray)
{
    // Nothing has been chosen yet. The mode reports -1, which is no valid index, so ReadIndex
    // gives 0 and the speed is Mild's 90.
    ASSERT_EQ(SpiralConfig::CurrentMode(), -1);
    EXPECT_EQ(SpiralConfig::ReadIndex(), 0);
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeed(), 90);
    // A spin amount hides the spiral choice: the same.
    ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::Wild);
    // HALF hides the spiral without the choice being withdrawn. The 15 degrees read below is entry
    // 0; Wild's own entry would give 22.5.
    ModifierSelection::SetRotationModeEnabled(RotationMode::HALF);
    EXPECT_EQ(SpiralConfig::CurrentMode(), -1);
    EXPECT_FLOAT_EQ(SpiralConfig::DegreesPerInterval(), 15);
}

TEST_F(SpiralConfigTest, WrittenEntriesAreSeenUntilTheEngineResetRestoresThem)
{
    ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::Styled);
    // Index 1 is the Styled entry, the one the chosen intensity reads, so the write shows up in
    // the property without another selection.
    SpiralConfig::PipeRotationSpeedArray[1] = 42;
    SpiralConfig::DegreesPerIntervalArray[1] = 30;
    SpiralConfig::HideSpiralMode = true;
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeed(), 42);
    // The spin settings step with the table's angle: 1080 degrees of bounds.
    EXPECT_FLOAT_EQ(ModifierSelection::SpinIntervalAngle(), 30);
    // The bound follows the written step: 1080 / 30 = 36. After the reset it is 1080 / 22.5 = 48.
    EXPECT_FLOAT_EQ(ModifierSelection::MaxSpinMagnitude(), 36);

    // Both hooks are called by hand to run a full reset in mid-test, and the framework calls
    // TearDown once more at the end, so they have to bear repeating. The intensity is chosen again
    // afterwards, before the restored values are read.
    TearDown();
    SetUp();
    ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::Styled);
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeed(), 100);
    EXPECT_FLOAT_EQ(ModifierSelection::SpinIntervalAngle(), 22.5f);
    EXPECT_FLOAT_EQ(ModifierSelection::MaxSpinMagnitude(), 48);
    EXPECT_FALSE(SpiralConfig::HideSpiralMode);
}

}  // namespace
