// The settings object as the room service's callback target, with the
// in-process room service: the session-player table, the lobby cache, the
// voice volumes and the store presence.
#include "state/RoomGlue.h"
#include "engine/services/StorePlatform.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/RoomSession.h"
#include "support/StateTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::PlatformStatus;
using orvex::SessionPlayerState;

// PlatformStatus keeps static state, so it is reset before the provider is created and again after
// the test; otherwise a platform or user name set by one test would reach the next.
class RoomGlueTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        PlatformStatus::ResetStatics();
        info = CreateProvider();
    }
    void TearDown() override
    {
        PlatformStatus::ResetStatics();
        StateTest::TearDown();
    }

    // Asking to connect is not enough: the connection is only there once the callbacks have been
    // dispatched. A failed ASSERT leaves this helper but not the test that called it.
    void Connect()
    {
        rooms().ConnectUsingSettings();
        rooms().DispatchCallbacks();
        ASSERT_TRUE(rooms().isConnected());
    }

    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }

    // isMine marks the local player, which is how the provider picks its current entry.
    static SessionPlayerState* MakePlayer(bool mine)
    {
        auto* p = engine::GameObject::Create("Player")->AddComponent<SessionPlayerState>();
        p->isMine = mine;
        return p;
    }

    // Builds a room as a lobby listing would show it. Players are keyed from 1, so players = 3
    // fills keys 1, 2 and 3.
    static engine::Room Listed(std::string name, bool open, bool visible, int players = 1, int max = 10)
    {
        engine::Room r;
        r.name = std::move(name);
        r.isOpen = open;
        r.isVisible = visible;
        r.maxPlayers = max;
        for (int i = 1; i <= players; ++i) r.players[i] = engine::RoomPlayer{};
        return r;
    }

    Game_InfoProvider* info = nullptr;
};

TEST_F(RoomGlueTest, TenSlotsTakeTheRoomsPlayersInOrderAndTheEleventhIsNotListed)
{
    info->RefreshSessionRooms(MakePlayer(false));
    EXPECT_TRUE(info->SessionPlayers.empty()) << "nothing while not connected";

    Connect();
    std::vector<SessionPlayerState*> made;
    // Eleven players for ten slots, with the fourth one local. The last, made[10], finds no free
    // slot and is left out.
    for (int i = 0; i < 11; ++i) {
        made.push_back(MakePlayer(i == 3));
        info->RefreshSessionRooms(made.back());
    }
    ASSERT_EQ(info->SessionPlayers.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(info->SessionPlayers[i].get(), made[i]) << i;
    EXPECT_EQ(info->CurrentSessionPlayerState(), made[3]) << "the local player's entry";

    // A slot whose player went is taken by the next one.
    engine::Object::DestroyImmediate(made[1]->gameObject());
    auto* late = MakePlayer(false);
    info->RefreshSessionRooms(late);
    // The new player goes into slot 1, where the destroyed one was, so the others keep their
    // positions.
    EXPECT_EQ(info->SessionPlayers[1].get(), late);

    // Leaving the room must clear the table and the current player together, or the latter would
    // still point to an entry of the old room.
    info->OnLeftRoom();
    EXPECT_TRUE(info->SessionPlayers.empty());
    EXPECT_EQ(info->CurrentSessionPlayer.get(), nullptr);
}

TEST_F(RoomGlueTest, TheLobbyCacheKeepsOpenVisibleListedRoomsAndGoesWithTheLobbyOrTheConnection)
{
    // Reading an absent cache gives an empty array, so callers need not check for it first.
    EXPECT_TRUE(info->ChacheRoomsCacheToArray().empty()) << "no cache before the first update";
    info->OnRoomListUpdate({Listed("open", true, true), Listed("closed", false, true), Listed("hidden", true, false),
                            Listed("later closed", true, true)});
    // Reads the cache anew on each call, so every check below sees the state after the latest
    // update.
    auto names = [&] {
        std::vector<std::string> n;
        for (const auto& r : info->ChacheRoomsCacheToArray()) n.push_back(r.name);
        return n;
    };
    // The rooms come out sorted by name, not in the order they were listed: "open" was sent first
    // but stands last.
    EXPECT_EQ(names(), (std::vector<std::string>{"later closed", "open"}));

    // Still open and visible, so only the removed flag can take it out of the cache.
    engine::Room gone = Listed("open", true, true);
    gone.removedFromList = true;
    // Two ways out and one way in: "later closed" is now closed, "open" is removed, and "new"
    // passes the filter with three of four places taken.
    info->OnRoomListUpdate({Listed("later closed", false, true), gone, Listed("new", true, true, 3, 4)});
    EXPECT_EQ(names(), (std::vector<std::string>{"new"}));
    EXPECT_EQ(info->LobbyRoomsCache->at("new").playerCount(), 3);

    // Leaving the lobby keeps the cache but empties it, while a disconnect takes the cache itself
    // away. A room is added in between so that the disconnect has something to drop.
    info->OnLeftLobby();
    ASSERT_TRUE(info->LobbyRoomsCache.has_value());
    EXPECT_TRUE(info->LobbyRoomsCache->empty()) << "emptied when the lobby is left";
    info->OnRoomListUpdate({Listed("again", true, true)});
    info->OnDisconnected(engine::DisconnectCause::ServerTimeout);
    EXPECT_FALSE(info->LobbyRoomsCache.has_value()) << "dropped with the connection";
}

TEST_F(RoomGlueTest, VolumesReadOneUntilSetAndStayWithinZeroAndOne)
{
    EXPECT_EQ(Game_InfoProvider::GetMultiplayerPlayerVolume("someone"), 1.0f);
    // The expected values can be compared exactly because 0, 0.25 and 1 have exact float forms.
    // 1.7 is brought down to 1 and -0.5 up to 0.
    const struct {
        float given, kept;
    } cases[] = {{1.7f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        Game_InfoProvider::SetMultiplayerPlayerVolume("someone", c.given);
        EXPECT_EQ(Game_InfoProvider::GetMultiplayerPlayerVolume("someone"), c.kept) << c.given;
    }
    // Volumes are kept per user, so setting one leaves the others at their default.
    EXPECT_EQ(Game_InfoProvider::GetMultiplayerPlayerVolume("another"), 1.0f);
}

TEST_F(RoomGlueTest, TheLobbyAndTheRoomSetTheStorePresenceExceptOnTheArcadePlatform)
{
    auto& store = engine::StorePlatform::Instance();
    // The store finishes its start only when its callbacks are dispatched, as the room service
    // does; each must be driven by hand.
    store.InitializeAsync("app", [](const auto&) {});
    store.DispatchCallbacks();
    Connect();

    info->OnJoinedLobby();
    store.DispatchCallbacks();
    ASSERT_TRUE(store.richPresence().has_value());
    EXPECT_EQ(store.richPresence()->destinationApiName, "orvex_lobby");
    EXPECT_EQ(store.richPresence()->maxCapacity, 100);
    EXPECT_TRUE(store.richPresence()->isJoinable);

    engine::RoomOptions four;
    four.maxPlayers = 4;
    // Creating the room also joins it, so the presence shows one player out of the four allowed.
    ASSERT_TRUE(rooms().CreateRoom("lantern", four));
    // The order matters: the room service first reports the join, which makes the provider ask for
    // a new presence, and the store's dispatch then applies it.
    rooms().DispatchCallbacks();
    store.DispatchCallbacks();
    EXPECT_EQ(store.richPresence()->destinationApiName, "orvex_lobby_random");
    EXPECT_EQ(store.richPresence()->currentCapacity, 1);
    EXPECT_EQ(store.richPresence()->maxCapacity, 4);

    // The earlier presence is cleared first, so that finding none at the end proves that neither
    // callback set one.
    store.ClearRichPresence([](const auto&) {});
    store.DispatchCallbacks();
    PlatformStatus::SetCurrentBoardPlatform(PlatformStatus::LeaderboardPlatform::SPRINGBOARD);
    info->OnJoinedLobby();
    info->OnJoinedRoom();
    store.DispatchCallbacks();
    EXPECT_FALSE(store.richPresence().has_value());
}

}  // namespace

namespace {

TEST_F(RoomGlueTest, OnlyTheConnectedHostWritesItsPlatformNameIntoTheRoom)
{
    PlatformStatus::SetMyUserName("Mirela");
    // Called before there is a connection or a room, where it must do nothing and not fail.
    info->SetHostUsernameRoomProperty();
    Connect();
    ASSERT_TRUE(rooms().CreateRoom("lantern"));
    rooms().DispatchCallbacks();
    ASSERT_TRUE(rooms().isMasterClient());
    // The creator of the room is its host, so this call may write. The property can be read only
    // after the next dispatch.
    info->SetHostUsernameRoomProperty();
    rooms().DispatchCallbacks();
    EXPECT_EQ(rooms().currentRoom()->customProperties.value(orvex::RoomKeys::HostUsername, ""), "Mirela");
}

TEST_F(RoomGlueTest, TheStoresFriendsAreAskedWhereTheyAreAndKeptWithTheirNames)
{
    auto& store = engine::StorePlatform::Instance();
    store.script().friends = {{77, "ann", "Ann", ""}, {78, "bo", "Bo", ""}};
    store.InitializeAsync("app", [](const auto&) {});
    store.DispatchCallbacks();
    Connect();
    info->RequestFriendsRooms();
    // The store has to answer first, because its friends are the ones the room service is then
    // asked about. Dispatching in the other order would leave the second request unanswered.
    store.DispatchCallbacks();
    rooms().DispatchCallbacks();
    ASSERT_EQ(info->RoomSessionPart().platformFriends.size(), 2u);
    // The numeric id 77 is kept as text, and the name shown is the third field, "Ann", not the
    // second, "ann".
    EXPECT_EQ(info->RoomSessionPart().platformFriends[0].ID, "77");
    EXPECT_EQ(info->RoomSessionPart().platformFriends[0].Name, "Ann");
    EXPECT_TRUE(info->RoomSessionPart().platformFriends[1].MultiplayerInfo.empty())
        << "the stand-in finds everyone offline";
}

}  // namespace
