// The session player between the game and other players on the room server.
#include "RoomFixture.h"

#include "engine/services/StorePlatform.h"
#include "multiplayer/MultiplayerRoomProvider.h"

#include "multiplayer/AvatarObservableTransform.h"
#include "multiplayer/OrvexSessionStats.h"
#include "multiplayer/SessionPlayerDecalObservable.h"
#include "state/Game_InfoProvider.h"

namespace {

using namespace roomfixture;
using orvex::OrvexSessionPlayer;

// Runs the session player against a room server with Peer clients on the other side, and checks
// both directions: what the own object writes to the room, and what a remote copy accepts from it.
// A test sets fields or sends a record on one side, then waits with Until for the other side to
// show it, because nothing has crossed yet when the sending call returns. A record is a list of
// segments in a fixed order: player state, statistics, poses, badge. The last fixture uses the
// same base for the lobby, where room lists and friends, not streams, are what arrives.
class SessionPlayerNetworkTest : public RoomTest {};

TEST_F(SessionPlayerNetworkTest, TheOwnPlayerEntersTheTableAndStreamsItsStateStatisticsPosesAndBadgeInWireOrder)
{
    // Chosen before the player exists, so the badge it is found holding after being made comes
    // from this stored setting.
    orvex::Game_InfoProvider::SetMultiPlayerDecalData(orvex::PlayerDecalData::Preset(2));
    OrvexSessionPlayer* me = MakeOwnPlayer();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->isMine);
    EXPECT_EQ(OrvexSessionPlayer::LocalPlayerInstance, me);
    EXPECT_EQ(info->CurrentSessionPlayerState(), me);
    EXPECT_EQ(me->id, "501");
    EXPECT_TRUE(me->isMuted) << "the talk gate starts closed";
    EXPECT_FALSE(me->avatarWrap->activeSelf()) << "a player never sees its own simple avatar";
    EXPECT_TRUE(me->personalSpacePlatformCollider->activeSelf());
    EXPECT_EQ(me->MultiplayerDecalData().SerializeToJSON(), orvex::PlayerDecalData::Preset(2).SerializeToJSON());

    Peer& peer = AddPeer("peer");
    const int view = me->gameObject()->GetComponent<engine::NetworkView>()->viewId;
    me->isSetAsReady = true;
    me->wins = 3;
    // Room-wide mute on with the player's own gate open on the next line: the one mix that shows
    // the muted value on the wire is not simply a copy of isMuted.
    me->globalMuted = true;
    me->isMuted = false;
    me->avatarPositionIndex = 4;
    orvex::SongFinishFigures f;
    // A score of 0 is stored as 1: the wait below looks for 1 in the first statistics slot, the
    // one a remote copy reads as its score.
    f.currentScore = 0;
    f.totalNotes = 120;
    f.punchNotes = 4;
    f.rightAverageVelocity = 3.0f;
    f.leftAverageVelocity = 1.0f;
    f.punchIntensityThreshold = 3.0f;
    me->inGame = true;
    // Storing the result also takes the player out of the song. The poses and badge are held back
    // during a song, so without this step segments 2 and 3 would be empty in the checks below.
    ASSERT_TRUE(info->StoreRoomSongResult(f, true));
    EXPECT_FALSE(me->inGame);
    ASSERT_TRUE(Until([&] {
        auto it = peer.lastStream.find(view);
        // The room-wide mute stops the recorder in the frame it is seen, so
        // the first record may still say it spoke: wait for the settled one.
        return it != peer.lastStream.end() && it->second[0][0] == true && it->second[1][0] == 1 &&
               it->second[0][6] == false;
    }));
    const json segments = peer.lastStream[view];
    ASSERT_EQ(segments.size(), 5u) << segments.dump();
    EXPECT_TRUE(segments[4].empty()) << "no platform avatar off the headset platform";
    // By position: 0 ready, 1 in a song, 2 wins, 4 id, 5 muted, 7 ready for sync, 9 room-wide
    // mute, 12 avatar place. Values have no names on the wire, so inserting one shifts the meaning
    // of those after it for the reader.
    EXPECT_EQ(segments[0], json::array({true, false, 3, true, "501", true, false, false, false, true, false, false, 4}))
        << "muted is sent as the gate or the room-wide mute";

    // Statistics: twelve integers, the float sixth, the bool last.
    const json& stats = segments[1];
    ASSERT_EQ(stats.size(), 14u);
    // The kind of number is checked apart from its value, since this JSON library compares 3 and
    // 3.0 as equal and a value check would miss a slot that changed type.
    for (int i = 0; i < 13; ++i) {
        if (i == 5)
            EXPECT_TRUE(stats[i].is_number_float()) << i;
        else
            EXPECT_TRUE(stats[i].is_number_integer()) << i;
    }
    EXPECT_EQ(stats[1], 120);
    EXPECT_EQ(stats[13], true);
    EXPECT_EQ(segments[2].size(), 21u) << "three poses of seven floats";
    ASSERT_EQ(segments[3].size(), 1u);
    auto badge = orvex::PlayerDecalData::FromRoomValue(segments[3][0]);
    ASSERT_TRUE(badge.has_value()) << segments[3].dump();
    EXPECT_EQ(badge->SerializeToJSON(), orvex::PlayerDecalData::Preset(2).SerializeToJSON());

    // During a song the poses and the badge pause; the state goes on.
    me->inGame = true;
    // Waiting for the in-song flag makes sure the record looked at was written during the song.
    // The paused segments are sent empty, not dropped, so the others keep their index.
    ASSERT_TRUE(Until([&] { return peer.lastStream[view][0][1] == true; }));
    EXPECT_TRUE(peer.lastStream[view][2].empty());
    EXPECT_TRUE(peer.lastStream[view][3].empty());
}

TEST_F(SessionPlayerNetworkTest, ARemoteCopyTakesTheIdTheRoomBoundAndReadsEachSegmentOnItsOwn)
{
    Peer& peer = AddPeer("peer", "<color=red><b>Peer</b></color>");
    // The peer claims the id "forged" in the data it makes the object with, while the room knows
    // it as "peer".
    const int view = peer.MakePlayer(json::array({"forged", true}));
    ASSERT_NE(view, 0);
    // The peer streams its object once the room has confirmed it to the peer too.
    ASSERT_TRUE(Until([&] { return CopyOf(view) != nullptr && peer->Object(view) != nullptr; }));
    OrvexSessionPlayer* them = CopyOf(view);
    EXPECT_FALSE(them->isMine);
    EXPECT_EQ(them->id, "peer") << "the owner's id as the room bound it, before any record";
    EXPECT_FALSE(them->personalSpacePlatformCollider->activeSelf());
    EXPECT_EQ(them->avatarNickname->text(), "Peer") << "a peer's name cannot restyle the tag";
    EXPECT_EQ(Logged("made as user \"forged\""), 1);
    // The table has ten places although a single player was made here, and that player takes the
    // first.
    ASSERT_EQ(info->SessionPlayers.size(), 10u);
    EXPECT_EQ(info->SessionPlayers[0].get(), them);

    // Builds the thirteen state values in the order the own player writes them. Wins are fixed at
    // 2 and the avatar place at 1, so their arrival can be told from a fresh copy.
    auto state = [](const char* id, bool muted, bool roomMuted, bool inGame = false, bool sync = false) {
        return Segment({false, inGame, 2, true, id, muted, false, sync, false, roomMuted, false, false, 1});
    };
    orvex::PlayerDecalData sentBadge = orvex::PlayerDecalData::Preset(0);
    sentBadge.rim.colorPosition = engine::Vector3(0.25f, 0.5f, 0.75f);
    // Three poses, each a position followed by an identity rotation. The right hand is the third,
    // hence 7, 8, 9 in the checks.
    const std::vector<float> pose{1, 2, 3, 0, 0, 0, 1, 4, 5, 6, 0, 0, 0, 1, 7, 8, 9, 0, 0, 0, 1};
    engine::RoomStream poses;
    for (float v : pose) poses.SendNext(v);
    // Holds sentBadge by reference, so a change made to it between calls goes out with the next
    // record. The statistics are the same in every call.
    auto send = [&](engine::RoomStream player, engine::RoomStream avatar) {
        engine::RoomStream stats = Segment({900, 10, 5, 3, 2, 12.5, 4, 7, 2, 1, 500, 300, 100, false});
        engine::RoomStream badge =
            Segment({engine::NetworkRoomClient::CustomValue(0, json::parse(sentBadge.SerializeToJSON()))});
        ASSERT_TRUE(peer->SendStream(view, {player, stats, avatar, badge}));
    };

    // A forged id is replaced by the bound one, with one line however often it comes.
    send(state("forged", false, true), poses);
    ASSERT_TRUE(Until([&] { return them->wins == 2; }));
    EXPECT_EQ(them->id, "peer");
    // This record is read with the room-wide mute already in force from the first one, so its "not
    // muted" turns into a closed gate.
    send(state("forged", false, true), poses);
    ASSERT_TRUE(Until([&] { return them->isMuted; }));
    EXPECT_EQ(Logged("the room knows it as \"peer\""), 1) << "one line for the copy, made or streamed";
    EXPECT_EQ(them->id, "peer");
    EXPECT_EQ(them->avatarPositionIndex, 1);
    EXPECT_EQ(them->gameObject()->name(), "ActorNumber " + std::to_string(peer->localPlayer().actorNumber));
    EXPECT_EQ(them->SessionStats()->score, 900);
    EXPECT_EQ(them->SessionStats()->puchForceAverage, 12.5f);
    EXPECT_EQ(them->AvatarRightHandPosition(), engine::Vector3(7, 8, 9));
    EXPECT_EQ(them->MultiplayerDecalData().rim.colorPosition, sentBadge.rim.colorPosition);

    // Value 6 is read before value 10: lifting the room-wide mute frees the
    // gate one update later.
    send(state("peer", false, false), poses);
    ASSERT_TRUE(Until([&] { return !them->globalMuted; }));
    EXPECT_TRUE(them->isMuted);
    send(state("peer", false, false), poses);
    ASSERT_TRUE(Until([&] { return !them->isMuted; }));

    // A writer that wrote no poses: none read, the badge after them still is.
    sentBadge = orvex::PlayerDecalData::Preset(3);
    send(state("peer", false, false), engine::RoomStream());
    ASSERT_TRUE(Until([&] { return them->MultiplayerDecalData().SerializeToJSON() == sentBadge.SerializeToJSON(); }));
    EXPECT_EQ(them->AvatarRightHandPosition(), engine::Vector3(7, 8, 9));

    // In a song: poses and badge are not taken, and readyForSync holds.
    engine::RoomStream moved;
    // Taking these poses would put the right hand at 17, 18, 19, so finding 7, 8, 9 afterwards
    // shows they were skipped.
    for (float v : pose) moved.SendNext(v + 10);
    sentBadge = orvex::PlayerDecalData::Preset(1);
    send(state("peer", false, false, true, true), moved);
    // The flag stands in the first segment, so it already holds when the poses and badge of the
    // same record are reached.
    ASSERT_TRUE(Until([&] { return them->inGame; }));
    EXPECT_TRUE(them->readyForSync);
    EXPECT_EQ(them->AvatarRightHandPosition(), engine::Vector3(7, 8, 9)) << "poses kept during a song";
    EXPECT_NE(them->MultiplayerDecalData().SerializeToJSON(), sentBadge.SerializeToJSON());

    // Out of the song, a stale readyForSync is cleared by the next frame.
    send(state("peer", false, false, false, true), moved);
    ASSERT_TRUE(Until([&] { return !them->inGame; }));
    // Stepped by hand because the clearing belongs to the frame update, not to reading the record,
    // which still said true.
    engine::Runtime::StepFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(them->readyForSync);
}

TEST_F(SessionPlayerNetworkTest, TheTableAndTheLocalPlayerGoWhenTheRoomIsLeft)
{
    OrvexSessionPlayer* me = MakeOwnPlayer();
    ASSERT_NE(me, nullptr);
    Peer& peer = AddPeer("peer");
    const int view = peer.MakePlayer(json::array({"peer", false}));
    ASSERT_TRUE(Until([&] { return CopyOf(view) != nullptr; }));
    EXPECT_EQ(info->GetCurrentSessionMaster(), me) << "the game made the room";
    ASSERT_TRUE(rooms().LeaveRoom());
    // LeaveRoom only starts the leaving; the table and the local player are checked once the room
    // is really gone.
    ASSERT_TRUE(Until([&] { return !rooms().inRoom(); }));
    // The table is emptied outright, not left with ten vacant places.
    EXPECT_TRUE(info->SessionPlayers.empty());
    EXPECT_EQ(info->CurrentSessionPlayer.get(), nullptr);
}

}  // namespace

namespace {

using namespace roomfixture;

class LobbyNetworkTest : public RoomTest {};

TEST_F(LobbyNetworkTest, TheLobbysRoomsAndTheFriendsInThemReachTheRoomList)
{
    // The base fixture hands over a game that is already in a room, and the lobby is joined from
    // outside one, once the client is connected again.
    ASSERT_TRUE(rooms().LeaveRoom());
    ASSERT_TRUE(Until([&] { return !rooms().inRoom() && rooms().isConnected(); }));
    // Made before the lobby is joined, so it is there when the first room list arrives.
    auto* provider = engine::GameObject::Create("Rooms")->AddComponent<orvex::MultiplayerRoomProvider>();
    ASSERT_TRUE(rooms().JoinLobby());
    ASSERT_TRUE(Until([&] { return rooms().inLobby(); }));

    // A friend makes a room; the lobby lists it, banned users excepted.
    peers.push_back(std::make_unique<Peer>(server->address(), "77", "<i>Ann</i>"));
    Peer& ann = *peers.back();
    ASSERT_TRUE(ann->ConnectUsingSettings());
    ASSERT_TRUE(Until([&] { return ann->isConnected(); }));
    ASSERT_TRUE(ann->CreateRoom("Ann's room", orvex::RoomEvents::MakeRoomOptions(true)));
    // Seated in it, not only listed: the server then knows where she is.
    ASSERT_TRUE(Until([&] { return ann->inRoom() && provider->filterList.size() == 1; }));
    EXPECT_EQ(provider->filterList[0].name, "Ann's room");
    ASSERT_TRUE(info->LobbyRoomsCache.has_value());

    auto& store = engine::StorePlatform::Instance();
    // The friend's number 77 matches the user id Ann connects with. Bo has no client at all, so a
    // list of one shows that friends in no room are left out.
    store.script().friends = {{77, "ann", "Ann", ""}, {78, "bo", "Bo", ""}};
    store.InitializeAsync("app", [](const auto&) {});
    info->ToggleFriendsMultiView();
    ASSERT_TRUE(provider->bOnFriendsView);
    // The store hands over its answers when its callbacks are dispatched, so this is done here and
    // again on each turn of the wait.
    store.DispatchCallbacks();
    info->RequestFriendsRooms();
    ASSERT_TRUE(Until([&] {
        store.DispatchCallbacks();
        return provider->friendsList.size() == 1;
    }));
    EXPECT_EQ(provider->friendsList[0].Name, "Ann");
    EXPECT_EQ(provider->friendsList[0].MultiplayerInfo, "Ann's room");
    EXPECT_EQ(provider->friendsList[0].PlayerCount, 1);
    EXPECT_EQ(provider->friendsList[0].MaxPlayers, 10);

    // The room goes: it leaves the cache with the next list.
    ASSERT_TRUE(ann->LeaveRoom());
    ASSERT_TRUE(Until([&] { return info->LobbyRoomsCache->empty(); }));
}

}  // namespace
