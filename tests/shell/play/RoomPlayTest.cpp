// A song in a room: the players' songs start together, the host publishes
// the time left, each player files its figures, the host's leaving ends the
// others' songs, and the live board shows the players around the local one.
#include "StageFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "notes/Game_ScoreManager.h"
#include "stages/Game_TileManager.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"

#include <algorithm>
#include <cmath>

namespace orvex::testing {
namespace {

// A room player as the rooms make it: the local one or another.
class TestPlayer : public SessionPlayerState {
public:
    // Set by Player() and returned by the overrides below, so a test decides which player object
    // counts as the local one.
    bool local = false;
    std::string name;
    // A count and not a flag, so a test can tell one unmute from a repeated one.
    int unmutes = 0;
    // SessionStats() hands out this record's address, so figures a test writes here are what the
    // board reads, and a finish files its figures where the test can see them.
    SessionStatsRecord stats;
    SessionStatsRecord* SessionStats() override { return &stats; }
    bool IsLocal() const override { return local; }
    std::string Nickname() const override { return name; }
    void ForceUnMuteMe() override { ++unmutes; }
};

// Puts the local player in a room it created, and so hosts until a test calls SetMasterClient(),
// with a second actor beside it. The actors of the room service and the TestPlayer objects are
// separate: the first send events, the second carry the ready, playing and score state. Some tests
// call SetUp() again midway to get a new room for another play.
class RoomPlayTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        RoomEventHooks::Reset();
        ASSERT_TRUE(rooms().ConnectUsingSettings());
        // Results of room calls are delivered by DispatchCallbacks(), so the connection is
        // dispatched before a room is created, and the room before another player enters.
        rooms().DispatchCallbacks();
        ASSERT_TRUE(rooms().CreateRoom("room", RoomEvents::MakeRoomOptions(true)));
        rooms().DispatchCallbacks();
        // The returned number is kept because SetMasterClient() and SimulateEvent() use it to name
        // this player.
        other = rooms().SimulatePlayerEntered("other", "u-other");
        rooms().DispatchCallbacks();
    }
    void TearDown() override
    {
        // The hooks are static, so they are cleared here as well as in SetUp() to keep links to
        // this play out of the next test.
        RoomEventHooks::Reset();
        StageTest::TearDown();
    }
    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }

    static TestPlayer* Player(const std::string& name, bool local, bool inGame)
    {
        auto* p = engine::GameObject::Create("[Player " + name + "]")->AddComponent<TestPlayer>();
        p->name = name;
        p->local = local;
        p->inGame = inGame;
        return p;
    }
    // Loads the stage with the two room players and steps until the driver
    // waits for the room; returns the time its stage was ready.
    float LoadAndWait(bool otherReady = false)
    {
        // One note near the end keeps the song going for the whole clip.
        normalNotes()[55000] = {Note(0, 0, 55 * 20, "late", -1, Note::NoteType::RightHanded)};
        driver = LoadStage();
        me = Player("me", true, true);
        them = Player("them", false, true);
        // Set before the first frame is stepped, so with otherReady the host's very first check
        // finds everyone loaded.
        them->readyForSync = otherReady;
        // An EXPECT, because a fatal ASSERT returns without a value and cannot be used in a
        // function that returns a float.
        EXPECT_TRUE(StepUntil([&] { return Waiting(); }));
        return engine::Time::time();
    }
    // The local player has told the room it is loaded and waits for the others.
    bool Waiting() const { return me && me->readyForSync; }
    // Counts every code 6 event in the sent list, so an expected 1 also shows that the start was
    // not sent twice.
    int SyncEventsSent() const
    {
        return static_cast<int>(std::count_if(rooms().sentEvents().begin(), rooms().sentEvents().end(),
                                              [](const engine::RoomEvent& e) { return e.code == 6; }));
    }
    // The cast drops part frames: 0.26 s * 72 = 18.72 gives 18 frames.
    void StepSeconds(float seconds) { engine::Runtime::StepFrames(static_cast<int>(seconds * 72), FRAME); }

    // These point to engine objects of the latest LoadAndWait(), which must run before a test uses
    // them; Waiting() accepts a null player.
    GameControlManager* driver = nullptr;
    TestPlayer* me = nullptr;
    TestPlayer* them = nullptr;
    int other = 0;
};

TEST_F(RoomPlayTest, PlayersReadyTogetherStartAtTheHostsNextCheck)
{
    LoadAndWait();
    EXPECT_TRUE(me->readyForSync);
    EXPECT_TRUE(me->currentlyPlaying);
    engine::GameObject* waiting = Game_ScoreManager::s_instance->multiplayerSyncText;
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->activeSelf()) << "the stage says it waits";
    // Long enough to pass a half-second check, so the silence below means that a check found a
    // player missing, not that none ran.
    StepSeconds(1);
    EXPECT_FALSE(driver->isPlaying) << "the other player is still loading";
    EXPECT_EQ(SyncEventsSent(), 0);
    them->readyForSync = true;
    const float ready = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72));
    // Half a second is the longest gap to the next check; the extra 0.05 s leaves about three
    // frames for the start itself.
    EXPECT_LE(engine::Time::time() - ready, 0.55f) << "within one check";
    EXPECT_EQ(SyncEventsSent(), 1);
    EXPECT_FALSE(me->readyForSync) << "cleared at the start";
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_EQ(driver->endSyncTimer, GameControlManager::NO_SYNC_TIME);
}

TEST_F(RoomPlayTest, TheHostStopsWaitingAfterFifteenSecondsAndAPlayerWithoutTheEventAfterTwenty)
{
    const float ready = LoadAndWait();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72 * 30));
    // The host can only send at a check, hence a tolerance of just over one half-second interval.
    EXPECT_NEAR(engine::Time::time() - ready, 15, 0.6f) << "the host sends regardless";

    // A player whose host never sends.
    SetUp();
    // The new SetUp() made the local player the host again, so the role is handed over before the
    // stage loads.
    rooms().SetMasterClient(other);
    rooms().DispatchCallbacks();
    // Everyone is ready here, which shows that a player who is not the host does not start on that
    // alone: it waits for the event or for its own 20 s.
    const float mine = LoadAndWait(true);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72 * 30));
    EXPECT_NEAR(engine::Time::time() - mine, 20, 0.1f);
    EXPECT_EQ(SyncEventsSent(), 0);
}

TEST_F(RoomPlayTest, TheHostChecksAtOnceAndEveryHalfSecondAndItsCountDownEndsThreeSecondsOnItsNetworkClock)
{
    // A room where everyone is loaded: the host's first check, in the frame
    // its stage is ready, already sends.
    LoadAndWait(true);
    ASSERT_EQ(SyncEventsSent(), 1);
    const engine::RoomEvent& sent = rooms().sentEvents().back();
    EXPECT_EQ(sent.receivers, engine::ReceiverGroup::All);
    EXPECT_TRUE(sent.reliable);
    // This close a match needs the read to happen in the frame of the send: LoadAndWait() stops
    // there, before the network clock moves on.
    EXPECT_NEAR(sent.content.get<double>(), rooms().time() + 3.0, 1e-6);

    // The checks stay on their half-second marks for the whole wait: a player
    // ready just after one starts the room at the next.
    for (float after : {0.26f, 3.76f, 7.26f, 14.26f}) {
        SCOPED_TRACE(after);
        // Each round needs a new room, because the wait below looks for a count of exactly one
        // event.
        SetUp();
        const float waitStart = LoadAndWait();
        StepSeconds(after);
        them->readyForSync = true;
        const float marked = engine::Time::time();
        ASSERT_TRUE(StepUntil([&] { return SyncEventsSent() == 1; }, 72));
        const float sentAt = engine::Time::time() - waitStart;
        EXPECT_LE(engine::Time::time() - marked, 0.5f + FRAME);
        // Doubling, rounding and halving gives the nearest half second: a send at 4.01 s becomes
        // 8.02, then 8, then 4.0, which is 0.01 s off and within one and a half frames.
        EXPECT_NEAR(sentAt, std::round(sentAt * 2) / 2, 1.5 * FRAME) << "off the half-second marks";
    }
}

TEST_F(RoomPlayTest, OnlyAForcedStartWaitsForTheEndOfTheCountDown)
{
    // The host's event starts the song on the next frame, its 3 s margin aside.
    LoadAndWait(true);
    // Three frames are far less than the 3 s margin in the event, so a start that waited for the
    // margin would fail here.
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 3));

    SetUp();
    LoadAndWait();
    StepSeconds(1);  // a network time of the room's, past its first second
    const double end = rooms().time() + 2.0;
    // Called directly with the forced flag, since the host's event takes the unforced way checked
    // above.
    driver->BeginFinalSyncCountdown(end, true);
    // Stops half a second short of the end, which lies 2 s ahead.
    StepSeconds(1.5f);
    EXPECT_FALSE(driver->isPlaying) << "held for the count-down";
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72));
    EXPECT_GE(rooms().time(), end);
    // Together with the line above this pins the start to the end time or at most two frames
    // later.
    EXPECT_LE(rooms().time(), end + 2 * FRAME);
}

TEST_F(RoomPlayTest, ACountDownEventFromAPlayerWhoIsNotTheHostChangesNothing)
{
    rooms().SetMasterClient(other);
    rooms().DispatchCallbacks();
    // A third actor, neither the local player nor the host, so that the sender is the only
    // difference between the two events below.
    const int stranger = rooms().SimulatePlayerEntered("stranger", "u-stranger");
    rooms().DispatchCallbacks();
    LoadAndWait();
    rooms().SimulateEvent(6, rooms().time() + 3, stranger);
    StepSeconds(1);
    // Checked besides isPlaying, because an accepted event could mark the room as in sync before
    // the song is seen to start.
    EXPECT_FALSE(driver->multiplayerPlayersInSync);
    EXPECT_FALSE(driver->isPlaying);
    rooms().SimulateEvent(6, rooms().time() + 3, other);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 5)) << "the host's own starts the song";
}

TEST_F(RoomPlayTest, TheHostPublishesTheTimeLeftEveryFifteenSeconds)
{
    LoadAndWait(true);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72));
    // 14 s stays short of the 15 s mark and the further 1.5 s passes it, so the two checks bracket
    // the first publication.
    StepSeconds(14);
    EXPECT_FALSE(rooms().currentRoom()->customProperties.contains(RoomKeys::EstimateTime));
    StepSeconds(1.5f);
    rooms().DispatchCallbacks();
    ASSERT_TRUE(rooms().currentRoom()->customProperties.contains(RoomKeys::EstimateTime));
    const float left = rooms().currentRoom()->customProperties[RoomKeys::EstimateTime].get<float>();
    EXPECT_NEAR(left, driver->trackController->SongProgressOnSeconds(), 1.0f) << "published half a second ago";
}

TEST_F(RoomPlayTest, TheFinishFilesAtLeastOneAsScoreAndLeavesTheSong)
{
    LoadAndWait(true);
    Game_InfoProvider::s_instance->orvexSettings->VoiceChatType = 1;
    // Makes sure the voice connection seen at the end was made by the finish.
    ASSERT_FALSE(rooms().voiceConnected());
    // Called without any note being hit, so the score is 0 and the filed 1 is the lower limit at
    // work.
    driver->SetFinishLevelMP(false);
    EXPECT_EQ(me->stats.score, 1) << "a play of 0 reports 1";
    EXPECT_FALSE(me->inGame);
    EXPECT_FALSE(me->stats.wasGameOver);
    EXPECT_EQ(me->unmutes, 1);
    EXPECT_TRUE(rooms().voiceConnected()) << "lobby-only voice joins the room again";
}

TEST_F(RoomPlayTest, TheHostQuittingFailsTheOthersOutAndLeavesEightSecondsLater)
{
    LoadAndWait(true);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72));
    driver->QuitGameFromMP();
    EXPECT_TRUE(driver->hostPlayerQuit);
    EXPECT_TRUE(driver->isOnGameOver);
    // 7.5 s and then one more second bracket the 8 s delay before leaving.
    StepSeconds(7.5f);
    EXPECT_FALSE(driver->onLoadOperation);
    StepSeconds(1);
    EXPECT_TRUE(driver->onLoadOperation) << "on the way to the menu";
}

TEST_F(RoomPlayTest, APlayerWhoFailsOutOrFinishesNoLongerCountsAsPlaying)
{
    struct Case {
        const char* what;
        bool failOut;
    };
    for (const Case c : {Case{"six misses", true}, Case{"the song's end", false}}) {
        SCOPED_TRACE(c.what);
        // The first case uses the room the framework's own SetUp() made; the second needs a new
        // one, as the first play has already failed out.
        if (!c.failOut) SetUp();
        LoadAndWait(true);
        ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72));
        EXPECT_TRUE(me->currentlyPlaying);
        EXPECT_TRUE(driver->m_tileManager->isPlaying) << "the room's start slides the floor";
        // Turned on by hand, so that finding it off after GameOver() means the end of the song
        // switched it off.
        driver->selectedPointer->TurnOn();
        if (c.failOut)
            for (int i = 0; i < 6; ++i) driver->OnComboBreak(HitMiss{false, false, -1, true});
        else
            driver->GameOver();
        EXPECT_FALSE(me->currentlyPlaying) << "power-ups read it";
        if (!c.failOut) {
            EXPECT_FALSE(driver->selectedPointer->IsOn());
        }
    }
}

TEST_F(RoomPlayTest, TheBoardShowsThePlayersAroundTheLocalOneAndSaysNoPlaceEarly)
{
    LoadAndWait(true);
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    ASSERT_NE(score, nullptr);
    // Taken by reference to pointer, because the loop replaces the entries of the score manager's
    // own array with rows that have the text fields the checks read.
    for (auto*& item : score->RealtimeScoreItems) {
        auto* row = engine::GameObject::Create("Row")->AddComponent<MultiplayerPlayerScoreItem>();
        row->nameField = engine::GameObject::CreateChild(row->gameObject(), "Name")->AddComponent<engine::Text>();
        row->rankField = engine::GameObject::CreateChild(row->gameObject(), "Rank")->AddComponent<engine::Text>();
        item = row;
    }
    std::vector<int> announced;
    score->announcePosition = [&](int place) { announced.push_back(place); };
    // The setting stays the same for the whole test, so the early silence comes from the first 15
    // s and not from a muted announcer.
    Game_InfoProvider::s_instance->orvexSettings->AnnouncerVoice = 1;
    me->stats.score = 900;
    them->stats.score = 400;
    // Raised again before each direct update, so the test does not depend on when the play would
    // next allow one.
    score->canUpdateScores = true;
    score->UpdateRoomScores();
    const auto& rows = score->RealtimeScoreItems;
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf());
    EXPECT_EQ(rows[0]->nameField->text(), "me");
    EXPECT_EQ(rows[0]->rankField->text(), "1");
    EXPECT_EQ(rows[1]->rankField->text(), "2");
    EXPECT_EQ(score->currentScoreUserItem, rows[0]);

    // Overtaken in the first 15 s: the place changes without a word.
    them->stats.score = 1000;
    score->canUpdateScores = true;
    score->UpdateRoomScores();
    engine::Runtime::StepFrames(2, FRAME);
    // The index counts from 0 while the rank text counts from 1: with 900 against 1000 the local
    // player is second, so index 1.
    EXPECT_EQ(score->currentUserIndex, 1);
    EXPECT_TRUE(announced.empty());

    // Later changes are announced, by the new place.
    score->roomSecondsPlayed = 16;
    me->stats.score = 2000;
    score->canUpdateScores = true;
    score->UpdateRoomScores();  // the first change after 15 s ends the quiet start
    them->stats.score = 3000;
    score->canUpdateScores = true;
    score->UpdateRoomScores();
    engine::Runtime::StepFrames(2, FRAME);
    // Going up to index 0 with 2000 against 1000 only ends the quiet start; falling back to index
    // 1 against 3000 is the one change announced, and the callback gets the index counted from 0.
    EXPECT_EQ(announced, std::vector<int>{1});
}

TEST_F(RoomPlayTest, ALostRoomIsJoinedAgainAndThePlayerIsBackInTheSong)
{
    LoadAndWait(true);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72));
    // Cleared by hand, so the true expected at the end can only come from the return to the room.
    me->inGame = false;
    rooms().SimulateDisconnect(engine::DisconnectCause::ServerTimeout);
    // The loss has to be seen first; otherwise the next wait would pass at once on the old
    // connection.
    ASSERT_TRUE(StepUntil([] { return !rooms().inRoom(); }, 5));
    ASSERT_TRUE(StepUntil([] { return rooms().inRoom(); }, 72 * 5)) << "rejoined";
    engine::Runtime::StepFrames(2, FRAME);
    EXPECT_FALSE(Game_InfoProvider::WasDisconnetedWhildePlaying());
    EXPECT_TRUE(me->inGame);
}

// A plain TEST, as the window is worked out from two numbers and needs neither stage nor room.
TEST(RoomBoardWindow, ThreeRowsAroundTheLocalPlayer)
{
    struct Case {
        int players, local;
        std::array<std::optional<int>, 3> rows;
        std::optional<int> localRow;
    };
    // The local player sits in the middle row where possible, and the window stops at either end
    // of the list. With 5 players, local 2 gives 1, 2, 3, while local 4 gives 2, 3, 4 with the
    // player in row 2. Rows beyond the player count stay empty, and a local index of -1 empties
    // them all.
    const Case cases[] = {
        {2, 0, {0, 1, std::nullopt}, 0},
        {5, 0, {0, 1, 2}, 0},
        {5, 4, {2, 3, 4}, 2},
        {5, 2, {1, 2, 3}, 1},
        {1, 0, {0, std::nullopt, std::nullopt}, 0},
        {3, -1, {std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        const RoomBoardWindow w = RoomBoardWindow::For(c.players, c.local);
        EXPECT_EQ(w.rows, c.rows) << c.players << " " << c.local;
        EXPECT_EQ(w.localRow, c.localRow) << c.players << " " << c.local;
    }
}

}  // namespace
}  // namespace orvex::testing
