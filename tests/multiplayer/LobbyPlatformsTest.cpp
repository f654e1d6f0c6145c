// The lobby's platforms and teleports between the game and other players on
// the room server.
#include "LobbySpaceFixture.h"
#include "state/Game_InfoProvider.h"

#include <set>

namespace {

using namespace lobbyfixture;

// Drives the lobby's position controller through joining, teleports, badge changes, departures and
// host changes, with the other players as bare room clients. A move has to show up alike in the
// player's avatarPositionIndex, in the tenants of the platforms it leaves and enters, and in the
// rig's position. Seat streams a peer's platform index until the game's copy reads it, Seconds
// steps the frames that placement, refresh and cooldown run on, and Until waits for anything that
// passes through the server. The order counts: JoinAndPlace outlasts the half-second placement
// delay, and a manual ForceTeleport comes after a wait of more than a second.
class LobbyPlatformsTest : public LobbyTest {};

TEST_F(LobbyPlatformsTest, TheHostIsPlacedOnPlatformZeroHalfASecondAfterJoiningAndTellsTheRoom)
{
    Peer& peer = AddPeer("p2");
    std::vector<json> moves;
    struct Recorder : engine::RoomCallbacks {
        std::vector<json>* moves;
        void OnEvent(const engine::RoomEvent& e) override
        {
            if (e.code == orvex::Game_InfoProvider::TeleportRoomEvent) moves->push_back(e.content);
        }
    } recorder;
    // The callback runs later, while the peer dispatches, so it writes through a pointer to the
    // test's vector.
    recorder.moves = &moves;
    peer->AddCallbackTarget(&recorder);
    info->RoomAdjustX = 0.5f;

    lobby->JoinRoom();
    EXPECT_TRUE(lobby->JoinedRoom());
    EXPECT_TRUE(P(3)->wrap->activeSelf()) << "the platforms show in a room";
    EXPECT_FALSE(lobby->spClock->activeSelf());
    EXPECT_TRUE(me->isInNoGoZone && me->hideFromLobby) << "nobody sees the player until it is placed";
    // 24 frames, short of the half second, so the index is still -1.
    Seconds(0.4);
    EXPECT_EQ(me->avatarPositionIndex, -1);
    for (int i = 0; i < kPlatforms; ++i) EXPECT_TRUE(P(i)->Tenant().empty()) << "alone, the refresh changes nothing";

    // 12 more frames make 0.6 s since joining, which is past the placement delay.
    Seconds(0.2);
    EXPECT_EQ(me->avatarPositionIndex, 0);
    EXPECT_EQ(P(0)->Tenant(), "501");
    EXPECT_FALSE(P(0)->TeleportEnabled());
    EXPECT_FALSE(me->isInNoGoZone || me->hideFromLobby);
    EXPECT_EQ(RigAt(), P(0)->GetPosition()) << "the rig goes to the adjusted spot";
    // The adjustment is subtracted: RoomAdjustX 0.5 puts the rig 0.5 to the negative x side of the
    // standing spot, while the clock stays on the unadjusted one.
    EXPECT_EQ(P(0)->GetPosition(), P(0)->GetPositionNoAdjust() + engine::Vector3(-0.5f, 0, 0));
    EXPECT_EQ(lobby->clockAndExitWrap->position(), P(0)->GetPositionNoAdjust());
    EXPECT_TRUE(P(0)->decal->shown()) << "the host's badge is on its platform";
    ASSERT_TRUE(Until([&] { return !moves.empty(); }));
    // The event's items are the new index, the previous index and the userId; -1 means the player
    // stood nowhere before.
    EXPECT_EQ(moves.front(), json::array({0, -1, "501"}));
    // The recorder is a local object, so it is unregistered before it goes out of scope and the
    // peer dispatches again.
    peer->RemoveCallbackTarget(&recorder);
}

TEST_F(LobbyPlatformsTest, ANonHostNeverStandsOnPlatformZeroNotEvenByPointingAtIt)
{
    Seated host = AddSeated("p2");
    ASSERT_TRUE(rooms().SetMasterClient((*host.peer)->localPlayer().actorNumber));
    // The new master arrives through the server. Joining before the local client knows of it would
    // place the player as host.
    ASSERT_TRUE(Until([&] { return !rooms().isMasterClient(); }));
    Seat(host, 0);

    JoinAndPlace();
    EXPECT_GT(me->avatarPositionIndex, 0);
    EXPECT_EQ(P(0)->Tenant(), "p2");
    // Waits out the one-second cooldown, so the refusal that follows comes from the host rule and
    // not from the time.
    Seconds(1.1);
    lobby->ForceTeleport(0);
    EXPECT_NE(me->avatarPositionIndex, 0);

    // Even with platform 0 free, it stays closed to the non-host.
    Seat(host, 5);
    // The refresh has to notice that the host now stands on 5 before platform 0 loses its tenant.
    Seconds(0.2);
    EXPECT_TRUE(P(0)->Tenant().empty());
    EXPECT_FALSE(P(0)->TeleportEnabled());
    lobby->ForceTeleport(0);
    EXPECT_NE(me->avatarPositionIndex, 0);
}

TEST_F(LobbyPlatformsTest, ASecondTeleportWithinASecondIsIgnoredButAutomaticMovesAreNot)
{
    JoinAndPlace();
    ASSERT_EQ(me->avatarPositionIndex, 0);
    Seconds(1.1);
    lobby->ForceTeleport(3);
    EXPECT_EQ(me->avatarPositionIndex, 3);
    EXPECT_EQ(lobby->previousIndex, 0);
    EXPECT_TRUE(P(0)->Tenant().empty());
    EXPECT_EQ(P(3)->Tenant(), "501");
    EXPECT_EQ(Active(teleportParticles->fromParticlePool), 1) << "the placement came from no platform";
    // Half a second after the move to 3 the cooldown still runs: ForceTeleport(5) is dropped,
    // while ForceTeleportIgnoreTime(5) goes through at the same moment.
    Seconds(0.5);
    lobby->ForceTeleport(5);
    EXPECT_EQ(me->avatarPositionIndex, 3) << "within the cooldown";
    lobby->ForceTeleportIgnoreTime(5);
    EXPECT_EQ(me->avatarPositionIndex, 5);
    // With the cooldown over, only the range check can refuse the next two calls. Valid indices
    // run from 0 to 7.
    Seconds(1.1);
    lobby->ForceTeleport(kPlatforms);
    lobby->ForceTeleport(-1);
    EXPECT_EQ(me->avatarPositionIndex, 5) << "no such platform";
}

TEST_F(LobbyPlatformsTest, TheRandomMoveNeverTakesPlatformZeroNorTheLastOfSeveralOpenOnes)
{
    JoinAndPlace();
    // With several open platforms the highest is left out: {1, 4, 7} reaches 1 and 4, and {3, 6}
    // reaches only 3. A single open platform is still taken, so {6} reaches 6, and with none open
    // the player stays put.
    const struct {
        std::set<int> open;
        std::set<int> reached;
    } cases[] = {{{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6}}, {{1, 4, 7}, {1, 4}}, {{3, 6}, {3}}, {{6}, {6}}, {{}, {}}};
    for (const auto& c : cases) {
        std::set<int> reached;
        // Enough rounds to meet every candidate: if six are equally likely, a given one is missed
        // in all 60 with a chance of (5/6)^60, about 0.00002.
        for (int round = 0; round < 60; ++round) {
            // Starts each round from no platform, so an index that is still -1 afterwards means
            // that no move was made.
            me->avatarPositionIndex = -1;
            for (int i = 0; i < kPlatforms; ++i) {
                P(i)->SetTenant("");
                // Platform 0 is offered in each case, so its absence from the results is due to
                // the choice itself and not to a closed flag.
                P(i)->SetTeleportEnabled(i == 0 || c.open.count(i) > 0);
            }
            lobby->TeleportToRandomOpenPlatform();
            if (me->avatarPositionIndex != -1) reached.insert(me->avatarPositionIndex);
        }
        EXPECT_EQ(reached, c.reached) << c.open.size() << " open";
    }
}

TEST_F(LobbyPlatformsTest, ARemoteClaimOfTheLocalPlatformSendsTheLocalPlayerBack)
{
    Seated other = AddSeated("p2");
    JoinAndPlace();
    Seat(other, 6);
    Seconds(1.1);
    // Moving from 0 to 3 makes 0 the previous index, which is where the player is sent when it
    // loses 3.
    lobby->ForceTeleport(3);
    ASSERT_EQ(me->avatarPositionIndex, 3);
    EXPECT_EQ(P(6)->Tenant(), "p2");

    // The server lets a player move only itself.
    ASSERT_TRUE((*other.peer)
                    ->RaiseEvent(orvex::Game_InfoProvider::TeleportRoomEvent, json::array({2, 3, "501"}),
                                 engine::ReceiverGroup::Others, true));
    // The refusal comes back to the sender as a server error, so the wait is on the peer's side.
    // The next event, which names p2 itself, passes.
    ASSERT_TRUE(Until([&] { return !(*other.peer)->serverErrors().empty(); }));
    EXPECT_NE((*other.peer)->serverErrors().back().find("not the sender's userId"), std::string::npos);

    ASSERT_TRUE((*other.peer)
                    ->RaiseEvent(orvex::Game_InfoProvider::TeleportRoomEvent, json::array({3, 6, "p2"}),
                                 engine::ReceiverGroup::Others, true));
    // The copy's index changes through the event, as no stream with index 3 was sent. The same
    // claim puts p2 on 3, frees 6 and moves the local player to 0.
    ASSERT_TRUE(Until([&] { return other.copy->avatarPositionIndex == 3; }));
    EXPECT_EQ(me->avatarPositionIndex, 0) << "back where it stood before";
    EXPECT_EQ(P(3)->Tenant(), "p2");
    EXPECT_EQ(P(0)->Tenant(), "501");
    EXPECT_TRUE(P(6)->Tenant().empty());
    EXPECT_EQ(RigAt(), P(0)->GetPosition());
    EXPECT_GE(Active(teleportParticles->toParticlePool), 1);
}

TEST_F(LobbyPlatformsTest, BadgeChangesReachThePlayerAndItsPlatform)
{
    Seated other = AddSeated("p2");
    JoinAndPlace();
    Seat(other, 4);
    Seconds(0.2);
    // Seat streamed Preset(1), so another preset with a rim colour of its own shows that the
    // event's badge replaced the streamed one.
    orvex::PlayerDecalData badge = orvex::PlayerDecalData::Preset(3);
    badge.rim.color = engine::Color(0.1f, 0.2f, 0.3f, 1);
    badge.rim.enabled = true;
    badge.enabled = true;
    // The badge travels as a custom value wrapped around its JSON, the same form that Stream uses
    // for the badge segment.
    const json value = engine::NetworkRoomClient::CustomValue(0, json::parse(badge.SerializeToJSON()));
    ASSERT_TRUE((*other.peer)
                    ->RaiseEvent(orvex::Game_InfoProvider::DecalChangeEvent, json::array({"p2", value}),
                                 engine::ReceiverGroup::All, true));
    ASSERT_TRUE(Until([&] { return other.copy->MultiplayerDecalData().rim.color == badge.rim.color; }));
    EXPECT_EQ(P(4)->DecalData().rim.color, badge.rim.color);
    EXPECT_EQ(P(4)->decal->rimColor(), badge.rim.color);

    // Another's badge cannot be sent.
    ASSERT_TRUE((*other.peer)
                    ->RaiseEvent(orvex::Game_InfoProvider::DecalChangeEvent, json::array({"501", value}),
                                 engine::ReceiverGroup::All, true));
    // Waiting for the error ensures that the server has dealt with the event before the local
    // badge is found unchanged.
    ASSERT_TRUE(Until([&] { return !(*other.peer)->serverErrors().empty(); }));
    EXPECT_NE(me->MultiplayerDecalData().rim.color, badge.rim.color);
}

TEST_F(LobbyPlatformsTest, AnUnseenLeaversPlatformIsFreedByTheNextDeparturePass)
{
    Seated other = AddSeated("p2");
    JoinAndPlace();
    Seat(other, 5);
    Seconds(0.2);
    ASSERT_EQ(P(5)->Tenant(), "p2");
    (*other.peer)->Disconnect();
    // From here other.copy points to a player that is gone, so only the view number and the
    // platform are used.
    ASSERT_TRUE(Until([&] { return CopyOf(other.view) == nullptr; }));
    Seconds(0.3);
    EXPECT_EQ(P(5)->Tenant(), "p2") << "with nobody else seated the refresh leaves the platforms";
    // The pass compares tenants with the players present: p2 has no session player any more and
    // loses 5, while 501 keeps 0.
    lobby->PlayerLeft();
    EXPECT_TRUE(P(5)->Tenant().empty());
    EXPECT_TRUE(P(5)->TeleportEnabled());
    EXPECT_FALSE(P(5)->decal->shown());
    EXPECT_EQ(P(0)->Tenant(), "501") << "the players still here keep theirs";
}

TEST_F(LobbyPlatformsTest, HidingAndShowingTheRoomPanelReturnsTheRigToItsPlatform)
{
    info->RoomAdjustZ = 0.25f;
    JoinAndPlace();
    Seconds(1.1);
    lobby->ForceTeleport(3);
    ASSERT_EQ(me->avatarPositionIndex, 3);

    lobby->OnDisableRoom();
    EXPECT_EQ(RigAt(), P(0)->GetPosition()) << "in front of the menus";
    // Both positions carry the same room adjustment, so it cancels out. With platforms 3 apart the
    // offset is (9, 0, 0), which keeps the avatar on platform 3 while the rig stands at 0.
    EXPECT_EQ(me->ActiveMenuAvatarOffset(), P(3)->GetPosition() - P(0)->GetPosition());
    EXPECT_TRUE(me->MultiplayerLobbyPositionFrozenForMenu());
    EXPECT_FALSE(P(3)->wrap->activeSelf());
    EXPECT_TRUE(lobby->spClock->activeSelf());
    EXPECT_EQ(me->avatarPositionIndex, 3) << "the others still see it on its platform";

    lobby->OnEnableRoom();
    EXPECT_EQ(RigAt(), P(3)->GetPosition());
    EXPECT_EQ(me->ActiveMenuAvatarOffset(), engine::Vector3());
    EXPECT_TRUE(P(3)->wrap->activeSelf());
    EXPECT_FALSE(lobby->spClock->activeSelf());
}

TEST_F(LobbyPlatformsTest, AHostThatHandsTheRoomOverLeavesPlatformZeroAndLeavingFreesEverything)
{
    Seated other = AddSeated("p2");
    JoinAndPlace();
    ASSERT_EQ(me->avatarPositionIndex, 0);
    lobby->SetAsHost(true);
    EXPECT_EQ(me->avatarPositionIndex, 0) << "the host stays";
    ASSERT_TRUE(rooms().SetMasterClient((*other.peer)->localPlayer().actorNumber));
    // SetAsHost(false) is called only once the local client has seen the change of master, so
    // platform 0 is already closed to it.
    ASSERT_TRUE(Until([&] { return !rooms().isMasterClient(); }));
    lobby->SetAsHost(false);
    EXPECT_GT(me->avatarPositionIndex, 0);
    EXPECT_TRUE(P(0)->Tenant().empty());
    const int moved = me->avatarPositionIndex;
    Seconds(1.1);
    lobby->ForceTeleport(0);
    EXPECT_EQ(me->avatarPositionIndex, moved) << "no longer the host's to take";

    // Seating p2 on 0 gives leaving two tenants to clear, the local player's and another's.
    Seat(other, 0);
    lobby->OnLeaveRoom();
    EXPECT_FALSE(lobby->JoinedRoom());
    EXPECT_EQ(me->avatarPositionIndex, -1);
    EXPECT_EQ(other.copy->avatarPositionIndex, -1);
    for (int i = 0; i < kPlatforms; ++i) EXPECT_TRUE(P(i)->Tenant().empty()) << i;
    EXPECT_EQ(lobby->clockAndExitWrap->position(), P(0)->GetPositionNoAdjust());
}

}  // namespace

namespace {

using namespace lobbyfixture;

// Each event has an item of the wrong type, a null or too few items. The handler has to log it and
// leave tenants, indices and particles as they were.
TEST_F(LobbyTest, EventsWhoseItemsAreOfTheWrongKindAreDroppedAndChangeNothing)
{
    Seated other = AddSeated("p2");
    JoinAndPlace();
    Seat(other, 2);
    Seconds(0.2);
    // Particles still running from the placement would count in the final sum, so both pools are
    // put to rest first.
    Settle(zoneParticles->integrateParticlePool);
    Settle(zoneParticles->disintegrateParticlePool);
    const struct {
        std::uint8_t code;
        json items;
        const char* logged;
    } cases[] = {
        {orvex::Game_InfoProvider::TeleportRoomEvent, json::array({"five", 2, "p2"}), "teleport event could not"},
        {orvex::Game_InfoProvider::TeleportRoomEvent, json::array({5, nullptr, "p2"}), "teleport event could not"},
        {orvex::Game_InfoProvider::DisintegrateRoomEvent, json::array({true, "here"}),
         "disintegration event could not"},
        {orvex::Game_InfoProvider::DecalChangeEvent, json::array({"p2"}), "badge event could not"},
    };
    for (const auto& c : cases) {
        // The two teleport cases log the same text, so the second is recognised by a rising count
        // and not by the text being there.
        const int before = Logged(c.logged);
        ASSERT_TRUE((*other.peer)->RaiseEvent(c.code, c.items, engine::ReceiverGroup::All, true));
        ASSERT_TRUE(Until([&] { return Logged(c.logged) > before; })) << c.items.dump();
    }
    EXPECT_EQ(P(2)->Tenant(), "p2");
    EXPECT_EQ(other.copy->avatarPositionIndex, 2);
    EXPECT_EQ(me->avatarPositionIndex, 0);
    EXPECT_EQ(Active(zoneParticles->integrateParticlePool) + Active(zoneParticles->disintegrateParticlePool), 0);
}

}  // namespace
