/*
 * Fixes the results of the static GraphicsSettings helpers, which turn stored option numbers into
 * engine values and label keys, choose a display refresh rate and decide when a news prompt is
 * due. The helpers get everything they need as arguments, including the current time, so no engine
 * setup is required. Most of the cases probe numbers outside the valid options.
 */
#include "state/GraphicsSettings.h"

#include "engine/util/DateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::text::DateTime;
using orvex::GraphicsSettings;

TEST(GraphicsSettingsTest, OptionValueTables)
{
    struct Case {
        int option;
        int mipLimit;
        int repairedAA;
        int aaSamples;
        int aniso;
        int walls;
    } cases[] = {
        {-1, 4, 1, 0, 0, 0},  {0, 3, 0, 0, 0, 1000}, {1, 2, 1, 2, 1, 500},
        {2, 1, 2, 4, 2, 200}, {3, 0, 1, 0, 0, 50},   {5, -2, 1, 0, 0, 0},
    };
    // The mip limit equals 3 minus the option in every row and is not clamped, so 5 gives -2. The
    // other tables have fallbacks: anti-aliasing repair keeps 0 to 2 and turns the rest into 1,
    // while samples, anisotropy and walls fall back to 0.
    for (const Case& c : cases) {
        EXPECT_EQ(GraphicsSettings::TextureMipLimit(c.option), c.mipLimit) << c.option;
        EXPECT_EQ(GraphicsSettings::RepairedAntiAliasing(c.option), c.repairedAA) << c.option;
        EXPECT_EQ(GraphicsSettings::GetAntiAliasingValue(c.option), c.aaSamples) << c.option;
        EXPECT_EQ(GraphicsSettings::GetAnisoLevelValue(c.option), c.aniso) << c.option;
        EXPECT_EQ(GraphicsSettings::GetWallsIntensityValue(c.option), c.walls) << c.option;
    }
    // A stored 5 is repaired to 1, which means 2 samples.
    EXPECT_EQ(GraphicsSettings::GetAntiAliasingValue(GraphicsSettings::RepairedAntiAliasing(5)), 2);
}

TEST(GraphicsSettingsTest, LabelsOffTheTableAreEmpty)
{
    EXPECT_EQ(GraphicsSettings::Label(GraphicsSettings::texQualityLabels, 3), "valueMax");
    EXPECT_EQ(GraphicsSettings::Label(GraphicsSettings::showPowerUpsSendingUserNameLabels, 2), "powerUpsOnSend");
    EXPECT_EQ(GraphicsSettings::Label(GraphicsSettings::antiAlisingLabels, 3), "");
    EXPECT_EQ(GraphicsSettings::Label(GraphicsSettings::glowLevelLabels, -1), "");
    EXPECT_EQ(GraphicsSettings::OnOffLabel(0), "valueOFF");
    // Values other than 1 can also read as on, as 2 does here.
    EXPECT_EQ(GraphicsSettings::OnOffLabel(2), "valueON");
}

TEST(GraphicsSettingsTest, WallsIntensityDefaultByHeadset)
{
    EXPECT_EQ(GraphicsSettings::DefaultWallsIntensity(8), 1);
    for (int type : {0, 1, 9, 11}) EXPECT_EQ(GraphicsSettings::DefaultWallsIntensity(type), 3) << type;
}

TEST(GraphicsSettingsTest, RefreshRateChoice)
{
    // The result is an index into the rates, not a rate, and -1 means the list is empty. With
    // nothing chosen, the last entry matching 72 or 90 wins, and index 0 is used if neither is
    // present. The match is not exact, since 72.4 counts as 72.
    struct Case {
        const char* what;
        int selected;
        std::vector<float> rates;
        int index;
    } cases[] = {
        {"nothing chosen: the last of 72 and 90", -1, {60, 72, 90}, 2},
        {"nothing chosen: 72 after 90 wins", -1, {90, 120, 72.4f}, 2},
        {"nothing chosen, neither offered", -1, {60, 120}, 0},
        {"a choice is kept", 0, {60, 72, 90}, 0},
        {"past the end: the last", 5, {60, 72, 90}, 2},
        {"at the end: the last", 3, {60, 72, 90}, 2},
        {"no rates", -1, {}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphicsSettings::ChooseDisplayFrequency(c.selected, c.rates), c.index) << c.what;
}

TEST(GraphicsSettingsTest, NewsPromptByWholeDays)
{
    const std::int64_t now = DateTime::fromParts(2026, 3, 31, 8, 0, 0).ticks();
    // The hour is set on 31 March before the days are taken off. So daysAgo(30, 23) is 1 March
    // 23:00, only 29 days and 9 hours before now, yet the prompt is due because calendar dates are
    // compared.
    auto daysAgo = [&](int days, int hour) {
        return DateTime::fromParts(2026, 3, 31, hour, 0, 0).addDays(-days).ticks();
    };
    // A first opening suppresses the prompt even when the last-shown value is 0. From the second
    // opening on, 0 counts as never shown.
    struct Case {
        const char* what;
        int timesOpened;
        std::int64_t last;
        bool show;
    } cases[] = {
        {"opened once", 1, 0, false},
        {"never shown", 2, 0, true},
        {"30 days ago", 2, daysAgo(30, 8), true},
        // Late on the evening 29 days ago is still 29 days by date.
        {"29 days ago, late", 5, daysAgo(29, 23), false},
        {"29 days ago, early", 5, daysAgo(29, 0), false},
        {"30 days ago, late in the day", 5, daysAgo(30, 23), true},
        {"today", 5, daysAgo(0, 7), false},
        {"in the future", 5, daysAgo(-3, 7), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphicsSettings::ShowNewsPrompt(c.timesOpened, c.last, now), c.show) << c.what;
}

}  // namespace
