/*
 * Checks the tuning sets that connect the debug panel's rows to static game values. Each set owns
 * a tree of rows addressed by tab, button and key. A test edits a row in the tree, then calls
 * CoordinateVariables for one key or UpdateAll for a whole tab, and looks at PowerupRules or
 * SpiralConfig for the effect. Saving is checked by flushing the tree to disk and building a
 * second set, which reads the file back. The fixture points the engine's paths at a temporary
 * directory and puts the changed PowerupRules back, as those statics outlive a test.
 */
#include "powerups/tuning/TuningSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "powerups/tuning/DebugSettingValue.h"
#include "state/PowerupRules.h"
#include "state/SpiralConfig.h"
#include "support/TempDir.h"

namespace {

using namespace orvex::DebugPanel;
using orvex::PowerupRules;
using orvex::SpiralConfig;
using orvex::testing::readFile;

class TuningSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        // Building a new Rules runs its member initialisers again, so the snapshot holds the
        // values as they stand after the engine reset.
        m_rules = Rules{};
        engine::Application::Settings s;
        s.persistentDataPath = (tmp / "data").string();
        s.dataPath = (tmp / "app").string();
        s.storageRoots.push_back((tmp / "storage").string());
        // The paths must be set before a test builds a tuning set, because a set looks for its
        // saved file when it is built.
        engine::Application::Configure(s);
    }
    void TearDown() override
    {
        // PowerupRules holds statics, so a value left changed here would be the starting value of
        // the next test in this process.
        m_rules.Restore();
        engine::ResetEngine();
    }

    // The rules the tests change, put back afterwards.
    struct Rules {
        float vanishDistance = PowerupRules::vanishDistance;
        int colorMax = PowerupRules::colorMax;
        bool shieldDeflects = PowerupRules::shieldDeflects;
        int scoreMultiplierBonus = PowerupRules::scoreMultiplierBonus;
        void Restore() const
        {
            PowerupRules::vanishDistance = vanishDistance;
            PowerupRules::colorMax = colorMax;
            PowerupRules::shieldDeflects = shieldDeflects;
            PowerupRules::scoreMultiplierBonus = scoreMultiplierBonus;
        }
    };

    orvex::testing::TempDir tmp;
    Rules m_rules;
};

// Looks only under the "default" button, so it does not suit the example tree, whose buttons have
// other names. It returns a reference into the tree: a caller that wants to step a row without
// changing the tree has to copy it.
const DebugVariable& Row(DebugPanelSettings& s, const std::string& mode, const std::string& key)
{
    return s.Settings()[mode]["default"][key];
}

TEST_F(TuningSetsTest, RowsKeepTheirSuffixesAndLabelListsApart)
{
    PowerupTuning powerups;
    auto& p = powerups.Settings();
    EXPECT_EQ(p.Modes(), (std::vector<std::string>{"competitive", "cooperative"}));
    EXPECT_EQ(p.Variants(), std::vector<std::string>{"default"});
    EXPECT_EQ(p.DisplayOrder().size(), 40u);
    // The label list has three states that must stay apart: a filled list, no list at all (zWarp)
    // and a list that is present but empty (colorMax). An optional without a value does not equal
    // an empty vector, so mixing up the last two fails here.
    EXPECT_EQ(Row(p, "competitive", "scoreMultiplierDisabled").valueLabels,
              (std::vector<std::string>{"False", "True"}));
    EXPECT_FALSE(Row(p, "competitive", "zWarp").valueLabels.has_value());
    EXPECT_EQ(Row(p, "competitive", "colorMax").valueLabels, std::vector<std::string>{});
    // The suffix follows the number directly and brings its own space if it wants one: "x" gives
    // "3x", while " s" gives "15 s".
    EXPECT_EQ(FormattedValueText(Row(p, "cooperative", "scoreMultiplierBonus")), "3x");
    EXPECT_EQ(FormattedValueText(Row(p, "cooperative", "zWarpBonusDuration")), "15 s");

    SpiralTuning spiral;
    auto& s = spiral.Settings();
    EXPECT_EQ(s.Modes(), (std::vector<std::string>{"Spiral", "Tvexal", "Vexal", "Ulvan"}));
    EXPECT_EQ(s.DisplayOrder().size(), 42u);
    EXPECT_EQ(Row(s, "Ulvan", "MagnetEnabledSetting").valueLabels, std::vector<std::string>{});
    EXPECT_FALSE(Row(s, "Ulvan", "MagnetSettings").valueLabels.has_value());
    // Both spaces before "ms" are part of the expected text; the next row shows a bare number
    // because nothing follows it.
    EXPECT_EQ(FormattedValueText(Row(s, "Spiral", "MaxMillisecondsBeforeDirectionChangeSetting")), "4000  ms");
    EXPECT_EQ(FormattedValueText(Row(s, "Spiral", "MaxMillisecondsPerEventSetting")), "24000");
}

TEST_F(TuningSetsTest, SpiralTabsWriteTheirEntryAndStartFromTheCurrentIntensity)
{
    // No intensity chosen: every tab starts from entry 0.
    SpiralTuning spiral;
    auto& s = spiral.Settings();
    EXPECT_FLOAT_EQ(Row(s, "Vexal", "PipeRotationMaximumSetting").floatValue,
                    SpiralConfig::PipeRotationMaximumArray[0]);

    struct Case {
        const char* mode;
        int entry;
    };
    for (auto [mode, entry] : {Case{"Spiral", 0}, Case{"Tvexal", 1}, Case{"Vexal", 2}, Case{"Ulvan", 3}}) {
        SCOPED_TRACE(mode);
        // Each tab gets its own number, 40 for entry 0 up to 43 for entry 3, so a tab that wrote
        // to another entry would leave its own without the expected value.
        s.Settings()[mode]["default"]["PipeSizeSetting"].floatValue = 40.0f + static_cast<float>(entry);
        spiral.CoordinateVariables(mode, "default", "PipeSizeSetting");
        EXPECT_FLOAT_EQ(SpiralConfig::PipeSizeArray[static_cast<std::size_t>(entry)],
                        40.0f + static_cast<float>(entry));
    }
    // A name that is no tab gives 4, one past the entries 0 to 3 of the four tabs.
    EXPECT_EQ(GetIndexByMode("Other"), 4);

    // "Min Time Per Empty Event" starts above its maximum; the first press of either button clamps it.
    auto empty = Row(s, "Spiral", "MinMillisecondsPerEmptyEventSetting");
    EXPECT_FLOAT_EQ(empty.floatValue, 25000.0f);
    // The row was copied out of the tree, so this press leaves the tree's own value alone.
    // Pressing down lands on 10000 itself, not on 25000 less one step.
    EXPECT_TRUE(StepValue(empty, false));
    EXPECT_FLOAT_EQ(empty.floatValue, 10000.0f);

    // UpdateAll writes every key of the shown tab, bools included.
    s.Settings()["Tvexal"]["default"]["MagnetEnabledSetting"].boolValue = false;
    s.Settings()["Tvexal"]["default"]["DegreesPerIntervalSetting"].floatValue = 45.0f;
    // The two edits above were not followed by CoordinateVariables, so this call alone can carry
    // them into entry 1. Entry 0 is checked afterwards to show that the other tab's values were
    // not written.
    spiral.UpdateAll("Tvexal", "default");
    EXPECT_FALSE(SpiralConfig::MagnetEnabledArray[1]);
    EXPECT_FLOAT_EQ(SpiralConfig::DegreesPerIntervalArray[1], 45.0f);
    EXPECT_TRUE(SpiralConfig::MagnetEnabledArray[0]);
}

TEST_F(TuningSetsTest, OnlyCompetitiveChangesReachTheRulesAtOnce)
{
    // 0.75 differs from the 0.25 that the cooperative step ends on, so the checks below can tell
    // an untouched rule from a written one.
    PowerupRules::vanishDistance = 0.75f;
    PowerupTuning tuning;
    auto& s = tuning.Settings();

    auto& coop = s.Settings()["cooperative"]["default"]["vanishDistance"];
    ASSERT_TRUE(StepValue(coop, false));
    // The capture has to exist before the call whose log line it looks for.
    engine::LogCapture log;
    tuning.CoordinateVariables("cooperative", "default", "vanishDistance");
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "CoordinateVariables, e.key: vanishDistance"));
    EXPECT_FLOAT_EQ(PowerupRules::vanishDistance, 0.75f);

    // The change is kept in the file all the same, and reaches the rules through UpdateAll.
    ASSERT_TRUE(s.FlushDataToDisk());
    // Built only after the flush, since it takes its values from the file; the first set stays
    // alive and still holds the stepped row.
    PowerupTuning reloaded;
    EXPECT_FLOAT_EQ(Row(reloaded.Settings(), "cooperative", "vanishDistance").floatValue, 0.25f);
    tuning.UpdateAll("cooperative", "default");
    EXPECT_FLOAT_EQ(PowerupRules::vanishDistance, 0.25f);

    auto& comp = s.Settings()["competitive"]["default"]["colorMax"];
    EXPECT_EQ(comp.intValue, PowerupRules::colorMax);
    // Setting the field directly passes by the range and step handling of StepValue; the rule
    // changes only with the CoordinateVariables call that follows.
    comp.intValue = 256;
    tuning.CoordinateVariables("competitive", "default", "colorMax");
    EXPECT_EQ(PowerupRules::colorMax, 256);
    s.Settings()["competitive"]["default"]["shieldDeflects"].boolValue = false;
    tuning.CoordinateVariables("competitive", "default", "shieldDeflects");
    EXPECT_FALSE(PowerupRules::shieldDeflects);
    // A header or an unknown key writes nothing.
    tuning.CoordinateVariables("competitive", "default", "shieldHeader");
    tuning.CoordinateVariables("competitive", "default", "nothing");
    EXPECT_EQ(PowerupRules::scoreMultiplierBonus, m_rules.scoreMultiplierBonus);
}

}  // namespace

namespace {

TEST_F(TuningSetsTest, TheExampleTreeHasEveryTabAndButtonAndKeepsItsStepsInItsOwnFile)
{
    ExampleTuning example;
    auto& s = example.Settings();
    EXPECT_EQ(s.Modes(), (std::vector<std::string>{"ExampleTab1", "ExampleTab2", "ExampleTab3"}));
    EXPECT_EQ(s.Variants(), (std::vector<std::string>{"ExampleButton1", "ExampleButton2", "ExampleButton3"}));
    EXPECT_EQ(s.DisplayOrder(), (std::vector<std::string>{"exampleHeader1", "exampleBool", "exampleInt",
                                                          "exampleHeader2", "exampleFloat"}));
    // Three tabs with three buttons make nine sets of rows, and each starts from the same
    // defaults.
    for (const std::string& mode : s.Modes())
        for (const std::string& variant : s.Variants()) {
            auto& keys = s.Settings()[mode][variant];
            EXPECT_TRUE(keys["exampleBool"].boolValue);
            EXPECT_EQ(keys["exampleInt"].intValue, 5);
            EXPECT_FLOAT_EQ(keys["exampleFloat"].floatValue, 10.7f);
            EXPECT_EQ(keys["exampleInt"].valueSuffix, std::optional<std::string>(" count"));
            EXPECT_FALSE(keys["exampleFloat"].valueLabels.has_value());
        }

    // A step on one tab and button is saved and read back there only.
    auto& step = s.Settings()["ExampleTab2"]["ExampleButton3"]["exampleFloat"];
    // One step up adds 0.25, which takes 10.7 to the 10.95 read back below.
    ASSERT_TRUE(StepValue(step, true));
    example.CoordinateVariables("ExampleTab2", "ExampleButton3", "exampleFloat");
    ASSERT_TRUE(s.FlushDataToDisk());
    // The key's name can be found as plain text in the file, which lies directly in the temporary
    // directory, beside "data" and "app".
    EXPECT_NE(readFile(tmp / "DebugSettingsEXAMPLE.bin").find("exampleFloat"), std::string::npos);
    ExampleTuning reloaded;
    EXPECT_FLOAT_EQ(reloaded.Settings().Settings()["ExampleTab2"]["ExampleButton3"]["exampleFloat"].floatValue, 10.95f);
    // Same button on another tab: the saved step must not spread to it.
    EXPECT_FLOAT_EQ(reloaded.Settings().Settings()["ExampleTab1"]["ExampleButton3"]["exampleFloat"].floatValue, 10.7f);
}

}  // namespace

namespace {

TEST_F(TuningSetsTest, ADefinitionWithoutAFileNameOrVariablesBuildsNoTreeAndSaysWhy)
{
    struct Case {
        const char* what;
        std::string file;
        bool withRows;
        const char* line;  // none: a tree
    };
    // Each failing case lacks one thing only: the first has rows but no file name, the second a
    // file name but no rows. A null line marks the case that must give a tree.
    const Case cases[] = {
        {"no file name", "", true, TuningDefinition::NO_FILE_NAME},
        {"no variables", "DebugSettingsNew.bin", false, TuningDefinition::NO_VARIABLES},
        {"both", "DebugSettingsNew.bin", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        TuningDefinition definition(c.file);
        definition.AddMode("Tab");
        if (c.withRows) {
            definition.AddHeader("head", "Head");
            definition.AddInt("count", "Count", 3, 0, 9, 1, "", "how many", std::nullopt);
            definition.AddFloat("speed", "Speed", 1.5f, 0, 4, 0.5f, " m/s", "how fast", std::nullopt);
        }
        auto tree = definition.Build();
        // Exactly one of the two must hold: a tree, or an expected error line. With a line set,
        // Build has to return null.
        EXPECT_EQ(tree == nullptr, c.line != nullptr);
        if (c.line) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.line));
            // There is no tree to look at in this case, and the checks below dereference it.
            continue;
        }
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
        // The rows in the order they were added; no variant gives "default".
        EXPECT_EQ(tree->DisplayOrder(), (std::vector<std::string>{"head", "count", "speed"}));
        EXPECT_EQ(tree->Variants(), (std::vector<std::string>{"default"}));
        EXPECT_EQ(tree->Settings()["Tab"]["default"]["speed"].floatValue, 1.5f);
        EXPECT_EQ(tree->Settings()["Tab"]["default"]["count"].settingType, SettingType::Int);
    }
}

}  // namespace
