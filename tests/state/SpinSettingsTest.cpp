/*
 * Checks how spin and spiral choices combine into one set of angles and which choice is left
 * visible. The first test feeds whole rows through the angle lookup, where the tutorial flag beats
 * both choices and a spin amount beats a spiral. The second covers the smaller rules on unlock
 * level and visibility. Only static functions are called, so no engine or fixture is needed.
 */
#include "state/SpinSettings.h"

#include <gtest/gtest.h>

namespace {

using orvex::RotationMode;
using orvex::SpinAngles;
using orvex::SpinSettings;
using orvex::SpiralIntensity;

TEST(SpinSettingsTest, AngleTableIsTestedFromTheTop)
{
    // Only the spiral row uses this step: its bounds are 1080 / 45 = 24 each way. The spin rows
    // keep their own steps of 15 or 30 whatever is passed here.
    constexpr float interval = 45.0f;
    struct Case {
        const char* what;
        bool tutorial;
        SpiralIntensity spiral;
        RotationMode rotation;
        SpinAngles angles;
    } cases[] = {
        {"tutorial beats spin", true, SpiralIntensity::None, RotationMode::FULL, {0, 0, 0, 0, -1}},
        {"tutorial beats spiral", true, SpiralIntensity::Wild, RotationMode::NONE, {0, 0, 0, 0, -1}},
        {"spiral", false, SpiralIntensity::Mild, RotationMode::NONE, {1080, interval, -24, 24, 2}},
        {"spin hides spiral", false, SpiralIntensity::Wild, RotationMode::QUARTER, {90, 15, -3, 3, 0}},
        {"half", false, SpiralIntensity::None, RotationMode::HALF, {180, 30, -3, 3, 1}},
        {"full", false, SpiralIntensity::None, RotationMode::FULL, {360, 30, -12, 12, 2}},
        {"plus", false, SpiralIntensity::Styled, RotationMode::PLUS, {360, 30, -12, 12, 3}},
        {"nothing", false, SpiralIntensity::None, RotationMode::NONE, {0, 0, 0, 0, -1}},
        {"unknown mode", false, SpiralIntensity::None, static_cast<RotationMode>(7), {0, 0, 0, 0, -1}},
    };
    for (const Case& c : cases) {
        const SpinAngles a = SpinSettings::Angles(c.tutorial, c.spiral, c.rotation, interval);
        EXPECT_EQ(a, c.angles) << c.what << ": got " << a.RotationModeAngle << " " << a.SpinIntervalAngle << " "
                               << a.MinSpinMagnitude << " " << a.MaxSpinMagnitude << " " << a.SpinModeTypeToInt;
    }
}

TEST(SpinSettingsTest, SpiralChoiceIsClampedToTheUnlockedLevelAndHiddenBySpin)
{
    // Clamping only lowers a choice: level 1 turns Wild into Mild, while None stays None.
    EXPECT_EQ(SpinSettings::ClampToUnlocked(SpiralIntensity::Wild, 1), SpiralIntensity::Mild);
    EXPECT_EQ(SpinSettings::ClampToUnlocked(SpiralIntensity::Styled, 2), SpiralIntensity::Styled);
    EXPECT_EQ(SpinSettings::ClampToUnlocked(SpiralIntensity::Wild, 3), SpiralIntensity::Wild);
    EXPECT_EQ(SpinSettings::ClampToUnlocked(SpiralIntensity::None, 1), SpiralIntensity::None);

    EXPECT_EQ(SpinSettings::Visible(SpiralIntensity::Wild, RotationMode::HALF), SpiralIntensity::None);
    EXPECT_EQ(SpinSettings::Visible(SpiralIntensity::Wild, RotationMode::NONE), SpiralIntensity::Wild);
    EXPECT_FALSE(SpinSettings::SpiralModeEnabled(SpiralIntensity::Wild, RotationMode::QUARTER));
    EXPECT_TRUE(SpinSettings::SpiralModeEnabled(SpiralIntensity::Mild, RotationMode::NONE));

    // Stored levels below 1 are raised to 1, so Mild stays within reach; 3 passes unchanged.
    for (int v : {-5, 0, 1}) EXPECT_EQ(SpinSettings::StoredUnlockLevel(v), 1) << v;
    EXPECT_EQ(SpinSettings::StoredUnlockLevel(3), 3);
}

}  // namespace
