// How a run ends, and what it leaves in the player's folders: a run stopped
// early (its limit, a signal) gives the player's own settings back; a run
// that cannot do what was asked says why and exits 1; files the game could
// not read are kept before anything writes over them.
#include "RunnerTestFixture.h"
#include "app/PlayReport.h"
#include "app/Runner.h"
#include "chartdata/Chart.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/util/ZipArchive.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using orvex::testing::readFile;

class RunEndTest : public orvex::testing::RunnerTest {
protected:
    orvex::RunOptions Options() const
    {
        orvex::RunOptions run = RunHere();
        run.frameGuard = 72 * 60 * 5;
        return run;
    }

    // One run from start-up, with what it wrote on standard error.
    int Run(const orvex::RunOptions& run, std::string* errorOutput = nullptr, bool console = false)
    {
        Reset();
        engine::Log::SetConsoleEnabled(console);
        std::string error;
        ::testing::internal::CaptureStderr();
        const int code = orvex::RunGame(run, error);
        const std::string written = ::testing::internal::GetCapturedStderr();
        if (errorOutput) *errorOutput = written + error;
        return code;
    }

    nlohmann::json Settings() const { return nlohmann::json::parse(readFile(m_tmp / "data" / "settings.bin")); }
};

// Runs `act` once, after the song has played this long.
void InSong(float songSeconds, std::function<void()> act)
{
    engine::Runtime::AddHook(engine::FramePhase::EndOfFrame, [songSeconds, act, done = false]() mutable {
        const orvex::GameControlManager* driver = orvex::GameControlManager::s_instance;
        if (done || !driver || !driver->isPlaying || !driver->trackController) return;
        const orvex::TrackController& track = *driver->trackController;
        if (track.TrackDuration - track.SongProgressOnSeconds() < songSeconds) return;
        done = true;
        act();
    });
}

// Sends `signal` to the process once the song has played this long.
void SignalInSong(int signal, float songSeconds)
{
    InSong(songSeconds, [signal] { std::raise(signal); });
}

TEST_F(RunEndTest, ARunStoppedMidSongGivesThePlayersSettingsBack)
{
    struct Case {
        const char* name;
        double seconds;
        std::int64_t frames;
        int signal;
        int exitCode;
    };
    const Case cases[] = {
        {"--seconds 8", 8.0, 0, 0, orvex::EXIT_OK},
        {"--frames", 0.0, 72 * 8, 0, orvex::EXIT_OK},
        {"SIGTERM", 0.0, 0, SIGTERM, orvex::EXIT_SIGNAL_BASE + SIGTERM},
        {"SIGINT", 0.0, 0, SIGINT, orvex::EXIT_SIGNAL_BASE + SIGINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_tmp / "data");
        orvex::RunOptions run = Options();
        run.launch.song = "Lantern Run";
        run.launch.modifiers = {"no-walls", "mirror", "force-hard"};
        run.seconds = c.seconds;
        run.frames = c.frames;
        // Stopped early the run has no end of its own; the guard holds a signal that never comes.
        Reset();
        if (c.signal) SignalInSong(c.signal, 2.0f);
        std::string error;
        const int code = orvex::RunGame(run, error);
        EXPECT_EQ(code, c.exitCode) << error;
        const orvex::PlayOutcome& stopped = orvex::LastPlayOutcome();
        EXPECT_EQ(stopped.modifiers,
                  (std::vector<std::string>{"Punch Mode - Hard", "Obstacles - OFF", "Mirror Notes - On"}))
            << "the song played with the run's modifiers";
        EXPECT_FALSE(stopped.reachedResults) << "stopped in the song";

        const nlohmann::json saved = Settings();
        EXPECT_EQ(saved.at("MirrorMode"), false);
        EXPECT_EQ(saved.at("Obstacles"), true);
        EXPECT_EQ(saved.at("NotePunchThreshold"), 0);
        const nlohmann::json& profile = saved.at("CurrentSelectedModifiersProfile");
        EXPECT_NE(profile.contains("Name") ? profile.at("Name") : nlohmann::json(), nlohmann::json("Run"));

        // The next plain run on the same folders plays with the player's own
        // choice; it is stopped as soon as its song plays.
        orvex::RunOptions plain = Options();
        plain.launch.song = "Lantern Run";
        Reset();
        SignalInSong(SIGTERM, 0.5f);
        EXPECT_EQ(orvex::RunGame(plain, error), orvex::EXIT_SIGNAL_BASE + SIGTERM) << error;
        EXPECT_TRUE(orvex::LastPlayOutcome().difficulty == "Normal") << "the song played";
        EXPECT_TRUE(orvex::LastPlayOutcome().modifiers.empty()) << "modifiers none";
    }
}

TEST_F(RunEndTest, ADeepLinkToABuiltInSongThatIsNotThereSaysSoAndFails)
{
    orvex::RunOptions run = Options();
    run.launch.deeplink = "orvex_song";
    run.launch.deeplinkMessage = R"({"SongIndex":7,"Difficulty":1})";
    std::string output;
    EXPECT_EQ(Run(run, &output), orvex::EXIT_ERROR);
    EXPECT_NE(output.find("orvex: 'orvex_song' did not start: there is no built-in song 7; the built-in songs are 0 '"),
              std::string::npos)
        << output;
}

TEST_F(RunEndTest, AnUnreadableModListIsKeptBeforeTheExitRewritesIt)
{
    const std::string broken = "{\"Mods\": [\"alpha\", \"beta\"";  // cut short
    orvex::testing::writeFile(m_tmp / "data" / "Mods" / "autoload.json", broken);
    // A copy left by an earlier start stays as it is.
    orvex::testing::writeFile(m_tmp / "data" / "Mods" / "autoload.json.bad", "older");
    EXPECT_EQ(Run(Options()), orvex::EXIT_OK);

    EXPECT_EQ(readFile(m_tmp / "data" / "Mods" / "autoload.json.bad"), "older");
    EXPECT_EQ(readFile(m_tmp / "data" / "Mods" / "autoload.json.bad2"), broken);
    EXPECT_EQ(nlohmann::json::parse(readFile(m_tmp / "data" / "Mods" / "autoload.json")),
              nlohmann::json::parse(R"({"Mods": []})"))
        << "the list the run used, written at exit";
    const std::string log = readFile(m_tmp / "data" / "ErrorLog.txt");
    EXPECT_NE(log.find("autoload.json could not be read"), std::string::npos) << log;
    EXPECT_NE(log.find("its bytes are kept in autoload.json.bad2"), std::string::npos) << log;
}

TEST_F(RunEndTest, UnreadableRecordsAreCopiedBeforeTheFirstSaveOverThem)
{
    for (const char* file : {"settings.bin", "played.bin"}) {
        SCOPED_TRACE(file);
        fs::remove_all(m_tmp / "data");
        const std::string broken = "{\"MusicVolume\": 0.5, ";
        orvex::testing::writeFile(m_tmp / "data" / file, broken);
        // A song played saves every record.
        orvex::RunOptions run = Options();
        run.launch.song = "Lantern Run";
        EXPECT_EQ(Run(run), orvex::EXIT_OK);

        EXPECT_EQ(readFile(m_tmp / "data" / (std::string(file) + ".bad")), broken);
        EXPECT_TRUE(nlohmann::json::accept(readFile(m_tmp / "data" / file))) << "saved anew";
        const std::string log = readFile(m_tmp / "data" / "ErrorLog.txt");
        EXPECT_NE(log.find(std::string(file) + " could not be read; its bytes are kept in " + file + ".bad"),
                  std::string::npos)
            << log;
    }
}

// A user's song container in this test's storage: three notes and a built-in song's audio.
void WriteUserSong(const fs::path& storage, const std::string& name)
{
    orvex::Chart chart;
    chart.Name = name;
    chart.Author = "A User";
    chart.BPM = 120;
    chart.UpdatedWithMovementPositions = true;
    chart.AudioName = "audio.ogg";
    orvex::NoteMap notes;
    for (int i = 1; i <= 3; ++i)
        notes[1000.0f * (i + 1)] = {
            orvex::Note(0.45f, 1.25f, 20.0f * (i + 1), std::to_string(i), -1, orvex::Note::NoteType::RightHanded)};
    chart.Track.emplace();
    chart.Track->Normal = notes;
    const fs::path folder = storage / "OrvexTullasUC" / "CustomSongs";
    fs::create_directories(folder);
    auto zip = engine::ZipArchive::open(folder / (name + ".orvex"), engine::ZipArchive::Mode::Create);
    ASSERT_TRUE(zip.ok()) << zip.message();
    ASSERT_TRUE(zip->writeText("beatmap.meta.bin", chart.ToJson()).ok());
    ASSERT_TRUE(
        zip->addFile("audio.ogg", std::string(ORVEX_CONTENT_DIR) + "/songs/Mirela Voss-Lantern Run/audio.ogg").ok());
    ASSERT_TRUE(zip->close().ok());
}

TEST_F(RunEndTest, ChoosingAUserSongWhoseFileBrokeSaysItCannotBeRead)
{
    // The menu controller's song panel, and the record-player room's sleeves.
    for (int menuScene : {0, 1}) {
        SCOPED_TRACE("menu scene " + std::to_string(menuScene));
        fs::remove_all(m_tmp / "data");
        fs::remove_all(m_tmp / "storage");
        orvex::testing::writeFile(m_tmp / "data" / "settings.bin",
                                  "{\"MenuScene\": " + std::to_string(menuScene) + "}");
        WriteUserSong(m_tmp / "storage", "Paper Kite");
        // The first run caches the song's header.
        EXPECT_EQ(Run(Options()), orvex::EXIT_OK);

        // The container breaks, its size and time as they were.
        const fs::path file = m_tmp / "storage" / "OrvexTullasUC" / "CustomSongs" / "Paper Kite.orvex";
        const auto size = fs::file_size(file);
        const auto time = fs::last_write_time(file);
        {
            std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
            out.write(std::string(static_cast<std::size_t>(size), 'x').data(), static_cast<std::streamsize>(size));
        }
        fs::last_write_time(file, time);

        orvex::RunOptions run = Options();
        run.launch.song = "Paper Kite";
        std::string output;
        EXPECT_EQ(Run(run, &output, true), orvex::EXIT_ERROR) << output;
        EXPECT_NE(output.find("The song 'Paper Kite' can't be read"), std::string::npos) << output;
        const std::string log = readFile(m_tmp / "data" / "ErrorLog.txt");
        EXPECT_NE(log.find("The song 'Paper Kite' can't be read"), std::string::npos) << log;
    }
}

}  // namespace
