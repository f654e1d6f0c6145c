// The winner of a room's song: who gets the win, when the tally waits for
// players still in the song, and the host's clearing of the room's playing flag.
#include "engine/core/GameObject.h"
#include "engine/services/RoomService.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/RoomSession.h"
#include "state/SessionPlayerState.h"
#include "support/StateTestFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using orvex::Game_InfoProvider;
using orvex::RoomKeys::IsPlaying;

// A session player whose actor number and stats are set directly by the test. With statsFail on,
// asking for the stats throws, which drives the tally's failure path.
struct Player : orvex::SessionPlayerState {
    orvex::SessionStatsRecord stats;
    bool statsFail = false;
    int actor = 0;
    int OwnerActorNumber() const override { return actor; }
    orvex::SessionStatsRecord* SessionStats() override
    {
        if (statsFail) throw std::runtime_error("stats gone");
        return &stats;
    }
};

class WinnerTallyTest : public statetest::StateTest {
protected:
    // Leaves the client as host of a room marked as playing. Each room request is followed by a
    // dispatch, so its outcome has been delivered before the next step builds on it.
    void SetUp() override
    {
        StateTest::SetUp();
        engine::RoomService::ResetInstance();
        // The cap must be at least the 0.25 s frames used below; a smaller one would cut them
        // short and shift the tally's 2 s marks.
        engine::Time::SetMaximumDeltaTime(1.0f);
        info = CreateProvider();
        rooms().ConnectUsingSettings();
        rooms().DispatchCallbacks();
        rooms().CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true));
        rooms().DispatchCallbacks();
        rooms().SetRoomProperties({{IsPlaying, true}});
        rooms().DispatchCallbacks();
        ASSERT_TRUE(rooms().isMasterClient());
    }
    void TearDown() override
    {
        StateTest::TearDown();
        engine::RoomService::ResetInstance();
    }
    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }

    // Players in slot order; the one at `local` is this client's. Actor
    // numbers follow the slots unless given.
    std::vector<Player*> AddPlayers(const std::vector<int>& scores, int local, const std::vector<int>& actors = {})
    {
        std::vector<Player*> made;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            auto* p = engine::GameObject::Create("Player " + std::to_string(i))->AddComponent<Player>();
            p->stats.score = scores[i];
            // Slots without a given actor number get slot + 1, so slot 0 becomes actor 1.
            p->actor = i < actors.size() ? actors[i] : static_cast<int>(i) + 1;
            p->isMine = static_cast<int>(i) == local;
            info->SessionPlayers.emplace_back(p);
            made.push_back(p);
        }
        return made;
    }
    bool RoomSaysPlaying()
    {
        rooms().DispatchCallbacks();
        const auto& props = rooms().currentRoom()->customProperties;
        // A missing flag counts as not playing; contains is asked first so that the lookup never
        // meets an absent key.
        return props.contains(IsPlaying) && props[IsPlaying].get<bool>();
    }
    // Frames of a quarter second, as the state object's late update counts them.
    static void Seconds(float s)
    {
        // Parts below a quarter second are dropped: 1.5 gives 6 frames, 0.3 gives 1. As 0.25 is
        // exact in binary, the steps add up to whole seconds without drift.
        for (int i = 0; i < static_cast<int>(s * 4); ++i) Frame(0.25);
    }

    Game_InfoProvider* info = nullptr;
};

TEST_F(WinnerTallyTest, OnlyTheLocalPlayerWithTheHighestPositiveScoreWinsAndATieGoesToTheLowestActor)
{
    struct Case {
        const char* what;
        std::vector<int> scores;
        int local;
        int wins;  // the local player's after the tally
        std::vector<int> actors;
    } const cases[] = {
        {"local best", {300, 900, 100}, 1, 1, {}},
        {"local second", {300, 900, 100}, 0, 0, {}},
        // Each table starts with its own player: the host's and the guest's
        // tables of one room's tie name the same winner.
        {"tie, the host's table", {700, 700}, 0, 1, {1, 2}},
        {"tie, the guest's table", {700, 700}, 0, 0, {2, 1}},
        {"tie of three, lowest actor last in the table", {700, 700, 700}, 2, 1, {5, 3, 2}},
        {"tie below a better score", {700, 900, 700}, 0, 0, {1, 3, 2}},
        {"alone with 0", {0}, 0, 0, {}},
        {"nobody scored", {0, 0}, 1, 0, {}},
        {"local the only one above 0", {0, 5}, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one provider and room, so the previous players leave the list and the
        // flag, cleared by the previous tally, is raised again.
        info->SessionPlayers.clear();
        rooms().SetRoomProperties({{IsPlaying, true}});
        rooms().DispatchCallbacks();
        std::vector<Player*> players = AddPlayers(c.scores, c.local, c.actors);
        players[static_cast<std::size_t>(c.local)]->wins = 2;  // earlier songs' wins stay
        info->TallyingWinners();
        EXPECT_FALSE(info->doTallyWinners);
        // Starting from 2 shows that a win is added and not assigned: "local best" ends at 3,
        // "local second" stays at 2. In the three-way tie the local player has actor 2, below 3
        // and 5, and so wins from the last slot.
        EXPECT_EQ(players[static_cast<std::size_t>(c.local)]->wins, 2 + c.wins);
        for (std::size_t i = 0; i < players.size(); ++i)
            if (static_cast<int>(i) != c.local) {
                EXPECT_EQ(players[i]->wins, 0) << "another's win is its own to count";
            }
        EXPECT_FALSE(RoomSaysPlaying()) << "the host clears the flag, win or not";
    }
}

TEST_F(WinnerTallyTest, APlayerStillInTheSongKeepsTheTallyPendingAndItIsTriedEveryTwoSeconds)
{
    std::vector<Player*> players = AddPlayers({800, 500}, 0);
    // One player still in the song is enough to hold the tally back, even though the local player
    // already leads 800 to 500.
    players[1]->inGame = true;
    info->TallyingWinners();  // the results scene's first try
    EXPECT_TRUE(info->doTallyWinners);
    EXPECT_EQ(players[0]->wins, 0);

    // Six seconds are 24 frames and span three of the 2 s marks, each of which must leave the
    // tally pending.
    Seconds(6);
    EXPECT_TRUE(info->doTallyWinners) << "still waiting";
    EXPECT_EQ(info->RoomSessionPart().talliesDone, 0);
    EXPECT_TRUE(RoomSaysPlaying());

    // The tries fall on the 2 s marks: a finish just after one waits for the next.
    Frame(0.25);
    // The finish comes at 6.25 s, just past a mark. Another 1.5 s reaches 7.75 s, still short of
    // the next try at 8 s.
    players[1]->inGame = false;
    Seconds(1.5);
    EXPECT_TRUE(info->doTallyWinners) << "the next try is not due yet";
    // The first of these frames reaches the 8 s mark; the second leaves one frame of slack.
    Frame(0.25);
    Frame(0.25);
    EXPECT_FALSE(info->doTallyWinners);
    EXPECT_EQ(info->RoomSessionPart().talliesDone, 1);
    EXPECT_EQ(players[0]->wins, 1);
    EXPECT_FALSE(RoomSaysPlaying());

    // Three more marks pass after the tally is done; a repeated try would raise the wins above 1.
    Seconds(6);
    EXPECT_EQ(players[0]->wins, 1) << "one win a song";
}

TEST_F(WinnerTallyTest, APlayerWhoIsNotTheHostCountsItsWinAndLeavesTheFlagAlone)
{
    const int host = rooms().SimulatePlayerEntered("host", "u-host");
    rooms().DispatchCallbacks();
    // The room's creator starts as host, so the role has to be handed to the simulated player
    // before this client counts as a guest.
    rooms().SetMasterClient(host);
    rooms().DispatchCallbacks();
    ASSERT_FALSE(rooms().isMasterClient());
    std::vector<Player*> players = AddPlayers({100, 400}, 1);
    info->TallyingWinners();
    // Counting a win does not depend on being host; only the clearing of the room's flag does.
    EXPECT_EQ(players[1]->wins, 1);
    EXPECT_TRUE(RoomSaysPlaying());
}

TEST_F(WinnerTallyTest, AFailureEndsTheTallyWithItsLogLine)
{
    std::vector<Player*> players = AddPlayers({100, 400}, 0);
    // The failure comes from the other player's stats, so an error while reading anyone's score
    // ends the whole tally.
    players[1]->statsFail = true;
    // Set beforehand so that the false expected below shows the failure cleared it, with no retry
    // left pending.
    info->doTallyWinners = true;
    info->TallyingWinners();
    EXPECT_FALSE(info->doTallyWinners);
    EXPECT_EQ(players[0]->wins, 0);
    const auto messages = statetest::LogMessages(logText());
    ASSERT_FALSE(messages.empty());
    // The logged text is a fixed prefix followed by the exception's own message.
    EXPECT_EQ(messages.back(), "There was a error while Tallying the scores stats gone");
}

}  // namespace
