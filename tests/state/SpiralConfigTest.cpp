#include "state/SpiralConfig.h"

#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

namespace {

using orvex::Game_InfoProvider;
using orvex::RotationMode;
using orvex::SpiralConfig;
using orvex::SpiralIntensity;

class SpiralConfigTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        Start();
    }
    static void Start()
    {
        Game_InfoProvider::Create();
        Game_InfoProvider::SetSpiralUnlockLevel(4);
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
    for (const Case& c : cases) {
        Game_InfoProvider::SetCurrentSpiralIntensity(c.intensity);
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
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SpiralConfig::MinUnscaledRailY()), 0xBF34BA0Bu);
}

TEST_F(SpiralConfigTest, WithoutAnIntensityTheFirstEntryIsReadAndNothingOutsideTheArray)
{
    ASSERT_EQ(SpiralConfig::CurrentMode(), -1);
    EXPECT_EQ(SpiralConfig::ReadIndex(), 0);
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeed(), 90);
    // A spin amount hides the spiral choice: the same.
    Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::Wild);
    Game_InfoProvider::SetRotationModeEnabled(RotationMode::HALF);
    EXPECT_EQ(SpiralConfig::CurrentMode(), -1);
    EXPECT_FLOAT_EQ(SpiralConfig::DegreesPerInterval(), 15);
}

TEST_F(SpiralConfigTest, WrittenEntriesAreSeenUntilTheEngineResetRestoresThem)
{
    Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::Styled);
    SpiralConfig::PipeRotationSpeedArray[1] = 42;
    SpiralConfig::DegreesPerIntervalArray[1] = 30;
    SpiralConfig::HideSpiralMode = true;
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeed(), 42);
    // The spin settings step with the table's angle: 1080 degrees of bounds.
    EXPECT_FLOAT_EQ(Game_InfoProvider::SpinIntervalAngle(), 30);
    EXPECT_FLOAT_EQ(Game_InfoProvider::MaxSpinMagnitude(), 36);

    TearDown();
    SetUp();
    Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::Styled);
    EXPECT_FLOAT_EQ(SpiralConfig::PipeRotationSpeed(), 100);
    EXPECT_FLOAT_EQ(Game_InfoProvider::SpinIntervalAngle(), 22.5f);
    EXPECT_FLOAT_EQ(Game_InfoProvider::MaxSpinMagnitude(), 48);
    EXPECT_FALSE(SpiralConfig::HideSpiralMode);
}

}  // namespace
