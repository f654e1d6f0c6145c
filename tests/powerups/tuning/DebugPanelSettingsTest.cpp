/*
 * Tests a tree of tuning variables, ordered by mode, variant and key, and the JSON file that keeps
 * it. Constructing the settings copies the built-in rows into each mode and variant and then loads
 * the file if there is one, so a test writes its file first and then calls Make. FlushDataToDisk
 * writes the whole tree back. How a load went is seen from the log, so the LogCapture has to exist
 * before the settings are constructed. Loading merges stored kinds and values into rows that keep
 * the labels and bounds the program built.
 */
#include "powerups/tuning/DebugPanelSettings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

namespace {

using orvex::DebugPanel::DebugPanelSettings;
using orvex::DebugPanel::DebugVariable;
using orvex::DebugPanel::SettingType;
using orvex::testing::readFile;
using orvex::testing::writeFile;
using Labels = std::vector<std::string>;

// The data folder is <tmp>/app, so the tuning files sit in <tmp>.
class DebugPanelSettingsTest : public ::testing::Test {
protected:
    // The engine is reset before the paths are set, so that they aren't lost again. The settings
    // are given only a bare file name and find their folder from dataPath, which is why it must
    // point into the temporary folder before Make runs.
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Application::Settings s;
        s.persistentDataPath = (tmp / "data").string();
        s.dataPath = (tmp / "app").string();
        s.storageRoots.push_back((tmp / "storage").string());
        engine::Application::Configure(s);
    }
    void TearDown() override { engine::ResetEngine(); }

    std::filesystem::path file() const { return tmp / "DebugSettingsTest.bin"; }

    // One row of each kind: header, bool, int and float. The label lists differ on purpose: count
    // has an empty list and size has none at all, two states that must stay distinct through
    // copying and saving.
    static std::vector<DebugVariable> Core()
    {
        return {
            DebugVariable("head", "Head"),
            DebugVariable("flag", "Flag", true, "", "a flag", Labels{"Off", "On"}),
            DebugVariable("count", "Count", 5, 1, 10, 1, " n", "a count", Labels{}),
            DebugVariable("size", "Size", 0.25f, 0.0f, 1.0f, 0.05f, "", "a size", std::nullopt),
        };
    }
    static std::vector<std::string> Order() { return {"head", "flag", "count", "size"}; }

    // By default this builds two modes with two variants each, so four copies of the rows. It
    // reads the file again at each call, which is how the tests reload.
    DebugPanelSettings Make(std::vector<std::string> modes = {"A", "B"}, std::vector<std::string> variants = {"x", "y"})
    {
        return DebugPanelSettings("DebugSettingsTest.bin", std::move(modes), std::move(variants), Order(), Core());
    }

    orvex::testing::TempDir tmp;
};

TEST_F(DebugPanelSettingsTest, WritesEveryFieldOfEveryVariableInOrder)
{
    // With no variants given, the tree gets a single one named "default". The order list decides
    // the order of the rows in the file.
    DebugPanelSettings settings("DebugSettingsTest.bin", {"A"}, {}, {"head", "count", "size"},
                                {DebugVariable("head", "Head"),
                                 DebugVariable("count", "Count", 5, 1, 10, 1, " n", "a count", Labels{}),
                                 DebugVariable("size", "Size", 0.25f, 0.0f, 1.0f, 0.05f, "", "a size", Labels{"lo"})});
    const std::string expected = R"({
  "A": {
    "default": {
      "head": {
        "key": "head",
        "label": "Head",
        "boolValue": false,
        "intValue": 0,
        "floatValue": 0.0,
        "minValue": 0.0,
        "maxValue": 0.0,
        "interval": 0.0,
        "valueSuffix": null,
        "hint": null,
        "valueLabels": null,
        "settingType": 3
      },
      "count": {
        "key": "count",
        "label": "Count",
        "boolValue": false,
        "intValue": 5,
        "floatValue": 0.0,
        "minValue": 1.0,
        "maxValue": 10.0,
        "interval": 1.0,
        "valueSuffix": " n",
        "hint": "a count",
        "valueLabels": [],
        "settingType": 0
      },
      "size": {
        "key": "size",
        "label": "Size",
        "boolValue": false,
        "intValue": 0,
        "floatValue": 0.25,
        "minValue": 0.0,
        "maxValue": 1.0,
        "interval": 0.05,
        "valueSuffix": "",
        "hint": "a size",
        "valueLabels": [
          "lo"
        ],
        "settingType": 1
      }
    }
  }
})";
    // The text is compared whole, so indentation, member order and number format are all fixed: a
    // whole float keeps its ".0", and 0.05f is written as 0.05 without the digits of its binary
    // value. Missing text or labels are written as null, unlike "" and []. Fields a kind doesn't
    // use are written too.
    EXPECT_EQ(settings.SerializeToJSON(), expected);
    ASSERT_TRUE(settings.FlushDataToDisk());
    EXPECT_EQ(readFile(file()), expected);
}

TEST_F(DebugPanelSettingsTest, BuildsOneCopyPerModeAndVariant)
{
    engine::LogCapture log;
    // Empty lists stand for one mode and one variant called "default". The absent file counts as a
    // successful load, since there is nothing to merge.
    DebugPanelSettings defaults("DebugSettingsTest.bin", {}, {}, Order(), Core());
    EXPECT_EQ(defaults.Modes(), std::vector<std::string>{"default"});
    EXPECT_EQ(defaults.Variants(), std::vector<std::string>{"default"});
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Specified debug settings file does not exist."));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "Successfully loaded debug settings from disk or no save file exists"));

    auto settings = Make();
    // Changing one copy must not show in another, neither in the other variant of the same mode
    // nor in the other mode.
    settings.Settings()["A"]["x"]["count"].intValue = 9;
    EXPECT_EQ(settings.Settings()["A"]["y"]["count"].intValue, 5);
    EXPECT_EQ(settings.Settings()["B"]["x"]["count"].intValue, 5);
    // A header's copy keeps only its key and label; the others keep "no labels" apart from "[]".
    const auto& row = settings.Settings()["B"]["y"];
    EXPECT_EQ(row.at("head").settingType, SettingType::Header);
    EXPECT_FALSE(row.at("head").hint.has_value());
    EXPECT_EQ(row.at("count").valueLabels, Labels{});
    EXPECT_FALSE(row.at("size").valueLabels.has_value());
    EXPECT_EQ(row.at("flag").valueLabels, (Labels{"Off", "On"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(DebugPanelSettingsTest, SavedValuesComeBackButLabelsAndBoundsStayAsBuilt)
{
    {
        // The inner block ends the first object before the file is edited and read again, so the
        // values below can only have come from disk.
        auto settings = Make();
        settings.Settings()["B"]["y"]["count"].intValue = 8;
        settings.Settings()["A"]["x"]["size"].floatValue = 0.7f;
        settings.Settings()["B"]["x"]["flag"].boolValue = false;
        ASSERT_TRUE(settings.FlushDataToDisk());
    }
    // Someone edits labels and bounds by hand: the program's own stay.
    std::string text = readFile(file());
    // Each search starts from the beginning and the loop ends because the replacement doesn't
    // contain the searched text. 7 is the length of Count with its two quotes. The key "count" is
    // in lower case and isn't touched, so the rows still match.
    for (auto pos = text.find("\"Count\""); pos != std::string::npos; pos = text.find("\"Count\""))
        text.replace(pos, 7, "\"Edited\"");
    writeFile(file(), text);

    engine::LogCapture log;
    auto settings = Make();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "Successfully loaded debug settings from disk or no save file exists"));
    EXPECT_EQ(settings.Settings()["B"]["y"]["count"].intValue, 8);
    EXPECT_EQ(settings.Settings()["B"]["y"]["count"].label, "Count");
    EXPECT_EQ(settings.Settings()["A"]["y"]["count"].intValue, 5);
    EXPECT_FLOAT_EQ(settings.Settings()["A"]["x"]["size"].floatValue, 0.7f);
    EXPECT_FALSE(settings.Settings()["B"]["x"]["flag"].boolValue);
    EXPECT_TRUE(settings.Settings()["A"]["x"]["flag"].boolValue);
}

// One saved variable, written by hand, merged into the live tree.
std::string OneVariable(const std::string& mode, const std::string& variant, const std::string& key,
                        const std::string& body)
{
    // The body is pasted in as it is, so it must be a valid list of JSON members; the three names
    // aren't escaped.
    return "{\"" + mode + "\": {\"" + variant + "\": {\"" + key + "\": {" + body + "}}}}";
}

TEST_F(DebugPanelSettingsTest, MergesKindsAndValuesByName)
{
    struct Case {
        const char* name;
        std::string file;
        // Whether the load counts as successful. That takes a mode and variant the program knows,
        // even if the key inside is unknown or its kind is skipped.
        bool loaded;
        // Read back from A/x after the load.
        SettingType countType;
        // Both numbers are checked because only the one belonging to the stored kind is taken.
        // With kind 1, a stored intValue of 2 is ignored and the built-in 5 stays beside the new
        // 3.5.
        int countInt;
        float countFloat;
    };
    // A null value isn't the same as a skipped row: null reads as the member's plain default, so
    // intValue becomes 0 and not the built-in 5.
    const std::vector<Case> cases = {
        {"a mode the program lacks changes nothing", OneVariable("Z", "x", "count", "\"intValue\": 2"), false,
         SettingType::Int, 5, 0.0f},
        {"a variant the program lacks changes nothing", OneVariable("A", "q", "count", "\"intValue\": 2"), false,
         SettingType::Int, 5, 0.0f},
        {"an unknown key is skipped, the pair still counts", OneVariable("A", "x", "other", "\"intValue\": 2"), true,
         SettingType::Int, 5, 0.0f},
        {"a missing settingType reads as Int", OneVariable("A", "x", "count", "\"intValue\": 2"), true,
         SettingType::Int, 2, 0.0f},
        {"another kind takes that kind's value",
         OneVariable("A", "x", "count", "\"intValue\": 2, \"floatValue\": 3.5, \"settingType\": 1"), true,
         SettingType::Float, 5, 3.5f},
        {"a kind outside 0-3 is skipped", OneVariable("A", "x", "count", "\"intValue\": 2, \"settingType\": 7"), true,
         SettingType::Int, 5, 0.0f},
        {"null members keep their defaults",
         OneVariable("A", "x", "count", "\"intValue\": null, \"settingType\": null, \"label\": null"), true,
         SettingType::Int, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file(), c.file);
        engine::LogCapture log;
        auto settings = Make();
        EXPECT_EQ(
            log.Contains(engine::LogType::Log, "Successfully loaded debug settings from disk or no save file exists"),
            c.loaded);
        EXPECT_EQ(log.Contains(engine::LogType::Log, "Failed to load debug settings from disk"), !c.loaded);
        // A file that matches nothing is reported as a failed load but isn't an error; errors are
        // for files that can't be used at all.
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
        const auto& count = settings.Settings()["A"]["x"]["count"];
        EXPECT_EQ(count.settingType, c.countType);
        EXPECT_EQ(count.intValue, c.countInt);
        EXPECT_FLOAT_EQ(count.floatValue, c.countFloat);
        // Only the stored kind and value move; the row keeps what the program built.
        EXPECT_EQ(count.label, "Count");
        EXPECT_FLOAT_EQ(count.maxValue, 10.0f);
        EXPECT_EQ(settings.Settings()["B"]["y"]["count"].intValue, 5);
    }
    // The skipped kind isn't silent: the warning names the row by its path of mode, variant and
    // key. The settings object is dropped at once, as only the log matters.
    writeFile(file(), OneVariable("A", "x", "count", "\"settingType\": 7"));
    engine::LogCapture log;
    Make();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "A/x/count"));
}

TEST_F(DebugPanelSettingsTest, VariantsInAnotherOrderLoadByName)
{
    // The file lists y before x, while the program built x first, so matching by position would
    // swap 7 and 3. The flag carries settingType 2 because a row without a kind is read as Int,
    // and its boolValue would then be passed over.
    writeFile(file(), R"({
  "A": {"y": {"count": {"intValue": 7}, "flag": {"boolValue": false, "settingType": 2}},
        "x": {"count": {"intValue": 3}}},
  "B": {"x": {"count": {"intValue": 4}}}
})");
    auto settings = Make();
    EXPECT_EQ(settings.Settings()["A"]["y"]["count"].intValue, 7);
    EXPECT_FALSE(settings.Settings()["A"]["y"]["flag"].boolValue);
    EXPECT_EQ(settings.Settings()["A"]["x"]["count"].intValue, 3);
    // Keys are those of the file's first variant: B/x has "count", and "flag" stays.
    EXPECT_EQ(settings.Settings()["B"]["x"]["count"].intValue, 4);
    EXPECT_TRUE(settings.Settings()["A"]["x"]["flag"].boolValue);
    // B lacks y: its values stay as built.
    EXPECT_EQ(settings.Settings()["B"]["y"]["count"].intValue, 5);
}

TEST_F(DebugPanelSettingsTest, BadFilesKeepTheBuiltInValues)
{
    struct Case {
        const char* file;
        // The beginnings of the expected errors, in order. A file that can't be parsed gives two,
        // since it leaves no modes behind and that is reported as well. A string or a fraction in
        // an integer field fails the whole file, not just its row.
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"not json", {"Parsing debug settings error:\n", "Loaded debug settings contained no modes!"}},
        {"[1, 2]", {"Parsing debug settings error:\n", "Loaded debug settings contained no modes!"}},
        {R"({"A": {"x": {"count": {"intValue": "five"}}}})",
         {"Parsing debug settings error:\n", "Loaded debug settings contained no modes!"}},
        {R"({"A": {"x": {"count": {"intValue": 2.5}}}})",
         {"Parsing debug settings error:\n", "Loaded debug settings contained no modes!"}},
        {"{}", {"Loaded debug settings contained no modes!"}},
        {R"({"A": {}})", {"Loaded debug settings contained modes but no variants!"}},
        {R"({"A": {"x": {}}})", {"Loaded debug settings contained modes and variants but no settings!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(file(), c.file);
        engine::LogCapture log;
        auto settings = Make();
        auto errors = log.messages(engine::LogType::Error);
        // Stops the test on a different count, because the loop below indexes both lists together.
        // Searching backwards from position 0 can match only at the start, so it tests for a
        // prefix and leaves the parser's own wording free.
        ASSERT_EQ(errors.size(), c.errors.size());
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "Failed to load debug settings from disk"));
        EXPECT_EQ(settings.Settings()["A"]["x"]["count"].intValue, 5);
        EXPECT_FALSE(settings.LoadDataFromDisk());
    }
}

TEST_F(DebugPanelSettingsTest, AFailedSaveKeepsTheOldFileWhole)
{
    auto settings = Make();
    ASSERT_TRUE(settings.FlushDataToDisk());
    const std::string old = readFile(file());
    // A hint of 4096 characters in each of the four copies makes the new text far longer than the
    // old file plus the 64 bytes the cap leaves.
    for (auto& [mode, variants] : settings.Settings())
        for (auto& [variant, keys] : variants) keys["flag"].hint = std::string(4096, 'h');

    // Cap the size a file may grow to, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. While it is
    // ignored, the write fails with an error that the save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // afterwards.
    capped.rlim_cur = old.size() + 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    engine::LogCapture log;
    // The result is stored and checked later, so that the limit and the signal handler are
    // restored before an assertion can leave the test or the test framework writes to a file.
    bool ok = settings.FlushDataToDisk();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    auto errors = log.messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Saving debug settings error:\n", 0), 0u);
    // Longer than the fixed heading, so a reason must follow it.
    EXPECT_GT(errors[0].size(), std::string("Saving debug settings error:\n").size());
    // The old text must still be there byte for byte, which rules out a save that truncates the
    // file and then fails halfway.
    EXPECT_EQ(readFile(file()), old);
}

}  // namespace
