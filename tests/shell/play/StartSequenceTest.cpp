/*
 * Steps the stage frame by frame and checks how a play starts: set-up, dark view, fade, chart,
 * audio, song and pause controls. A test writes the play into the inputs before it loads the
 * stage, then reads the driver that the load returns. StartClock notes when each step was first
 * seen, so that the gaps between steps can be compared. Further tests cover pausing, rooms,
 * practice requests, height measuring and audio that fails. Tests that loop over cases call the
 * set-up and teardown themselves for each round.
 */
#include <algorithm>
#include <map>
#include <string>

#include "StageFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Graphic.h"
#include "engine/web/WebClient.h"
#include "notes/Game_ScoreManager.h"
#include "notes/SpinObstacle.h"
#include "shell/Util_FadeOverlay.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexFileManager.h"

namespace orvex::testing {
namespace {

using StartSequenceTest = StageTest;

// Places the note at 20 units per second of song: 1000 ms gives 20 and 1500 ms gives 30. The key
// in the note map has to be the same time in milliseconds.
Note At(float ms) { return Note(0, 0, ms / 1000 * 20, "n", -1, Note::NoteType::RightHanded); }

// Steps one frame at a time and notes when each step of the start-up was
// first seen done, as the player meets it.
struct StartClock {
    // The clock does not own the driver, which has to outlive it.
    GameControlManager* driver;
    // Engine time in seconds for each step seen so far. Reading a missing step with [] inserts a
    // 0, so a test should ask Seen first.
    std::map<std::string, float> at;
    void Look()
    {
        const GameControlManager& d = *driver;
        const auto mark = [&](const char* step, bool done) {
            // Only the first sighting counts; a condition that turns false and true again keeps
            // its first time.
            if (done && !at.count(step)) at[step] = engine::Time::time();
        };
        mark("set up", d.stageInitializationComplete);
        // A culling mask of 0 draws no layer, so any other value means the view is open.
        mark("view shown", d.oculusHeadSetCamera->cullingMask != 0);
        mark("chart built", d.trackController->IsChartLoaded());
        mark("audio ready", d.trackController->Song()->clip() != nullptr);
        // The driver's flag and the audio source must agree, because either one alone could be set
        // before the song is really heard.
        mark("song playing", d.isPlaying && d.trackController->Song()->isPlaying());
        mark("pause controls live", d.canUsePaseButton);
    }
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(10));
            engine::Runtime::Step(FRAME);
            // Looking after every frame makes the times exact to one frame, about 0.014 s.
            Look();
        }
    }
    bool Seen(const char* step) const { return at.count(step) > 0; }
};

TEST_F(StartSequenceTest, StartsInOrderWithTheViewDarkUntilTheFadeAndControlsLiveLast)
{
    normalNotes()[1000] = {At(1000)};
    GameControlManager* driver = LoadStage();
    engine::Camera* camera = driver->oculusHeadSetCamera;
    auto overlayAlpha = [&] { return dynamic_cast<Util_FadeOverlay*>(driver->m_fadeInOverlay)->fadeImage->color().a; };
    EXPECT_EQ(overlayAlpha(), 1.0f);
    EXPECT_EQ(camera->cullingMask, 0);
    EXPECT_EQ(camera->backgroundColor, engine::Color::black);
    EXPECT_FALSE(driver->canUsePaseButton);
    // A saved height: the stage is set up as it loads, the track at that height.
    EXPECT_TRUE(driver->stageInitializationComplete);
    // The track hangs 0.3 below the player's height: a saved 1.7 puts it at 1.4.
    EXPECT_NEAR(driver->m_trackObject->transform()->position().y, inputs().SavedHeight - 0.3f, 1e-4f);
    EXPECT_FALSE(driver->trackController->IsChartLoaded()) << "the chart waits for the view";
    StartClock clock{driver, {}};
    // Looks once before any frame runs, so the set-up is timed at the load itself and later gaps
    // are measured from there.
    clock.Look();
    // Five frames are about 0.07 s, still short of the 0.15 s after which the view opens.
    clock.Step(5);
    EXPECT_EQ(camera->cullingMask, 0) << "dark until the fade";
    // After 77 frames, about 1.07 s, the fade has begun but is not finished. The 36 frames that
    // follow bring it to its end.
    clock.Step(72);
    // -1 has every bit set, so all layers are drawn.
    EXPECT_EQ(camera->cullingMask, -1);
    EXPECT_LT(overlayAlpha(), 1.0f) << "the arrival fade reveals the stage";
    clock.Step(36);
    EXPECT_EQ(overlayAlpha(), 0.0f);
    for (const char* step : {"set up", "view shown", "chart built", "song playing", "pause controls live"})
        EXPECT_TRUE(clock.Seen(step)) << step;
    // 0.15 s is not a whole number of frames (10.8), so the check allows two frames either way.
    EXPECT_NEAR(clock.at["view shown"] - clock.at["set up"], 0.15f, 2 * FRAME);
    EXPECT_GE(clock.at["chart built"], clock.at["view shown"]);
    // The song follows the chart by half a second, which is 36 frames. Three frames of slack cover
    // the steps between.
    EXPECT_NEAR(clock.at["song playing"] - clock.at["chart built"], 0.5f, 3 * FRAME);
    // The equality is exact because both steps must first be seen in the same frame.
    EXPECT_EQ(clock.at["pause controls live"], clock.at["song playing"]) << "with the song, not before";
    EXPECT_FALSE(driver->IsPaused());
    EXPECT_FALSE(driver->isCounterDown) << "started once: a second start would pause it";
    EXPECT_EQ(driver->StageLoadFailure(), "");
    EXPECT_EQ(ActiveScene(), DEFAULT_STAGE_SCENE);
    EXPECT_TRUE(driver->isPlaying);
    EXPECT_TRUE(driver->trackController->Song()->isPlaying());
    EXPECT_FLOAT_EQ(driver->trackController->Song()->volume(), 1.0f);
}

TEST_F(StartSequenceTest, ExtractedCustomSongStartsHalfASecondAfterTheAudioArrives)
{
    // With the song data not initialized, the stage has to fetch the audio itself instead of using
    // the clip from the fixture.
    inputs().SongDataIntilialized = false;
    inputs().IsCustomSong = true;
    inputs().FilePath = (dir / "song.orvex").string();
    // Holds the extraction's callback so that the test decides when the audio arrives. It captures
    // locals by reference, so the stage must not call it after the test ends.
    std::function<void(std::string)> pending;
    inputs().GetAudioClipFromZip = [&](const std::string&, std::function<void(std::string)> cb) { pending = cb; };
    GameControlManager* driver = LoadStage();
    StartClock clock{driver, {}};
    // One second is enough for the chart, which does not wait for the audio. The song and the
    // pause controls do.
    clock.Step(72);
    EXPECT_TRUE(driver->trackController->IsChartLoaded());
    EXPECT_FALSE(clock.Seen("audio ready"));
    EXPECT_FALSE(driver->isPlaying) << "waits for the audio";
    EXPECT_FALSE(driver->canUsePaseButton);
    ASSERT_TRUE(pending);
    auto wav = dir / "song.wav";
    // Twelve seconds differ from the fixture's 60, so the track duration below proves that this
    // file was loaded.
    WriteSilentWav(wav, 12);
    pending(wav.string());
    // Single steps end the loop on the frame in which the song starts, within at most five
    // seconds.
    for (int i = 0; i < 72 * 5 && !clock.Seen("song playing"); ++i) clock.Step(1);
    ASSERT_TRUE(clock.Seen("song playing"));
    ASSERT_TRUE(clock.Seen("audio ready"));
    EXPECT_NEAR(driver->trackController->TrackDuration, 12, 1e-3f);
    EXPECT_EQ(driver->trackController->Song()->clip()->length(), driver->trackController->TrackDuration)
        << "the extracted song plays";
    EXPECT_NEAR(clock.at["song playing"] - clock.at["audio ready"], 0.5f, 3 * FRAME);
    // Had the controls never gone live, their time would read as 0 and this comparison would fail.
    EXPECT_LE(clock.at["audio ready"], clock.at["pause controls live"]);
}

TEST_F(StartSequenceTest, AnAlreadyExtractedOggIsPreferredToAWav)
{
    inputs().SongDataIntilialized = false;
    inputs().IsCustomSong = true;
    inputs().FilePath = (dir / "x" / "song.orvex").string();
    bool extracted = false;
    inputs().GetAudioClipFromZip = [&](const std::string&, std::function<void(std::string)>) { extracted = true; };
    // Where the user content folder falls back to on this machine.
    auto folder = std::filesystem::path(OrvexFileManager::GetUserContentSaveFolder()) / ".tempExt" / "song.orvex";
    std::filesystem::create_directories(folder);
    // The lengths tell the files apart: 3 seconds would mean the wav was taken, 7 the ogg. The ogg
    // also comes second by name, so taking the first name would not pass.
    WriteSilentWav(folder / "a.wav", 3);
    WriteSilentWav(folder / "b.ogg", 7);  // a wav body: decoding tells them apart by content
    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    // The files already in the folder must be used as they are, without a new extraction.
    EXPECT_FALSE(extracted);
    EXPECT_NEAR(driver->trackController->TrackDuration, 7, 1e-3f);
}

TEST_F(StartSequenceTest, AudioThatCanNeverArriveReturnsToTheMenu)
{
    struct Case {
        const char* what;
        bool custom;
        bool callBack;  // the extraction calls back with ""; else the container reader finds no file
        bool cacheKey;
        const char* line;
    };
    const Case cases[] = {
        {"failed audio request", true, true, true, "GetAudioClip Error"},
        {"extraction never calls back", true, false, true, "was never extracted"},
        {"built-in clip missing", false, false, true, "There was a error loading OST Audio key Band-Song"},
        {"built-in song without a key", false, false, false, "There was a error loading OST Audio key Band-Song"},
    };
    for (const Case& c : cases) {
        // The framework has already run one set-up before this loop and runs one teardown after
        // it, so both must tolerate being called twice in a row.
        SetUp();
        inputs().SongDataIntilialized = false;
        inputs().IsCustomSong = c.custom;
        inputs().FilePath = (dir / "missing.orvex").string();
        // The audio key is the author, a dash and the name, which gives the "Band-Song" in the
        // expected lines.
        inputs().name = "Song";
        inputs().author = "Band";
        // This lookup finds every key, while the cache below returns no clip. Without the lookup
        // the same line must be logged, so both ways of missing a built-in clip are covered.
        if (c.cacheKey) inputs().NameCacheKey = [](const std::string& k) { return std::optional<std::string>(k); };
        inputs().GetAudioFromCache = [](const std::string&) { return engine::AudioClipPtr{}; };
        if (c.callBack)
            inputs().GetAudioClipFromZip = [](const std::string&, std::function<void(std::string)> cb) { cb(""); };
        // Capturing starts before the load, so errors logged while the stage is loading are
        // included.
        engine::LogCapture log;
        GameControlManager* driver = LoadStage();
        // Two seconds lie well within the five allowed for reaching the menu, so the case that
        // waits for an extraction can time out first.
        driver->audioExtractionTimeout = 2;
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == "1.Room"; }, 72 * 5)) << c.what;
        auto errors = log.messages(engine::LogType::Error);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& m) {
            return m.find(c.line) != std::string::npos;
        })) << c.what;
        auto logFile = Game_InfoProvider::s_instance->logFilePath();
        // The error must also reach the log file on disk, not just the engine's log.
        EXPECT_NE(readFile(logFile).find(c.line), std::string::npos) << c.what;
        TearDown();
    }
}

// One method serves three states. While playing it pauses and sets the count-down flag; with that
// flag set it only shows the notes again; with the flag cleared it starts the song, unless the
// game is over.
TEST_F(StartSequenceTest, StartGameTogglesPauseAndResumesOnlyThroughTheCountDown)
{
    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    auto* song = driver->trackController->Song();

    driver->StartGame(true);  // pause
    EXPECT_FALSE(driver->isPlaying);
    EXPECT_TRUE(driver->isCounterDown);
    EXPECT_TRUE(driver->IsPaused());
    EXPECT_TRUE(driver->areNotesHide);
    EXPECT_FALSE(driver->m_trackNotesObject->activeSelf());
    EXPECT_FALSE(driver->headSetFollowerAvatarCollider->activeSelf());
    EXPECT_FALSE(song->isPlaying());

    driver->StartGame(true);  // counting down: shows the notes, starts nothing
    EXPECT_FALSE(driver->isPlaying);
    EXPECT_FALSE(driver->IsPaused());
    EXPECT_TRUE(driver->m_trackNotesObject->activeSelf());
    EXPECT_FALSE(song->isPlaying());

    // The test clears the flag in place of the count-down. Without this, the next call would still
    // be taken as counting down and start nothing.
    driver->isCounterDown = false;  // the count-down ended
    driver->isOnGameOver = true;
    driver->StartGame(true);
    EXPECT_FALSE(driver->isPlaying) << "no start after game over outside practice";
    // The refused call left the state as it was, so the same call starts the song once the
    // game-over flag is gone.
    driver->isOnGameOver = false;
    driver->StartGame(true);
    EXPECT_TRUE(driver->isPlaying);
    EXPECT_TRUE(song->isPlaying());
}

TEST_F(StartSequenceTest, InARoomTheSongWaitsForTheRoomAndThePauseButtonNeverStopsIt)
{
    auto& rooms = engine::RoomService::Instance();
    rooms.ConnectUsingSettings();
    // The callbacks are dispatched by hand after connecting and again after creating the room, as
    // no frame has been stepped yet. The room must exist before the stage loads, since the stage
    // then waits for it.
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.CreateRoom("stage"));
    rooms.DispatchCallbacks();
    ASSERT_TRUE(GameControlManager::InRoom());

    GameControlManager* driver = LoadStage();
    engine::GameObject* waiting =
        Game_ScoreManager::s_instance ? Game_ScoreManager::s_instance->multiplayerSyncText : nullptr;
    // Also fails when there is no score manager, because the pointer is then null as well.
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(StepUntil([&] { return waiting->activeSelf(); })) << "the stage says it waits for the room";
    EXPECT_TRUE(driver->trackController->IsChartLoaded());
    EXPECT_FALSE(driver->isPlaying) << "the room starts it";
    // The room's start.
    driver->isPlaying = true;
    // The test takes the room's part: it sets the playing flag and starts the track, both of which
    // a solo play gets from StartGame.
    driver->trackController->Play();
    auto* song = driver->trackController->Song();

    // In a room each call only flips the paused state. The song runs on, as one player's pause
    // must not hold up the others.
    driver->StartGame(true);
    EXPECT_TRUE(driver->IsPaused());
    EXPECT_TRUE(driver->isPlaying);
    EXPECT_TRUE(song->isPlaying());
    driver->StartGame(true);
    EXPECT_FALSE(driver->IsPaused());
    EXPECT_TRUE(song->isPlaying());
    // Game over is the exception: the same call now ends the play for this player.
    driver->isOnGameOver = true;
    driver->StartGame(true);
    EXPECT_FALSE(driver->isPlaying);
    // Leaves the room before the teardown, which would otherwise begin while still in it and reset
    // the service only at its end.
    engine::RoomService::ResetInstance();
}

TEST_F(StartSequenceTest, StartDisablesCollidersOfWallsBehindThePlayer)
{
    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    // Pauses first and clears the count-down flag, so that the next call is a real start and the
    // walls can be added in between.
    driver->StartGame(true);
    driver->isCounterDown = false;
    std::vector<engine::BoxCollider*> colliders;
    // One wall lies behind the player at -1 and one ahead at 4.
    for (float z : {-1.0f, 4.0f}) {
        auto* wall = engine::GameObject::Create("wall");
        wall->transform()->SetParent(driver->m_trackWallsObject->transform(), false);
        colliders.push_back(wall->AddComponent<engine::BoxCollider>());
        SpinObstacle record;
        // Only the record carries the z value; both wall objects keep the same local position. The
        // start must therefore decide by the record, not by the object's transform.
        record.unspunVector = engine::Vector3(0, 1, z);
        record.wall = wall;
        driver->activeListWalls.push_back(record);
    }
    driver->StartGame(true);
    EXPECT_FALSE(colliders[0]->enabled());
    EXPECT_TRUE(colliders[1]->enabled());
}

TEST_F(StartSequenceTest, FirstPracticeStartServesExactlyOnePendingRequest)
{
    // Speed, jump and loop are all requested together before the load, to show which of them the
    // first start serves.
    inputs().PracticeMode = true;
    inputs().PracticePlaySpeed = 0.8f;
    inputs().PracticeFlagForJump = true;
    inputs().PracticeTimeToStart = 20;
    inputs().PracticeFlagForLoop = true;
    inputs().PracticeTimeToLoop = 40;
    normalNotes()[50000] = {Note(0, 0, 1000, "n", -1, Note::NoteType::RightHanded)};  // the song reaches past 20 s
    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    auto* song = driver->trackController->Song();
    EXPECT_FLOAT_EQ(song->pitch(), 0.8f);
    EXPECT_TRUE(driver->scoreUploadDisabled) << "a practice speed changes the pitch";
    EXPECT_FALSE(inputs().PracticeFlagForJump);
    // The jump clears every request: its refill already ends at the loop end.
    EXPECT_FALSE(inputs().PracticeFlagForLoop);
    // The position is counted in samples: 20 seconds at 8000 per second is 160000.
    EXPECT_EQ(song->timeSamples(), 20 * song->clip()->frequency());
    // A negative loop time means that no loop is set, so the cleared loop request was dropped and
    // not served.
    EXPECT_LT(driver->loopTimeSeconds, 0);

    // A request made during play waits for the next start, so the test pauses, clears the
    // count-down flag and starts again. The loop time of 40 is still in the inputs from the
    // beginning.
    inputs().PracticeFlagForLoop = true;
    driver->StartGame(true);
    driver->isCounterDown = false;
    driver->StartGame(true);
    EXPECT_FALSE(inputs().PracticeFlagForLoop);
    EXPECT_FLOAT_EQ(driver->loopTimeSeconds, 40);
}

TEST_F(StartSequenceTest, NormalPlayAtPitchOneKeepsTheScoreUpload)
{
    GameControlManager* driver = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    // Setting the speed to 1 must not count as a change of pitch, unlike the 0.8 of a practice
    // run.
    driver->trackController->SetPlaySpeed(1);
    EXPECT_FALSE(driver->scoreUploadDisabled);
}

TEST_F(StartSequenceTest, StandingHeightIsMeasuredOver45FramesBeforeTheViewIsShown)
{
    struct Case {
        const char* what;
        bool autoHeight;
        float saved;
        float head;
        bool fromFollower;  // the sum starts from the follower height
        float fallback;     // 0: the average
    };
    // Each row measures for another reason or ends differently. A head at 1.5 gives an average
    // that is used; a head at 0.5 gives one that is too low, and 1.68 takes its place.
    const Case cases[] = {
        {"auto height", true, 1.75f, 1.5f, false, 0},
        {"saved height too low", false, 0.5f, 1.5f, true, 0},
        {"measured too low", true, 1.75f, 0.5f, false, 1.68f},
    };
    for (const Case& c : cases) {
        SetUp();
        inputs().AutoHeight = c.autoHeight;
        inputs().SavedHeight = c.saved;
        // The head pose is set before the load, so that all 45 samples see the same height.
        engine::XR::device().headInput.pose.position = engine::Vector3(0, c.head, 0);
        GameControlManager* driver = LoadStage();
        float start = driver->standingHeightMedia;
        EXPECT_EQ(start, c.fromFollower ? GameControlManager::GetUserHeight() : 0.0f) << c.what;
        // Stops one frame short of the 45 samples, to show that the set-up does not finish early.
        // The single frame after it completes the measurement.
        engine::Runtime::StepFrames(44, FRAME);
        EXPECT_FALSE(driver->stageInitializationComplete) << c.what;
        EXPECT_EQ(driver->oculusHeadSetCamera->cullingMask, 0) << c.what;
        engine::Runtime::StepFrames(1, FRAME);
        ASSERT_TRUE(driver->stageInitializationComplete) << c.what;
        // The start value is added to the sum but not to the count. From 0, a head at 1.5 gives
        // 67.5 / 45 = 1.5; from a follower height of 1.8 it would give 69.3 / 45 = 1.54.
        float expected = c.fallback > 0 ? c.fallback : (start + 45 * c.head) / 45;
        EXPECT_NEAR(driver->savedHeight, expected, 1e-4f) << c.what;
        EXPECT_NEAR(driver->m_trackObject->transform()->position().y, expected - 0.3f, 1e-4f) << c.what;
        // Nine frames are 0.125 s, just short of the 0.15 s delay. Three more make 0.167 s, and
        // the view is open.
        engine::Runtime::StepFrames(9, FRAME);
        EXPECT_EQ(driver->oculusHeadSetCamera->cullingMask, 0) << c.what << ": the fade comes 0.15 s later";
        engine::Runtime::StepFrames(3, FRAME);
        EXPECT_EQ(driver->oculusHeadSetCamera->cullingMask, -1) << c.what;
        TearDown();
    }
}

}  // namespace
}  // namespace orvex::testing

namespace orvex::testing {
namespace {

TEST_F(StartSequenceTest, PauseControlsGoLiveEarlyInTheTutorialAndWithoutAStartForTheNextNonStopSong)
{
    inputs().TutorialMode = true;
    inputs().tutorialClip = SilentClip(30);
    GameControlManager* driver = LoadStage();
    // No frame has been stepped yet, so the controls must already be live when the load returns.
    EXPECT_TRUE(driver->canUsePaseButton) << "live from the audio choice on";

    // Starts over with a fresh stage; the first driver must not be used after this.
    SetUp();
    GameControlManager* next = LoadStage();
    // Set before the first frame, so the start sequence meets it at its end, where it frees the
    // controls and clears the flag instead of starting the song.
    next->LoadingNextNonStopSong = true;
    ASSERT_TRUE(StepUntil([&] { return next->canUsePaseButton; }));
    // Another second shows that the song is not merely late: nothing starts it.
    engine::Runtime::StepFrames(72, FRAME);
    EXPECT_FALSE(next->isPlaying);
    EXPECT_FALSE(next->LoadingNextNonStopSong);
}

TEST_F(StartSequenceTest, MusicDucksForVoiceChatOnlyWithTheFadeSettingAtTwo)
{
    for (int setting : {1, 2}) {
        SetUp();
        inputs().MusicFadeForVoiceChatEnabled = setting;
        GameControlManager* driver = LoadStage();
        ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
        driver->trackController->FadeSongForVoiceChat(0.4f);
        // Half a second lets the fade reach 0.4 with setting 2. With setting 1 the same call must
        // leave the volume at 1.
        engine::Runtime::StepFrames(36, FRAME);
        EXPECT_FLOAT_EQ(driver->trackController->Song()->volume(), setting == 2 ? 0.4f : 1.0f) << setting;
        TearDown();
    }
}

TEST_F(StartSequenceTest, PracticeRunsHoldThePauseButtonHalfASecondAndUploadNoScore)
{
    for (bool practice : {false, true}) {
        SetUp();
        inputs().PracticeMode = practice;
        // The configured hold of 2 differs from the 0.5 of practice, so the check shows which of
        // the two was taken.
        inputs().PauseButtonDelayValue = 2;
        GameControlManager* driver = LoadStage();
        EXPECT_FLOAT_EQ(driver->m_pauseButtonHold, practice ? 0.5f : 2.0f);
        EXPECT_EQ(driver->scoreUploadDisabled, practice);
        TearDown();
    }
}

}  // namespace
}  // namespace orvex::testing
