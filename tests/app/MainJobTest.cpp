// The game's main job, end to end: the runner starts the game at its first
// scene, the simulated player plays a built-in song, and the results scene
// shows the play. The expected scores are worked out here from the chart file
// itself, apart from the game's chart reader and score keeper.
#include "RunnerTestFixture.h"
#include "app/MenuPlayer.h"
#include "app/PlayReport.h"
#include "app/Runner.h"
#include "chartdata/Chart.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture.h"
#include "engine/ui/LabelCheck.h"
#include "engine/util/Json.h"
#include "engine/util/ZipArchive.h"
#include "engine/vr/Interactable.h"
#include "shell/MenuRoomLayout.h"
#include "state/CurrentSongState.h"
#include "state/UserSongStats.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

using orvex::PlayOutcome;

const std::string LANTERN_RUN = std::string(ORVEX_CONTENT_DIR) + "/songs/Mirela Voss-Lantern Run/song.json";

struct ChartScore {
    int events = 0;
    long long fullCombo = 0;  // before modifiers
};

// A full combo: every note and rail scored perfect, one event each, a rail at
// its end. Points: 1000 a note, 1500 a one-hand special, 2000 a two-hand
// special, 2000 a second of rail (at least one second). The combo multiplier
// takes each threshold the combo reaches: 10 → 1, 20 → 2, 60 → 3, 90 → 4, 100 → 5.
ChartScore FullCombo(const std::string& file, const std::string& beatsKey)
{
    std::ifstream in(file);
    const nlohmann::json chart = nlohmann::json::parse(in);
    struct Event {
        double time;
        int order;
        long long points;
    };
    std::vector<Event> events;
    constexpr double UNITS_PER_SECOND = 20;  // chart depth of one second of song
    // Keys are milliseconds, or 1/64 beats in a beat-measure chart.
    const double keySeconds =
        chart.value("UsingBeatMeasure", false) ? 60.0 / chart.at("BPM").get<double>() / 64.0 : 1.0 / 1000.0;
    for (const auto& beat : chart.at(beatsKey)) {
        for (const auto& note : beat.at("notes")) {
            const double time = beat.at("key").get<double>() * keySeconds;
            const int order = static_cast<int>(events.size());
            const auto& segments = note.at("Segments");
            if (segments.is_array() && !segments.empty()) {
                const double seconds =
                    (segments.back().at("z").get<double>() - segments.front().at("z").get<double>()) / UNITS_PER_SECOND;
                events.push_back({time + seconds, order, std::llrint(std::max(seconds, 1.0) * 2000)});
            } else {
                static const long long VALUES[] = {1000, 1000, 1500, 2000};
                events.push_back({time, order, VALUES[note.at("Type").get<int>()]});
            }
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    ChartScore score;
    for (const Event& e : events) {
        ++score.events;
        int multiplier = 1;
        const int thresholds[] = {10, 20, 60, 90, 100};
        for (int i = 0; i < 5; ++i)
            if (score.events >= thresholds[i]) multiplier = i + 1;
        score.fullCombo += e.points * multiplier;
    }
    return score;
}

// The walls of one difficulty ("normal", "expert" …) in a chart file.
int WallsOf(const std::string& file, const std::string& difficulty)
{
    std::ifstream in(file);
    const nlohmann::json chart = nlohmann::json::parse(in);
    int walls = 0;
    for (const char* group : {"Crouchs", "Slides", "Squares", "Triangles"}) {
        const auto& list = chart.at("_" + difficulty + group);
        if (list.is_array()) walls += static_cast<int>(list.size());
    }
    return walls;
}

// The song clock of a run: outside a practice start it never went back,
// the audio kept within the clock's half-second snap of it, and the
// progress lines came in song order.
void ExpectSteadyClock(const PlayOutcome& play)
{
    EXPECT_EQ(play.clockBackSteps, 0);
    EXPECT_LE(play.maxAudioDrift, 0.5f);
    ASSERT_FALSE(play.progressLines.empty());
    EXPECT_TRUE(std::is_sorted(play.progressLines.begin(), play.progressLines.end()))
        << "a progress line went back to "
        << *std::is_sorted_until(play.progressLines.begin(), play.progressLines.end());
}

class MainJobTest : public orvex::testing::RunnerTest {
protected:
    // One whole run, start-up to the end, in this test's folders.
    PlayOutcome Play(const std::string& song, const std::string& difficulty, orvex::NotePlayerOptions player = {},
                     std::vector<std::string> modifiers = {}, double hz = 72, bool print = false)
    {
        orvex::RunOptions run = RunHere();
        run.hz = hz;
        run.printReport = print;
        run.launch.song = song;
        run.launch.difficulty = difficulty;
        run.launch.modifiers = std::move(modifiers);
        run.launch.spin = m_spin;
        run.launch.spinIntensity = m_spinIntensity;
        run.launch.spiral = m_spiral;
        run.launch.practice = m_practice;
        run.player = player;
        // A limit far beyond the song, so a run that hangs fails rather than waits.
        run.frameGuard = static_cast<std::int64_t>(hz * 60 * 5);
        std::string error;
        m_exitCode = orvex::RunGame(run, error);
        EXPECT_EQ(error, "");
        return orvex::LastPlayOutcome();
    }

    // The statistics the runs so far filed for a built-in song.
    orvex::SongStat StatsOf(const std::string& name, const std::string& author) const
    {
        orvex::UserSongStats stats;
        EXPECT_TRUE(engine::json::read(orvex::testing::readFile(m_tmp / "data" / "songstats.bin"), stats));
        return stats.GetStats(orvex::CurrentSongState::SongStatKey(name, author, false));
    }

    int m_exitCode = -1;
    // Spin play for the runs of a test (none by default).
    std::string m_spin, m_spinIntensity = "styled";
    // Spiral play for the runs of a test (none by default).
    std::string m_spiral;
    // The runs of a test are practice runs.
    bool m_practice = false;
};

TEST_F(MainJobTest, PerfectPlayerScoresTheChartsFullCombo)
{
    const ChartScore chart = FullCombo(LANTERN_RUN, "_normalBeats");
    ASSERT_GT(chart.events, 20);  // reaches the 2x multiplier

    const PlayOutcome play = Play("Lantern Run", "Normal");

    EXPECT_EQ(m_exitCode, 0);
    ASSERT_TRUE(play.reachedResults);
    EXPECT_FALSE(play.gameOver);
    EXPECT_EQ(play.notesTotal, chart.events);
    EXPECT_EQ(play.notesHit, chart.events);
    EXPECT_EQ(play.perfect, chart.events);
    EXPECT_EQ(play.good + play.bad, 0);
    EXPECT_EQ(play.longestCombo, chart.events);
    // Walls on, dodged: the full score, no wall touched. Normal carries two
    // crouches and two side walls.
    EXPECT_EQ(play.modifiers, std::vector<std::string>{});
    EXPECT_EQ(play.score, chart.fullCombo);
    EXPECT_EQ(play.wallsPassed, WallsOf(LANTERN_RUN, "normal"));
    EXPECT_GE(play.wallsPassed, 4);
    EXPECT_EQ(play.wallsHit, 0);
    EXPECT_EQ(play.pauses, 0);
    EXPECT_EQ(play.bestScore, play.score);
    EXPECT_EQ(play.previousBest, 0);
    EXPECT_EQ(play.difficulty, "Normal");
    EXPECT_FALSE(play.stoppedAtLimit);
    ExpectSteadyClock(play);
}

TEST_F(MainJobTest, InTheRecordPlayerRoomTheSongSliderIsSteppedToTheSongAndButtonOneStartsIt)
{
    std::filesystem::create_directories(m_tmp / "data");
    std::ofstream(m_tmp / "data" / "settings.bin") << R"({"MenuScene": 1})";
    const ChartScore chart = FullCombo(LANTERN_RUN, "_hardBeats");
    const PlayOutcome play = Play("lantern run", "Hard");
    EXPECT_EQ(m_exitCode, 0);
    ASSERT_TRUE(play.reachedResults);
    EXPECT_EQ(play.difficulty, "Hard");
    EXPECT_EQ(play.notesHit, chart.events);
    EXPECT_EQ(play.score, chart.fullCombo);
    // The results lead back to the same room.
    const nlohmann::json saved = nlohmann::json::parse(orvex::testing::readFile(m_tmp / "data" / "settings.bin"));
    EXPECT_EQ(saved.at("MenuScene"), 1);
}

TEST_F(MainJobTest, TheRunsModifiersAreTheSongsAloneAndTheSavedSettingsKeepTheUsersChoice)
{
    // The user's own choice, as the modifiers panel saved it.
    std::filesystem::create_directories(m_tmp / "data");
    std::ofstream(m_tmp / "data" / "settings.bin") << R"({"RainbowMode": true, "SpeedLevel": 1})";

    const PlayOutcome play = Play("Lantern Run", "Normal", {}, {"mirror", "small-notes", "no-walls"});
    ASSERT_TRUE(play.reachedResults);
    EXPECT_EQ(play.modifiers, (std::vector<std::string>{"Notes size - Small", "Obstacles - OFF", "Mirror Notes - On"}));
    EXPECT_EQ(play.wallsPassed, 0) << "no walls on the track";
    // The game saved the settings at the end of the song and in the results.
    const nlohmann::json saved = nlohmann::json::parse(orvex::testing::readFile(m_tmp / "data" / "settings.bin"));
    EXPECT_EQ(saved.at("Obstacles"), true);
    EXPECT_EQ(saved.at("MirrorMode"), false);
    EXPECT_EQ(saved.at("NoteSize"), 0);
    EXPECT_EQ(saved.at("RainbowMode"), true);
    EXPECT_EQ(saved.at("SpeedLevel"), 1);
    EXPECT_TRUE(saved.at("CurrentSelectedModifiersProfile").at("ModIndexValue").is_null())
        << "the run's profile went with its song";
}

TEST_F(MainJobTest, TheTitleMatchesInAnyCaseAndAMissingDifficultyPlaysTheOneThereIs)
{
    const std::string copperTide = std::string(ORVEX_CONTENT_DIR) + "/songs/Fen Arbor-Copper Tide/song.json";
    const ChartScore expert = FullCombo(copperTide, "_expertBeats");

    const PlayOutcome play = Play("cOPPER tIDE", "Master");

    EXPECT_EQ(m_exitCode, 0);
    ASSERT_TRUE(play.reachedResults);
    EXPECT_EQ(play.difficulty, "Expert");
    EXPECT_EQ(play.notesTotal, expert.events);
}

TEST_F(MainJobTest, TheRunSaysWhatItPlaysAndWhereItStopped)
{
    orvex::RunOptions run;
    run.dataDir = (m_tmp / "data").string();
    run.storageRoots = {(m_tmp / "storage").string()};
    run.contentDir = ORVEX_CONTENT_DIR;
    run.launch.song = "Copper Tide";
    run.launch.difficulty = "Master";
    run.seconds = 15;
    std::string error;
    ::testing::internal::CaptureStdout();
    const int code = orvex::RunGame(run, error);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, orvex::EXIT_OK);
    EXPECT_NE(out.find("orvex: 'Copper Tide' has no Master chart; playing Expert\n"), std::string::npos) << out;
    EXPECT_NE(out.find("orvex: stopped at the run's limit: 1080 frames, 15 s of frame time\n"), std::string::npos)
        << out;
    EXPECT_TRUE(orvex::LastPlayOutcome().stoppedAtLimit);
    EXPECT_FALSE(orvex::LastPlayOutcome().reachedResults);
}

TEST_F(MainJobTest, PunchesScoreFullInForcePlayAndASecondPlayKnowsTheBest)
{
    const ChartScore chart = FullCombo(LANTERN_RUN, "_normalBeats");
    const int expected = static_cast<int>(chart.fullCombo);

    const PlayOutcome first = Play("Lantern Run", "Normal", {}, {"force-normal"});
    ASSERT_TRUE(first.reachedResults);
    EXPECT_EQ(first.modifiers, (std::vector<std::string>{"Punch Mode - Normal"}));
    EXPECT_EQ(first.perfect, chart.events);
    EXPECT_EQ(first.score, expected);
    // Every punch reached the threshold: the force share is full.
    EXPECT_FLOAT_EQ(StatsOf("Lantern Run", "Mirela Voss").PunchIntesityAVG, 100);

    Reset();
    const PlayOutcome second = Play("Lantern Run", "Normal");
    ASSERT_TRUE(second.reachedResults);
    EXPECT_EQ(second.modifiers, std::vector<std::string>{});  // each run chooses its own
    EXPECT_EQ(second.previousBest, expected);
    EXPECT_EQ(second.bestScore, expected);
}

// Contacts are only found in physics steps, which run at their own rate, so
// each headset rate meets notes and rails at other moments of their flight.
class MainJobAtRate : public MainJobTest, public ::testing::WithParamInterface<double> {};

TEST_P(MainJobAtRate, PerfectPlayerMissesNothingOnTheDensestChart)
{
    const std::string copperTide = std::string(ORVEX_CONTENT_DIR) + "/songs/Fen Arbor-Copper Tide/song.json";
    const ChartScore chart = FullCombo(copperTide, "_expertBeats");

    const PlayOutcome play = Play("Copper Tide", "Expert", {}, {}, GetParam());

    ASSERT_TRUE(play.reachedResults);
    EXPECT_EQ(play.notesHit, chart.events);
    EXPECT_EQ(play.perfect, chart.events);
    EXPECT_EQ(play.score, chart.fullCombo);
    // Expert adds a square and a triangle to the crouches and side walls.
    EXPECT_EQ(play.wallsPassed, WallsOf(copperTide, "expert"));
    EXPECT_EQ(play.wallsHit, 0);
}

INSTANTIATE_TEST_SUITE_P(HeadsetRates, MainJobAtRate, ::testing::Values(60.0, 72.0, 90.0, 120.0));

TEST_F(MainJobTest, APerfectPlayerHitsEveryNoteOfASpinSongAndTheTrackEndsAtRest)
{
    const ChartScore chart = FullCombo(LANTERN_RUN, "_expertBeats");
    struct Case {
        const char *spin, *intensity, *label;
    } cases[] = {{"360", "styled", "Spin 360 - Styled"},
                 {"360+", "wild", "Spin 360+ - Intense"},
                 {"90", "mild", "Spin 90 - Mild"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spin);
        Reset();
        m_spin = c.spin;
        m_spinIntensity = c.intensity;
        const PlayOutcome play = Play("Lantern Run", "Expert");
        ASSERT_TRUE(play.reachedResults);
        EXPECT_EQ(play.modifiers, std::vector<std::string>{c.label});
        EXPECT_EQ(play.notesHit, chart.events);
        EXPECT_EQ(play.perfect, chart.events);
        EXPECT_EQ(play.wallsHit, 0);
        EXPECT_EQ(play.wallsPassed, WallsOf(LANTERN_RUN, "expert"));
        EXPECT_GE(play.spinTurns, 1);
        EXPECT_TRUE(play.spinAtRest) << play.spinYaw;
        ExpectSteadyClock(play);
    }
}

TEST_F(MainJobTest, APerfectPlayerSteersThePipeHitsEveryNoteOfASpiralSongAndUnlocksTheNextIntensity)
{
    struct Case {
        const char *spiral, *difficulty, *beats, *label;
        int unlocked;
    } cases[] = {{"mild", "Normal", "_normalBeats", "Spiral - Mild", 2},
                 {"wild", "Expert", "_expertBeats", "Spiral - Wild", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spiral);
        Reset();
        m_spiral = c.spiral;
        const ChartScore chart = FullCombo(LANTERN_RUN, c.beats);
        const PlayOutcome play = Play("Lantern Run", c.difficulty);
        ASSERT_TRUE(play.reachedResults);
        EXPECT_EQ(play.lastScene, "3.GameEnd");
        EXPECT_EQ(play.modifiers, std::vector<std::string>{c.label});
        EXPECT_EQ(play.notesHit, chart.events);
        EXPECT_EQ(play.perfect, chart.events);
        EXPECT_EQ(play.wallsHit, 0);
        EXPECT_EQ(play.pauses, 0);
        EXPECT_GE(play.spinTurns, 1);
        EXPECT_EQ(play.spiralUnlockLevel, c.unlocked);
        ExpectSteadyClock(play);
    }
}

TEST_F(MainJobTest, ASpiralSongPlaysOnceThroughAndEndsAtItsLength)
{
    struct Case {
        const char *song, *spiral, *difficulty;
    } cases[] = {{"Lantern Run", "mild", "Normal"},
                 {"Lantern Run", "styled", "Hard"},
                 {"Lantern Run", "wild", "Expert"},
                 {"Copper Tide", "styled", "Hard"}};
    constexpr double HZ = 72;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.song) + " " + c.spiral);
        Reset();
        m_spiral = c.spiral;
        const PlayOutcome play = Play(c.song, c.difficulty, {}, {}, HZ);
        ASSERT_TRUE(play.reachedResults);
        ExpectSteadyClock(play);
        ASSERT_GT(play.songLength, 20);
        EXPECT_EQ(play.progressLines.size(), static_cast<std::size_t>(play.songLength / 10) + 1);
        EXPECT_NEAR(static_cast<double>(play.songFrames), play.songLength * HZ, HZ);
    }
}

TEST_F(MainJobTest, APracticeRunFromThePracticePanelPlaysTheSongAndKeepsTheBestScore)
{
    const ChartScore chart = FullCombo(LANTERN_RUN, "_normalBeats");
    orvex::NotePlayerOptions sloppy;
    sloppy.missChance = 0.08;
    sloppy.seed = 11;
    const PlayOutcome first = Play("Lantern Run", "Normal", sloppy);
    ASSERT_TRUE(first.reachedResults);
    ASSERT_LT(first.score, chart.fullCombo);
    const orvex::SongStat before = StatsOf("Lantern Run", "Mirela Voss");

    Reset();
    m_practice = true;
    ::testing::internal::CaptureStdout();
    const PlayOutcome practice = Play("Lantern Run", "Normal", {}, {}, 72, /*print*/ true);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_exitCode, 0);
    EXPECT_TRUE(practice.practice);
    ASSERT_TRUE(practice.practiceOver) << out;
    EXPECT_FALSE(practice.reachedResults) << "a practice run goes back to the menu room";
    EXPECT_EQ(practice.lastScene, "1.Room");
    EXPECT_EQ(practice.notesHit, chart.events);
    EXPECT_EQ(practice.perfect, chart.events);
    EXPECT_EQ(practice.score, chart.fullCombo);
    EXPECT_EQ(practice.bestScore, first.score) << "the practice score is not kept";
    ExpectSteadyClock(practice);
    for (const char* line : {"orvex: practice from 0:00\n", "orvex: practice over  score "})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;

    const orvex::SongStat after = StatsOf("Lantern Run", "Mirela Voss");
    EXPECT_EQ(after.BestScore, before.BestScore);
    EXPECT_EQ(after.TimesComplete, before.TimesComplete);
}

TEST_F(MainJobTest, APlayerWhoDoesNotDodgeCountsAWallFailForEveryWall)
{
    orvex::NotePlayerOptions player;
    player.dodge = false;
    const PlayOutcome play = Play("Lantern Run", "Normal", player);
    ASSERT_TRUE(play.reachedResults);
    EXPECT_GE(play.wallsPassed, 4);
    EXPECT_EQ(play.wallsHit, play.wallsPassed);
    // Wall fails keep the combo, and the hits between them heal the count.
    EXPECT_EQ(play.score, FullCombo(LANTERN_RUN, "_normalBeats").fullCombo);
}

TEST_F(MainJobTest, APlayPausedTwiceEndsWithTheUnpausedScore)
{
    const PlayOutcome plain = Play("Lantern Run", "Normal");
    Reset();
    orvex::NotePlayerOptions player;
    player.pauseAt = {20, 6};
    ::testing::internal::CaptureStdout();
    const PlayOutcome paused = Play("Lantern Run", "Normal", player, {}, 72, /*print*/ true);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(paused.reachedResults);
    ExpectSteadyClock(paused);
    EXPECT_EQ(paused.pauses, 2);
    EXPECT_EQ(paused.score, plain.score);
    EXPECT_EQ(paused.notesHit, plain.notesHit);
    EXPECT_EQ(paused.wallsHit, 0);
    // Button two held for the setting's 2 s: paused at 0:08 and 0:22, each
    // resumed where it stopped after its count-down.
    for (const char* line :
         {"orvex: paused at 0:08\n", "orvex: paused at 0:22\n", "orvex: count-down from 3\n",
          "orvex: resumed at 0:08\n", "orvex: resumed at 0:22\n", "orvex:   walls passed 4  hit 0\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
}

TEST_F(MainJobTest, ImperfectPlayerEndsWithMissesAndLessScore)
{
    const ChartScore chart = FullCombo(LANTERN_RUN, "_normalBeats");
    orvex::NotePlayerOptions player;
    player.missChance = 0.08;
    player.seed = 11;

    const PlayOutcome play = Play("Lantern Run", "Normal", player, {"no-fail"});

    ASSERT_TRUE(play.reachedResults);
    EXPECT_GT(play.notesHit, 0);
    EXPECT_LT(play.notesHit, chart.events);
    EXPECT_EQ(play.perfect + play.good + play.bad, play.notesHit);
    EXPECT_LT(play.longestCombo, chart.events);
    EXPECT_LT(play.score, chart.fullCombo);
}

TEST_F(MainJobTest, NoisyPlayerScoresLessThanPerfectHits)
{
    const ChartScore chart = FullCombo(LANTERN_RUN, "_normalBeats");
    orvex::NotePlayerOptions player;
    player.aimNoise = 0.12;     // beyond the perfect limit of 0.1 m about half the time
    player.timingNoise = 0.04;  // a hand late by 25 ms or more misses the note's line
    player.seed = 5;

    const PlayOutcome play = Play("Lantern Run", "Normal", player, {"no-fail"});

    ASSERT_TRUE(play.reachedResults);
    EXPECT_LT(play.perfect, play.notesHit);  // aim: some hits are good or bad
    EXPECT_LT(play.notesHit, chart.events);  // timing: some notes pass the hand
    EXPECT_LT(play.score, chart.fullCombo);
}

TEST_F(MainJobTest, ANoisyPlayersHitsHangOnItsDrawsNotOnTheFrameTheSongStartsOn)
{
    // The song starts on another frame of the physics steps in each run: a
    // first run passes the onboarding, a later one starts at home, and the
    // frame rates differ. The hands that come in time are the same notes
    // every time, so the hits may differ only by the notes whose hand comes
    // just at the edge of the time a note can still be met.
    const ChartScore chart = FullCombo(LANTERN_RUN, "_normalBeats");
    orvex::NotePlayerOptions player;
    player.aimNoise = 0.12;
    player.timingNoise = 0.04;
    player.seed = 5;
    struct Run {
        const char* what;
        double hz;
    };
    std::vector<double> hits;
    std::string said;
    for (const Run& run : {Run{"a first run", 72}, Run{"a later run", 72}, Run{"at 60 Hz", 60}, Run{"at 90 Hz", 90},
                           Run{"at 120 Hz", 120}}) {
        Reset();
        const PlayOutcome play = Play("Lantern Run", "Normal", player, {"no-fail"}, run.hz);
        ASSERT_TRUE(play.reachedResults) << run.what;
        EXPECT_LT(play.perfect, play.notesHit) << run.what << ": aim puts some hits beyond the perfect limit";
        EXPECT_LT(play.notesHit, chart.events) << run.what << ": some hands come too late";
        hits.push_back(play.notesHit);
        said += std::string("\n  ") + run.what + ": " + std::to_string(static_cast<int>(play.notesHit)) + " of " +
                std::to_string(chart.events);
    }
    // A hand that is on the note's line in time meets the note at every rate
    // (some 30 of 50 here); one that met it only when a physics step fell
    // just so gave 3 to 19.
    const auto [fewest, most] = std::minmax_element(hits.begin(), hits.end());
    EXPECT_GE(*fewest, chart.events / 3) << said;
    EXPECT_LE(*most - *fewest, 6) << said;
}

TEST_F(MainJobTest, ThePlayersDrawsBelongToTheNotesWhateverTheFrameRate)
{
    // Which notes are let pass follows from the seed and the notes alone: the
    // same notes at any rate, so the same count and, with the same notes hit,
    // the same score.
    orvex::NotePlayerOptions player;
    player.missChance = 0.2;
    player.seed = 3;
    const PlayOutcome slow = Play("Lantern Run", "Normal", player, {"no-fail"}, 60);
    Reset();
    const PlayOutcome fast = Play("Lantern Run", "Normal", player, {"no-fail"}, 120);
    ASSERT_TRUE(slow.reachedResults);
    ASSERT_TRUE(fast.reachedResults);
    EXPECT_LT(slow.notesHit, slow.notesTotal);
    EXPECT_EQ(fast.notesHit, slow.notesHit);
    EXPECT_EQ(fast.score, slow.score);
}

TEST_F(MainJobTest, ADeepLinkToABuiltInSongPlaysIt)
{
    // The link is answered once the song scan's result is in, at the same
    // frame in every run: it plays the song, never stops in the menu room.
    orvex::RunOptions run = RunHere();
    run.frameGuard = 72 * 60 * 5;
    run.launch.deeplink = "orvex_song";
    run.launch.deeplinkMessage = R"({"SongIndex":0,"Difficulty":3})";
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), 0);
    EXPECT_TRUE(orvex::LastPlayOutcome().reachedResults);
}

// A user's song container in this test's storage: three notes, and the
// built-in song's audio unless `withAudio` is off. Its file-name field names
// a built-in song, as a chart copied from one does.
void WriteUserSong(const std::filesystem::path& storage, const std::string& name, bool withAudio)
{
    orvex::Chart chart;
    chart.Name = name;
    chart.Author = "A User";
    chart.BPM = 120;
    chart.OrvexFileName = "ost-Lantern Run";
    chart.UpdatedWithMovementPositions = true;
    chart.AudioName = "audio.ogg";
    orvex::NoteMap notes;
    for (int i = 1; i <= 3; ++i)
        notes[1000.0f * (i + 1)] = {
            orvex::Note(0.45f, 1.25f, 20.0f * (i + 1), std::to_string(i), -1, orvex::Note::NoteType::RightHanded)};
    chart.Track.emplace();
    chart.Track->Normal = notes;
    const std::filesystem::path folder = storage / "OrvexTullasUC" / "CustomSongs";
    std::filesystem::create_directories(folder);
    auto zip = engine::ZipArchive::open(folder / (name + ".orvex"), engine::ZipArchive::Mode::Create);
    ASSERT_TRUE(zip.ok()) << zip.message();
    ASSERT_TRUE(zip->writeText("beatmap.meta.bin", chart.ToJson()).ok());
    if (withAudio) {
        ASSERT_TRUE(
            zip->addFile("audio.ogg", std::string(ORVEX_CONTENT_DIR) + "/songs/Mirela Voss-Lantern Run/audio.ogg")
                .ok());
    }
    ASSERT_TRUE(zip->close().ok());
}

TEST_F(MainJobTest, AUserSongIsTheUsersOwnWhateverItsFileNameFieldSays)
{
    WriteUserSong(m_tmp / "storage", "Borrowed", true);
    const PlayOutcome play = Play("Borrowed", "Normal");
    EXPECT_EQ(m_exitCode, 0);
    ASSERT_TRUE(play.reachedResults);
    EXPECT_EQ(play.notesTotal, 3);
    EXPECT_EQ(play.notesHit, 3);
}

TEST_F(MainJobTest, ASongWhoseStageGivesUpExitsOneAndSaysWhy)
{
    WriteUserSong(m_tmp / "storage", "Silent", false);
    ::testing::internal::CaptureStderr();
    const PlayOutcome play = Play("Silent", "Normal");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_exitCode, 1);
    EXPECT_FALSE(play.reachedResults);
    EXPECT_NE(said.find("orvex: 'Silent' did not start: "), std::string::npos) << said;
}

TEST_F(MainJobTest, PlayerWhoMissesEverythingFailsOut)
{
    orvex::NotePlayerOptions player;
    player.missChance = 1;

    const PlayOutcome play = Play("Lantern Run", "Normal", player);

    EXPECT_EQ(m_exitCode, orvex::EXIT_FAILED_OUT);
    EXPECT_TRUE(play.gameOver);
    EXPECT_FALSE(play.reachedResults);
    // The player pressed Exit on the game-over page: the run ends in the menu room.
    EXPECT_EQ(play.lastScene, "1.Room");
    EXPECT_EQ(play.notesHit, 0);
    EXPECT_EQ(play.score, 0);
    // The sixth miss fails out, as the sixth note passes the player; the slow
    // motion after it must not move the reported time.
    std::ifstream in(LANTERN_RUN);
    const nlohmann::json chart = nlohmann::json::parse(in);
    std::vector<double> times;
    for (const auto& beat : chart.at("_normalBeats"))
        for (std::size_t i = 0; i < beat.at("notes").size(); ++i) times.push_back(beat.at("key").get<double>() / 1000);
    std::sort(times.begin(), times.end());
    ASSERT_GT(times.size(), 6u);
    EXPECT_GE(play.gameOverAt, times[5]);
    EXPECT_LT(play.gameOverAt, times[6]);
}

TEST_F(MainJobTest, WithoutAPlatformTheGameEndsAtStartUpUnlessKeptWithATestUser)
{
    orvex::RunOptions run;
    run.dataDir = (m_tmp / "data").string();
    run.contentDir = ORVEX_CONTENT_DIR;
    run.printReport = false;
    run.frameGuard = 72 * 60;
    run.vrPlatform = "holodeck";
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    EXPECT_NE(error.find("unknown VR platform 'holodeck'"), std::string::npos) << error;

    for (const char* platform : {"none", "steam"}) {
        Reset();
        run.vrPlatform = platform;
        error.clear();
        EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR) << platform;
        EXPECT_EQ(error, "the VR platform '" + std::string(platform) + "' could not be started");
        EXPECT_FALSE(orvex::LastPlayOutcome().reachedResults);
    }

    // Kept: the test user reaches the menu room and the run ends there by itself.
    Reset();
    run.vrPlatform = "none";
    run.keepOnPlatformError = true;
    error.clear();
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;
}

TEST_F(MainJobTest, AnUnwritableDataFolderEndsTheRunWithItsOwnCode)
{
    orvex::RunOptions run;
    run.contentDir = ORVEX_CONTENT_DIR;
    run.printReport = false;
    run.frameGuard = 72 * 60;
    run.launch.song = "Lantern Run";
    // Under a plain file no folder can be made, whoever runs the tests.
    orvex::testing::writeFile(m_tmp / "plain-file", "x");
    run.dataDir = (m_tmp / "plain-file" / "data").string();
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_DATA_FOLDER);
    EXPECT_NE(error.find("the data folder '" + run.dataDir + "' cannot be made"), std::string::npos) << error;
    EXPECT_FALSE(orvex::LastPlayOutcome().reachedResults);

    if (::geteuid() != 0) {  // permissions do not hold back root
        Reset();
        std::filesystem::create_directories(m_tmp / "read-only");
        std::filesystem::permissions(m_tmp / "read-only",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        run.dataDir = (m_tmp / "read-only").string();
        error.clear();
        EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_DATA_FOLDER);
        EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
        std::filesystem::permissions(m_tmp / "read-only", std::filesystem::perms::owner_all);
    }
}

TEST_F(MainJobTest, UnknownSongAndModifierAreRefused)
{
    orvex::RunOptions run;
    run.dataDir = (m_tmp / "data").string();
    run.contentDir = ORVEX_CONTENT_DIR;
    run.printReport = false;
    run.frameGuard = 72 * 60;
    run.launch.song = "Lantern Run";
    run.launch.modifiers = {"walls-please"};
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    EXPECT_NE(error.find("unknown modifier 'walls-please'"), std::string::npos);

    for (auto [spin, intensity, said] : {std::tuple{"270", "styled", "unknown spin amount '270'"},
                                         std::tuple{"360", "gentle", "unknown spin intensity 'gentle'"}}) {
        Reset();
        run.launch.modifiers.clear();
        run.launch.spin = spin;
        run.launch.spinIntensity = intensity;
        error.clear();
        EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
        EXPECT_NE(error.find(said), std::string::npos) << error;
    }
    run.launch.spin.clear();
    run.launch.spinIntensity = "styled";
    for (auto [spin, spiral, said] : {std::tuple{"", "gentle", "unknown spiral intensity 'gentle'"},
                                      std::tuple{"360", "mild", "--spin and --spiral exclude each other"}}) {
        Reset();
        run.launch.spin = spin;
        run.launch.spiral = spiral;
        error.clear();
        EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
        EXPECT_NE(error.find(said), std::string::npos) << error;
    }
    run.launch.spin.clear();
    run.launch.spiral.clear();

    Reset();
    run.launch.modifiers.clear();
    run.launch.song = "No Such Song";
    error.clear();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no song named 'No Such Song' in the library (the search shows no songs); the songs are "
                        "'Lantern Run', 'Copper Tide'"),
              std::string::npos)
        << said;
    EXPECT_FALSE(orvex::LastPlayOutcome().reachedResults);
}

}  // namespace

// --- the way through the menu ----------------------------------------------------------

class MenuJobTest : public MainJobTest {
protected:
    // A quiet run of `song` in this test's folders (below `sub` when given).
    orvex::RunOptions Options(const std::string& song, const std::string& sub = "") const
    {
        orvex::RunOptions run;
        run.dataDir = (m_tmp / sub / "data").string();
        run.storageRoots = {(m_tmp / sub / "storage").string()};
        run.contentDir = ORVEX_CONTENT_DIR;
        run.printReport = false;
        run.frameGuard = 72 * 60 * 5;
        run.launch.song = song;
        return run;
    }
    PlayOutcome PlayPrinted(const std::string& song, const std::string& difficulty, std::string& out)
    {
        ::testing::internal::CaptureStdout();
        const PlayOutcome play = Play(song, difficulty, {}, {}, 72, /*print*/ true);
        out = ::testing::internal::GetCapturedStdout();
        return play;
    }
    static std::vector<std::string> MenuLines(const std::string& out)
    {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while ((at = out.find("orvex: menu: ", at)) != std::string::npos) {
            const std::size_t end = out.find('\n', at);
            lines.push_back(out.substr(at + 13, end - at - 13));
            at = end;
        }
        return lines;
    }
};

TEST_F(MenuJobTest, AFirstRunPassesOnboardingAndALaterOneStartsAtHomeBothWithTheFullScore)
{
    const ChartScore chart = FullCombo(LANTERN_RUN, "_normalBeats");
    std::string out;
    const PlayOutcome first = PlayPrinted("Lantern Run", "Normal", out);
    EXPECT_EQ(m_exitCode, 0);
    ASSERT_TRUE(first.reachedResults) << out;
    EXPECT_EQ(first.score, chart.fullCombo);
    EXPECT_EQ(MenuLines(out),
              (std::vector<std::string>{"onboarding: language", "onboarding: health and safety", "onboarding: height",
                                        "onboarding: play area", "onboarding: colours",
                                        "onboarding: lights and movement", "home", "song selection"}));
    // What the menu chose, in order, before the play report.
    const std::size_t found = out.find("orvex: found 'Lantern Run' on page 1 of pack 'Orvex Originals'\n");
    const std::size_t difficulty = out.find("orvex: difficulty Normal\n");
    const std::size_t stage = out.find("orvex: stage 01.Stage\n");
    const std::size_t results = out.find("orvex: results ");
    EXPECT_LT(found, difficulty) << out;
    EXPECT_LT(difficulty, stage) << out;
    EXPECT_LT(stage, results) << out;
    EXPECT_EQ(orvex::LastMenuJob().stage, "01.Stage");
    // Every step was a trigger pull on a key the laser reported.
    EXPECT_GE(orvex::LastMenuJob().presses, 8);

    Reset();
    const PlayOutcome second = PlayPrinted("Lantern Run", "Normal", out);
    ASSERT_TRUE(second.reachedResults) << out;
    EXPECT_EQ(second.score, chart.fullCombo);
    // The second launch is the first with a news prompt due: the news stands
    // in front of home and its Continue leads on to it.
    EXPECT_EQ(MenuLines(out), (std::vector<std::string>{"news", "home", "song selection"}));

    // Continue stamped the prompt: the next launch starts at home again.
    Reset();
    const PlayOutcome third = PlayPrinted("Lantern Run", "Normal", out);
    ASSERT_TRUE(third.reachedResults) << out;
    EXPECT_EQ(MenuLines(out), (std::vector<std::string>{"home", "song selection"}));
}

TEST_F(MenuJobTest, AUserSongIsFoundInTheUsersPackThatItsCellOnThePackListOpens)
{
    // The panel opens on the built-in songs' pack; the player opens the
    // user's songs' pack with its cell before paging, and needs no search.
    WriteUserSong(m_tmp / "storage", "Borrowed", true);
    std::string out;
    const PlayOutcome play = PlayPrinted("borrowed", "Normal", out);
    EXPECT_EQ(m_exitCode, 0);
    ASSERT_TRUE(play.reachedResults) << out;
    EXPECT_EQ(play.notesHit, 3);
    const std::size_t opened = out.find("orvex: opened pack 'Custom Songs' on the pack list\n");
    const std::size_t found = out.find("orvex: found 'Borrowed' on page 1 of pack 'Custom Songs'\n");
    ASSERT_NE(opened, std::string::npos) << out;
    EXPECT_LT(opened, found) << out;
    EXPECT_EQ(out.find("orvex: searching for"), std::string::npos) << out;
    EXPECT_EQ(orvex::LastMenuJob().foundAt, "on page 1 of pack 'Custom Songs'");
}

TEST_F(MenuJobTest, ASongIsLookedForInThePlaylistWhoseCellThePlaylistsPanelShows)
{
    // The playlist's cell on the playlists panel, back to the song panel,
    // which now lists the playlist: no pack is opened.
    std::string out;
    orvex::RunOptions run = Options("Copper Tide");
    run.printReport = true;
    run.launch.playlist = "all songs";
    ::testing::internal::CaptureStdout();
    std::string error;
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;
    out = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(orvex::LastPlayOutcome().reachedResults) << out;
    const std::size_t opened = out.find("orvex: opened playlist 'All Songs' on the playlists panel\n");
    ASSERT_NE(opened, std::string::npos) << out;
    EXPECT_LT(opened, out.find("orvex: found 'Copper Tide' on page 1 of playlist 'All Songs'\n")) << out;
    EXPECT_EQ(out.find("orvex: opened pack"), std::string::npos) << out;
    const std::vector<std::string> panels = MenuLines(out);
    EXPECT_NE(std::find(panels.begin(), panels.end(), "playlists"), panels.end()) << out;

    // A playlist the panel does not show ends the run, and says so.
    Reset();
    run = Options("Copper Tide", "again");
    run.launch.playlist = "Road Trip";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(orvex::RunGame(run, error), orvex::EXIT_ERROR);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the playlists panel shows no playlist 'Road Trip'"), std::string::npos) << said;
}

TEST_F(MenuJobTest, TheOpenPackIsPagedWithThePageKey)
{
    // The panel opens on the user's pack, as the settings remember it (a
    // first run's onboarding would open it on the built-in songs): the list
    // shows the built-in songs' one pack, then the user's.
    for (const char* name : {"Track A", "Track B", "Track C", "Track D", "Track E", "Track F", "Track G"})
        WriteUserSong(m_tmp / "storage", name, true);
    std::filesystem::create_directories(m_tmp / "data");
    std::ofstream(m_tmp / "data" / "settings.bin")
        << R"({"OnboardingComplete": true, "SongSelected": {"filter": 2, "packIndex": 1, "songIndex": 0, "isInit": true}})";
    std::string out;
    const PlayOutcome play = PlayPrinted("Track G", "Normal", out);
    ASSERT_TRUE(play.reachedResults) << out;
    EXPECT_EQ(orvex::LastMenuJob().foundAt, "on page 2 of pack 'Custom Songs'") << out;
}

TEST_F(MenuJobTest, AMissingDifficultyTakesTheNearestKeyTheSongShows)
{
    std::string out;
    const PlayOutcome play = PlayPrinted("Copper Tide", "Master", out);
    ASSERT_TRUE(play.reachedResults) << out;
    EXPECT_EQ(orvex::LastMenuJob().difficulty, "Expert");
    EXPECT_NE(out.find("orvex: difficulty Expert\n"), std::string::npos) << out;
    EXPECT_NE(out.find("orvex: 'Copper Tide' has no Master chart; playing Expert\n"), std::string::npos) << out;
}

TEST_F(MenuJobTest, ThePicturesOfThePanelsShowTheChosenSongsCellHighlighted)
{
    // A first run opens the list on its second song: the click moves the highlight.
    orvex::RunOptions run = Options("Lantern Run");
    run.screenshotFolder = (m_tmp / "shots").string();
    std::string error;
    ASSERT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;

    // One picture for each panel reached, in order, and the chosen song's.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_tmp / "shots"))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 10u);
    EXPECT_EQ(files.front(), "01-onboarding-language.png");
    EXPECT_EQ(files[6], "07-home.png");
    EXPECT_EQ(files[8], "09-song-selection-chosen.png");
    EXPECT_EQ(files.back(), "stage.png");  // the stage, once the first notes come near

    engine::Texture2D shot(1, 1);
    const std::string png = orvex::testing::readFile(m_tmp / "shots" / files[8]);
    ASSERT_TRUE(shot.LoadImage(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    // The panel, its side columns with it, at 400 pixels a metre about its
    // centre. Down the list's right end, cell by cell: the chosen song's cell
    // alone shows the highlight.
    ASSERT_GT(shot.width(), 800);
    ASSERT_GE(shot.height(), 480);
    const float middleX = static_cast<float>(shot.width()) * 0.5f, middleY = static_cast<float>(shot.height()) * 0.5f;
    const int chosen = orvex::LastMenuJob().foundRow;
    ASSERT_GE(chosen, 0);
    const int x = static_cast<int>(middleX + (orvex::MENU_PANEL_LEFT + 0.58f) * 400);
    const float cell = orvex::SONG_CELL_HEIGHT * orvex::SONG_LIST_SCALE;
    for (int row = 0; row < orvex::SONG_CELLS_A_PAGE; ++row) {
        const float y = orvex::MENU_PANEL_TOP - cell * (0.5f + static_cast<float>(row));  // the cell's middle
        const engine::Color c = shot.GetPixel(x, static_cast<int>(middleY + y * 400));
        const engine::Color want = row == chosen ? orvex::SONG_CELL_HIGHLIGHT : orvex::SONG_CELL_FACE;
        if (row >= 2) break;  // the built-in pack holds two songs
        EXPECT_NEAR(c.r, want.r, 0.02f) << "row " << row;
        EXPECT_NEAR(c.g, want.g, 0.02f) << "row " << row;
        EXPECT_NEAR(c.b, want.b, 0.02f) << "row " << row;
    }
}

TEST_F(MenuJobTest, EveryPanelTheRunShowsCanBeRead)
{
    // Each panel as its picture shows it: no label spills out of its rect,
    // runs into another label or over a key, or is too small to read.
    orvex::RunOptions run = Options("Lantern Run");
    std::vector<std::string> panels, faults;
    run.launch.shown = [&](const std::string& panel, engine::GameObject* view, bool chosen) {
        const std::string name = panel + (chosen ? " (chosen)" : "");
        panels.push_back(name);
        for (const std::string& fault : engine::LabelFaults(view)) faults.push_back(name + ": " + fault);
    };
    std::string error;
    ASSERT_EQ(orvex::RunGame(run, error), orvex::EXIT_OK) << error;
    EXPECT_EQ(panels.size(), 9u);
    std::string said;
    for (const std::string& fault : faults) said += fault + "\n";
    EXPECT_TRUE(faults.empty()) << said;
}

TEST_F(MenuJobTest, AKeyTheLaserDoesNotReachOrThatDoesNothingEndsTheRunWithItsName)
{
    struct Case {
        const char* name;
        void (*spoil)(engine::GameObject& key);
        const char* said;
    } cases[] = {
        {"no collider", [](engine::GameObject& key) { key.GetComponent<engine::BoxCollider>()->SetEnabled(false); },
         "orvex: the laser does not reach the key 'OpenSongSelectionMenu'\n"},
        {"dead",
         [](engine::GameObject& key) { key.GetComponent<engine::Interactable>()->InteractableObjectUsed.Clear(); },
         "orvex: nothing came of the key 'OpenSongSelectionMenu'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        orvex::RunOptions run = Options("Lantern Run", c.name);
        // Home spoils its play key as it comes up, before the player aims at it.
        run.launch.shown = [spoil = c.spoil](const std::string& panel, engine::GameObject* view, bool) {
            if (panel != "home") return;
            engine::Transform* t = view->transform();
            for (std::size_t i = 0; i < t->childCount(); ++i)
                if (t->GetChild(i)->gameObject()->name() == "OpenSongSelectionMenu")
                    spoil(*t->GetChild(i)->gameObject());
        };
        std::string error;
        ::testing::internal::CaptureStderr();
        const int code = orvex::RunGame(run, error);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, orvex::EXIT_ERROR);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_FALSE(orvex::LastPlayOutcome().reachedResults);
    }
}
