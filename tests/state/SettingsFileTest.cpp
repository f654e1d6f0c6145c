/*
 * Checks how Game_InfoProvider loads its records from the data folder and writes them back. A
 * typical test puts files in place, calls CreateProvider, which reads and repairs them, then looks
 * at the records, the live copies on the object and the log, often after a Save. Save copies the
 * live values into the settings record before writing, so the record and the object may differ in
 * between. Tests that loop over cases reset the engine and call Configure again for each one, so
 * that every case goes through a full creation. Broken, missing, oversized and unwritable files
 * are covered along with the normal round trip.
 */
#include "support/StateTestFixture.h"

#include "engine/vr/XR.h"
#include "state/FavoritesSongs.h"
#include "state/Game_InfoProvider.h"
#include "state/GraphicsSettings.h"
#include "state/PartyModeModel.h"
#include "state/PlayedSongs.h"
#include "state/Strings.h"
#include "state/UserSongStats.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using orvex::OrvexSettings;

// Names passed to Put and Stored are relative to the data folder and may include a subfolder, as
// in "Avatars/avatars.settings.bin".
class SettingsFileTest : public StateTest {
protected:
    void Put(const std::string& name, const std::string& text) { writeFile(data() / name, text); }
    std::string Stored(const std::string& name) const { return readFile(data() / name); }

    // The settings as creation leaves them when it starts from `record`.
    static std::string AfterCreation(OrvexSettings record)
    {
        // Creation counts itself as one more start. This plain addition does not stop at the
        // largest int as creation does, so a record whose counter is already 2147483647 must not
        // be passed in.
        record.TimesOpenedBeforeCanShowNews += 1;
        // Creation applies the graphics options and picks the refresh rate.
        record.AntiAliasing = orvex::GraphicsSettings::RepairedAntiAliasing(record.AntiAliasing);
        // The choice depends on the rates the headset reports at this moment, so the expected text
        // is valid only while the headset is the same as it was at creation.
        record.DisplayFrecuencySelected = orvex::GraphicsSettings::ChooseDisplayFrequency(
            record.DisplayFrecuencySelected, engine::XR::headset().availableRefreshRates);
        // Until onboarding is complete, a stored song position is replaced by the first-run one:
        // filter 2, song index 1, pack index 2, isInit true and no search term.
        if (!record.OnboardingComplete) {
            record.SongSelected = {2, 0, 1, 2, 0, 0, true, std::nullopt};
        }
        return record.SerializeToJSON();
    }
};

TEST_F(SettingsFileTest, WithoutFilesEverythingHasItsDefault)
{
    Game_InfoProvider* p = CreateProvider();
    // Comparing the serialized text covers the whole record at once, including members added
    // later.
    EXPECT_EQ(p->orvexSettings->SerializeToJSON(), AfterCreation(OrvexSettings{}));
    EXPECT_EQ(p->orvexAvatarsSettings->SerializeToJSON(), orvex::OrvexAvatarsSettings{}.SerializeToJSON());
    EXPECT_EQ(p->playedSongs->Played, std::vector<std::string>{});
    EXPECT_EQ(p->favoritesSongs->Favorite, std::vector<std::string>{});
    // The list has to be present as well as empty, so its presence is tested before empty() is
    // called on it.
    EXPECT_TRUE(p->partyModeScores->partyScores && p->partyModeScores->partyScores->empty());
    EXPECT_TRUE(p->songStats->statsBySong && p->songStats->statsBySong->empty());
    EXPECT_TRUE(p->songStats->stageStats && p->songStats->stageStats->empty());
    EXPECT_TRUE(p->orvexStrings->Languages.empty());
    EXPECT_EQ(p->twitchAuth->SerializeToJSON(), orvex::TwitchAuthSettings{}.SerializeToJSON());
    // The blank badge becomes a preset.
    EXPECT_TRUE(p->multiPlayerDecalData.enabled);
    EXPECT_TRUE(p->multiPlayerDecalData.background.enabled);
    // Live copies follow the record.
    EXPECT_FLOAT_EQ(p->MusicVolume, 0.9f);
    EXPECT_FLOAT_EQ(p->SavedHeight, 1.68f);
    EXPECT_EQ(p->tip, -1);
    EXPECT_FLOAT_EQ(p->seatedModeHorizontal, 1.76f);
    EXPECT_EQ(p->CurrentDifficulty, orvex::TrackDifficulty::Normal);
    EXPECT_EQ(p->defaultUserBadges.size(), 15u);
    EXPECT_TRUE(Game_InfoProvider::HasInternetConection);
    EXPECT_TRUE(Game_InfoProvider::PlayButtonEnable);
    // Nothing went wrong, so nothing was logged.
    EXPECT_FALSE(fs::exists(errorLog()));
}

TEST_F(SettingsFileTest, ASettingsFileWithOneMemberKeepsEveryOtherDefault)
{
    // The unknown key must be passed over, with no effect on the members around it.
    Put("settings.bin", "{\"MusicVolume\":0.2, \"NoSuchSetting\": [1, 2]}");
    Game_InfoProvider* p = CreateProvider();
    OrvexSettings expected;
    expected.MusicVolume = 0.2f;
    EXPECT_EQ(p->orvexSettings->SerializeToJSON(), AfterCreation(expected));
    EXPECT_FLOAT_EQ(p->MusicVolume, 0.2f);
}

TEST_F(SettingsFileTest, UnmeasuredHeightPlaysAtTheStandardHeightUntilSaved)
{
    struct Case {
        const char* stored;
        float live;
    };
    // Zero and negative heights count as unmeasured and play at 1.68; a positive height such as
    // 1.5 is used as it stands.
    const Case cases[] = {{"0", 1.68f}, {"-0.5", 1.68f}, {"1.5", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        Configure({});
        // The Save of the previous case left a complete settings file; Put replaces it, so the
        // other members are back at their defaults.
        Put("settings.bin", std::string("{\"SavedHeight\": ") + c.stored + "}");
        Game_InfoProvider* p = CreateProvider();
        EXPECT_FLOAT_EQ(p->SavedHeight, c.live);
        EXPECT_FLOAT_EQ(p->orvexSettings->SavedHeight, std::stof(c.stored));  // the record keeps its value
        // Save copies the live height into the record, so a stored 0 turns into 1.68 both in
        // memory and in the file.
        p->Save();
        EXPECT_FLOAT_EQ(p->orvexSettings->SavedHeight, c.live);
        OrvexSettings reread;
        ASSERT_TRUE(engine::json::read(Stored("settings.bin"), reread));
        EXPECT_FLOAT_EQ(reread.SavedHeight, c.live);
    }
}

TEST_F(SettingsFileTest, EachBrokenFileLogsItsOwnLineAndKeepsItsDefaults)
{
    struct Case {
        const char* file;
        std::string text;
        const char* line;  // the one log entry expected
    };
    // Nested past the limit, in the free-form calibration value: refused where
    // the 129th bracket opens. The long one once crashed every start.
    auto nested = [](std::size_t depth) {
        // The text before the first square bracket is 30 characters long, so position 158 is the
        // 128th of them. Counting the outer brace, that is nesting level 129. Both depths, 200 and
        // 300000, must stop at this same place.
        return "{\"AvatarLastCalibrationData\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // Positions count from 1 and start again on each line. A text that ends too early is reported
    // one past its end: the first case has 19 characters and fails at 20. A number out of range is
    // reported at its last digit, as in -1e999, which ends at 18. An empty, blank or null file
    // gets a message without a position, while "[1, 2]" is valid JSON and is refused for not being
    // an object.
    const Case cases[] = {
        {"settings.bin", "{\"MusicVolume\": 0.2", "Parsin settings error Unexpected character at line 1, position 20."},
        {"settings.bin", "{\"MusicVolume\": 0.9e400}",
         "Parsin settings error Unexpected character at line 1, position 23."},
        {"played.bin", "{\"Played\": [-1e999]}", "Parsin played error Unexpected character at line 1, position 18."},
        {"Avatars/avatars.settings.bin", nested(200),
         "Parsin avatar settings error Too deeply nested at line 1, position 158."},
        {"Avatars/avatars.settings.bin", nested(300000),
         "Parsin avatar settings error Too deeply nested at line 1, position 158."},
        {"settings.bin", "[1, 2]", "Parsin settings error The file does not hold a JSON object."},
        {"settings.bin", "null", "Settins defaults parsing error"},
        {"settings.bin", "", "Settins defaults parsing error"},
        {"Avatars/avatars.settings.bin", "{,}",
         "Parsin avatar settings error Unexpected character at line 1, position 2."},
        {"Avatars/avatars.settings.bin", "null", "Parsin avatar settings error, set defaults"},
        {"played.bin", "{\n  \"Played\": [\"a\",,]\n}",
         "Parsin played error Unexpected character at line 2, position 18."},
        {"played.bin", "null", "Parsin Played settings error, set defaults"},
        {"favorites.bin", "{\"Favorite\": tru}", "Parsin favorites error Unexpected character at line 1, position 17."},
        {"favorites.bin", "   ", "Parsin Favorite settings error, set defaults"},
        {"strings.bin", "{\"Languages\": {", "Parsin string error Unexpected character at line 1, position 16."},
        {"partymode.bin", "]", "Parsin string error Unexpected character at line 1, position 1."},
        {"partymode.bin", "null", "Parsin partyModeScores settings error, set defaults"},
        {"songstats.bin", "{\"statsBySong\": {]}", "Parsin string error Unexpected character at line 1, position 18."},
        {"songstats.bin", "null", "Parsin songStats settings error, set defaults"},
        {"decal.bin", "{\"Rim\": {\"ColorSer\": [1, 0, 0]}}",
         "Error parsing PlayerDecalData: ColorSer needs 4 numbers"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 80 characters, as one of the cases is about 600000 characters long.
        SCOPED_TRACE(std::string(c.file) + " <" + c.text.substr(0, 80) + ">");
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        // The folder is emptied so that one broken file is the only file of the case; the files of
        // earlier cases would add log lines of their own.
        fs::remove_all(data());
        Configure({});
        Put(c.file, c.text);
        Game_InfoProvider* p = CreateProvider();
        // A record the next save would write over is copied aside first, and the log says where.
        const std::string line = c.line;
        // No copy is expected for strings.bin, which Save does not write, nor for a text that is
        // empty, "null" or only spaces, which holds nothing to keep. So "   " in favorites.bin
        // gives one log line, while "[1, 2]" in settings.bin gives two and a .bad file.
        const bool kept = std::string(c.file) != "strings.bin" && !c.text.empty() && c.text != "null" &&
                          c.text.find_first_not_of(' ') != std::string::npos;
        std::vector<std::string> expected{line};
        // The log gives the bare file name, but the copy lies beside the original: for the avatar
        // options it is looked up below as Avatars/avatars.settings.bin.bad.
        const std::string name = fs::path(c.file).filename().string();
        if (kept) expected.push_back(name + " could not be read; its bytes are kept in " + name + ".bad");
        // The whole list is compared, so an extra entry or a different order fails as well.
        EXPECT_EQ(LogMessages(logText()), expected);
        if (kept) {
            EXPECT_EQ(Stored(std::string(c.file) + ".bad"), c.text);
        }
        // Whatever broke, every record is there and usable.
        ASSERT_TRUE(p->orvexSettings && p->orvexAvatarsSettings && p->playedSongs && p->favoritesSongs &&
                    p->orvexStrings && p->twitchAuth && p->partyModeScores && p->songStats);
        // This holds in every case: either settings.bin is the broken file and falls back to
        // defaults, or it does not exist.
        EXPECT_EQ(p->orvexSettings->SerializeToJSON(), AfterCreation(OrvexSettings{}));
        EXPECT_TRUE(p->playedSongs->Played && p->favoritesSongs->Favorite && p->partyModeScores->partyScores &&
                    p->songStats->statsBySong);
    }
}

TEST_F(SettingsFileTest, ANumberBeyondRangeCostsOnlyItsOwnFileAndTheNextSaveWritesSoundValues)
{
    // SFXVolume is well formed, yet it is lost with the rest of the file: one number out of range
    // refuses the whole record instead of leaving it half filled.
    Put("settings.bin", "{\"MusicVolume\": 0.9e400, \"SFXVolume\": 0.4}");
    Put("played.bin", "{\"Played\": [\"Lantern Run\"]}");
    Put("favorites.bin", "{\"Favorite\": [\"Copper Tide-Fen Arbor-ab\"]}");
    Game_InfoProvider* p = CreateProvider();
    EXPECT_EQ(p->playedSongs->Played, std::vector<std::string>{"Lantern Run"});
    EXPECT_EQ(p->favoritesSongs->Favorite, std::vector<std::string>{"Copper Tide-Fen Arbor-ab"});
    EXPECT_FLOAT_EQ(p->MusicVolume, 0.9f);

    p->Save();
    OrvexSettings saved;
    ASSERT_TRUE(engine::json::read(Stored("settings.bin"), saved));
    EXPECT_FLOAT_EQ(saved.MusicVolume, 0.9f);
    // The default is expected here, not the 0.4 from the refused file.
    EXPECT_FLOAT_EQ(saved.SFXVolume, OrvexSettings{}.SFXVolume);
    EXPECT_FLOAT_EQ(saved.RenderViewportScale, OrvexSettings{}.RenderViewportScale);
    // Save rewrites this file too, so the list that loaded properly has to come through it.
    EXPECT_NE(Stored("played.bin").find("Lantern Run"), std::string::npos);
}

TEST_F(SettingsFileTest, AnUnwritableDataFolderIsWarnedOfAtStartAndEachFailedSaveSaysSoOnce)
{
    // A file where the data folder should be: nothing can be written there,
    // whoever runs the test (permission bits do not stop root).
    fs::remove_all(data());
    writeFile(data(), "not a folder");
    Configure({});
    // The capture starts just before creation, so the counts below cover creation and what
    // follows. They add up over the test and are not reset between steps.
    engine::LogCapture log;
    CreateProvider();
    EXPECT_EQ(log.messages(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is not writable"));
    // The records that cannot be found at the start count as missing, not as broken, so they add
    // no error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    Game_InfoProvider::s_instance->Save();
    // Save stops at its first failing file, so it logs one error and not one for each file.
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "saving settings error"));
    // Adding a song writes the played list at once, without a Save, and reports its failure under
    // its own name. The total therefore goes from 1 to 2.
    Game_InfoProvider::AddToPlayedList("Lantern Run");
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SavePlayedToDisk error"));
}

TEST_F(SettingsFileTest, AWritableFolderStartsWithoutWarningAndLeftoversOfKilledSavesGo)
{
    fs::create_directories(data() / "Avatars");
    // Temporary files of saves killed mid-write, by a process long gone; one
    // of a process that is still running (this one); and files that only
    // look alike.
    const std::vector<std::string> stale = {".settings.bin.tmp-2147483646-0-0badf00d",
                                            ".played.bin.tmp-2147483646-3-12345678",
                                            "Avatars/.avatars.settings.bin.tmp-2147483646-1-aaaaaaaa"};
    // The id of the test's own process stands for a save that may still be under way; removing its
    // file would break that save.
    const std::string live = ".songstats.bin.tmp-" + std::to_string(::getpid()) + "-0-00000000";
    // Besides the live one, these have "x" where the process id belongs, a base name that is not
    // among the saved files, or no leading dot. Cleaning up must match the full pattern and not
    // just the "tmp-" part.
    const std::vector<std::string> kept = {live, ".settings.bin.tmp-x-0-0", ".other.bin.tmp-2147483646-0-0",
                                           "settings.bin.tmp-1-0-0"};
    for (const auto& name : stale) Put(name, "{\"half\": ");
    for (const auto& name : kept) Put(name, "{}");
    engine::LogCapture log;
    CreateProvider();
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(data() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(data() / name)) << name;
}

TEST_F(SettingsFileTest, TheStartCounterStopsAtTheLargestInt)
{
    // The first value goes up by one to 2147483647. The second is already there and has to stay,
    // since adding one would overflow a signed int.
    for (std::int64_t stored : {std::int64_t{2147483646}, std::int64_t{2147483647}}) {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        Configure({});
        Put("settings.bin", "{\"TimesOpenedBeforeCanShowNews\": " + std::to_string(stored) + "}");
        Game_InfoProvider* p = CreateProvider();
        EXPECT_EQ(p->orvexSettings->TimesOpenedBeforeCanShowNews, 2147483647) << stored;
    }
}

TEST_F(SettingsFileTest, RecordsWithoutTheirListsGetEmptyOnes)
{
    // A missing list, a null list and a record with only some of its tables are all accepted as
    // sound. The gaps are filled with empty containers, so later code can use them without a
    // check, and what was stored, such as Stage1 with 4, is kept.
    Put("played.bin", "{}");
    Put("favorites.bin", "{\"Favorite\": null}");
    Put("partymode.bin", "{}");
    Put("songstats.bin", "{\"stageStats\": {\"Stage1\": 4}}");
    Game_InfoProvider* p = CreateProvider();
    EXPECT_EQ(p->playedSongs->Played, std::vector<std::string>{});
    EXPECT_EQ(p->favoritesSongs->Favorite, std::vector<std::string>{});
    EXPECT_TRUE(p->partyModeScores->partyScores && p->partyModeScores->partyScores->empty());
    EXPECT_TRUE(p->songStats->statsBySong && p->songStats->totalPerfectSongsByDiff &&
                p->songStats->totalPlayedSongsByPack);
    EXPECT_EQ(p->songStats->stageStats->at("Stage1"), 4);
    // Filling the gaps is not an error, so no log file may appear.
    EXPECT_FALSE(fs::exists(errorLog()));
}

TEST_F(SettingsFileTest, ChatBotCredentialsAreReadAndABrokenFileNeverLeaksTheKey)
{
    Put("twith.auth.bin", "{\"Channel\": \"mychannel\"}");
    Game_InfoProvider* p = CreateProvider();
    EXPECT_EQ(Game_InfoProvider::TwitchChannel(), "mychannel");
    EXPECT_EQ(Game_InfoProvider::TwitchUserName(), "");
    EXPECT_EQ(Game_InfoProvider::TwitchOAuth(), "");
    // The static getters answer from a single object, so the first provider is removed before a
    // second is created from the changed file.
    engine::Object::DestroyImmediate(p->gameObject());

    // The key sits right where the parser gives up.
    Put("twith.auth.bin", "{\"Username\": \"me\", \"OauthKey\": \"oauth:s3cr3tk3y\" \"Channel\": 1}");
    CreateProvider();
    auto messages = LogMessages(logText());
    // One message also means that no ".bad" copy is announced for this file, which Save does not
    // write.
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 can match only at the very start, so comparing its result with 0 asks
    // whether the message begins with this text.
    EXPECT_EQ(messages[0].rfind("Parsin string error ", 0), 0u) << messages[0];
    EXPECT_EQ(logText().find("s3cr3t"), std::string::npos) << logText();
    EXPECT_EQ(Game_InfoProvider::TwitchOAuth(), "");
}

TEST_F(SettingsFileTest, SaveWritesEveryFileInOrderAndStopsAtTheFirstFailure)
{
    // This is the order in which Save writes. A file added to Save or moved within it has to be
    // changed here as well.
    const std::vector<std::string> order = {"settings.bin",
                                            "played.bin",
                                            "favorites.bin",
                                            "partymode.bin",
                                            "songstats.bin",
                                            "decal.bin",
                                            "Avatars/avatars.settings.bin"};
    // The index runs one past the end on purpose: in the last round nothing is blocked and all the
    // files must appear.
    for (std::size_t blocked = 0; blocked <= order.size(); ++blocked) {
        SCOPED_TRACE(blocked < order.size() ? order[blocked] : "none blocked");
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        // Files written in an earlier round would look as if this Save had written them.
        fs::remove_all(data());
        Configure({});
        Game_InfoProvider* p = CreateProvider();
        // The folder is made after creation, so loading is not disturbed and only the write meets
        // it.
        if (blocked < order.size()) fs::create_directories(data() / order[blocked]);  // a folder in the way
        p->Save();
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i == blocked) continue;
            // Files before the blocked one must exist and those after it must not. With
            // favorites.bin blocked, at index 2, settings.bin and played.bin are there, and
            // partymode.bin and the rest are absent.
            EXPECT_EQ(fs::is_regular_file(data() / order[i]), i < blocked) << order[i];
        }
        auto messages = LogMessages(logText());
        if (blocked < order.size()) {
            ASSERT_EQ(messages.size(), 1u);
            // The message starts the same way whichever file failed.
            EXPECT_EQ(messages[0].rfind("saving settings error ", 0), 0u) << messages[0];
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(SettingsFileTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole)
{
    Game_InfoProvider* p = CreateProvider();
    p->MusicVolume = 0.3f;
    p->Save();
    const std::string before = Stored("settings.bin");
    // The limit set below is 2000 bytes, so the test proves something only if the settings file is
    // clearly longer than that.
    ASSERT_GT(before.size(), 4000u);

    // A file size limit makes every write stop after 2000 bytes, like a full
    // disk: a file rewritten in place would now be cut short.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Once it is ignored,
    // the write fails with an error that Save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without special rights.
    small.rlim_cur = 2000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The new value makes the next text differ from the stored one. No assertion may return early
    // between here and the restoring lines, or the limit would stay on for the rest of the
    // process.
    p->MusicVolume = 0.7f;
    p->Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // Byte for byte the file is the one from the first Save, so it still holds 0.3 and not a
    // shortened text with 0.7.
    EXPECT_EQ(Stored("settings.bin"), before);
    EXPECT_EQ(LogMessages(logText()).back().rfind("saving settings error ", 0), 0u);
}

TEST_F(SettingsFileTest, EverySettingSurvivesASaveAndARead)
{
    // A record whose every member differs from its default.
    nlohmann::json changed = *engine::json::parse(OrvexSettings{}.SerializeToJSON());
    // The kind of the default value decides the change, so a new member is covered without being
    // listed here. Arrays and nulls both become three numbers.
    for (auto& [key, value] : changed.items()) {
        if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number_integer())
            value = value.get<std::int64_t>() + 7;
        else if (value.is_number_float())
            value = value.get<double>() + 0.25;
        else if (value.is_string())
            value = key + "-x";
        else if (value.is_array() || value.is_null())
            value = nlohmann::json::array({1.5, -2.25, 3.0});
        else if (value.is_object()) {
            // Members of nested objects get simpler values: booleans are flipped, numbers become
            // 3, and anything else becomes a string made of both keys.
            for (auto& [inner, member] : value.items()) {
                if (member.is_boolean())
                    member = !member.get<bool>();
                else if (member.is_number())
                    member = 3;
                else
                    member = key + "-" + inner;
            }
            // The list needs exactly 11 values, because creation pads a shorter one with zeros and
            // the saved text would then differ from the record.
            if (key == "CurrentSelectedModifiersProfile")
                value["ModIndexValue"] = nlohmann::json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        }
    }
    // This list holds names, so the numbers that the loop gives to arrays would not fit it.
    changed["LastPartyModeUsers"] = nlohmann::json::array({"ann", "bo"});
    OrvexSettings record;
    engine::json::ReadReport report;
    ASSERT_TRUE(engine::json::fromJson(changed, record, &report));
    // The streamed part runs only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(report.problems.empty()) << report.problems.front();
    const std::string written = record.SerializeToJSON();
    {
        // Every member really differs from its default.
        nlohmann::json defaults = *engine::json::parse(OrvexSettings{}.SerializeToJSON());
        nlohmann::json reread = *engine::json::parse(written);
        // This guards the test itself: a member that was dropped on reading or writing would fall
        // back to its default and show up here.
        for (auto& [key, value] : defaults.items()) EXPECT_NE(reread[key], value) << key;
    }
    // Onboarding is not complete by default, so the loop has set it to true. Creation therefore
    // keeps the changed song position instead of replacing it with the first-run one.
    Put("settings.bin", written);

    Game_InfoProvider* p = CreateProvider();
    p->Save();
    // Creation counts the start and repairs the anti-aliasing and refresh-rate choices.
    EXPECT_EQ(Stored("settings.bin"), AfterCreation(record));
}

TEST_F(SettingsFileTest, FloatsAreWrittenShort)
{
    CreateProvider()->Save();
    const std::string text = Stored("settings.bin");
    // Widened to double, 0.9f is 0.89999998 when rounded to eight places, which is why "0.899999"
    // must not appear further down. The surrounding line breaks and two spaces fix the layout too.
    EXPECT_NE(text.find("\n  \"MusicVolume\": 0.9,\n"), std::string::npos);
    EXPECT_NE(text.find("\"SavedHeight\": 1.68,"), std::string::npos);
    // A whole number keeps its ".0", so the value still reads back as a float.
    EXPECT_NE(text.find("\"RenderViewportScale\": 1.0,"), std::string::npos);
    EXPECT_EQ(text.find("0.899999"), std::string::npos);
    // The avatar options use the engine utility's four spaces.
    EXPECT_EQ(Stored("Avatars/avatars.settings.bin").rfind("{\n    \"SupportAvatar\": false,", 0), 0u);
}

TEST_F(SettingsFileTest, LiveCopiesAreTheTruthBetweenSaves)
{
    Game_InfoProvider* p = CreateProvider();
    // Only the copies on the object are changed. The record follows at the next Save, so code that
    // changes one of these settings in the record alone would have it overwritten then.
    p->MusicVolume = 0.35f;
    p->seatedModeVertical = 1.1f;
    p->currentLanguageIndex = 4;
    EXPECT_FLOAT_EQ(p->orvexSettings->MusicVolume, 0.9f);  // not yet copied back
    p->Save();
    OrvexSettings reread;
    ASSERT_TRUE(engine::json::read(Stored("settings.bin"), reread));
    EXPECT_FLOAT_EQ(reread.MusicVolume, 0.35f);
    EXPECT_FLOAT_EQ(reread.SeatedModeVertical, 1.1f);
    EXPECT_EQ(reread.CurrentLanguageIndex, 4);
}

TEST_F(SettingsFileTest, FirstRunOpensTheSongListOnThePacks)
{
    struct Case {
        const char* settings;
        int filter, songIndex, packIndex;
        bool isInit;
    };
    const Case cases[] = {
        {"{}", 2, 1, 2, true},
        {"{\"OnboardingComplete\": true, \"SongSelected\": {\"filter\": 5, \"songIndex\": 9, \"packIndex\": 1}}", 5, 9,
         1, false},
        {"{\"OnboardingComplete\": false, \"SongSelected\": {\"filter\": 5, \"songIndex\": 9, \"lastSearchTerm\": "
         "\"x\"}}",
         2, 1, 2, true},
    };
    // The stored position survives only in the case with OnboardingComplete true. In the last case
    // filter 5, song 9 and the search term are all given up, though they were in the file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        Configure({});
        Put("settings.bin", c.settings);
        Game_InfoProvider* p = CreateProvider();
        const orvex::SongSelectedItem& pos = p->orvexSettings->SongSelected;
        EXPECT_EQ(pos.filter, c.filter);
        EXPECT_EQ(pos.songIndex, c.songIndex);
        EXPECT_EQ(pos.packIndex, c.packIndex);
        EXPECT_EQ(pos.isInit, c.isInit);
        if (c.isInit) {
            EXPECT_FALSE(pos.lastSearchTerm.has_value());
        }
    }
}

TEST_F(SettingsFileTest, ABlankBadgeGetsAPresetAndAColouredOneStays)
{
    struct Case {
        const char* decal;
        bool replaced;
    };
    // A badge counts as blank when its background is off and its colour is black, even if the
    // badge itself is enabled. A green of 0.5 or an enabled background is enough to keep it.
    const Case cases[] = {
        {nullptr, true},
        {"{\"Background\": {\"Enabled\": false, \"ColorSer\": [0, 0, 0, 1]}, \"Enabled\": true}", true},
        {"{\"Background\": {\"Enabled\": false, \"ColorSer\": [0, 0.5, 0, 1]}}", false},
        {"{\"Background\": {\"Enabled\": true, \"Type\": 3}}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decal ? c.decal : "no file");
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        fs::remove_all(data());
        Configure({});
        if (c.decal) Put("decal.bin", c.decal);
        Game_InfoProvider* p = CreateProvider();
        const orvex::PlayerDecalData& badge = p->multiPlayerDecalData;
        bool isPreset = false;
        // The test does not depend on which preset was chosen; a match with any of the four is
        // accepted.
        for (int n = 0; n < 4; ++n)
            isPreset |= badge.SerializeToJSON() == orvex::PlayerDecalData::Preset(n).SerializeToJSON();
        EXPECT_EQ(isPreset, c.replaced);
    }
}

TEST_F(SettingsFileTest, StoredModifierProfileIsBroughtToTheSupportedLength)
{
    struct Case {
        const char* values;  // ModIndexValue as stored
        std::vector<std::int32_t> expected;
        std::vector<std::string> lines;
    };
    const std::string fix = "CurrentSelectedModifiersProfile List and DB is incompatible, trying to fix";
    // A null list is left alone without a log line, and so is one with 11 values. Shorter lists
    // are padded with zeros at the end, so [4,3,2] gains eight of them and [] becomes eleven
    // zeros. A longer list is not cut: its 13 values stay, and a second line reports that it could
    // not be fixed.
    const Case cases[] = {
        {"null", {}, {}},
        {"[1,2,3,4,5,6,7,8,9,10,11]", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
        {"[4,3,2]", {4, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {fix}},
        {"[]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {fix}},
        {"[1,2,3,4,5,6,7,8,9,10,11,12,13]",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {fix,
          "There was a error fixing CurrentSelectedModifiersProfile the stored list holds 13 values, more than 11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        fs::remove_all(data());
        Configure({});
        Put("settings.bin",
            std::string("{\"CurrentSelectedModifiersProfile\": {\"Name\": \"Mine\", \"GameplayType\": 1, "
                        "\"ModIndexValue\": ") +
                c.values + "}}");
        Game_InfoProvider* p = CreateProvider();
        const orvex::ModifiersProfile profile = p->CurrentSelectedModifiersProfile();
        // A null list must remain absent and not turn into an empty one, so it is checked apart
        // from the cases that have values.
        if (c.expected.empty() && std::string(c.values) == "null") {
            EXPECT_FALSE(profile.ModIndexValue.has_value());
        } else {
            ASSERT_TRUE(profile.ModIndexValue.has_value());
            EXPECT_EQ(*profile.ModIndexValue, c.expected);
        }
        // Bringing the list to length must leave the other members of the profile as they were
        // stored.
        EXPECT_EQ(profile.Name, std::optional<std::string>("Mine"));
        EXPECT_EQ(profile.GameplayType, orvex::GameplayType::FORCE);
        EXPECT_EQ(LogMessages(logText()), c.lines);
    }
}

}  // namespace
}  // namespace statetest
