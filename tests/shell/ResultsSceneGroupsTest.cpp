// The results scene's groups as it comes up, its way back into a lost room,
// and its music.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "notes/Game_ScoreSceneController.h"
#include "shell/MenuRoomScene.h"
#include "shell/ResultsLinksRecorder.h"
#include "shell/ResultsScene.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using orvex::Game_InfoProvider;
using orvex::Game_ScoreSceneController;

// Fixture whose scene is registered with a recorder in place of the game's links. The state object
// isn't made in SetUp: info stays null until a test calls MakeInfo, because one test needs the
// scene to come up without it.
class ResultsSceneGroupsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::Game_ScoreManager::ResetStatics();
        engine::SceneManager::RegisterScene(Game_ScoreSceneController::HUB_SCENE,
                                            [] { engine::GameObject::Create("[Hub]"); });
        links = std::make_unique<orvex::testing::ResultsLinksRecorder>();
        orvex::RegisterResultsScene(*links);
    }
    void TearDown() override
    {
        // The game's own links are registered again before the recorder is destroyed. The other
        // way round, the registration would still refer to a dead object.
        orvex::RegisterResultsScene();
        links.reset();
        // Drops the room service, so a room entered by one test isn't still joined in the next.
        engine::RoomService::ResetInstance();
        GameTest::TearDown();
        orvex::Game_ScoreManager::ResetStatics();
    }
    // Must run before Open, as the scene chooses its groups from these values while it starts. A
    // failed assertion here leaves only this helper, not the calling test.
    void MakeInfo()
    {
        info = Game_InfoProvider::Create();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->orvexSettings);
        orvex::BuildKeyboard(nullptr);
        info->TrackName = "Glass Road";
        info->LeaderboardName = "GlassBoard";
        info->CurrentScore = 5000;
        info->NotesTotal = 10;
    }
    // Leaves the service inside a room. Connecting and creating each need their callbacks
    // dispatched before the next step can count on them.
    static void EnterRoom()
    {
        engine::RoomService& rooms = engine::RoomService::Instance();
        ASSERT_TRUE(rooms.ConnectUsingSettings());
        rooms.DispatchCallbacks();
        ASSERT_TRUE(rooms.CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true)));
        rooms.DispatchCallbacks();
        ASSERT_TRUE(rooms.inRoom());
    }
    // Returns the controller after two frames, when the scene's startup has run. The result is
    // null if no controller came up, so tests assert on it before use.
    Game_ScoreSceneController* Open()
    {
        engine::SceneManager::LoadScene(Game_ScoreSceneController::SCENE);
        Frame();
        Frame();
        return Game_ScoreSceneController::s_instance;
    }
    static void Frame(double dt = 1.0 / 72.0) { engine::Runtime::Step(dt); }
    static void Seconds(double s)
    {
        for (double t = 0; t < s; t += 1.0 / 72.0) Frame();
    }
    // display, multiplayer, no-multiplayer, message, board panel
    static std::string Groups(const Game_ScoreSceneController& r)
    {
        // One digit per group, so a failed comparison shows the state of all five at once. "10101"
        // means the figures, the no-multiplayer side and the board panel are on, with the
        // multiplayer group and the message off.
        std::string shown;
        for (const engine::GameObject* group :
             {r.DisplayWrap, r.MultiplayerWrap, r.NoMultiplayerWrap, r.DisconnectionMessageWrap, r.leaderboardPanel})
            shown += group->activeSelf() ? '1' : '0';
        return shown;
    }
    // Reads the whole log at each call, not just what was added since the last one.
    std::string Log() const { return orvex::testing::readFile(info->logFilePath()); }

    Game_InfoProvider* info = nullptr;
    // Counts the board loads the scene asks for, handing each to the game's links.
    std::unique_ptr<orvex::testing::ResultsLinksRecorder> links;
};

TEST_F(ResultsSceneGroupsTest, TheGroupsFollowHowThePlayWasPlayed)
{
    struct Case {
        const char* name;
        bool room, canUpdate, party;
        const char* groups;  // display, multiplayer, no-multiplayer, message, board panel
        int boardLoads;
    } cases[] = {
        {"a room's song", true, true, false, "11000", 0},
        {"a song for the board", false, true, false, "10101", 1},
        {"a song that updates no board", false, false, false, "10100", 0},
        // The party board shows once a name is saved (below).
        {"a party song", false, true, true, "00100", 0},
    };
    MakeInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One recorder serves all the cases, so its count starts from zero for each.
        links->boardLoads = 0;
        if (c.room) EnterRoom();
        info->CanUpdateLeaderboard = c.canUpdate;
        info->orvexSettings->OnPartyMode = c.party;
        info->ProductionMode = true;
        Game_ScoreSceneController* results = Open();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(Groups(*results), c.groups);
        EXPECT_EQ(links->boardLoads, c.boardLoads);
        // The next case may be one without a room, and the scene would otherwise still find this
        // one.
        if (c.room) engine::RoomService::ResetInstance();
    }
}

// Before a name is given, party mode shows "00100" and loads no board, as the table in the test
// above has it. Saving the name brings the figures and the board panel in and causes the single
// load.
TEST_F(ResultsSceneGroupsTest, APartyNameShowsTheFiguresAndThePartyBoard)
{
    MakeInfo();
    info->CanUpdateLeaderboard = true;
    info->orvexSettings->OnPartyMode = true;
    info->ProductionMode = true;
    Game_ScoreSceneController* results = Open();
    ASSERT_TRUE(results->keyboardIsOpen);
    results->OnPartyName("Zoe");
    // The groups don't change within the OnPartyName call's own frame, so 22 frames are run before
    // they are read.
    Seconds(0.3);
    EXPECT_EQ(Groups(*results), "10101");
    EXPECT_EQ(links->boardLoads, 1);
}

// MakeInfo is left out on purpose: the scene has to start with no state object, and then it shows
// the board side without asking for a board.
TEST_F(ResultsSceneGroupsTest, WithoutTheStateObjectTheFiguresAndTheBoardSideShow)
{
    Game_ScoreSceneController* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Groups(*results), "10100");
    EXPECT_EQ(links->boardLoads, 0);
}

// A failure while choosing the groups must not leave the scene half set up:
// the figures and the board show, the music starts, the audio comes back.
TEST_F(ResultsSceneGroupsTest, AFailureWhileChoosingShowsTheBoardAndTheSceneGoesOn)
{
    MakeInfo();
    info->CanUpdateLeaderboard = true;
    engine::AudioListener::setVolume(0);  // as the stage left it
    // The recorder counts before it calls this, so boardLoads is already 1 on the first call,
    // which throws. The second call finds 2 and goes on to the game's links.
    links->onBoardLoad = [this] {
        if (links->boardLoads == 1) throw std::runtime_error("board gone");
        links->linked->loadLeaderboard();
    };
    Game_ScoreSceneController* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Groups(*results), "10101");
    EXPECT_EQ(links->boardLoads, 2) << "the board is asked again";
    // The log line ends with the exception's own text, which shows that the error caught was the
    // one thrown above.
    EXPECT_NE(Log().find("GameScore scene error board gone"), std::string::npos) << Log();
    EXPECT_TRUE(results->m_fadeBG->isPlaying());
    // The volume was set to 0 before the load, so reaching 1 shows that the fade-in still ran
    // after the failure.
    Seconds(2);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

// Each case loses the room while the scene is already up. Only the server timeout leads to a new
// join; leaving the room on purpose counts as a disconnection by the client and gives the same
// message as asking for one.
TEST_F(ResultsSceneGroupsTest, ALostRoomIsJoinedAgainOrTheSceneSaysWhyNot)
{
    struct Case {
        const char* name;
        void (*lose)(engine::RoomService&);
        bool rejoined;
        const char* message;
    } cases[] = {
        {"a dropped connection",
         [](engine::RoomService& r) { r.SimulateDisconnect(engine::DisconnectCause::ServerTimeout); }, true, ""},
        {"a disconnection the client asked for",
         [](engine::RoomService& r) { r.SimulateDisconnect(engine::DisconnectCause::DisconnectByClientLogic); }, false,
         "Unable to reconnect: DisconnectByClientLogic"},
        {"a room left", [](engine::RoomService& r) { r.LeaveRoom(); }, false,
         "Unable to reconnect: DisconnectByClientLogic"},
    };
    // The rejoined case has to stay first. It checks that the failure line is absent from the
    // whole log, and the later cases write that line.
    MakeInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterRoom();
        Game_ScoreSceneController* results = Open();
        ASSERT_NE(results, nullptr);
        ASSERT_EQ(Groups(*results), "11000");
        // Fetched anew in each pass, because ResetInstance at the end of the pass drops the
        // instance this refers to.
        engine::RoomService& rooms = engine::RoomService::Instance();
        c.lose(rooms);
        // The test dispatches nothing itself here; the loss and the attempt to rejoin are worked
        // through in these 8 frames.
        Seconds(0.1);
        EXPECT_EQ(rooms.inRoom(), c.rejoined);
        EXPECT_EQ(results->DisconnectionMessageWrap->activeSelf(), !c.rejoined);
        EXPECT_EQ(results->MultiplayerWrap->activeSelf(), c.rejoined);
        // A failed rejoin shows the message in place of the multiplayer group; it doesn't fall
        // back to the side for play without a room.
        EXPECT_FALSE(results->NoMultiplayerWrap->activeSelf());
        EXPECT_EQ(results->DisconnectMessageField->text(), c.message);
        EXPECT_EQ(Log().find("User couldn't reconnect") != std::string::npos, !c.rejoined) << Log();
        EXPECT_TRUE(results->DisplayWrap->activeSelf()) << "the figures stay";
        engine::RoomService::ResetInstance();
    }
}

TEST_F(ResultsSceneGroupsTest, ARoomLostDuringThePlayIsTriedOnceTheSceneIsUp)
{
    MakeInfo();
    EnterRoom();
    engine::RoomService& rooms = engine::RoomService::Instance();
    // The room is lost and its callbacks are spent before the scene is loaded, so the scene can't
    // see the loss happen. The static flag set below carries it over.
    rooms.Disconnect();  // no room to go back to
    rooms.DispatchCallbacks();
    Game_InfoProvider::SetWasDisconnetedWhildePlaying(true);
    Game_ScoreSceneController* results = Open();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->DisplayWrap->activeSelf());
    EXPECT_TRUE(results->DisconnectionMessageWrap->activeSelf());
    EXPECT_EQ(results->DisconnectMessageField->text(), "Unable to reconnect: DisconnectByClientLogic");
    EXPECT_FALSE(results->MultiplayerWrap->activeSelf());
    EXPECT_FALSE(results->NoMultiplayerWrap->activeSelf());
    EXPECT_NE(Log().find("User couldn't reconnect"), std::string::npos);
}

TEST_F(ResultsSceneGroupsTest, TheMusicStartsOnceAndFadesOut)
{
    MakeInfo();
    info->MusicVolume = 0.8f;
    Game_ScoreSceneController* results = Open();
    ASSERT_NE(results, nullptr);
    engine::AudioSource* music = results->m_fadeBG;
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(results->m_NormalClip) << "the packaged menu loop";
    EXPECT_EQ(music->clip(), results->m_NormalClip);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    // If the scene restarted its music whenever it found it silent, the next second of frames
    // would bring it back.
    music->Stop();
    Seconds(1);
    EXPECT_FALSE(music->isPlaying()) << "started once, not again every frame";

    music->Play();
    // Starts from 0.8 and must end on exactly 0 within 1.1 s, as the comparison allows no
    // tolerance.
    results->FadeSound();
    Seconds(1.1);
    EXPECT_EQ(music->volume(), 0.0f);
}

TEST_F(ResultsSceneGroupsTest, AWayOnFadesTheMusicButABlockedOneLeavesIt)
{
    MakeInfo();
    info->MusicVolume = 0.8f;
    info->orvexSettings->OnPartyMode = true;
    info->ProductionMode = true;
    Game_ScoreSceneController* results = Open();
    ASSERT_NE(results, nullptr);
    engine::AudioSource* music = results->m_fadeBG;
    // Refused while the keyboard is open. Half a second is enough to see a fade that had wrongly
    // begun, since a whole one is over within 1.1 s.
    results->ExitAction();  // the name keyboard is open
    Seconds(0.5);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);

    results->OnPartyName("Zoe");
    // No frame runs between saving the name and this call, so OnPartyName itself has to lift the
    // block.
    results->ExitAction();
    Seconds(1.1);
    // The fade to black takes longer than the music's.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), Game_ScoreSceneController::SCENE);
    // The active scene is still the results scene here, so the silence comes from the music's own
    // fade and not from the scene being unloaded.
    EXPECT_TRUE(results->onLoadOperation);
    EXPECT_EQ(music->volume(), 0.0f);
}

}  // namespace
