/*
 * Runs NetworkRoomClient against real server processes and checks what its users are told: events,
 * properties, room lists, objects, errors and disconnect causes. The fixture starts a new room
 * server for each test, and the test then makes Players, each a client with a recorder for its
 * callbacks. Requests are answered later and callbacks arrive through DispatchCallbacks, so a wait
 * stands between a request and the checks on its outcome. A wait dispatches the clients it is
 * given and no others. The first player to enter a room is its master, and many tests count on
 * that order of joining. The tests without the fixture bring their own servers or need none.
 */
#include "engine/services/NetworkRoomClient.h"

#include "RoomServerProcess.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using nlohmann::json;
using roomtest::WaitFor;

// Keeps callbacks in separate lists by kind, so order can be compared within one list but not
// between two. Failed joins and failed creates share joinErrors, in the order they arrive.
class Heard : public RoomCallbacks {
public:
    std::vector<std::string> heard;
    std::vector<RoomEvent> events;
    std::vector<RoomError> joinErrors;
    std::vector<DisconnectCause> disconnects;
    std::vector<int> masters;

    void OnConnectedToMaster() override { heard.push_back("connected"); }
    void OnDisconnected(DisconnectCause c) override { disconnects.push_back(c); }
    void OnJoinedRoom() override { heard.push_back("joined"); }
    void OnCreatedRoom() override { heard.push_back("created"); }
    void OnLeftRoom() override { heard.push_back("left"); }
    void OnJoinRoomFailed(RoomError e, const std::string&) override { joinErrors.push_back(e); }
    void OnCreateRoomFailed(RoomError e, const std::string&) override { joinErrors.push_back(e); }
    void OnPlayerLeftRoom(const RoomPlayer& p) override { heard.push_back("gone " + std::to_string(p.actorNumber)); }
    void OnMasterClientSwitched(const RoomPlayer& p) override { masters.push_back(p.actorNumber); }
    void OnEvent(const RoomEvent& e) override { events.push_back(e); }

    // Reduces the events to their codes in arrival order, so that a whole sequence can be compared
    // in one check.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& e : events) codes.push_back(e.code);
        return codes;
    }
};

// Added next to a Player's own Heard by tests that follow networked objects. It sees the room from
// the client it is added to, so a test picks a client that stays in the room.
class ObjectHeard : public RoomCallbacks {
public:
    std::vector<NetworkObjectInfo> made;
    std::vector<int> destroyed;
    std::vector<std::pair<int, int>> owners;  // view, new owner
    void OnInstantiate(const NetworkObjectInfo& info) override { made.push_back(info); }
    void OnObjectDestroyed(int viewId) override { destroyed.push_back(viewId); }
    // The new owner is taken from info, which already names it when this runs; the int argument is
    // not recorded.
    void OnOwnershipTransferred(const NetworkObjectInfo& info, int) override
    {
        owners.emplace_back(info.viewId, info.owner);
    }
};

// A bare client of the room server with what it heard.
struct Player {
    std::unique_ptr<NetworkRoomClient> client;
    Heard heard;

    // The client is given the address of heard, so a Player has to stay where it was built: tests
    // hold it as a local or behind a unique_ptr. The identity is set here, before any call to
    // ConnectUsingSettings.
    Player(const std::string& address, const std::string& userId) : client(std::make_unique<NetworkRoomClient>(address))
    {
        client->SetUserId(userId);
        client->SetNickName("nick-" + userId);
        client->AddCallbackTarget(&heard);
    }
    NetworkRoomClient* operator->() { return client.get(); }
    // With a unique_ptr<Player> p, p->get() is the client and p.get() is the Player. The two
    // select different WaitFor overloads, the one from roomtest and the one below.
    NetworkRoomClient* get() { return client.get(); }
    int actor() const { return client->localPlayer().actorNumber; }
};

// The overload for Players. It hands roomtest::WaitFor an empty client list and dispatches the
// players itself at the start of each poll, so done is asked after that poll's callbacks have run.
bool WaitFor(std::initializer_list<Player*> players, const std::function<bool()>& done)
{
    return roomtest::WaitFor({}, [&] {
        for (auto* p : players) (*p)->DispatchCallbacks();
        return done();
    });
}

class NetworkRoomClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server = std::make_unique<roomtest::RoomServerProcess>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on against a
        // server that did not start. The server's output is printed as the reason.
        ASSERT_TRUE(server->running()) << server->output();
    }

    std::unique_ptr<Player> Connected(const std::string& userId)
    {
        auto p = std::make_unique<Player>(server->address(), userId);
        // EXPECT is used because the ASSERT macros need a function that returns void. A failed
        // connect is therefore reported, and the Player is returned all the same.
        EXPECT_TRUE((*p)->ConnectUsingSettings());
        EXPECT_TRUE(WaitFor({p->get()}, [&] { return (*p)->isConnected(); })) << userId << " did not connect";
        return p;
    }

    // Connects and enters the room (made by the first player to ask).
    std::unique_ptr<Player> InRoom(const std::string& userId, const std::string& room = "room",
                                   RoomOptions options = {})
    {
        auto p = Connected(userId);
        // Turned on whatever the caller passed; options is a copy, so the caller's own stays as it
        // was. Options shape the room when this call makes it, so in most tests those of the first
        // player count.
        options.publishUserId = true;
        EXPECT_TRUE((*p)->JoinOrCreateRoom(room, options));
        EXPECT_TRUE(WaitFor({p->get()}, [&] { return (*p)->inRoom(); })) << userId << " did not join";
        return p;
    }

    // Every client sees `count` players.
    bool AllSee(std::initializer_list<Player*> players, int count)
    {
        std::vector<NetworkRoomClient*> clients;
        for (auto* p : players) clients.push_back(p->get());
        return roomtest::WaitFor({}, [&] {
            for (auto* c : clients) c->DispatchCallbacks();
            // inRoom is asked first: the && keeps currentRoom from being read for a client that
            // has no room yet. Both the wait and this test cover the whole list, so one slow
            // client holds it back.
            return std::all_of(clients.begin(), clients.end(),
                               [&](auto* c) { return c->inRoom() && c->currentRoom()->playerCount() == count; });
        });
    }

    // Destroyed with the fixture, after the Players held by the test body have gone, so clients
    // close while their server still runs unless a test stops it.
    std::unique_ptr<roomtest::RoomServerProcess> server;
};

TEST_F(NetworkRoomClientTest, EventsReachTheirReceiverGroupsInTheSendersOrder)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    auto c = InRoom("c");
    // The events below go to whoever is in the room when they are sent. Waiting until all three
    // see each other makes a and c certain receivers.
    ASSERT_TRUE(AllSee({a.get(), b.get(), c.get()}, 3));
    ASSERT_TRUE((*a)->isMasterClient());

    // Each a marker so that each receiver's list shows what reached it.
    (*b)->RaiseEvent(40, json("all"), ReceiverGroup::All, true);
    (*b)->RaiseEvent(41, json("others"), ReceiverGroup::Others, true);
    (*b)->RaiseEvent(42, json("master"), ReceiverGroup::MasterClient, true);
    RaiseEventOptions toC;
    // Receivers can also be named one by one. In the lists below, 43 appears for c and for neither
    // a nor b.
    toC.targetActors = {c->actor()};
    (*b)->RaiseEvent(43, json("c only"), toC);
    for (int i = 0; i < 50; ++i) (*b)->RaiseEvent(44, json(i), ReceiverGroup::All, true);
    (*b)->RaiseEvent(45, json("end"), ReceiverGroup::All, true);

    // 45 is sent last, so once it stands at the back of a list, what b sent earlier has been
    // delivered too. The empty test comes first because back() needs an element.
    auto ended = [](Player& p) { return !p.heard.events.empty() && p.heard.events.back().code == 45; };
    ASSERT_TRUE(WaitFor({a.get(), b.get(), c.get()}, [&] { return ended(*a) && ended(*b) && ended(*c); }));

    // Takes out the fifty 44s and then the closing 45. For a, the list 40, 41, 42, fifty times 44,
    // 45 becomes 40, 41, 42. pop_back needs a list that is not empty, which the wait above has
    // made sure of.
    auto firstFour = [](const Player& p) {
        std::vector<int> codes = p.heard.Codes();
        codes.erase(std::remove(codes.begin(), codes.end(), 44), codes.end());
        codes.pop_back();
        return codes;
    };
    EXPECT_EQ(firstFour(*a), (std::vector<int>{40, 41, 42}));
    EXPECT_EQ(firstFour(*b), (std::vector<int>{40}));  // the echo of "all" alone
    EXPECT_EQ(firstFour(*c), (std::vector<int>{40, 41, 43}));

    std::vector<int> order;
    for (const auto& e : a->heard.events) {
        if (e.code == 44) order.push_back(e.content.get<int>());
        EXPECT_EQ(e.sender, b->actor()) << "the server stamps the sender";
    }
    // is_sorted also holds for a short or empty list, so the count is checked first. Together they
    // show that the values 0 to 49 arrived without loss and in order.
    ASSERT_EQ(order.size(), 50u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(NetworkRoomClientTest, AJoinerGetsTheCachesBeforeLiveEventsAndARoomCachedEventGoesWithItsSender)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    // Three events are cached before d arrives: 12 in the global cache, 21 from b and 20 from a in
    // the room cache. The two modes differ in what happens when a sender leaves, so d should be
    // given 12 and 20 but not 21.
    RaiseEventOptions global;
    global.caching = EventCaching::AddToRoomCacheGlobal;
    (*a)->RaiseEvent(12, json(5001), global);  // a scene id from the master
    RaiseEventOptions roomCache;
    roomCache.caching = EventCaching::AddToRoomCache;
    (*b)->RaiseEvent(21, json("b's"), roomCache);
    (*a)->RaiseEvent(20, json("a's"), roomCache);

    // b goes: its room-cached event goes with it, the global one stays.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return b->heard.Codes().size() == 2; }));
    (*b)->LeaveRoom();
    // Both ends are waited for. a seeing one player means the server has handled b's leaving, and
    // with it the removal of b's cached event, before d asks to join.
    ASSERT_TRUE(
        WaitFor({a.get(), b.get()}, [&] { return !(*b)->inRoom() && (*a)->currentRoom()->playerCount() == 1; }));

    auto d = Connected("d");
    ASSERT_TRUE((*d)->JoinRoom("room"));
    // The master raises a live event as soon as it sees d.
    ASSERT_TRUE(WaitFor({a.get(), d.get()}, [&] { return (*a)->currentRoom()->playerCount() == 2; }));
    (*a)->RaiseEvent(30, json("live"), ReceiverGroup::Others, true);
    // Two cached events and one live one make three. 30 is raised while d may still be entering,
    // so this is where a live event that overtook the cache would show, for example as 30, 12, 20.
    ASSERT_TRUE(WaitFor({a.get(), d.get()}, [&] { return d->heard.Codes().size() == 3; }));
    EXPECT_EQ(d->heard.Codes(), (std::vector<int>{12, 20, 30}));
    // A cached event is replayed with the actor number of its first sender.
    EXPECT_EQ(d->heard.events[0].sender, a->actor());
}

TEST_F(NetworkRoomClientTest, WhenTheMasterLeavesTheLowestRemainingActorTakesOver)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    auto c = InRoom("c");
    ASSERT_TRUE(AllSee({a.get(), b.get(), c.get()}, 3));
    int bActor = b->actor();
    (*a)->LeaveRoom();
    // b's view of itself and c's callback arrive over separate connections, so either may be
    // first; the checks below need both.
    ASSERT_TRUE(
        WaitFor({a.get(), b.get(), c.get()}, [&] { return (*b)->isMasterClient() && !c->heard.masters.empty(); }));
    // One entry means that the switch was announced once. It names b because b joined before c and
    // so has the lower actor number.
    EXPECT_EQ(c->heard.masters, (std::vector<int>{bActor}));
    EXPECT_FALSE((*c)->isMasterClient());

    // The master hands the room on; a non-master cannot take it.
    (*c)->SetMasterClient(c->actor());
    (*b)->SetMasterClient(c->actor());
    // Both views are needed: c has to have taken the role and b to have given it up, and the two
    // clients learn of it independently.
    ASSERT_TRUE(WaitFor({b.get(), c.get()}, [&] { return (*c)->isMasterClient() && !(*b)->isMasterClient(); }));
    EXPECT_EQ(c->heard.masters, (std::vector<int>{bActor, c->actor()}));
}

TEST_F(NetworkRoomClientTest, TheGamesRulesRefuseNonMastersAndForgedIdentities)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));

    struct Case {
        const char* what;
        std::function<void()> send;
    };
    // All are sent by b, who is not the master and whose user id is "b". In event 7 the second
    // item names the sender: the refused array has a's actor number there, the allowed one further
    // down has b's, and the rest is equal. In events 10 and 13 a user id plays that part, so "a"
    // is refused from b. The lambdas hold a and b by reference, and both outlive the loop.
    std::vector<Case> refused{
        {"host-only code from a non-master", [&] { (*b)->RaiseEvent(2, json(), ReceiverGroup::All, true); }},
        {"event 7 naming another actor",
         [&] {
             (*b)->RaiseEvent(7, json::array({1, a->actor(), 0, a->actor(), false, "x"}), ReceiverGroup::All, true);
         }},
        {"event 10 naming another user",
         [&] {
             (*b)->RaiseEvent(10, json::array({1, 0, "a"}), ReceiverGroup::Others, true);
         }},
        {"event 13 naming another user",
         [&] {
             (*b)->RaiseEvent(13, json::array({"a", 0}), ReceiverGroup::All, true);
         }},
        {"a host-only key",
         [&] {
             (*b)->SetRoomProperties({{"com.orvex.bannedPlayers", json::array({"a"})}});
         }},
        {"closing the room", [&] { (*b)->SetRoomOpen(false); }},
        {"a kick", [&] { (*b)->CloseConnection(a->actor()); }},
    };
    // One case at a time: each refusal adds one entry to b's serverErrors, so a count of i + 1
    // ties the newest error to case i, and a rule that fails to refuse is named by its text.
    for (std::size_t i = 0; i < refused.size(); ++i) {
        refused[i].send();
        ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return (*b)->serverErrors().size() == i + 1; }))
            << refused[i].what;
    }
    // The allowed forms go through, the echo last: nothing refused reached anyone.
    (*b)->RaiseEvent(7, json::array({1, b->actor(), 0, a->actor(), false, "x"}), ReceiverGroup::All, true);
    (*b)->RaiseEvent(13, json::array({"b", 0}), ReceiverGroup::All, true);
    (*b)->SetRoomProperties({{"com.orvex.isPlaying", true}});
    // The count has to be exactly two. The refused events were sent earlier on the same
    // connection, so one that had reached a would already be in the list and make it three.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] {
        return a->heard.events.size() == 2 && (*a)->currentRoom()->customProperties.contains("com.orvex.isPlaying");
    }));
    EXPECT_EQ(a->heard.Codes(), (std::vector<int>{7, 13}));
    EXPECT_FALSE((*a)->currentRoom()->customProperties.contains("com.orvex.bannedPlayers"));
    EXPECT_TRUE((*a)->currentRoom()->isOpen);
    EXPECT_EQ((*a)->currentRoom()->playerCount(), 2);

    // A ban from the master keeps that user out; a second connection under
    // a user id already in the room is refused.
    (*a)->SetRoomProperties({{"com.orvex.bannedPlayers", json::array({"banned"})}});
    // a sees its own ban come back before the banned user asks to join. The two use different
    // connections, so without this wait the join could reach the server ahead of the ban.
    ASSERT_TRUE(
        WaitFor({a.get()}, [&] { return (*a)->currentRoom()->customProperties.contains("com.orvex.bannedPlayers"); }));
    // Neither user is stopped at connecting; the refusal comes when they ask for the room. "b" is
    // the user id of a player still inside.
    auto banned = Connected("banned");
    auto twin = Connected("b");
    (*banned)->JoinRoom("room");
    (*twin)->JoinRoom("room");
    ASSERT_TRUE(WaitFor({banned.get(), twin.get()},
                        [&] { return !banned->heard.joinErrors.empty() && !twin->heard.joinErrors.empty(); }));
    EXPECT_EQ(banned->heard.joinErrors, (std::vector<RoomError>{RoomError::JoinRefused}));
    EXPECT_EQ(twin->heard.joinErrors, (std::vector<RoomError>{RoomError::JoinRefused}));
    EXPECT_FALSE((*banned)->inRoom());
    ASSERT_TRUE(WaitFor({a.get()}, [&] { return true; }));
    EXPECT_EQ((*a)->currentRoom()->playerCount(), 2);
}

TEST_F(NetworkRoomClientTest, AnInactivePlayerRejoinsUnderItsActorAndAnotherJoinerIsNew)
{
    RoomOptions options;
    // a makes the room, so its options apply, and b enters with default ones. The value has to
    // outlast b's absence below, or the seat would be gone before the rejoin.
    options.playerTtl = 60000;
    auto a = InRoom("a", "room", options);
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    int bActor = b->actor();
    (*b)->SetLocalPlayerProperties({{"colour", 3}});
    // a seeing the property proves that the server has it before b leaves. Player(bActor) may give
    // null, so p is tested before it is used.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] {
        const auto* p = (*a)->currentRoom()->Player(bActor);
        return p && p->customProperties.contains("colour");
    }));
    (*b)->LeaveRoom(/*becomeInactive*/ true);
    // An inactive player is not counted, so a sees one player although b's seat is still held.
    ASSERT_TRUE(
        WaitFor({a.get(), b.get()}, [&] { return !(*b)->inRoom() && (*a)->currentRoom()->playerCount() == 1; }));

    (*b)->JoinRoom("room");
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return (*b)->inRoom() && (*a)->currentRoom()->playerCount() == 2; }));
    EXPECT_EQ(b->actor(), bActor);
    // The property is not set again after the rejoin, so the 3 comes from the kept seat. Had it
    // been lost, value() would give the default 0 and the check would fail.
    EXPECT_EQ((*b)->localPlayer().customProperties.value("colour", 0), 3);
    // The network clock is the server's (seconds since 1970), not this process's.
    EXPECT_GT((*b)->time(), 1.6e9);
    auto c = InRoom("c");
    // c has no seat to return to, so it gets a fresh number above those already given out.
    EXPECT_GT(c->actor(), bActor);
}

TEST_F(NetworkRoomClientTest, AnInactivePlayersSeatGoesWhenItsTimeToLiveRunsOut)
{
    RoomOptions options;
    // Small enough to run out while the test waits, where the test above uses 60000 so that it
    // does not.
    options.playerTtl = 300;
    auto a = InRoom("a", "room", options);
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    ObjectHeard seen;
    (*a)->AddCallbackTarget(&seen);
    // The player count cannot show when the seat ends, since it drops as soon as b leaves. b is
    // therefore given an object, and a hears of its destruction once the seat has gone.
    int bView = (*b)->Instantiate("OrvexSessionPlayer", json(), 0);
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return seen.made.size() == 1; }));
    int bActor = b->actor();
    (*b)->LeaveRoom(/*becomeInactive*/ true);
    // The seat's end shows as its objects going.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return seen.destroyed == std::vector<int>{bView}; }));
    (*b)->JoinRoom("room");
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return (*b)->inRoom(); }));
    // The same user id now comes back as a new player, and its old number is not handed out again.
    EXPECT_GT(b->actor(), bActor);
}

TEST_F(NetworkRoomClientTest, PropertiesReachEveryoneTheSetterIncludedAndNullRemovesAKey)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    (*b)->SetRoomProperties({{"com.orvex.estimateTime", 120}, {"k", "v"}});
    // Properties are checked on both clients because the setter's own copy is updated as well, not
    // just the other side's.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] {
        return (*a)->currentRoom()->customProperties.contains("k") &&
               (*b)->currentRoom()->customProperties.contains("k");
    }));
    (*b)->SetRoomProperties({{"k", nullptr}});
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] {
        return !(*a)->currentRoom()->customProperties.contains("k") &&
               !(*b)->currentRoom()->customProperties.contains("k");
    }));
    // Setting properties merges them into those the room has: the call that removed k named no
    // other key and left this one alone. A lost key would read as the default 0 and fail.
    EXPECT_EQ((*a)->currentRoom()->customProperties.value("com.orvex.estimateTime", 0), 120);
}

TEST_F(NetworkRoomClientTest, TheLobbyListsVisibleRoomsWithTheirListedKeysAndMarksClosedOnes)
{
    RoomOptions options;
    // The first key is listed before it has a value, while "secret" gets a value but is not
    // listed. The comparison of the whole property object further down depends on both.
    options.lobbyKeys = {"com.orvex.isPlaying", "com.orvex.RoomLevel"};
    options.customProperties = {{"com.orvex.RoomLevel", 2}, {"secret", 1}};
    options.maxPlayers = 10;
    auto a = InRoom("a", "open one", options);
    RoomOptions hidden;
    hidden.isVisible = false;
    auto h = InRoom("h", "hidden one", hidden);

    auto watcher = Connected("w");
    (*watcher)->JoinLobby();
    auto listed = [&](bool open) -> const Room* {
        // Static, so that the returned pointer outlives the call. The next call replaces the
        // vector, so a pointer from an earlier call must not be used after it.
        static std::vector<Room> rooms;
        rooms = (*watcher)->roomList();
        for (const auto& r : rooms)
            if (r.name == "open one" && r.isOpen == open) return &r;
        return nullptr;
    };
    ASSERT_TRUE(WaitFor({a.get(), watcher.get()}, [&] { return listed(true) != nullptr; }));
    // A change after the watcher has its list reaches it too, listed keys
    // included: nobody joins or leaves to refresh it.
    (*a)->SetRoomOpen(false);
    (*a)->SetRoomProperties({{"com.orvex.isPlaying", true}});
    // Closing the room and setting the property are two requests, and the list may show the first
    // without the second for a while. Asking for both in one look waits for the settled state.
    ASSERT_TRUE(WaitFor({a.get(), watcher.get()}, [&] {
        const Room* r = listed(false);
        return r && r->customProperties.contains("com.orvex.isPlaying");
    }));
    // Fetched anew, as the pointer inside the wait was local to it. No further call to listed
    // follows, so this one stays good for the checks below.
    const Room* room = listed(false);
    // The whole object is compared, so "secret" turning up in the lobby would fail here.
    EXPECT_EQ(room->customProperties, (json{{"com.orvex.RoomLevel", 2}, {"com.orvex.isPlaying", true}}));
    EXPECT_EQ(room->maxPlayers, 10);
    EXPECT_EQ(room->playerCount(), 1);
    for (const auto& r : (*watcher)->roomList()) EXPECT_NE(r.name, "hidden one");

    // A closed room is refused to a joiner; a hidden one is joined by name.
    (*watcher)->JoinRoom("open one");
    // joinErrors starts out empty, so the first entry belongs to this join. The watcher stays
    // connected after it and can try another room.
    ASSERT_TRUE(WaitFor({watcher.get()}, [&] { return !watcher->heard.joinErrors.empty(); }));
    EXPECT_EQ(watcher->heard.joinErrors[0], RoomError::RoomClosed);
    (*watcher)->JoinRoom("hidden one");
    ASSERT_TRUE(WaitFor({watcher.get()}, [&] { return (*watcher)->inRoom(); }));

    // A room that ends leaves the list.
    (*a)->LeaveRoom();
    // The watcher sits in the hidden room by now and still receives lobby changes. a was the one
    // player in its room, so its leaving ends the room.
    ASSERT_TRUE(WaitFor({a.get(), watcher.get()}, [&] {
        auto rooms = (*watcher)->roomList();
        return std::none_of(rooms.begin(), rooms.end(), [](const Room& r) { return r.name == "open one"; });
    }));
    // The refused join was reported through OnJoinRoomFailed; it does not count as a server error.
    EXPECT_TRUE((*watcher)->serverErrors().empty());
}

TEST_F(NetworkRoomClientTest, RoomNamesAreUniqueAndAMissingRoomIsNotFound)
{
    auto a = InRoom("a");
    auto b = Connected("b");
    (*b)->CreateRoom("room");
    // Create and join failures go into the same list, so the first answer is awaited before the
    // second request is made. That fixes the order compared at the end.
    ASSERT_TRUE(WaitFor({b.get()}, [&] { return !b->heard.joinErrors.empty(); }));
    (*b)->JoinRoom("nowhere");
    ASSERT_TRUE(WaitFor({b.get()}, [&] { return b->heard.joinErrors.size() == 2; }));
    EXPECT_EQ(b->heard.joinErrors, (std::vector<RoomError>{RoomError::RoomExists, RoomError::RoomNotFound}));
}

TEST_F(NetworkRoomClientTest, WithoutAnAddressConnectingFailsAtOnceWithItsCause)
{
    LogCapture log;
    Player p("", "a");
    // True although the address is empty: the result says that the attempt was taken up, and the
    // failure follows through OnDisconnected. A single dispatch delivers it, with no wait, because
    // there is no server to hear from.
    ASSERT_TRUE(p->ConnectUsingSettings());
    p->DispatchCallbacks();
    EXPECT_EQ(p.heard.disconnects, (std::vector<DisconnectCause>{DisconnectCause::InvalidServerAddress}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "ORVEX_ROOM_SERVER"));
    EXPECT_FALSE(p->isConnected());

    // A server that is not there: the cause says it could not be reached.
    Player q("127.0.0.1:" + std::to_string(roomtest::FreePort()), "b");
    ASSERT_TRUE(q->ConnectUsingSettings());
    ASSERT_TRUE(WaitFor({&q}, [&] { return !q.heard.disconnects.empty(); }));
    EXPECT_EQ(q.heard.disconnects, (std::vector<DisconnectCause>{DisconnectCause::ExceptionOnConnect}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot reach the room server"));
}

TEST_F(NetworkRoomClientTest, AServerThatIsGoneIsTriedOnceForTheLostRoomNotWithoutEnd)
{
    auto a = InRoom("a");
    server->Stop();
    ASSERT_TRUE(WaitFor({a.get()}, [&] { return !a->heard.disconnects.empty(); }));
    // The client was in a room when the server stopped, so this is a lost connection and not a
    // failed attempt to connect. The room is given up with it.
    EXPECT_EQ(a->heard.disconnects, (std::vector<DisconnectCause>{DisconnectCause::ServerTimeout}));
    EXPECT_FALSE((*a)->inRoom());

    // The rejoin starts, cannot reach the server, and says so; asked again
    // (as a results scene does on hearing that), there is nothing to rejoin.
    ASSERT_TRUE((*a)->ReconnectAndRejoin());
    // The first entry is the ServerTimeout from the stop, the second the outcome of the rejoin.
    ASSERT_TRUE(WaitFor({a.get()}, [&] { return a->heard.disconnects.size() == 2; }));
    EXPECT_EQ(a->heard.disconnects.back(), DisconnectCause::ExceptionOnConnect);
    // The failed attempt has used up the remembered room. If it were kept, a caller that rejoins
    // on each disconnect would go round for as long as the server is away.
    EXPECT_FALSE((*a)->ReconnectAndRejoin());
    EXPECT_FALSE((*a)->isConnected());
}

TEST(RoomFrameLimitTest, AFrameOverWhatTheGameReadsIsSaidPlainlyNotAsAServerTimeout)
{
    std::unique_ptr<roomtest::RoomServerProcess> fake;
    // fake is null on the first pass, so it is tested before running(). Each try draws a new port,
    // because another process may take a free one before the script binds it.
    for (int attempt = 0; attempt < 5 && !(fake && fake->running()); ++attempt) {
        const int port = roomtest::FreePort();
        fake = std::make_unique<roomtest::RoomServerProcess>(
            std::vector<std::string>{
                "node", std::string(ORVEX_SOURCE_DIR) + "/tests/engine/services/servers/oversized_frame_server.js",
                std::to_string(port)},
            "listening on", port);
    }
    ASSERT_TRUE(fake->running()) << fake->output();
    // Made before the client connects, so that the warning falls within what is captured.
    LogCapture log;
    Player p(fake->address(), "a");
    ASSERT_TRUE(p->ConnectUsingSettings());
    ASSERT_TRUE(WaitFor({&p}, [&] { return !p.heard.disconnects.empty(); }));
    EXPECT_EQ(p.heard.disconnects, (std::vector<DisconnectCause>{DisconnectCause::MessageTooLarge}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "the room server sent a frame over 256 KiB, more than the game reads"));
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(engine::ToString(DisconnectCause::MessageTooLarge), "MessageTooLarge");
}

TEST_F(NetworkRoomClientTest, ACutConnectionGivesOnDisconnectedWithItsCause)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    (*b)->CutConnectionForTest();
    // b learns of the cut from its own connection and a from the server. a's count has to fall to
    // 1 first, or the 2 awaited after the rejoin could be the old count and prove nothing.
    ASSERT_TRUE(WaitFor({a.get(), b.get()},
                        [&] { return !b->heard.disconnects.empty() && (*a)->currentRoom()->playerCount() == 1; }));
    EXPECT_EQ(b->heard.disconnects, (std::vector<DisconnectCause>{DisconnectCause::ServerTimeout}));
    EXPECT_FALSE((*b)->inRoom());
    EXPECT_FALSE((*b)->isConnected());

    // b comes back into the room it lost.
    ASSERT_TRUE((*b)->ReconnectAndRejoin());
    // b passes no room name to the rejoin: the client remembers the room it lost, and the next
    // check confirms which one it was.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return (*b)->inRoom() && (*a)->currentRoom()->playerCount() == 2; }));
    EXPECT_EQ((*b)->currentRoom()->name, "room");
    (*b)->Disconnect();
    ASSERT_TRUE(
        WaitFor({a.get(), b.get()}, [&] { return !(*b)->isConnected() && (*a)->currentRoom()->playerCount() == 1; }));
    EXPECT_FALSE((*b)->ReconnectAndRejoin()) << "a disconnection it asked for leaves the room behind";

    // The master sends b away: the server's doing.
    auto c = InRoom("c");
    ASSERT_TRUE(AllSee({a.get(), c.get()}, 2));
    (*a)->CloseConnection(c->actor());
    ASSERT_TRUE(WaitFor({a.get(), c.get()}, [&] { return !c->heard.disconnects.empty(); }));
    // a has been in the room throughout and is still the master, so its kick is allowed. The cause
    // tells c that it was sent away, where a cut connection gives ServerTimeout.
    EXPECT_EQ(c->heard.disconnects, (std::vector<DisconnectCause>{DisconnectCause::DisconnectByServerLogic}));
}

TEST_F(NetworkRoomClientTest, TheServerDropsBadInputNamesItsTypeAndCutsAPeerThatKeepsAtIt)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    // Builds a frame with a proper type and raw bytes as its body. A null json packs to the single
    // msgpack byte for nil at the end of the frame, so dropping one byte leaves just the part
    // before the body.
    auto typed = [](const std::string& type, std::vector<std::uint8_t> body) {
        auto frame = roomwire::DataFrame(type, json());
        frame.pop_back();  // the nil body
        frame.insert(frame.end(), body.begin(), body.end());
        return frame;
    };
    // A well-formed body of five items. The last item, 0, packs to one byte, so cutting one byte
    // leaves an array that announces five items and holds four.
    auto ev = roomwire::Pack(json::array({40, "x", 1, json::array(), 0}));
    std::vector<std::uint8_t> truncated(ev.begin(), ev.end() - 1);
    struct Case {
        std::vector<std::uint8_t> frame;
        std::string error;
    };
    // 0xc1 is the one byte value that msgpack leaves unassigned, so it can begin no body. The last
    // two cases are valid msgpack of the wrong shape: two items where five belong, and a first
    // item of 400, which the server refuses by the item's name.
    std::vector<Case> cases{
        {typed("ev", {0xc1}), "ev: body is not msgpack"},
        {typed("ev", truncated), "ev: body is not msgpack"},
        {roomwire::DataFrame("nosuch", json(1)), "nosuch: unknown message type"},
        {roomwire::DataFrame("ev", json::array({40, "x"})), "ev: wrong items"},
        {roomwire::DataFrame("ev", json::array({400, "x", 1, json::array(), 0})), "ev: wrong items: code"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        (*b)->SendRawForTest(cases[i].frame);
        // Each bad frame adds one entry, so waiting for i + 1 matches the answer to its frame and
        // leaves b connected for the next.
        ASSERT_TRUE(WaitFor({b.get()}, [&] { return (*b)->serverErrors().size() == i + 1; })) << i;
        // rfind with a start of 0 can match at the beginning alone, so this is a starts-with test
        // and the server may add detail after the expected text.
        EXPECT_EQ((*b)->serverErrors()[i].rfind(cases[i].error, 0), 0u) << (*b)->serverErrors()[i];
    }
    // Nothing of it reached a; a good event still does.
    (*b)->RaiseEvent(41, json(1), ReceiverGroup::Others, true);
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return !a->heard.events.empty(); }));
    // An exact list: had one of the bad ev frames been passed on, its code would stand before 41.
    // It also shows that five refusals did not cost b its connection.
    EXPECT_EQ(a->heard.Codes(), (std::vector<int>{41}));

    // More of it and the server cuts b.
    for (int i = 0; i < 8; ++i) (*b)->SendRawForTest(roomwire::DataFrame("nosuch", json(1)));
    // The five bad frames above were put up with; somewhere within these eight more, thirteen in
    // all, the server ends the connection.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return !b->heard.disconnects.empty(); }));
    EXPECT_EQ(b->heard.disconnects[0], DisconnectCause::DisconnectByServerLogic);
    ASSERT_TRUE(WaitFor({a.get()}, [&] { return (*a)->currentRoom()->playerCount() == 1; }));

    // Over 64 KiB closes the connection.
    (*a)->RaiseEvent(42, json(std::string(70 * 1024, 'x')), ReceiverGroup::All, true);
    // 70 * 1024 is 71680 bytes of text alone, against a limit of 65536. This comes last because it
    // costs a its connection.
    ASSERT_TRUE(WaitFor({a.get()}, [&] { return !a->heard.disconnects.empty(); }));
    EXPECT_FALSE((*a)->inRoom());
}

TEST_F(NetworkRoomClientTest, TheItemsOfTheSongHandOverRoundTripWithTheirTypes)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    // Numbers and booleans are mixed on purpose: 0, 1, false and true stand close together and
    // must not turn into one another on the way.
    json items = json::array(
        {"Lantern Run", 3, 2, 1, 0, 5, 1, false, true, 2, 1, true, 0, false, "Kelvo", 0, 2, 0, 1, "0123abcd", true});
    // Catches an item lost from or added to the list above before the three extra kinds are
    // appended.
    ASSERT_EQ(items.size(), 21u);
    items.push_back(-7);
    items.push_back(2.5);
    items.push_back(json::binary({1, 2, 3}, 0));  // a custom type, as its extension
    (*a)->RaiseEvent(1, items, ReceiverGroup::All, true);
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return !b->heard.events.empty(); }));
    const json& got = b->heard.events[0].content;
    ASSERT_EQ(got.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Equality alone does not settle the type: nlohmann json takes 2 and 2.0 as equal, so a
        // whole number that came back as a float would pass. The checks that follow compare the
        // kinds as well.
        EXPECT_EQ(got[i], items[i]) << i;
        EXPECT_EQ(got[i].is_boolean(), items[i].is_boolean()) << i;
        EXPECT_EQ(got[i].is_string(), items[i].is_string()) << i;
        EXPECT_EQ(got[i].is_number_float(), items[i].is_number_float()) << i;
    }
    // The subtype of the binary value carries the custom type's code, so it has to survive along
    // with the bytes.
    EXPECT_EQ(got.back().get_binary().subtype(), 0);
}

TEST_F(NetworkRoomClientTest, TheGamesRoomServiceSpeaksThroughTheNetworkBackEnd)
{
    // The service is one instance shared by the whole process, not a client made for this test.
    // UseNetwork points it at the fixture's server and has to come before connecting.
    auto& rooms = RoomService::Instance();
    Heard heard;
    rooms.AddCallbackTarget(&heard);
    rooms.SetUserId("game");
    rooms.UseNetwork(server->address());
    auto other = InRoom("other");
    ASSERT_TRUE(rooms.ConnectUsingSettings());
    // roomtest::WaitFor dispatches the clients in its list. The service is not one of them, so it
    // is dispatched inside the predicate, before done is asked.
    auto wait = [&](const std::function<bool()>& done) {
        return roomtest::WaitFor({other->get()}, [&] {
            rooms.DispatchCallbacks();
            return done();
        });
    };
    ASSERT_TRUE(wait([&] { return rooms.isConnected(); }));
    ASSERT_TRUE(rooms.JoinRoom("room"));
    ASSERT_TRUE(wait([&] { return rooms.inRoom() && rooms.currentRoom()->playerCount() == 2; }));
    // other made the room and is therefore its master.
    EXPECT_FALSE(rooms.isMasterClient());
    rooms.RaiseEvent(40, json("hi"), ReceiverGroup::All, true);
    ASSERT_TRUE(wait([&] { return !heard.events.empty() && !other->heard.events.empty(); }));
    EXPECT_EQ(other->heard.events[0].sender, rooms.localPlayer().actorNumber);
    // heard is a local, so it is taken off before the function ends. Resetting the instance then
    // keeps this test's user id and back end from reaching the next one.
    rooms.RemoveCallbackTarget(&heard);
    RoomService::ResetInstance();
}

// The game's version, set on the room service, reaches the server: the lobby
// lists only rooms of that version, a name joins or makes a room only among
// them, and a random join draws only from them.
TEST_F(NetworkRoomClientTest, TheGamesVersionReachesTheServerAndOnlyClientsOfOneVersionMeet)
{
    auto& rooms = RoomService::Instance();
    Heard heard;
    rooms.AddCallbackTarget(&heard);
    rooms.SetUserId("game");
    rooms.UseNetwork(server->address());
    rooms.SetGameVersion("36");
    // Does the work of InRoom itself, because the version has to be set between making the client
    // and connecting it, and Connected does both in one go.
    auto peer = [&](const std::string& userId, const std::string& version, const std::string& room) {
        auto p = std::make_unique<Player>(server->address(), userId);
        (*p)->SetGameVersion(version);
        EXPECT_TRUE((*p)->ConnectUsingSettings());
        EXPECT_TRUE(WaitFor({p.get()}, [&] { return (*p)->isConnected(); }));
        EXPECT_TRUE((*p)->JoinOrCreateRoom(room, {}));
        EXPECT_TRUE(WaitFor({p.get()}, [&] { return (*p)->inRoom(); })) << userId;
        return p;
    };
    // Three rooms come of this: Shared for version 36, another Shared for 35, and Old Only for 35.
    // Each peer is therefore alone in its room.
    auto same = peer("same", "36", "Shared");
    auto older = peer("older", "35", "Shared");
    auto oldOnly = peer("old only", "35", "Old Only");
    EXPECT_EQ((*older)->currentRoom()->playerCount(), 1) << "one name, a room for each version";

    auto wait = [&](const std::function<bool()>& done) {
        return roomtest::WaitFor({same->get(), older->get(), oldOnly->get()}, [&] {
            rooms.DispatchCallbacks();
            return done();
        });
    };
    ASSERT_TRUE(rooms.ConnectUsingSettings());
    ASSERT_TRUE(wait([&] { return rooms.isConnected(); }));
    rooms.JoinLobby();
    ASSERT_TRUE(wait([&] { return rooms.countOfRooms() > 0; }));
    std::vector<std::string> listed;
    for (const Room& r : rooms.roomList()) listed.push_back(r.name);
    // The whole list is compared: the Shared of version 35 would show up as a second entry with
    // the same name.
    EXPECT_EQ(listed, std::vector<std::string>{"Shared"});

    // True means that the request went out. That no such room exists for this version comes back
    // later as a failed join.
    ASSERT_TRUE(rooms.JoinRoom("Old Only"));
    ASSERT_TRUE(wait([&] { return !heard.joinErrors.empty(); }));
    EXPECT_EQ(heard.joinErrors[0], RoomError::RoomNotFound);
    ASSERT_TRUE(rooms.JoinRandomRoom());
    ASSERT_TRUE(wait([&] { return rooms.inRoom() && rooms.currentRoom()->playerCount() == 2; }));
    EXPECT_EQ(rooms.currentRoom()->name, "Shared");
    // Two rooms are called Shared, so the name does not tell which one was drawn. The counts do:
    // the room of version 36 goes from 1 to 2, while the one of 35 stays at 1.
    ASSERT_TRUE(wait([&] { return (*same)->currentRoom()->playerCount() == 2; }));
    EXPECT_EQ((*older)->currentRoom()->playerCount(), 1);
    rooms.RemoveCallbackTarget(&heard);
    RoomService::ResetInstance();
}

// A server that must know its port before it starts: a port that was free
// can be taken before the server binds it, so a few tries.
std::unique_ptr<roomtest::RoomServerProcess>
StartOnFreePort(const std::function<std::unique_ptr<roomtest::RoomServerProcess>(int port)>& start)
{
    // Each pass draws another port and starts another process; one that did not come up is
    // destroyed as its pass ends. start has to return an object, since running() is asked of it at
    // once. After five failures the result is null, which callers test for.
    for (int attempt = 0; attempt < 5; ++attempt) {
        auto server = start(roomtest::FreePort());
        if (server->running()) return server;
    }
    return nullptr;
}

TEST(SharedRoomsTest, TwoServerProcessesShareTheirRoomsThroughRedis)
{
    // Declared before the room servers and so destroyed after them, as they depend on it. The
    // empty save setting and appendonly no keep Redis from writing its data to disk.
    auto redis = StartOnFreePort([](int port) {
        return std::make_unique<roomtest::RoomServerProcess>(
            std::vector<std::string>{"redis-server", "--port", std::to_string(port), "--bind", "127.0.0.1", "--save",
                                     "", "--appendonly", "no"},
            "Ready to accept connections", port);
    });
    ASSERT_TRUE(redis) << "redis-server did not start";
    std::string url = "redis://127.0.0.1:" + std::to_string(redis->port());
    // Each room server is told of the Redis instance and not of the other server, so whatever they
    // share goes through it.
    auto first = StartOnFreePort([&](int port) {
        return std::make_unique<roomtest::RoomServerProcess>(std::vector<std::string>{"--redis", url}, port);
    });
    auto second = StartOnFreePort([&](int port) {
        return std::make_unique<roomtest::RoomServerProcess>(std::vector<std::string>{"--redis", url}, port);
    });
    ASSERT_TRUE(first && second) << "the room servers did not start";

    // These are plain locals, so a->CreateRoom reaches the client through Player's own arrow
    // operator and a.heard is the record.
    Player a(first->address(), "a");
    Player b(second->address(), "b");
    a->ConnectUsingSettings();
    b->ConnectUsingSettings();
    ASSERT_TRUE(WaitFor({&a, &b}, [&] { return a->isConnected() && b->isConnected(); }));
    a->CreateRoom("shared");
    ASSERT_TRUE(WaitFor({&a}, [&] { return a->inRoom(); }));

    // b asks its own process, which finds the room in the other.
    b->JoinLobby();
    ASSERT_TRUE(WaitFor({&b}, [&] {
        auto rooms = b->roomList();
        return std::any_of(rooms.begin(), rooms.end(), [](const Room& r) { return r.name == "shared"; });
    }));
    b->JoinRoom("shared");
    // Both conditions are needed: b being let in is its own server's answer, while a's count shows
    // that the first server has heard of it.
    ASSERT_TRUE(WaitFor({&a, &b}, [&] { return b->inRoom() && a->currentRoom()->playerCount() == 2; }));
    b->RaiseEvent(40, json("across"), ReceiverGroup::Others, true);
    ASSERT_TRUE(WaitFor({&a, &b}, [&] { return !a.heard.events.empty(); }));
    // The sender stamped on a's copy equals the number b knows itself by, so actor numbers are
    // agreed between the two servers.
    EXPECT_EQ(a.heard.events[0].sender, b.actor());

    // One name across processes too.
    Player c(second->address(), "c");
    c->ConnectUsingSettings();
    ASSERT_TRUE(WaitFor({&c}, [&] { return c->isConnected(); }));
    // c asks the second server, while the room was made through the first, so the clash can be
    // found just by looking beyond its own process.
    c->CreateRoom("shared");
    ASSERT_TRUE(WaitFor({&c}, [&] { return !c.heard.joinErrors.empty(); }));
    EXPECT_EQ(c.heard.joinErrors[0], RoomError::RoomExists);
}

TEST_F(NetworkRoomClientTest, AJoinerGetsEarlierObjectsAndALeaversObjectsGo)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    int aView = (*a)->Instantiate("OrvexSessionPlayer", json::array({"a", true}), 2);
    int bView = (*b)->Instantiate("OrvexSessionPlayer", json::array({"b", false}), 2);
    int sceneView = (*a)->Instantiate("Ball", json(), 1, /*sceneObject*/ true);
    // View ids come from the actor number: actor 2's first object is 2 * 1000 + 1 = 2001. Scene
    // objects are numbered from 1, outside the players' ranges. The ids are returned at once,
    // before the server has answered, and 0 means that nothing was made.
    EXPECT_EQ(aView, a->actor() * 1000 + 1);
    EXPECT_EQ(bView, b->actor() * 1000 + 1);
    EXPECT_EQ(sceneView, 1);
    EXPECT_EQ((*b)->Instantiate("Ball", json(), 1, true), 0) << "scene objects come from the master";
    // Three on both sides: one player object each and the master's ball. The ball that b was
    // denied adds nothing.
    ASSERT_TRUE(
        WaitFor({a.get(), b.get()}, [&] { return (*a)->objects().size() == 3 && (*b)->objects().size() == 3; }));

    auto c = Connected("c");
    // Added before the join, so that it also hears of the objects that were there already.
    ObjectHeard seen;
    (*c)->AddCallbackTarget(&seen);
    (*c)->JoinRoom("room");
    ASSERT_TRUE(WaitFor({a.get(), b.get(), c.get()}, [&] { return seen.made.size() == 3; }));
    // a's and b's sends race each other: the order between senders is the server's.
    std::sort(seen.made.begin(), seen.made.end(), [](const auto& x, const auto& y) { return x.viewId < y.viewId; });
    // Sorted by id, actors 1 and 2 would give 1, 1001 and 2001: the scene's ball, then a's object,
    // then b's.
    EXPECT_TRUE(seen.made[0].sceneObject);
    EXPECT_EQ(seen.made[1].viewId, aView);
    EXPECT_EQ(seen.made[1].owner, a->actor());
    EXPECT_EQ(seen.made[1].data, json::array({"a", true}));
    EXPECT_EQ(seen.made[2].viewId, bView);
    EXPECT_EQ(seen.made[2].owner, b->actor());

    // The master hands the ball to b; b gives its own player to nobody else.
    (*a)->TransferOwnership(sceneView, b->actor());
    (*c)->TransferOwnership(bView, c->actor());
    // The two requests come from different clients. The first shows as an ownership callback, the
    // second as a server error on c, and both have to be in before the list of owners is compared.
    ASSERT_TRUE(
        WaitFor({a.get(), b.get(), c.get()}, [&] { return !seen.owners.empty() && !(*c)->serverErrors().empty(); }));
    EXPECT_EQ(seen.owners, (std::vector<std::pair<int, int>>{{sceneView, b->actor()}}));

    // b leaves: its player goes, the scene's ball stays with the master.
    (*b)->LeaveRoom();
    // One object destroyed and a second change of owner: the ball belonged to b by now, so it has
    // to pass back to the master when b goes.
    ASSERT_TRUE(
        WaitFor({a.get(), b.get(), c.get()}, [&] { return seen.destroyed.size() == 1 && seen.owners.size() == 2; }));
    EXPECT_EQ(seen.destroyed, (std::vector<int>{bView}));
    EXPECT_EQ(seen.owners.back(), (std::pair<int, int>{sceneView, a->actor()}));
    EXPECT_EQ((*c)->objects().count(bView), 0u);
    EXPECT_EQ((*c)->objects().count(sceneView), 1u);
}

// Two observed components, each writing its own items.
class PoseStream : public Behaviour, public StreamObserver {
public:
    int sent = 7;
    // 1.5 is exact in binary, so the value equals the double 1.5 when it is compared after the
    // trip.
    float angle = 1.5f;
    std::string label = "pose";
    std::vector<json> read;
    int readCount = 3;  // a reader that may disagree with the writer
    // Lets the send-rate checks count writes on the owner's side without waiting for the network.
    int writes = 0;
    void OnSerializeView(RoomStream& stream) override
    {
        // One method serves both directions and the stream says which. Writer and reader have to
        // agree on the order of the items, as they carry no names.
        if (stream.IsWriting()) {
            ++writes;
            stream.SendNext(sent);
            stream.SendNext(angle);
            stream.SendNext(label);
            return;
        }
        // Keeps just the latest message, so a check never sees items of an earlier one.
        read.clear();
        for (int i = 0; i < readCount; ++i) {
            auto v = stream.ReceiveNext<json>();
            // "none" stands for a read that gave nothing, so reading past the end of the segment
            // becomes visible in the list.
            read.push_back(v ? *v : json("none"));
        }
    }
};

// Added to the template after PoseStream, so its items follow the other's. If the first reader's
// miscount moved the position, the flag read here would be wrong.
class FlagStream : public Behaviour, public StreamObserver {
public:
    bool flag = true;
    int count = 42;
    std::optional<bool> gotFlag;
    std::optional<int> gotCount;
    std::optional<std::string> wrongType;
    void OnSerializeView(RoomStream& stream) override
    {
        if (stream.IsWriting()) {
            stream.SendNext(flag);
            stream.SendNext(count);
            return;
        }
        // Two is this component's own share; PoseStream's three items in the same message are not
        // counted.
        EXPECT_EQ(stream.Count(), 2);
        gotFlag = stream.ReceiveNext<bool>();
        // A read of the wrong type gives nothing and still uses up the item. That is why the next
        // read finds the end and not the 42.
        wrongType = stream.ReceiveNext<std::string>();  // the count is no text
        gotCount = stream.ReceiveNext<int>();           // past the end
    }
};

TEST_F(NetworkRoomClientTest, EachObservedComponentReadsItsOwnSegmentAndNeverTheNext)
{
    // Starts from a clean engine, as objects and templates outside the clients live in it; the
    // same call at the end clears what this test made.
    ResetEngine();
    auto a = InRoom("a");
    auto b = InRoom("b");
    ASSERT_TRUE(AllSee({a.get(), b.get()}, 2));
    // Both scenes copy the same template, so the components, and with them the segments, come in
    // the same order on both sides.
    auto* original = GameObject::CreateTemplate("Avatar");
    original->AddComponent<NetworkView>();
    original->AddComponent<PoseStream>();
    original->AddComponent<FlagStream>();
    NetworkScene sceneA(*a->client);
    NetworkScene sceneB(*b->client);
    sceneA.RegisterTemplate("Avatar", original);
    sceneB.RegisterTemplate("Avatar", original);
    // With a setting of 1 each Tick sends, even one that lets no time pass, so a test can send
    // exactly when it wants to.
    sceneA.SetSendEveryFrames(1);

    GameObject* mine = sceneA.Instantiate("Avatar", Vector3(1, 2, 3), Quaternion::identity, json("me"));
    ASSERT_NE(mine, nullptr);
    auto* myView = mine->GetComponent<NetworkView>();
    EXPECT_TRUE(myView->IsMine());
    // The owner may only stream an object the server has confirmed to it:
    // wait for its own echo too, not just for the other side's copy.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] {
        return sceneB.Find(myView->viewId) != nullptr && (*a)->objects().count(myView->viewId) == 1;
    }));
    NetworkView* theirs = sceneB.Find(myView->viewId);
    EXPECT_FALSE(theirs->IsMine());
    EXPECT_EQ(theirs->instantiationData, json("me"));
    EXPECT_EQ(theirs->transform()->position(), Vector3(1, 2, 3));
    // Nothing in the test fills this list: the view on the copy has found the two streams itself.
    ASSERT_EQ(theirs->observedComponents.size(), 2u);

    // The reader of the first segment reads four items, one more than sent.
    auto* pose = theirs->gameObject()->GetComponent<PoseStream>();
    auto* flags = theirs->gameObject()->GetComponent<FlagStream>();
    pose->readCount = 4;
    sceneA.Tick(0);
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return flags->gotFlag.has_value(); }));
    // Three items were sent. The fourth read gets nothing, where a shared position would have
    // given it FlagStream's true.
    EXPECT_EQ(pose->read, (std::vector<json>{7, 1.5, "pose", "none"}));
    EXPECT_EQ(flags->gotFlag, true);
    EXPECT_FALSE(flags->wrongType.has_value());
    EXPECT_FALSE(flags->gotCount.has_value());

    // A reader that takes fewer items leaves the next component intact too.
    pose->readCount = 1;
    // The wait below looks for a value, and the old one would satisfy it at once, so it is
    // cleared. The owner's flag turns false so that the new value also differs from the old.
    flags->gotFlag.reset();
    mine->GetComponent<FlagStream>()->flag = false;
    sceneA.Tick(0);
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return flags->gotFlag.has_value(); }));
    EXPECT_EQ(pose->read, (std::vector<json>{7}));
    EXPECT_EQ(flags->gotFlag, false);

    // At 10 sends a second the owner writes once per 0.1 s of frames, at
    // most once a frame.
    sceneA.SetSendRate(10);
    auto* writer = mine->GetComponent<PoseStream>();
    // Taken after the sends above, so that the checks count just the writes made at the new rate.
    const int before = writer->writes;
    // 0.06 is short of the 0.1 between sends, so nothing is written. The second 0.06 brings the
    // sum to 0.12 and one write falls due.
    sceneA.Tick(0.06);
    EXPECT_EQ(writer->writes, before);
    sceneA.Tick(0.06);
    EXPECT_EQ(writer->writes, before + 1);
    // 0.35 spans three intervals but gives one write. The 0.02 that follows gives none, so the
    // sends that were missed are not made up for later.
    sceneA.Tick(0.35);
    EXPECT_EQ(writer->writes, before + 2);
    sceneA.Tick(0.02);
    EXPECT_EQ(writer->writes, before + 2);

    // The owner leaves: its object goes on the other client.
    (*a)->LeaveRoom();
    // No one destroys the object by hand: b's scene removes its copy when the client reports that
    // the owner has gone.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return sceneB.Find(myView->viewId) == nullptr; }));
    ResetEngine();
}

TEST(RoomStreamTest, ReadsInOrderAndAWrongTypeGivesNothing)
{
    RoomStream w;
    w.SendNext(1);
    w.SendNext("x");
    // A stream made from items reads and one made without them writes; the two checks below rest
    // on that.
    RoomStream r(w.items());
    EXPECT_TRUE(w.IsWriting());
    EXPECT_FALSE(r.IsWriting());
    EXPECT_EQ(r.Count(), 2);
    // Peeking leaves the item in place, as the read after it gets the same 1.
    EXPECT_EQ(r.PeekNext(), json(1));
    EXPECT_EQ(r.ReceiveNext<int>(), 1);
    EXPECT_EQ(r.ReceiveNext<int>(), std::nullopt);  // "x" is no number
    // The failed read has used up "x", so the stream is at its end.
    EXPECT_EQ(r.PeekNext(), std::nullopt);
}

TEST_F(NetworkRoomClientTest, ACustomTypeTravelsAsItsExtensionAndABadOneIsDroppedWhole)
{
    auto a = InRoom("a");
    auto b = InRoom("b");
    auto c = InRoom("c");
    ASSERT_TRUE(AllSee({a.get(), b.get(), c.get()}, 3));
    // The record is one byte, so levels from 0 to 255 survive the cast; a value without a level is
    // written as 0.
    auto writer = [](const json& v) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v.value("level", 0))};
    };
    // Undoes the writer. Returning nullopt says that the bytes do not form this type, and the
    // length is checked before the first byte is touched.
    auto reader = [](const std::uint8_t* body, std::size_t length) -> std::optional<json> {
        if (length != 1) return std::nullopt;
        return json{{"level", body[0]}};
    };
    // c reads a longer record than a writes.
    auto strictReader = [](const std::uint8_t*, std::size_t length) -> std::optional<json> {
        if (length != 2) return std::nullopt;
        return json();
    };
    // Types are registered for each client separately, which is what lets c read code 0
    // differently from a and b.
    ASSERT_TRUE((*a)->RegisterType(0, writer, reader));
    ASSERT_TRUE((*b)->RegisterType(0, writer, reader));
    ASSERT_TRUE((*c)->RegisterType(0, writer, strictReader));

    LogCapture log;
    // Level 9 travels as the single byte 9. b's reader accepts a length of 1, while c's asks for 2
    // and gives nothing. Event 13 carries its sender's user id first, so a has to name itself or
    // the server would refuse it.
    json badge = NetworkRoomClient::CustomValue(0, {{"level", 9}});
    (*a)->RaiseEvent(13, json::array({"a", badge}), ReceiverGroup::All, true);
    (*a)->RaiseEvent(41, json("after"), ReceiverGroup::All, true);
    // 41 was sent after 13, so once c has an event, the unreadable one has already come and been
    // dropped.
    ASSERT_TRUE(
        WaitFor({a.get(), b.get(), c.get()}, [&] { return b->heard.events.size() == 2 && !c->heard.events.empty(); }));
    // The value read back equals the one CustomValue made, so a custom value can be compared
    // without unpacking it.
    EXPECT_EQ(b->heard.events[0].content[1], badge);
    EXPECT_EQ(c->heard.Codes(), (std::vector<int>{41})) << "the unreadable one is dropped, the next one reads";
    EXPECT_TRUE(log.Contains(LogType::Warning, "custom type 0 does not read"));
}

TEST_F(NetworkRoomClientTest, FriendsAndTheCountOfPlayersOnline)
{
    auto a = InRoom("a", "a's room");
    auto b = Connected("b");
    struct Friends : RoomCallbacks {
        std::vector<RoomFriend> found;
        void OnFriendListUpdate(const std::vector<RoomFriend>& f) override { found = f; }
    } friends;
    (*b)->AddCallbackTarget(&friends);
    (*b)->FindFriends({"a", "nobody"});
    (*b)->RequestCountOfPlayers();
    // The friend list and the count answer two requests, so both are awaited. The count is 2
    // because b is online too, though in no room.
    ASSERT_TRUE(WaitFor({a.get(), b.get()}, [&] { return friends.found.size() == 2 && (*b)->countOfPlayers() == 2; }));
    // Answers keep the order of the ids asked for, and an unknown user still gets an entry, marked
    // offline.
    EXPECT_EQ(friends.found[0].userId, "a");
    EXPECT_TRUE(friends.found[0].isOnline);
    EXPECT_EQ(friends.found[0].room, "a's room");
    EXPECT_FALSE(friends.found[1].isOnline);
}

}  // namespace
