/*
 * Plays short charts on a loaded stage and checks what happens between the end of a play and the
 * next scene. A play ends by GameOver, by a way out such as the pause menu, or by a restart;
 * SongEndChain then runs its steps after the fade and records them in a static trace. The tests
 * step frames until the hub scene is active, then read the trace, the analytics events, the saved
 * files and NextSceneToLoad. Much of this state is static, so the fixture resets it before and
 * after each play.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/services/Analytics.h"
#include "engine/util/Json.h"
#include "engine/vr/XR.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ScoreManager.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/views/LeaderboardManagementController.h"
#include "play/GameControlManager.h"
#include "play/SongEndChain.h"
#include "play/TrackController.h"
#include "shell/PreloaderController.h"
#include "shell/play/StageFixture.h"
#include "state/Game_InfoProvider.h"
#include "state/ScoreSender.h"
#include "state/UserSongStats.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace orvex::testing {
namespace {

// Several tests run more than one play by calling TearDown and then SetUp at the end of each pass.
// That order leaves one SetUp open for the TearDown that gtest itself runs last.
class SongEndChainTest : public StageTest {
protected:
    void SetUp() override
    {
        // The base goes first: the Game_InfoProvider instance filled in below is read right after
        // it.
        StageTest::SetUp();
        Game_ScoreManager::ResetStatics();
        ResetLinks();
        engine::SceneManager::RegisterScene(SongEndChain::HUB_SCENE, [] { engine::GameObject::Create("[Hub]"); });
        Game_InfoProvider* info = Game_InfoProvider::s_instance;
        // Name and author form the key of the song's statistics, and Scene the key of the stage's
        // count; the tests look both up in the saved file.
        info->TrackName = "Glass Road";
        info->Author = "Ana";
        info->Scene = "01.Stage";
    }
    void TearDown() override
    {
        StageTest::TearDown();
        Game_ScoreManager::ResetStatics();
        ResetLinks();
    }
    static void ResetLinks()
    {
        engine::Analytics::Reset();
        SongEndChain::ResetStatics();
        Util_PlatformManager::ResetStatics();
        LeaderboardManagementController::SALTED_KEY.clear();
        // The upload test points this at a sender on its own stack, so the pointer must not
        // outlive that test.
        Game_InfoProvider::ScoreUploadSender = nullptr;
    }
    // The "play_result" of every "song_play_result" event sent so far.
    static std::vector<std::string> PlayResults()
    {
        std::vector<std::string> out;
        // Events come back in the order they were sent, and one without a play_result adds
        // nothing, so an empty result means that no such value was sent.
        for (const engine::AnalyticsEvent& e : engine::Analytics::Instance().EventsNamed("song_play_result"))
            for (const auto& [name, value] : e.values)
                if (name == "play_result") out.push_back(std::get<std::string>(value.value()));
        return out;
    }
    // Matches a whole entry. Steps that carry a number, such as the results, are matched by their
    // prefix in the tests instead.
    static bool Traced(const std::string& step)
    {
        const auto& seen = SongEndChain::trace;
        return std::find(seen.begin(), seen.end(), step) != seen.end();
    }
    // Loads the stage with one right-hand note a second and returns once the play is running.
    // Whatever the play reads at its start, such as PracticeMode, has to be set before this call;
    // score and chain are valid only after it.
    GameControlManager* Play(int notes)
    {
        // The key is in milliseconds and the depth is 20 units a second: note 2 has key 2000 and
        // depth 40. The chart is filled before the stage loads.
        for (int i = 1; i <= notes; ++i)
            normalNotes()[i * 1000] = {Note(0, 0, i * 20.0f, "n", -1, Note::NoteType::RightHanded)};
        GameControlManager* d = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        score = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
        score->m_gameController = d;
        // One frame for the score manager just added, before the test touches its totals.
        engine::Runtime::Step(FRAME);
        chain = d->gameObject()->GetComponent<SongEndChain>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot be used in a function that returns a pointer.
        EXPECT_NE(chain, nullptr);
        return d;
    }
    static bool ReachedHub()
    {
        // 864 frames, or 12 s, is the limit; running out of it returns false, which the callers
        // assert on.
        return StepUntil([] { return ActiveScene() == SongEndChain::HUB_SCENE; }, 72 * 12);
    }
    std::string StatsFile() const { return readFile(dir / "data" / "songstats.bin"); }

    Game_ScoreManager* score = nullptr;
    SongEndChain* chain = nullptr;
};

TEST_F(SongEndChainTest, AFinishedSongWritesResultsAndStatisticsThenGoesToTheResultsThroughTheHub)
{
    // The second play, of a chart without notes, finds the first one's file
    // (the same data folder) and adds to it; it is not a perfect play.
    struct Case {
        int notes, timesComplete, timesPerfect;
    };
    // Three perfect notes count as one complete and one perfect play. The empty chart raises the
    // complete count to 2 and leaves the perfect count at 1.
    for (const Case& c : {Case{3, 1, 1}, Case{0, 2, 1}}) {
        const int notes = c.notes;
        SCOPED_TRACE(notes);
        GameControlManager* d = Play(notes);
        // No note is really hit here, so the counts of a perfect play are written straight into
        // the score state before the end.
        score->notesCompleted = static_cast<float>(notes);
        Game_ScoreManager::CurrentPlayTotals.TotalPerfectNotes = notes;
        Game_ScoreManager::CurrentPlayTotals.packet.TotalPerfectNotesScore = 300;
        Game_ScoreManager::CurrentPlayTotals.packet.TotalHittedNotes = notes;
        d->GameOver();
        ASSERT_TRUE(ReachedHub());
        EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "3.GameEnd");
        Game_InfoProvider* info = Game_InfoProvider::s_instance;
        EXPECT_EQ(info->NotesTotal, static_cast<float>(notes));
        EXPECT_GE(info->CurrentScore, 300);
        // The statistics file is written and reads back, also for a chart without notes.
        const std::string text = StatsFile();
        // With zero notes a ratio can turn into 0/0, and NaN has no place in JSON: a file holding
        // it could not be relied on to read back.
        EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
        UserSongStats back;
        ASSERT_TRUE(engine::json::read(text, back)) << text;
        const SongStat stat = back.GetStats(Game_InfoProvider::SongStatKey("Glass Road", "Ana", false));
        EXPECT_EQ(stat.TimesComplete, c.timesComplete);
        EXPECT_EQ(stat.TimesPerfect, c.timesPerfect);
        // The stage's count is kept by scene name and grows with both plays, like the song's own.
        EXPECT_EQ(back.stageStats->at("01.Stage"), c.timesComplete);
        TearDown();
        SetUp();
    }
}

TEST_F(SongEndChainTest, TheChainRunsInItsOrder)
{
    GameControlManager* d = Play(2);
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    const std::vector<std::string>& seen = SongEndChain::trace;
    // Guards the fixed indexes and the begin() + 2 below, which need the entries to exist.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen[0], "fade complete");
    // rfind with position 0 tests for a prefix; the text after "results " varies with the play.
    EXPECT_EQ(seen[1].rfind("results ", 0), 0u);
    // The tail is compared whole, so an extra step, such as an upload with no sender set, would
    // fail the test as much as a missing one.
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 2, seen.end()),
              (std::vector<std::string>{"statistics", "settings saved", "song stopped", "load 3.GameEnd"}));
}

TEST_F(SongEndChainTest, AFinishedPracticeRunGoesToTheMenuStageWithoutResults)
{
    inputs().PracticeMode = true;
    GameControlManager* d = Play(2);
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
    // The chart has two notes, so a zero here shows that the results were not written, not that
    // there was nothing to count.
    EXPECT_EQ(Game_InfoProvider::s_instance->NotesTotal, 0);
    EXPECT_EQ(StatsFile().find("Glass Road"), std::string::npos);
}

TEST_F(SongEndChainTest, LeavingAFailedOutPlayWritesNothingButSavesTheSettings)
{
    GameControlManager* d = Play(2);
    // The play is ended by force and marked as not playing, then left through the chain directly
    // rather than through the pause menu.
    d->ForceGameOver();
    d->isPlaying = false;
    // 0.25 is exact in binary floating point, so its text in the settings file is plainly 0.25 and
    // can be searched for.
    d->musicVolume = 0.25f;
    chain->LeaveForMenu();
    chain->LeaveForMenu();  // once
    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
    EXPECT_EQ(StatsFile().find("Glass Road"), std::string::npos);
    EXPECT_FLOAT_EQ(Game_InfoProvider::s_instance->MusicVolume, 0.25f);
    EXPECT_NE(readFile(dir / "data" / "settings.bin").find("0.25"), std::string::npos);
}

TEST_F(SongEndChainTest, ExitFromThePauseMenuFadesWritesNoResultsSavesTheSettingsAndReachesTheMenuThroughTheHub)
{
    // These four flags are set so that their clearing can be seen; the checks after the exit run
    // before a single frame is stepped.
    inputs().PracticeFlagForJump = inputs().PracticeFlagForLoop = true;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    info->WasASpinExperience = info->WasASpiralExperience = true;
    GameControlManager* d = Play(2);
    d->StartGame(true);  // paused: the pause menu is open
    ASSERT_FALSE(d->isPlaying);
    d->musicVolume = 0.25f;
    d->M_pauseMenu_GameExit();
    // Repeating the exit, or taking another one, must neither restart the fade nor send a second
    // event; the trace and the event list below would show either.
    d->M_pauseMenu_GameExit();  // once
    d->ReturnToMenu();
    EXPECT_FALSE(d->rightControllerIndicator->gameObject()->activeSelf());
    EXPECT_FALSE(d->leftControllerIndicator->gameObject()->activeSelf());
    EXPECT_FALSE(inputs().PracticeFlagForJump || inputs().PracticeFlagForLoop);
    EXPECT_FALSE(info->WasASpinExperience || info->WasASpiralExperience);
    // The fade takes its second: nothing is loaded before it completes.
    StepUntil([] { return false; }, 36);
    EXPECT_FALSE(Traced("fade complete"));
    EXPECT_EQ(ActiveScene(), DEFAULT_STAGE_SCENE);

    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
    // The leaving entry comes before the fade, as it is recorded on the call. Compared with a
    // finished song, the results and the statistics are absent.
    EXPECT_EQ(SongEndChain::trace, (std::vector<std::string>{"leaving for the menu", "fade complete", "settings saved",
                                                             "song stopped", "load 1.Room"}));
    EXPECT_EQ(PlayResults(), std::vector<std::string>{"returned to main menu"});
    EXPECT_EQ(StatsFile().find("Glass Road"), std::string::npos);
    EXPECT_FLOAT_EQ(info->MusicVolume, 0.25f);
    EXPECT_NE(readFile(dir / "data" / "settings.bin").find("0.25"), std::string::npos);
}

TEST_F(SongEndChainTest, ARestartSendsRetryHidesTheOrbsAndReloadsTheStageThroughTheChainAndTheHub)
{
    inputs().PracticeMode = true;
    GameControlManager* d = Play(2);
    // Raised after the stage has loaded, so the first load does not see it. Unlike the exit to the
    // menu, a restart has to leave this flag and the practice mode standing.
    inputs().PracticeFlagForJump = true;  // a jump the reloaded stage serves
    d->musicVolume = 0.25f;
    d->isPlaying = false;  // paused: the pause menu's restart
    d->RestartGame();
    d->RestartGame();   // once
    d->ReturnToMenu();  // nor another way out
    // The event goes out on the call itself, before the fade, and the two calls after the first
    // add nothing to it.
    EXPECT_EQ(PlayResults(), std::vector<std::string>{"retry"});
    EXPECT_FALSE(d->rightControllerIndicator->gameObject()->activeSelf());
    EXPECT_FALSE(d->leftControllerIndicator->gameObject()->activeSelf());
    EXPECT_EQ(ActiveScene(), DEFAULT_STAGE_SCENE) << "the fade comes first";

    ASSERT_TRUE(ReachedHub());
    // A restart takes the same road as an exit; what differs is the scene the hub is told to load,
    // here the stage itself.
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, DEFAULT_STAGE_SCENE);
    const std::string reload = "load " + std::string(DEFAULT_STAGE_SCENE);
    EXPECT_EQ(SongEndChain::trace,
              (std::vector<std::string>{"restart", "fade complete", "settings saved", "song stopped", reload}));
    EXPECT_FLOAT_EQ(Game_InfoProvider::s_instance->MusicVolume, 0.25f);
    EXPECT_TRUE(inputs().PracticeMode && inputs().PracticeFlagForJump) << "practice goes on in the reloaded stage";
    EXPECT_EQ(StatsFile().find("Glass Road"), std::string::npos);
}

TEST_F(SongEndChainTest, TheSettingsSaveWritesBackWhatThePlayKeptWithColoursAsEightHexDigits)
{
    // From here the play takes its inputs from the Game_InfoProvider fields set below instead of
    // the fixture's inputs().
    PlayInputs::readFromState = true;
    Game_InfoProvider& state = *Game_InfoProvider::s_instance;
    state.SongDataIntilialized = true;
    state.Track = SilentClip(30);
    state.DurationOnSeconds = 30;
    state.SavedHeight = 1.7f;
    state.SFXEnabled = 2;
    state.SFXVolume = 0.3f;
    state.GlichEnabled = true;
    state.RenderViewportScale = 1.2f;
    state.ScaleUnit = 0;
    state.StaticBackground = true;
    state.LinesQuality = 2;
    // Already eight digits, two each for red, green, blue and alpha, and expected back unchanged.
    state.DefaultIndicatorColorLeft = "11223344";
    OrvexSettings& settings = *state.orvexSettings;
    settings.HitParticlesType = 2;
    settings.DefaultGoodPointsColor = "00FF0080";
    settings.ObstaclesRimColor = "not a colour";
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
    // What the pause menu may change during the play.
    d->sfxVolume = 0.8f;
    // Channels run from 0 to 1 and become two hex digits each, so (1, 0, 0, 1) is saved as
    // FF0000FF. The volume changed above shows the same rule: the file holds the play's 0.8, not
    // the 0.3 it began with.
    d->m_defaultIndicatorColorRight = engine::Color(1, 0, 0, 1);
    d->M_pauseMenu_GameExit();
    ASSERT_TRUE(ReachedHub());

    const nlohmann::json saved = nlohmann::json::parse(readFile(dir / "data" / "settings.bin"));
    // The numbers are compared as doubles. A float 0.8 widened to double is 0.800000011920929, so
    // the match needs the file to hold the short form 0.8.
    const std::pair<const char*, nlohmann::json> expected[] = {
        {"SFXEnabled", 2},
        {"SFXVolume", 0.8},
        {"GlichEnabled", true},
        {"RenderViewportScale", 1.2},
        {"ScaleUnit", 0},
        {"StaticBackground", true},
        {"LinesQuality", 2},
        {"HitParticlesType", 2},
        {"DefaultIndicatorColorLeft", "11223344"},
        {"DefaultIndicatorColorRight", "FF0000FF"},
        {"DefaultGoodPointsColor", "00FF0080"},
        {"DefaultPerfectPointsColor", "FB9D11FF"},  // the prompt's own colour
        {"DefaultBadPointsColor", "FFFFFFFF"},
        {"ObstaclesColor", "8926FFFF"},     // the walls' own colour
        {"ObstaclesRimColor", "8926FFFF"},  // a bad text keeps it
    };
    // at() throws when a key is missing, so a setting left out of the file fails the test as well.
    for (const auto& [key, value] : expected) EXPECT_EQ(saved.at(key), value) << key;
}

TEST_F(SongEndChainTest, LeavingThroughTheRealHubEndsInTheMenuRoom)
{
    // Takes the place of the bare hub from SetUp under the same name. The play therefore passes
    // through the hub, and the test waits for the menu room itself.
    engine::SceneManager::RegisterScene(SongEndChain::HUB_SCENE, BuildPreloaderRoom);
    GameControlManager* d = Play(2);
    d->M_pauseMenu_GameExit();
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "1.Room"; }, 72 * 6));
}

TEST_F(SongEndChainTest, ATutorialExitEndsTheTutorialAndStillSavesTheSettings)
{
    struct Case {
        const char* what;
        bool fromPauseMenu;
    };
    // Both ways out end the tutorial and save the settings. The pause menu exit also resets the
    // tutorial type and sends an event; the finished tutorial fades its song and sends none.
    for (const Case& c : {Case{"tutorial finished", false}, Case{"pause menu exit", true}}) {
        SCOPED_TRACE(c.what);
        inputs().TutorialMode = true;
        inputs().tutorialClip = SilentClip(60);
        Game_InfoProvider::TutorialMode = true;
        // Set to something other than Basic, so that the reset checked for the pause menu exit is
        // visible.
        Game_InfoProvider::TutorialType = Game_InfoProvider::TType::Rhythm;
        Game_InfoProvider::SetSpiralUnlockLevel(3);
        Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::Styled);
        GameControlManager* d = Play(2);
        d->tutorialMode = true;
        d->isPlaying = false;
        d->musicVolume = 0.5f;
        engine::AudioSource* song = d->trackController->Song();
        ASSERT_NE(song, nullptr);
        // Read before the exit starts the fade. It has to be above zero, or the silence found
        // later would prove nothing.
        const float before = song->volume();
        if (c.fromPauseMenu)
            d->M_pauseMenu_GameExit();
        else
            d->ReturnToMenu();
        // The tutorial state is gone as soon as the call returns, ahead of the fade and of the
        // hub.
        EXPECT_FALSE(Game_InfoProvider::TutorialMode);
        EXPECT_FALSE(inputs().TutorialMode);
        EXPECT_EQ(Game_InfoProvider::CurrentSpiralIntensity(), SpiralIntensity::None);
        StepUntil([] { return false; }, 80);  // a little over the 1 s fade
        if (c.fromPauseMenu) {
            // The menu opens the playable-tutorial panel next.
            EXPECT_TRUE(Game_InfoProvider::ExitingTutorial);
            EXPECT_EQ(Game_InfoProvider::TutorialType, Game_InfoProvider::TType::Basic);
            EXPECT_FALSE(d->tutorialMode);
            EXPECT_EQ(PlayResults(), std::vector<std::string>{"returned to main menu"});
        } else {
            EXPECT_GT(before, 0.0f);
            EXPECT_FLOAT_EQ(song->volume(), 0.0f) << "the song fades out over 1 s";
            EXPECT_TRUE(PlayResults().empty());
        }
        ASSERT_TRUE(ReachedHub());
        EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
        EXPECT_TRUE(Traced("settings saved"));
        TearDown();
        SetUp();
    }
}

TEST_F(SongEndChainTest, AnAudioFailureOnAStageWithoutAFadeOverlayStillGoesBackToTheMenu)
{
    // The same stage with the driver's overlay removed. The chain cannot wait for an overlay to
    // finish its fade here and must still reach the hub.
    engine::SceneManager::RegisterScene("01.NoFade", [] {
        BuildStage();
        engine::GameObject::Find("[GameControlManager]")->GetComponent<GameControlManager>()->m_fadeOutOverlay =
            nullptr;
    });
    inputs().SongDataIntilialized = false;
    inputs().IsCustomSong = false;  // a built-in song without its clip
    inputs().name = "Song";
    inputs().author = "Band";
    // Loaded directly and not through Play, which expects the play to begin; with no clip this one
    // goes back to the menu.
    engine::SceneManager::LoadSceneNow("01.NoFade");
    GameControlManager* d = GameControlManager::s_instance;
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
    EXPECT_FALSE(Traced("results 0"));
    EXPECT_TRUE(PlayResults().empty()) << "not the player's choice";
}

TEST_F(SongEndChainTest, AFinishedSongSendsCompletedAndSwitchesToTheCameraThatRendersNothing)
{
    GameControlManager* d = Play(2);
    // The object is fetched while the play is running and checked later, after the chain has
    // switched it off.
    engine::GameObject* headset = d->oculusHeadSetCamera->gameObject();
    d->GameOver();
    // StepUntil stops as soon as the entry appears, which lets the next lines look at the state
    // between the fade and the results.
    ASSERT_TRUE(StepUntil([] { return Traced("fade complete"); }, 72 * 6));
    EXPECT_FALSE(headset->activeSelf());
    EXPECT_TRUE(d->NoRenderCamera->activeSelf());
    EXPECT_TRUE(PlayResults().empty()) << "the event follows the results, after the fade";
    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(PlayResults(), std::vector<std::string>{"completed"});
}

TEST_F(SongEndChainTest, AFinishedPracticeRunSendsCompletedAndUploadsNothing)
{
    // Leaving in the seconds between the end and its fade clears the practice
    // flag, and must still not file the practice run's results.
    for (bool leftBeforeTheFade : {false, true}) {
        SCOPED_TRACE(leftBeforeTheFade ? "left before the fade" : "to the end");
        inputs().PracticeMode = true;
        // Switched on first, so that finding it off at the end shows that the practice run
        // withdrew it.
        Game_InfoProvider::s_instance->CanUpdateLeaderboard = true;
        GameControlManager* d = Play(2);
        d->GameOver();
        if (leftBeforeTheFade) d->M_pauseMenu_GameExit();
        ASSERT_TRUE(ReachedHub());
        EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
        // Just the last event is compared, so one sent earlier by the pause menu exit would not
        // disturb the check.
        EXPECT_EQ(PlayResults().back(), "completed");
        EXPECT_FALSE(Game_InfoProvider::s_instance->CanUpdateLeaderboard);
        EXPECT_FALSE(Traced("upload"));
        EXPECT_EQ(Game_InfoProvider::s_instance->NotesTotal, 0);
        EXPECT_EQ(StatsFile().find("Glass Road"), std::string::npos);
        TearDown();
        SetUp();
    }
}

TEST_F(SongEndChainTest, TheScoreOfAFinishedProductionSongIsUploadedOnceWhenTheGateAllows)
{
    struct Case {
        const char* what;
        bool partyMode, practice, production, platformReady;
        int perfectScore;
        int uploads;
    };
    // The first row meets every condition and uploads once. Each later row changes a single one of
    // them, so a failure names the condition that was not respected.
    const Case cases[] = {
        {"finished production song", false, false, true, true, 300, 1},
        {"party mode", true, false, true, true, 300, 0},
        {"practice", false, true, true, true, 300, 0},
        {"draft chart", false, false, false, true, 300, 0},
        {"platform initializing", false, false, true, false, 300, 0},
        {"score 0", false, false, true, true, 0, 0},
    };
    // Counts the calls instead of sending. It lives outside the loop, and the count is set back to
    // zero for each row.
    struct CountingSender : orvex::ScoreSender {
        int sent = 0;
        void SendScore(Game_InfoProvider&, bool) override { ++sent; }
    } sender;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sender.sent = 0;
        // The sender, the nonce and the key are set again on each pass, because ResetLinks clears
        // them between the rows.
        Game_InfoProvider::ScoreUploadSender = &sender;
        Util_PlatformManager::SetUserNonce("proof");
        LeaderboardManagementController::SALTED_KEY = "0123456789abcdef0123456789abcdef";
        // For the row that is still initializing the state is left as ResetStatics made it.
        if (c.platformReady)
            Util_PlatformManager::SetCurrentState(Util_PlatformManager::State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
        Game_InfoProvider* info = Game_InfoProvider::s_instance;
        info->orvexSettings->OnPartyMode = c.partyMode;
        info->ProductionMode = c.production;
        info->CanUpdateLeaderboard = true;
        inputs().PracticeMode = c.practice;
        GameControlManager* d = Play(2);
        // Written after Play and before GameOver, so it is the score the chain finds when it
        // weighs the upload.
        Game_ScoreManager::CurrentPlayTotals.packet.TotalPerfectNotesScore = c.perfectScore;
        d->GameOver();
        ASSERT_TRUE(ReachedHub());
        EXPECT_EQ(sender.sent, c.uploads);
        if (c.uploads) {
            // After the results are written, before the statistics.
            const auto& seen = SongEndChain::trace;
            auto upload = std::find(seen.begin(), seen.end(), "upload");
            // Guards the two index reads below, which look at the entries on either side of the
            // one found.
            ASSERT_NE(upload, seen.end());
            EXPECT_EQ(upload[-1].rfind("results ", 0), 0u);
            EXPECT_EQ(upload[1], "statistics");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SongEndChainTest, AnErrorKillingTheSpinTweensIsLoggedAndTheChainGoesOn)
{
    GameControlManager* d = Play(2);
    // In place of the driver's own.
    auto* songEnd = d->gameObject()->GetComponent<SongEndChain>();
    ASSERT_NE(songEnd, nullptr);
    // The driver's own handlers are removed, so the one that throws is the sole handler and its
    // error cannot be mixed up with another.
    songEnd->killSpinTweens.Clear();
    songEnd->killSpinTweens.Add([] { throw std::runtime_error("tween gone"); });
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    EXPECT_NE(readFile(Game_InfoProvider::s_instance->logFilePath()).find("There was a error killing the spin tweens"),
              std::string::npos);
    // This step comes late in the chain, after the settings are saved, so reaching it shows that
    // the error did not cut the chain short.
    EXPECT_TRUE(Traced("song stopped"));
}

TEST_F(SongEndChainTest, NonStopPlayGoesOnAfterAFinishedSongButNotAfterThePlayerLeft)
{
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left through the pause menu" : "finished");
        std::vector<std::string> started;
        Game_InfoProvider* info = Game_InfoProvider::s_instance;
        info->isOnNonStopPlay = true;
        info->NonStopPlayList = {"next.orvex"};
        info->NonStopDifficulty = {TrackDifficulty::Hard};
        GameControlManager* d = Play(2);
        // The handler holds a reference to this pass's list. The play is torn down at the end of
        // the same pass, while the list still exists.
        chain->nextNonStopSong.Add([&](const std::string& key) { started.push_back(key); });
        if (leave)
            d->M_pauseMenu_GameExit();
        else
            d->GameOver();
        // The two outcomes exclude each other: a finished song calls the handler and leaves the
        // stage active, while a player who left arrives at the hub. Waiting for either lets one
        // loop serve both.
        ASSERT_TRUE(StepUntil([&] { return !started.empty() || ActiveScene() == SongEndChain::HUB_SCENE; }, 72 * 8));
        if (leave) {
            EXPECT_TRUE(started.empty());
            EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
            EXPECT_EQ(info->NonStopPlayList.size(), 1u) << "the queue is left for the menu to clear";
        } else {
            EXPECT_EQ(started, std::vector<std::string>{"next.orvex"});
            // The difficulty is taken from the queue's own list, which runs beside the list of
            // songs.
            EXPECT_EQ(info->PlayDifficulty, TrackDifficulty::Hard);
            EXPECT_EQ(ActiveScene(), DEFAULT_STAGE_SCENE) << "the next song goes through the hub itself";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SongEndChainTest, InARoomTheMessageQueueWaitsForTheNextScene)
{
    GameControlManager* d = Play(2);
    auto& rooms = engine::RoomService::Instance();
    rooms.ConnectUsingSettings();
    // Connecting and creating the room are each followed by a dispatch, so their callbacks have
    // run before the next step relies on them.
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.CreateRoom("stage"));
    rooms.DispatchCallbacks();
    // Checked as running first, so that finding it stopped at the hub is the work of the exit.
    ASSERT_TRUE(rooms.isMessageQueueRunning());
    d->M_pauseMenu_GameExit();
    ASSERT_TRUE(ReachedHub());
    EXPECT_FALSE(rooms.isMessageQueueRunning());
}

TEST_F(SongEndChainTest, ThePreloaderActivatesTheHubAndTheStoreHeadsetDropsItsPerformanceLevels)
{
    Util_PlatformManager::SetCurrentVRPlatform(Util_PlatformManager::VRPlatform::OCULUS);
    // Raised above zero beforehand, since a drop to 0 could not be told from a level that was
    // never set.
    engine::XR::headset().cpuLevel = engine::XR::headset().gpuLevel = 2;
    GameControlManager* d = Play(2);
    // With a preloader on the driver the load goes through it; the scene reached and the next
    // scene named must be the same as without one.
    d->m_preloadController = d->gameObject()->AddComponent<PreloaderController>();
    d->M_pauseMenu_GameExit();
    ASSERT_TRUE(ReachedHub());
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "1.Room");
    EXPECT_EQ(engine::XR::headset().cpuLevel, 0);
    EXPECT_EQ(engine::XR::headset().gpuLevel, 0);
}

}  // namespace
}  // namespace orvex::testing
