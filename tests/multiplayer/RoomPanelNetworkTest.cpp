// The room panel between the game and other players on the room server:
// the player list, and the host's rules as the server carries them out.
#include "RoomFixture.h"

#include "engine/ui/Text.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "state/Game_InfoProvider.h"

namespace {

using namespace roomfixture;
using orvex::MultiplayerRoomController;
using orvex::OrvexSessionPlayer;
using orvex::RoomKeys::BannedPlayers;

// PlayerOf fetches the game's copy of a peer's player, RowOf wraps it in the list row that the
// panel's host rules take, and PropertyAt reads the outcome on a peer's side, so a test sees what
// the server passed on and not what the game believes.
class RoomPanelNetworkTest : public RoomTest {
protected:
    // The object stays inactive until the title field is set, because activation already fills the
    // list and the title: the first test reads both without running a frame.
    MultiplayerRoomController* MakePanel()
    {
        auto* object = engine::GameObject::Create("Room Panel");
        object->SetActive(false);
        auto* panel = object->AddComponent<MultiplayerRoomController>();
        panel->roomTitleField = engine::GameObject::CreateChild(object, "Title")->AddComponent<engine::Text>();
        object->SetActive(true);
        return panel;
    }

    // The game's copy of a peer's player.
    OrvexSessionPlayer* PlayerOf(Peer& peer, const std::string& userId)
    {
        // The copy appears only once the server has passed the new player on, so this polls for
        // it. A timeout fails the expectation without ending the test and returns null, hence the
        // callers' own null checks.
        const int view = peer.MakePlayer(json::array({userId, false}));
        OrvexSessionPlayer* copy = nullptr;
        EXPECT_TRUE(Until([&] { return (copy = CopyOf(view)) != nullptr; }));
        return copy;
    }

    orvex::MultiplayerPlayerItem* RowOf(OrvexSessionPlayer* player)
    {
        auto* row = engine::GameObject::Create("Row")->AddComponent<orvex::MultiplayerPlayerItem>();
        row->baseClient = player;
        return row;
    }

    // The room's properties as a peer sees them.
    static json PropertyAt(Peer& peer, const char* key)
    {
        const engine::Room* room = peer->currentRoom();
        // Null covers both no room and no such key, so the value can be polled before it has
        // arrived.
        return room && room->customProperties.contains(key) ? room->customProperties[key] : json();
    }
};

TEST_F(RoomPanelNetworkTest, GuestsComeFirstByWinsAndTheHostLast)
{
    OrvexSessionPlayer* me = MakeOwnPlayer();
    ASSERT_NE(me, nullptr);
    Peer& three = AddPeer("three", "Three");
    Peer& five = AddPeer("five", "Five");
    Peer& alsoThree = AddPeer("also-three", "AlsoThree");
    OrvexSessionPlayer* p3 = PlayerOf(three, "three");
    OrvexSessionPlayer* p5 = PlayerOf(five, "five");
    OrvexSessionPlayer* q3 = PlayerOf(alsoThree, "also-three");
    ASSERT_TRUE(p3 && p5 && q3);
    me->wins = 9;  // the host stays last, whatever it has won
    p3->wins = 3;
    p5->wins = 5;
    q3->wins = 3;

    // Wins are set before this, since the list is sorted as the panel opens. By wins it runs 5, 3,
    // 3, the two equal guests staying in the order they were made, and then the host with 9.
    auto* panel = MakePanel();
    std::vector<OrvexSessionPlayer*> order;
    for (const auto& p : panel->filterPlayers) order.push_back(p.get());
    EXPECT_EQ(order, (std::vector<OrvexSessionPlayer*>{p5, p3, q3, me}));
    EXPECT_EQ(panel->roomTitleField->text(), "room\n<size=50%><color=#7B787E>HOST</color> <color=#53D2FF>me</color>");
}

TEST_F(RoomPanelNetworkTest, ARowKeepsItsPlayersVolumeUnderThatPlayerBeforeTheFirstRecord)
{
    MakeOwnPlayer();
    Peer& peer = AddPeer("peer", "Peer");
    // The peer has streamed nothing yet: its copy is only made.
    OrvexSessionPlayer* them = PlayerOf(peer, "peer");
    ASSERT_NE(them, nullptr);
    orvex::Game_InfoProvider::SetMultiplayerPlayerVolume("501", 0.5f);  // the local user's own entry
    orvex::MultiplayerPlayerItem* row = RowOf(them);
    // No entry was stored for "peer" here, and one step down from the full 1.0 gives 0.9. The two
    // entries are checked separately because a row that took the wrong id would change "501"
    // instead.
    row->ChangeLocalVolume(false);
    EXPECT_FLOAT_EQ(orvex::Game_InfoProvider::GetMultiplayerPlayerVolume("peer"), 0.9f);
    EXPECT_FLOAT_EQ(orvex::Game_InfoProvider::GetMultiplayerPlayerVolume("501"), 0.5f) << "ours is left alone";
    row->ResetLocalVolume();
    EXPECT_FLOAT_EQ(orvex::Game_InfoProvider::GetMultiplayerPlayerVolume("peer"), 1.0f);
    EXPECT_FLOAT_EQ(orvex::Game_InfoProvider::GetMultiplayerPlayerVolume("501"), 0.5f);
}

TEST_F(RoomPanelNetworkTest, TheHostsBanReachesTheServerAndSendsThePlayerAway)
{
    MakeOwnPlayer();
    Peer& bad = AddPeer("bad", "Bad");
    Peer& watcher = AddPeer("watcher", "Watcher");
    OrvexSessionPlayer* target = PlayerOf(bad, "bad");
    ASSERT_NE(target, nullptr);
    auto* panel = MakePanel();
    panel->BanPlayer(RowOf(target));
    // The kick and the changed property reach two different clients, so the wait needs both. The
    // list is read at the watcher because the banned peer has no room left to read it from.
    ASSERT_TRUE(Until([&] { return !bad->inRoom() && PropertyAt(watcher, BannedPlayers).is_array(); }));
    EXPECT_EQ(PropertyAt(watcher, BannedPlayers), json::array({"bad"}));
}

TEST_F(RoomPanelNetworkTest, AGuestsBanOrKickChangesNothingOnTheServer)
{
    MakeOwnPlayer();
    Peer& host = AddPeer("new-host", "NewHost");
    Peer& other = AddPeer("other", "Other");
    OrvexSessionPlayer* otherPlayer = PlayerOf(other, "other");
    ASSERT_NE(otherPlayer, nullptr);
    const int hostActor = host->localPlayer().actorNumber;
    // The game starts as host and gives the room away. The wait matters: a panel made before the
    // change arrived would still act as the host's.
    ASSERT_TRUE(rooms().SetMasterClient(hostActor));
    ASSERT_TRUE(Until([&] { return !rooms().isMasterClient(); }));

    auto* panel = MakePanel();
    panel->BanPlayer(RowOf(otherPlayer));
    panel->GlobalMute(RowOf(otherPlayer), true);
    // Asked of the server directly, as a guest: refused.
    rooms().SetRoomProperties({{BannedPlayers, json::array({"other"})}});
    rooms().CloseConnection(other->localPlayer().actorNumber);
    // A round trip later nothing has changed for anyone.
    host->SetRoomProperties({{"probe", 1}});
    // Checking right after the requests would pass before the server had handled them. The probe
    // has to show at the other player and at the game, which gives a wrongly accepted ban or kick
    // time to show too.
    ASSERT_TRUE(Until(
        [&] { return PropertyAt(other, "probe") == 1 && rooms().currentRoom()->customProperties.contains("probe"); }));
    EXPECT_TRUE(other->inRoom());
    EXPECT_TRUE(PropertyAt(other, BannedPlayers).is_null());
    EXPECT_TRUE(PropertyAt(host, orvex::RoomKeys::MutedPlayers).is_null());
    // The game, the new host and the other player.
    EXPECT_EQ(rooms().currentRoom()->playerCount(), 3);
}

}  // namespace
