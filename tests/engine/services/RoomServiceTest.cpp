/*
 * Checks RoomService with rooms and players made up in memory. Requests such as connect, create
 * and join are only queued, and DispatchCallbacks then changes the state and tells the callback
 * targets, so the tests go in steps of request, dispatch and check. The fixture's Recorder turns
 * callbacks into short strings, which lets a whole exchange be compared as one ordered list.
 * Remote rooms, other players and lost connections come from AddRemoteRoom and the Simulate calls.
 * One test uses the shared instance and the frame loop instead, and resets the engine around
 * itself.
 */
#include "engine/services/RoomService.h"

#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Writes down every callback it hears, in order.
class Recorder : public RoomCallbacks {
public:
    std::vector<std::string> heard;
    // Whole events, for checks on sender and content, which the text in heard leaves out. Take
    // does not empty this list, so a test that reuses it clears it itself.
    std::vector<RoomEvent> events;

    void OnConnectedToMaster() override { heard.push_back("connected"); }
    void OnDisconnected(DisconnectCause c) override { heard.push_back(std::string("disconnected ") + ToString(c)); }
    void OnJoinedLobby() override { heard.push_back("lobby"); }
    void OnCreatedRoom() override { heard.push_back("created"); }
    void OnJoinedRoom() override { heard.push_back("joined"); }
    void OnJoinRoomFailed(RoomError e, const std::string&) override
    {
        // The error goes in as its number, so a test can tell the reasons apart, as in "join
        // failed 2" for a full room.
        heard.push_back("join failed " + std::to_string(static_cast<int>(e)));
    }
    void OnJoinRandomFailed(RoomError, const std::string&) override { heard.push_back("random failed"); }
    void OnLeftRoom() override { heard.push_back("left"); }
    void OnPlayerEnteredRoom(const RoomPlayer& p) override { heard.push_back("entered " + p.nickName); }
    void OnPlayerLeftRoom(const RoomPlayer& p) override { heard.push_back("gone " + p.nickName); }
    void OnMasterClientSwitched(const RoomPlayer& p) override { heard.push_back("host " + p.nickName); }
    void OnRoomPropertiesUpdate(const RoomProperties& changed) override { heard.push_back("room " + changed.dump()); }
    void OnPlayerPropertiesUpdate(const RoomPlayer& p, const RoomProperties& changed) override
    {
        heard.push_back("player " + p.nickName + " " + changed.dump());
    }
    void OnEvent(const RoomEvent& e) override
    {
        heard.push_back("event " + std::to_string(e.code));
        events.push_back(e);
    }

    // Hands over the log and leaves it empty, so the next comparison covers only what came after
    // this call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

using Heard = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so rooms starts unconnected and no state passes
// from one test to the next.
class RoomServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rooms.AddCallbackTarget(&recorder);
        rooms.SetNickName("me");
    }

    // Leaves the local player as master of the room "mine" with an empty log. Two dispatches are
    // needed, because CreateRoom is refused until the connection has been delivered. A failed
    // ASSERT here leaves this helper only, not the test that called it.
    void ConnectAndCreate(RoomOptions options = {})
    {
        rooms.ConnectUsingSettings();
        rooms.DispatchCallbacks();
        ASSERT_TRUE(rooms.CreateRoom("mine", options));
        rooms.DispatchCallbacks();
        ASSERT_TRUE(rooms.inRoom());
        recorder.Take();
    }

    // Builds a room that others already occupy. Actors count from 1, so two players become actor 1
    // (u1, p1) and actor 2 (u2, p2), and the next to join gets 3.
    static Room RemoteRoom(std::string name, int players, int maxPlayers = 4)
    {
        Room room;
        room.name = std::move(name);
        room.maxPlayers = maxPlayers;
        for (int i = 1; i <= players; ++i)
            room.players[i] = RoomPlayer{i, "u" + std::to_string(i), "p" + std::to_string(i)};
        return room;
    }

    RoomService rooms;
    Recorder recorder;
};

TEST_F(RoomServiceTest, ConnectionAndRoomStateMoveOnlyAtDispatch)
{
    EXPECT_FALSE(rooms.CreateRoom("mine"));  // not connected
    ASSERT_TRUE(rooms.ConnectUsingSettings());
    // A second connect is refused while the first still waits for its dispatch.
    EXPECT_FALSE(rooms.ConnectUsingSettings());
    EXPECT_FALSE(rooms.isConnected());
    rooms.DispatchCallbacks();
    EXPECT_TRUE(rooms.isConnected());
    EXPECT_EQ(recorder.Take(), (Heard{"connected"}));

    ASSERT_TRUE(rooms.CreateRoom("mine", {4, true, true, {{"com.orvex.song", "drift"}}, false, {}, 0}));
    EXPECT_FALSE(rooms.JoinRandomRoom());  // one room request at a time
    EXPECT_FALSE(rooms.inRoom());
    EXPECT_FALSE(rooms.isMasterClient());
    rooms.DispatchCallbacks();
    // Creating a room also joins it, so one request gives two callbacks, in this order.
    EXPECT_EQ(recorder.Take(), (Heard{"created", "joined"}));
    ASSERT_TRUE(rooms.inRoom());
    EXPECT_TRUE(rooms.isMasterClient());
    EXPECT_EQ(rooms.currentRoom()->name, "mine");
    EXPECT_EQ(rooms.currentRoom()->customProperties["com.orvex.song"], "drift");
    EXPECT_EQ(rooms.currentRoom()->Player(rooms.localPlayer().actorNumber)->nickName, "me");
    EXPECT_EQ(rooms.countOfRooms(), 1);

    rooms.LeaveRoom();
    rooms.DispatchCallbacks();
    EXPECT_EQ(recorder.Take(), (Heard{"left"}));
    EXPECT_FALSE(rooms.inRoom());
    EXPECT_EQ(rooms.countOfRooms(), 0);  // an empty room is gone
}

TEST_F(RoomServiceTest, FailedConnectionIsReportedAsADisconnection)
{
    // Arms a failure for the coming connect. The request itself is still accepted; the cause
    // arrives at dispatch through OnDisconnected, with no "connected" before it.
    rooms.FailNextConnect(DisconnectCause::ServerTimeout);
    rooms.ConnectUsingSettings();
    rooms.DispatchCallbacks();
    EXPECT_FALSE(rooms.isConnected());
    EXPECT_EQ(recorder.Take(), (Heard{"disconnected ServerTimeout"}));
    EXPECT_FALSE(rooms.ReconnectAndRejoin());  // no room to go back to
}

TEST_F(RoomServiceTest, PropertiesMergeAtDispatchAndNullRemovesAKey)
{
    ConnectAndCreate({0, true, true, {{"com.orvex.estimateTime", 120.0}, {"com.orvex.playing", true}}, false, {}, 0});
    // The changes are merged key by key: estimateTime goes from 120.0 to 105.5, and playing, given
    // as null, disappears instead of being stored as null. Until the dispatch the room still shows
    // the old values.
    ASSERT_TRUE(rooms.SetRoomProperties({{"com.orvex.estimateTime", 105.5}, {"com.orvex.playing", nullptr}}));
    EXPECT_EQ(rooms.currentRoom()->customProperties["com.orvex.estimateTime"], 120.0);
    rooms.DispatchCallbacks();
    EXPECT_EQ(rooms.currentRoom()->customProperties, (RoomProperties{{"com.orvex.estimateTime", 105.5}}));
    ASSERT_EQ(recorder.heard.size(), 1u);
    // rfind with position 0 is a prefix test; it leaves open how the JSON dump writes the number.
    EXPECT_EQ(recorder.Take()[0].rfind("room ", 0), 0u);

    rooms.SetLocalPlayerProperties({{"ready", true}});
    rooms.DispatchCallbacks();
    EXPECT_EQ(recorder.Take(), (Heard{R"(player me {"ready":true})"}));
    EXPECT_EQ(rooms.localPlayer().customProperties["ready"], true);
    // The local player is held in two places, localPlayer() and the room's own player entry, and a
    // property change has to show in both.
    EXPECT_EQ(rooms.currentRoom()->Player(rooms.localPlayer().actorNumber)->customProperties["ready"], true);

    rooms.LeaveRoom();
    rooms.DispatchCallbacks();
    EXPECT_FALSE(rooms.SetRoomProperties({{"a", 1}}));
    EXPECT_TRUE(rooms.SetLocalPlayerProperties({{"badge", 3}}));  // goes with the next join
    // Outside a room there is nothing to wait for, so the change shows without a dispatch.
    EXPECT_EQ(rooms.localPlayer().customProperties["badge"], 3);
}

TEST_F(RoomServiceTest, EventsReachThisClientOnlyWhenItIsAReceiver)
{
    ConnectAndCreate();
    struct Case {
        ReceiverGroup receivers;
        // The local client created the room and so is its master, which is why MasterClient
        // reaches it while Others does not.
        bool heardHere;
    } cases[] = {{ReceiverGroup::All, true}, {ReceiverGroup::Others, false}, {ReceiverGroup::MasterClient, true}};
    std::uint8_t code = 1;
    for (const auto& c : cases) {
        ASSERT_TRUE(rooms.RaiseEvent(code, {{"t", rooms.time() + 3.0}}, c.receivers, true));
        EXPECT_TRUE(recorder.events.empty());  // never inside the call
        rooms.DispatchCallbacks();
        // Code 2, sent to Others, is expected to leave the list empty; codes 1 and 3 each give one
        // event.
        EXPECT_EQ(recorder.events.size(), c.heardHere ? 1u : 0u) << int(code);
        if (c.heardHere) {
            EXPECT_EQ(recorder.events[0].code, code);
            EXPECT_EQ(recorder.events[0].sender, rooms.localPlayer().actorNumber);
        }
        recorder.events.clear();
        ++code;
    }
    // Sent events are logged whether or not this client is a receiver, so index 1 holds the one it
    // did not hear.
    ASSERT_EQ(rooms.sentEvents().size(), 3u);
    EXPECT_EQ(rooms.sentEvents()[1].receivers, ReceiverGroup::Others);

    // The braces make a JSON array, so content[1] is "badge". The last argument is the sender, and
    // the event arrives although no actor 2 has entered this room.
    rooms.SimulateEvent(13, {2, "badge"}, 2);
    rooms.DispatchCallbacks();
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].sender, 2);
    EXPECT_EQ(recorder.events[0].content[1], "badge");
}

TEST_F(RoomServiceTest, PausedMessageQueueHoldsEverythingUntilResumed)
{
    ConnectAndCreate();
    rooms.SetMessageQueueRunning(false);
    rooms.RaiseEvent(2, {}, ReceiverGroup::All, true);
    rooms.SimulatePlayerEntered("ana");
    EXPECT_EQ(rooms.DispatchCallbacks(), 0u);
    EXPECT_TRUE(recorder.heard.empty());
    // The entry of ana is held back as a change of state, not just as a callback, so the room
    // still counts one player.
    EXPECT_EQ(rooms.currentRoom()->playerCount(), 1);

    rooms.SetMessageQueueRunning(true);
    rooms.DispatchCallbacks();
    // What was held back comes out in the order it was queued, the event before the entry.
    EXPECT_EQ(recorder.Take(), (Heard{"event 2", "entered ana"}));
    EXPECT_EQ(rooms.currentRoom()->playerCount(), 2);
}

TEST_F(RoomServiceTest, JoiningOtherRoomsAndTheHostHandOver)
{
    rooms.ConnectUsingSettings();
    rooms.DispatchCallbacks();
    Room closed = RemoteRoom("closed", 1);
    closed.isOpen = false;
    rooms.AddRemoteRoom(RemoteRoom("full", 2, 2));
    rooms.AddRemoteRoom(closed);
    recorder.Take();

    // Neither room can be picked at random: "full" has 2 of 2 players and "closed" is not open.
    rooms.JoinRandomRoom();
    rooms.DispatchCallbacks();
    rooms.JoinRoom("nowhere");
    rooms.DispatchCallbacks();
    rooms.JoinRoom("full");
    rooms.DispatchCallbacks();
    rooms.JoinRoom("closed");
    rooms.DispatchCallbacks();
    // The four answers match the four requests in order. Error 1 is an unknown name, 2 a full room
    // and 3 a closed one.
    EXPECT_EQ(recorder.Take(), (Heard{"random failed", "join failed 1", "join failed 2", "join failed 3"}));
    EXPECT_FALSE(rooms.inRoom());

    rooms.AddRemoteRoom(RemoteRoom("party", 2));
    // The count takes in full and closed rooms as well, not just those that can be joined.
    EXPECT_EQ(rooms.countOfRooms(), 3);
    rooms.JoinLobby();
    rooms.DispatchCallbacks();
    EXPECT_TRUE(rooms.inLobby());
    rooms.JoinRandomRoom();
    rooms.DispatchCallbacks();
    // "party" has 2 of 4 places taken and is the one room open to a random join. Joining it also
    // ends the stay in the lobby, without a callback of its own.
    EXPECT_EQ(recorder.Take(), (Heard{"lobby", "joined"}));
    ASSERT_TRUE(rooms.inRoom());
    EXPECT_FALSE(rooms.inLobby());
    EXPECT_EQ(rooms.currentRoom()->name, "party");
    EXPECT_EQ(rooms.localPlayer().actorNumber, 3);
    EXPECT_FALSE(rooms.isMasterClient());

    // The host (actor 1) leaves: actor 2 takes over; then actor 2 leaves too.
    rooms.SimulatePlayerLeft(1);
    rooms.DispatchCallbacks();
    // The departure is told before the new host. The role passes from actor 1 to 2 here, and to
    // the local actor 3 once 2 has left.
    EXPECT_EQ(recorder.Take(), (Heard{"gone p1", "host p2"}));
    EXPECT_FALSE(rooms.isMasterClient());
    rooms.SimulatePlayerLeft(2);
    rooms.DispatchCallbacks();
    EXPECT_EQ(recorder.Take(), (Heard{"gone p2", "host me"}));
    EXPECT_TRUE(rooms.isMasterClient());
}

TEST_F(RoomServiceTest, UnaskedDisconnectionCanRejoinTheRoom)
{
    ConnectAndCreate();
    int ana = rooms.SimulatePlayerEntered("ana");
    rooms.DispatchCallbacks();
    recorder.Take();

    // A lost connection, unlike the Disconnect call further down, keeps the room in memory for a
    // later rejoin.
    rooms.SimulateDisconnect(DisconnectCause::ClientTimeout);
    rooms.DispatchCallbacks();
    EXPECT_FALSE(rooms.isConnected());
    EXPECT_FALSE(rooms.inRoom());
    ASSERT_TRUE(rooms.ReconnectAndRejoin());
    rooms.DispatchCallbacks();
    // Reconnecting and rejoining are done in a single dispatch and reported as "joined" alone,
    // with no second "connected".
    EXPECT_EQ(recorder.Take(), (Heard{"disconnected ClientTimeout", "joined"}));
    ASSERT_TRUE(rooms.inRoom());
    EXPECT_EQ(rooms.currentRoom()->name, "mine");
    // ana stayed in the room while this client was away, and her actor number still finds her.
    EXPECT_NE(rooms.currentRoom()->Player(ana), nullptr);

    rooms.Disconnect();
    rooms.DispatchCallbacks();
    EXPECT_EQ(recorder.Take(), (Heard{"disconnected DisconnectByClientLogic"}));
    // After a disconnection the client asked for itself, there is no room to return to and the
    // call is refused.
    EXPECT_FALSE(rooms.ReconnectAndRejoin());
}

TEST_F(RoomServiceTest, VoiceIsSentOnlyWhileTransmittingInARoom)
{
    rooms.SetVoiceTransmitEnabled(true);
    EXPECT_FALSE(rooms.isTransmittingVoice()) << "no room to send to";
    ConnectAndCreate();
    // The switch was set before there was a room and is remembered, so sending starts with the
    // join and needs no second call.
    EXPECT_TRUE(rooms.isTransmittingVoice());
    rooms.SetVoiceTransmitEnabled(false);
    EXPECT_FALSE(rooms.isTransmittingVoice());
}

TEST_F(RoomServiceTest, TargetsRemovedWhileBeingToldHearNoMore)
{
    // Removes itself and a later target from inside a callback, so the service has to cope with
    // its target list shrinking while it is going through it.
    struct Leaver : RoomCallbacks {
        RoomService* rooms = nullptr;
        RoomCallbacks* other = nullptr;
        int calls = 0;
        void OnConnectedToMaster() override
        {
            ++calls;
            rooms->RemoveCallbackTarget(this);
            rooms->RemoveCallbackTarget(other);
        }
    };
    RoomService fresh;
    Leaver leaver;
    Recorder after;
    leaver.rooms = &fresh;
    leaver.other = &after;
    fresh.AddCallbackTarget(&leaver);
    fresh.AddCallbackTarget(&leaver);  // added once only
    fresh.AddCallbackTarget(&after);
    fresh.ConnectUsingSettings();
    fresh.DispatchCallbacks();
    EXPECT_EQ(leaver.calls, 1);
    // This target was registered after leaver and removed before its turn came, so it must not
    // hear the connection that was already being told.
    EXPECT_TRUE(after.heard.empty());
}

}  // namespace

namespace {

TEST(RoomServiceFrameLoop, NetworkClockFollowsRealFrameTimeAndRepliesComeInAFrame)
{
    using namespace engine;
    // The instance is shared by the whole test program, so it is reset first to drop what earlier
    // tests left, and again below to leave nothing behind.
    ResetEngine();
    auto& rooms = RoomService::Instance();
    rooms.ConnectUsingSettings();
    // No DispatchCallbacks call is made here: the one frame both delivers the connection and moves
    // the network clock by its 0.5 seconds.
    Runtime::Step(0.5);
    EXPECT_TRUE(rooms.isConnected());
    EXPECT_NEAR(rooms.time(), 0.5, 1e-6);
    ResetEngine();
    EXPECT_FALSE(RoomService::Instance().isConnected());
    EXPECT_EQ(RoomService::Instance().time(), 0.0);
}

TEST_F(RoomServiceTest, AHostOnlyCodeCountsOnlyFromTheMaster)
{
    ConnectAndCreate();
    rooms.SetHostOnlyEventCodes({1, 2});
    int other = rooms.SimulatePlayerEntered("other");
    rooms.SimulateEvent(2, nlohmann::json(), other);                            // dropped
    rooms.SimulateEvent(7, nlohmann::json(), other);                            // any player's
    rooms.SimulateEvent(2, nlohmann::json(), rooms.localPlayer().actorNumber);  // the master's own
    rooms.DispatchCallbacks();
    // Three events were simulated and two are heard. Code 7 is not on the host-only list, so it
    // passes from any player, while code 2 passes just once, from the master.
    EXPECT_EQ(recorder.Take(), (Heard{"entered other", "event 7", "event 2"}));

    // Once the room is handed over, the old master's code 2 is dropped too.
    ASSERT_TRUE(rooms.SetMasterClient(other));
    // The hand-over takes effect at dispatch like other room changes, so it is delivered before
    // the next events are simulated.
    rooms.DispatchCallbacks();
    rooms.SimulateEvent(2, nlohmann::json(), rooms.localPlayer().actorNumber);
    rooms.SimulateEvent(2, nlohmann::json(), other);
    rooms.DispatchCallbacks();
    EXPECT_EQ(recorder.Take(), (Heard{"host other", "event 2"}));
    EXPECT_FALSE(rooms.SetMasterClient(rooms.localPlayer().actorNumber)) << "only the master hands over";
}

}  // namespace

namespace {

// Keeps the room names of each list update as a separate entry, so a test can count the updates as
// well as check their content.
class RoomListRecorder : public RoomCallbacks {
public:
    std::vector<std::vector<std::string>> lists;
    void OnRoomListUpdate(const std::vector<Room>& rooms) override
    {
        std::vector<std::string> names;
        for (const Room& room : rooms) names.push_back(room.name);
        lists.push_back(names);
    }
};

TEST_F(RoomServiceTest, OnlyClientsOfTheSameGameVersionMeet)
{
    RoomListRecorder lists;
    rooms.AddCallbackTarget(&lists);
    rooms.SetGameVersion("36");
    rooms.SetAuthValues({"user-7"});
    EXPECT_EQ(rooms.localPlayer().userId, "user-7");
    Room old = RemoteRoom("old", 1);
    old.gameVersion = "35";
    Room same = RemoteRoom("same", 1);
    same.gameVersion = "36";
    rooms.AddRemoteRoom(old);
    rooms.AddRemoteRoom(same);
    rooms.ConnectUsingSettings();
    rooms.DispatchCallbacks();
    rooms.JoinLobby();
    rooms.DispatchCallbacks();
    ASSERT_EQ(lists.lists.size(), 1u);
    // Both rooms exist, but the list leaves out "old" because its version 35 differs from the
    // client's 36.
    EXPECT_EQ(lists.lists[0], std::vector<std::string>{"same"});

    // A room that comes while in the lobby reaches the targets as a new list.
    Room later = RemoteRoom("later", 1);
    later.gameVersion = "36";
    rooms.AddRemoteRoom(later);
    rooms.DispatchCallbacks();
    ASSERT_EQ(lists.lists.size(), 2u);
    // The update carries the full list, not only the newcomer, and "later" stands before "same"
    // although it was added after it.
    EXPECT_EQ(lists.lists[1], (std::vector<std::string>{"later", "same"}));

    // The other version's room is not found by name: join-or-create makes our own.
    recorder.Take();
    // The request is accepted, and the failure comes at dispatch with the same error 1 as for a
    // name that does not exist.
    ASSERT_TRUE(rooms.JoinRoom("old"));
    rooms.DispatchCallbacks();
    EXPECT_EQ(recorder.Take(), Heard{"join failed 1"});
    ASSERT_TRUE(rooms.JoinOrCreateRoom("old"));
    rooms.DispatchCallbacks();
    EXPECT_EQ(recorder.Take(), (Heard{"created", "joined"}));
    // The new room takes the client's version, so it can exist beside the version 35 room of the
    // same name.
    EXPECT_EQ(rooms.currentRoom()->gameVersion, "36");
    // lists is local to this test and is destroyed before the fixture's service, so it is
    // unregistered while it still exists.
    rooms.RemoveCallbackTarget(&lists);
}

TEST_F(RoomServiceTest, StandInKeepsObjectRequestsTypesAndTheVoiceClient)
{
    EXPECT_TRUE(rooms.automaticallySyncScene());
    EXPECT_EQ(rooms.Instantiate("Thing", Vector3{}, Quaternion{}, nlohmann::json::array({"u", true})), nullptr);
    EXPECT_TRUE(rooms.instantiated().empty());  // outside a room nothing is made
    EXPECT_FALSE(rooms.ConnectVoice());
    ConnectAndCreate();
    rooms.Instantiate("Thing", Vector3{}, Quaternion{}, nlohmann::json::array({"u", true}));
    ASSERT_EQ(rooms.instantiated().size(), 1u);
    EXPECT_EQ(rooms.instantiated()[0].templateName, "Thing");
    EXPECT_EQ(rooms.instantiated()[0].data, nlohmann::json::array({"u", true}));

    auto writer = [](const nlohmann::json&) { return std::vector<std::uint8_t>{}; };
    auto reader = [](const std::uint8_t*, std::size_t) { return std::optional<nlohmann::json>{}; };
    EXPECT_TRUE(rooms.RegisterType(0, writer, reader));
    EXPECT_TRUE(rooms.RegisterType(0, writer, reader));
    EXPECT_FALSE(rooms.RegisterType(200, writer, reader));
    // A repeated registration of code 0 is accepted and counted again, giving 2, while the refused
    // code 200 stays at 0.
    EXPECT_EQ(rooms.typeRegistrations(0), 2);
    EXPECT_EQ(rooms.typeRegistrations(200), 0);

    // The same call was refused before the room was joined; voice needs a room to connect to.
    EXPECT_TRUE(rooms.ConnectVoice());
    EXPECT_TRUE(rooms.voiceConnected());
    rooms.DisconnectVoice();
    EXPECT_FALSE(rooms.voiceConnected());
}

}  // namespace
