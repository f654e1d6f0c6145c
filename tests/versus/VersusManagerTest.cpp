/*
 * Tests the multiplayer manager and its two panels without a real game server. Requests to the
 * master server go to a local HTTP server, while a scripted client records what the manager
 * connects to and sends. Incoming traffic is played by handing raw bytes to the client's message
 * handler, and the tests then look at the room, the game settings, the raised events and the
 * recorded packets. Web replies arrive only as frames are stepped, and some reactions wait in the
 * main-thread queue until the test runs it.
 */
#include "versus/Client.h"
#include "versus/VersusSeams.h"
#include "versus/Versus_Manager.h"
#include "versus/Versus_RoomListPanel.h"
#include "versus/Versus_RoomPanel.h"
#include "versus/types/BSONSerializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/web/LocalServer.h"
#include "engine/web/WebClient.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "support/ClosedPort.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace orvex::Versus::Types;
using orvex::Game_InfoProvider;
using orvex::PlatformStatus;
using orvex::Versus_Manager;
using orvex::testing::LocalServer;
using orvex::Versus::Room;
using Bytes = engine::Bytes;

// Stand-ins for the menu's selected song and the running song: each answers
// while its slot holds it, as the scene's menu and driver do.
struct StandInSongSelection : orvex::Versus::VersusSongSelection {
    // Holds the object that currently answers. A test can set it to null to act out a menu that
    // has gone.
    static inline StandInSongSelection* s_instance = nullptr;
    std::string track;
    StandInSongSelection() = default;
    ~StandInSongSelection() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
    StandInSongSelection(const StandInSongSelection&) = delete;
    // Copying is ruled out because the slot tells the answering object by its address.
    StandInSongSelection& operator=(const StandInSongSelection&) = delete;
    std::string VersusSelectedTrackName() const override { return track; }
    void Answer()
    {
        s_instance = this;
        // Registers the address of the slot, not the object, so emptying the slot is enough to
        // stop answering.
        engine::SceneSingletons::Register<StandInSongSelection, orvex::Versus::VersusSongSelection>(&s_instance);
    }
};

struct StandInDriver : orvex::Versus::VersusDriver {
    static inline StandInDriver* s_instance = nullptr;
    int quits = 0;
    StandInDriver() = default;
    ~StandInDriver() override
    {
        // Tests keep the driver on the stack, so without this the slot would point at a dead
        // object in later tests.
        if (s_instance == this) s_instance = nullptr;
    }
    StandInDriver(const StandInDriver&) = delete;
    StandInDriver& operator=(const StandInDriver&) = delete;
    void QuitGameFromMP() override { ++quits; }
    void Answer()
    {
        s_instance = this;
        engine::SceneSingletons::Register<StandInDriver, orvex::Versus::VersusDriver>(&s_instance);
    }
};

// A client whose transport the test scripts: it reports what it is told and
// keeps what it was asked to send.
class ScriptedClient : public orvex::Versus::Client {
public:
    using Client::Client;
    // Both flags change only when a test sets them. Connecting and disconnecting leave them alone,
    // so a test chooses exactly which state the manager sees.
    bool connected = false;
    bool ready = false;
    std::vector<Packet> sent;
    std::vector<std::pair<ServerModel, ClientJoinRequest>> connects;
    int disconnects = 0;

    bool IsConnected() const override { return connected; }
    bool IsReady() const override { return ready; }
    void Connect(const ServerModel& server, const ClientJoinRequest& request) override
    {
        // Only notes the request; no connection follows, and the client goes on reporting whatever
        // the flag says.
        connects.emplace_back(server, request);
    }
    void Disconnect(bool, bool, const std::string&) override { ++disconnects; }
    void Send(const Packet& packet) override { sent.push_back(packet); }
};

// Builds a whole room-state message as the client receives it: the packet type byte, then the room
// as BSON.
Bytes RoomBody(const Room& room) { return Packet(PacketType::RoomState, BSONSerializer::Serialize(room)).ToBytes(); }

class VersusManagerTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        PlatformStatus::SetMyID(777);
        PlatformStatus::SetMyUserName("Kel");
        // Must be in place before a manager makes its client; the manager then gets a scripted one
        // in place of a real connection.
        Versus_Manager::SetClientFactory([this](std::string id, std::string name) {
            auto c = std::make_unique<ScriptedClient>(std::move(id), std::move(name));
            // Ownership goes to the caller with the returned pointer. The fixture keeps a bare
            // pointer, valid only while that manager keeps its client.
            client = c.get();
            return c;
        });
    }
    void TearDown() override
    {
        // The factory captures this fixture, so it has to go before the fixture does. The platform
        // identity is static as well and is reset, so the next test starts with a platform that
        // has not started.
        Versus_Manager::SetClientFactory({});
        GameTest::TearDown();
        PlatformStatus::ResetStatics();
    }

    // A manager whose platform has started, so it has its client.
    Versus_Manager* MakeManager(const std::string& masterUrl = "")
    {
        // Created inactive so that the address is set before the manager wakes. The start event is
        // raised after activation, when the manager is there to react to it. When a test calls
        // this again, the platform already counts as started and the client comes with activation.
        auto* go = engine::GameObject::Create("Versus");
        go->SetActive(false);
        auto* m = go->AddComponent<Versus_Manager>();
        if (!masterUrl.empty()) m->m_MasterServerURL = masterUrl;
        go->SetActive(true);
        PlatformStatus::SetInitialized(true);
        PlatformStatus::OnInitialized.Raise();
        return m;
    }

    // A room that the scripted client has joined, owned by `owner`.
    Room& JoinRoom(const std::string& owner, std::optional<BaseLevel> level = std::nullopt)
    {
        Room room;
        room.RoomID = 1;
        room.Name = "Den";
        room.OwnerID = owner;
        BaseClient host;
        host.ID = owner;
        BaseClient me;
        me.ID = "777";
        BaseClient guest;
        guest.ID = "u-guest";
        // The order matters to the tests: index 0 is the owner and index 2 the guest. With the
        // owner "777", the first two entries carry the same id.
        room.SetClients({host, me, guest});
        room.Level = level;
        // Delivered while the client is not yet connected or ready, so whatever the manager would
        // send on joining is held back and tests begin with an empty record.
        client->OnMessage(RoomBody(room));
        client->connected = client->ready = true;
        // Returns the client's own room, not the local one built here. Later room states update
        // that object in place, so the reference stays usable.
        return *client->GetRoom();
    }

    // Alternates between waiting for web replies and stepping a frame, since callbacks need both.
    // It gives up quietly after 2000 rounds, so the caller has to check the outcome itself.
    static void Pump(const std::function<bool()>& done)
    {
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine::WebClient::Default().WaitForCompleted(std::chrono::milliseconds(20));
            engine::Runtime::Step(1.0 / 72.0);
        }
    }

    ScriptedClient* client = nullptr;
};

TEST_F(VersusManagerTest, OneManagerLivesAcrossLoadsAndMakesItsClientWhenThePlatformStarts)
{
    auto* go = engine::GameObject::Create("Versus");
    auto* manager = go->AddComponent<Versus_Manager>();
    EXPECT_EQ(Versus_Manager::s_Instance, manager);
    // Before the platform starts there is no client, and the queries answer with false or null
    // instead of needing one.
    EXPECT_EQ(manager->GetClient(), nullptr);
    EXPECT_FALSE(manager->IsConnected());
    EXPECT_EQ(manager->GetRoom(), nullptr);

    PlatformStatus::SetInitialized(true);
    PlatformStatus::OnInitialized.Raise();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->ID, std::optional<std::string>("777"));
    EXPECT_EQ(client->Username, std::optional<std::string>("Kel"));

    // Held by handle: the pointer is freed once the second manager removes its object.
    const engine::Handle<engine::GameObject> second(engine::GameObject::Create("Versus 2"));
    second->AddComponent<Versus_Manager>();
    // Removal of the surplus object takes effect with the frame; the first manager keeps its
    // place.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(Versus_Manager::s_Instance, manager);

    engine::SceneManager::RegisterScene("Other", [] {});
    // The scene change would normally take the object along, so the handle check below shows that
    // the manager outlives a load.
    engine::SceneManager::LoadSceneNow("Other");
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(Versus_Manager::s_Instance, manager);
    EXPECT_NE(engine::Handle<engine::GameObject>(go), nullptr);

    // A manager made after the platform started gets its client at once.
    engine::Destroy(go);
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(Versus_Manager::s_Instance, nullptr);
    // The old client went with its manager. Clearing the pointer makes the last check prove that a
    // new client was made.
    client = nullptr;
    engine::GameObject::Create("Versus 3")->AddComponent<Versus_Manager>();
    EXPECT_NE(client, nullptr);
}

TEST_F(VersusManagerTest, CreatingARoomConnectsToTheLeastBusyServer)
{
    struct Case {
        const char* what;
        const char* servers;
        int status;
        std::string host;     // the server connected to, or "" for none
        std::string failure;  // the failure raised, or ""
    };
    // Each row pairs a server reply with one outcome. With 3 rooms against 1, the second server
    // wins; with 2 against 2, the first listed is kept, and that tie exists only if the oddly
    // cased keys are read. An empty list has a failure text of its own, while a wrong shape, a
    // number as host name or a 500 status all end in the same communication failure.
    const Case cases[] = {
        {"fewest rooms", R"([{"Hostname":"a","Port":1,"Rooms":3},{"Hostname":"b","Port":2,"Rooms":1}])", 200, "b", ""},
        {"first of equals", R"([{"hostname":"a","rooms":2},{"HOSTNAME":"b","ROOMS":2}])", 200, "a", ""},
        {"none", "[]", 200, "", "No server hosts available."},
        {"not a list", R"({"Hostname":"a"})", 200, "", "Failed to communicate with master server."},
        {"wrong kind", R"([{"Hostname":5}])", 200, "", "Failed to communicate with master server."},
        {"server error", "[]", 500, "", "Failed to communicate with master server."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalServer server;
        server.server.Get("/Servers", [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.servers, "application/json");
        });
        server.Start();
        Versus_Manager* manager = MakeManager(server.Url(""));
        std::vector<std::string> failures;
        manager->OnRoomCreateFailure.Add([&](const std::string& text) { failures.push_back(text); });

        manager->CreateRoom("Den", std::string("pw"));
        // Ends on either outcome, so a case that takes the wrong path fails its checks at once and
        // not after the full wait.
        Pump([&] { return !failures.empty() || !client->connects.empty(); });
        if (c.host.empty()) {
            EXPECT_TRUE(client->connects.empty());
            EXPECT_EQ(failures, std::vector<std::string>{c.failure});
        } else {
            ASSERT_EQ(client->connects.size(), 1u);
            EXPECT_TRUE(failures.empty());
            const auto& [target, join] = client->connects[0];
            EXPECT_EQ(target.Hostname, c.host);
            EXPECT_EQ(join.RoomName, std::optional<std::string>("Den"));
            EXPECT_EQ(join.Password, std::optional<std::string>("pw"));
            // A new room goes by name and has no id yet; joining an existing one sends the id
            // instead.
            EXPECT_EQ(join.RoomID, std::nullopt);
            EXPECT_EQ(join.ID, std::optional<std::string>("777"));
        }
        // Only one manager may live at a time. Without this removal and the frame after it, the
        // next case's manager would be discarded as a second one.
        engine::Destroy(manager->gameObject());
        engine::Runtime::Step(1.0 / 72.0);
    }
}

TEST_F(VersusManagerTest, CreateAndLoadReportAMasterServerThatCannotBeReached)
{
    engine::LogCapture log;
    // Nothing listens on this port, so the request fails without any HTTP status, unlike the 500
    // case above.
    Versus_Manager* manager = MakeManager("http://127.0.0.1:" + std::to_string(statetest::ClosedPort()));
    std::vector<std::string> failures;
    int loadFailures = 0;
    manager->OnRoomCreateFailure.Add([&](const std::string& text) { failures.push_back(text); });
    manager->OnRoomLoadFailure.Add([&] { ++loadFailures; });

    manager->CreateRoom("Den", std::nullopt);
    manager->LoadRoomsFromMaster();
    // The two requests may finish in either order, so the wait needs both failures.
    Pump([&] { return !failures.empty() && loadFailures > 0; });
    EXPECT_EQ(failures, std::vector<std::string>{"Failed to communicate with master server."});
    EXPECT_EQ(loadFailures, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "True - False - "));
    EXPECT_TRUE(client->connects.empty());
}

TEST_F(VersusManagerTest, WithoutAClientCreatingARoomAsksNothing)
{
    // Atomic because the server's handler runs on another thread than the test.
    std::atomic<int> asked{0};
    LocalServer server;
    server.server.Get("/Servers", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content("[]", "application/json");
    });
    server.Start();
    // The platform is never started here, so the manager has no client when the room is requested.
    auto* manager = engine::GameObject::Create("Versus")->AddComponent<Versus_Manager>();
    manager->m_MasterServerURL = server.Url("");
    std::vector<std::string> failures;
    manager->OnRoomCreateFailure.Add([&](const std::string& text) { failures.push_back(text); });
    manager->CreateRoom("Den", std::nullopt);
    Pump([&] { return !failures.empty(); });
    EXPECT_EQ(failures, std::vector<std::string>{"Failed to communicate with client server."});
    // A request sent by mistake might still be on its way; waiting until idle lets it reach the
    // counter before the count is read.
    engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(5));
    EXPECT_EQ(asked.load(), 0);
}

TEST_F(VersusManagerTest, TheRoomListReadsItsKeysWithoutRegardToCase)
{
    engine::LogCapture log;
    // The handler captures this string by reference, so changing it later changes the next reply.
    // The second entry has only an id, to show what missing keys become.
    std::string body = R"([{"id":4,"NAME":"Den","secure":true,"Players":2,"maxplayers":6,
        "owner":{"id":"u1","USERNAME":"Ana"},"server":{"hostname":"vs","port":4000,"path":"/p","rooms":1}},
        {"ID":5}])";
    LocalServer server;
    server.server.Get(
        "/Rooms", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "application/json"); });
    server.Start();
    Versus_Manager* manager = MakeManager(server.Url(""));
    std::vector<RoomModel> rooms;
    int loads = 0;
    int failures = 0;
    manager->OnRoomsLoaded.Add([&](const std::vector<RoomModel>& r) {
        rooms = r;
        ++loads;
    });
    manager->OnRoomLoadFailure.Add([&] { ++failures; });
    manager->LoadRoomsFromMaster();
    Pump([&] { return loads > 0; });
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].ID, 4);
    EXPECT_EQ(rooms[0].Name, "Den");
    EXPECT_TRUE(rooms[0].Secure);
    EXPECT_EQ(rooms[0].Players, 2);
    EXPECT_EQ(rooms[0].MaxPlayers, 6);
    EXPECT_EQ(rooms[0].Owner.Username, "Ana");
    // Host, path, port and room id in turn: "vs" + "/p" + ":4000" + ":4".
    EXPECT_EQ(rooms[0].ToString(), "vs/p:4000:4");
    EXPECT_EQ(rooms[1].ID, 5);
    // A missing key leaves an empty name and does not fail the list.
    EXPECT_EQ(rooms[1].Name, "");

    // Changed only after the first load has been received, so no request is reading the string
    // meanwhile.
    body = "not json";
    manager->LoadRoomsFromMaster();
    Pump([&] { return failures > 0; });
    EXPECT_EQ(failures, 1);
    // A reply that cannot be parsed raises the failure event alone; listeners of the loaded event
    // get no empty list.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not a JSON array"));
}

TEST_F(VersusManagerTest, JoiningConnectsToTheRoomsServerWithItsIdAndPassword)
{
    Versus_Manager* manager = MakeManager();
    RoomModel room;
    room.ID = 9;
    room.Server.Hostname = "vs";
    manager->JoinRoom(room, std::string(""));
    // No frame has been stepped: joining needs no answer from the master server and reaches the
    // client within the call.
    ASSERT_EQ(client->connects.size(), 1u);
    EXPECT_EQ(client->connects[0].first.Hostname, "vs");
    EXPECT_EQ(client->connects[0].second.RoomID, std::optional<std::int32_t>(9));
    // An empty password is passed on as given and is not turned into no password.
    EXPECT_EQ(client->connects[0].second.Password, std::optional<std::string>(""));
}

TEST_F(VersusManagerTest, NothingIsSentWithoutAReadyClientAndReadinessTogglesWithoutIt)
{
    Game_InfoProvider::Create();
    Versus_Manager* manager = MakeManager();
    BaseClient guest;
    guest.ID = "u-guest";
    // Each entry is an operation that must stay silent until the client is ready. The name is
    // there for the failure message, to tell which one sent something.
    const std::vector<std::pair<const char*, std::function<void()>>> levelOps{
        {"RequestRoomState", [&] { manager->RequestRoomState(); }},
        {"SendCurrentLevel", [&] { manager->SendCurrentLevel("Lantern Run"); }},
        {"KickPlayer", [&] { manager->KickPlayer(guest, "rude"); }},
        {"MutePlayer", [&] { manager->MutePlayer(guest); }},
        {"UnmutePlayer", [&] { manager->UnmutePlayer(guest); }},
        {"SetStartLevel", [&] { manager->SetStartLevel(); }},
        {"PauseLevel", [&] { manager->PauseLevel(); }},
        {"UnpauseLevel", [&] { manager->UnpauseLevel(); }},
        {"SetQuitLevelState", [&] { manager->SetQuitLevelState(); }},
        {"ExitLevel", [&] { manager->ExitLevel(); }},
        {"SetFinishLevelState", [&] { manager->SetFinishLevelState(GameStatsPacket{}); }},
        {"RestartLevel", [&] { manager->RestartLevel(); }},
    };
    // Connected but not in a room yet.
    client->connected = true;
    for (const auto& [name, op] : levelOps) {
        op();
        EXPECT_TRUE(client->sent.empty()) << name;
    }
    manager->ToggleReadyState();
    ASSERT_EQ(client->sent.size(), 1u);
    // Toggling readiness needs only a connection, which is why it gets through in the same state
    // that silenced the operations above.
    EXPECT_EQ(client->sent[0].Type, PacketType::SetAsReady);

    // Not even connected: nothing at all, as in this build.
    client->connected = false;
    manager->ToggleReadyState();
    manager->Send(PacketType::PingServer);
    // Still the single packet from before, so neither call added one.
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(VersusManagerTest, TheRoomsOwnerIsNeverKickedOrMuted)
{
    Game_InfoProvider::Create();
    Versus_Manager* manager = MakeManager();
    // The local player "777" does not own this room. The requests about the guest are sent all the
    // same, so what is checked here is the target and not the sender.
    Room& room = JoinRoom("u-host");
    // Taken as copies, so they do not depend on the room's own list of clients.
    const BaseClient host = room.Clients()[0];
    const BaseClient guest = room.Clients()[2];

    manager->KickPlayer(host, "bye");
    manager->MutePlayer(host);
    manager->UnmutePlayer(host);
    EXPECT_TRUE(client->sent.empty());

    manager->KickPlayer(guest, "bye");
    manager->MutePlayer(guest);
    manager->UnmutePlayer(guest);
    // One packet for each guest call and none for the owner, in the order of the calls.
    ASSERT_EQ(client->sent.size(), 3u);
    EXPECT_EQ(client->sent[0].Type, PacketType::KickPlayer);
    const KickRequest kick = client->sent[0].GetData<KickRequest>();
    EXPECT_EQ(kick.ID, guest.ID);
    EXPECT_EQ(kick.Reason, std::optional<std::string>("bye"));
    EXPECT_EQ(client->sent[1].Type, PacketType::MutePlayer);
    EXPECT_EQ(client->sent[1].GetData<BaseClient>().ID, guest.ID);
    EXPECT_EQ(client->sent[2].Type, PacketType::UnmutePlayer);
}

TEST_F(VersusManagerTest, LevelPacketsCarryTheSettingsAndTheSelectedSong)
{
    Game_InfoProvider* info = Game_InfoProvider::Create();
    // The stage, difficulty and speed are given distinct values, so a mix-up between fields would
    // show in the packet below.
    Game_InfoProvider::SetCurrentStage(3);
    info->CurrentDifficulty = orvex::TrackDifficulty::Expert;
    Game_InfoProvider::SetSpeedLevel(2);
    Versus_Manager* manager = MakeManager();
    std::vector<std::string> joined;
    manager->OnRoomJoin.Add([&](Room& r) { joined.push_back(r.Name.value_or("")); });

    // Joining a room of our own hands the server our level, still without a song.
    JoinRoom("777");
    EXPECT_EQ(joined, std::vector<std::string>{"Den"});
    EXPECT_TRUE(client->sent.empty());  // the client got ready only after the join
    // With no name given, the packet leaves the track absent instead of sending an empty string.
    manager->SendCurrentLevel(std::nullopt);
    ASSERT_EQ(client->sent.size(), 1u);
    const BaseLevel level = client->sent[0].GetData<BaseLevel>();
    EXPECT_EQ(client->sent[0].Type, PacketType::SelectLevel);
    EXPECT_EQ(level.TrackName, std::nullopt);
    EXPECT_EQ(level.StageID, 3);
    EXPECT_EQ(level.Difficulty, static_cast<int>(orvex::TrackDifficulty::Expert));
    EXPECT_EQ(level.Modifiers.Speed, 2);
    client->sent.clear();

    // The host's request of the room state is its selected song, when it has one.
    manager->RequestRoomState();
    // No menu answers yet, so the request goes out as a bare room-state packet without data.
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].Type, PacketType::RoomState);
    EXPECT_FALSE(client->sent[0].HasData());
    client->sent.clear();
    StandInSongSelection menu;
    menu.track = "Lantern Run";
    menu.Answer();
    // The same call with a song selected sends a level naming that song.
    manager->RequestRoomState();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].GetData<BaseLevel>().TrackName, std::optional<std::string>("Lantern Run"));
    client->sent.clear();

    // Play needs a level in the room and a selected song.
    manager->PlayStage();
    // The song is selected, but the room has no level yet.
    EXPECT_TRUE(client->sent.empty());
    BaseLevel roomLevel;
    roomLevel.TrackName = "Lantern Run";
    client->GetRoom()->Level = roomLevel;
    manager->PlayStage();
    StandInSongSelection::s_instance = nullptr;  // the menu is gone
    manager->PlayStage();
    // Of the three calls only the middle one had both a level in the room and a menu to ask, so
    // one packet is expected in all.
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].Type, PacketType::TryStartLevel);
    client->sent.clear();

    manager->PauseLevel();
    manager->UnpauseLevel();
    manager->SetStartLevel();
    manager->ExitLevel();
    GameStatsPacket stats;
    stats.Score = 900;
    manager->SetFinishLevelState(stats);
    ASSERT_EQ(client->sent.size(), 5u);
    // These comparisons fix the wire format. Pause and unpause share the type 0x0B and differ in
    // one byte, 1 or 0, while start and exit are the type byte alone; renumbering the packet types
    // would break them.
    EXPECT_EQ(client->sent[0].ToBytes(), (Bytes{0x0B, 0x01}));
    EXPECT_EQ(client->sent[1].ToBytes(), (Bytes{0x0B, 0x00}));
    EXPECT_EQ(client->sent[2].ToBytes(), (Bytes{0x0A}));
    EXPECT_EQ(client->sent[3].ToBytes(), (Bytes{0x0D}));
    EXPECT_EQ(client->sent[4].GetData<GameStatsPacket>().Score, 900);
}

TEST_F(VersusManagerTest, RoomStatesJoinThenUpdateTheRoomAndPlayItsLevel)
{
    Game_InfoProvider* info = Game_InfoProvider::Create();
    // Set to the opposite of what the message brings, so the later check cannot pass on a leftover
    // value.
    Game_InfoProvider::SetObstacles(false);
    Versus_Manager* manager = MakeManager();
    int joins = 0;
    int changes = 0;
    manager->OnRoomJoin.Add([&](Room&) { ++joins; });
    manager->OnRoomStateChanged.Add([&](Room&) { ++changes; });
    Room& room = JoinRoom("u-host");
    EXPECT_EQ(joins, 1);
    // The first room state counts as the join only; from the second on, each is a change.
    EXPECT_EQ(changes, 0);
    int roomChanges = 0;
    room.OnStateChanged.Add([&] { ++roomChanges; });

    Room next;
    next.OwnerID = "u-guest";
    BaseClient guest;
    guest.ID = "u-guest";
    next.SetClients({guest});
    // Empty but present, and a room with such a password reads as secure.
    next.Password = "";
    next.State = RoomState::InGame;
    next.Name = "Renamed";  // the name is not part of a room's state
    BaseLevel level;
    level.TrackName = "Lantern Run";
    level.Difficulty = static_cast<int>(orvex::TrackDifficulty::Hard);
    level.Modifiers.ModifierMode = static_cast<int>(orvex::OrvexSettings::ModifiersMode::Challenge);
    // The polarity differs between fields: for obstacles and directional notes 0 means on, while 1
    // switches the fail and mirror settings on.
    level.Modifiers.Obstacles = 0;    // on
    level.Modifiers.Directional = 1;  // off
    level.Modifiers.Fail = 1;
    level.Modifiers.Mirror = 1;
    level.Modifiers.Sudden = 2;
    level.Modifiers.ColliderSize = 3;
    next.Level = level;
    client->OnMessage(RoomBody(next));

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(roomChanges, 1);
    // The state was copied into the existing room and not put in its place, so references and
    // handlers held on it keep working.
    EXPECT_EQ(manager->GetRoom(), &room);
    EXPECT_EQ(room.Name, std::optional<std::string>("Den"));
    EXPECT_EQ(room.OwnerID, std::optional<std::string>("u-guest"));
    EXPECT_EQ(room.PlayerCount(), 1);
    EXPECT_EQ(room.State, RoomState::InGame);
    EXPECT_TRUE(room.Secure());
    EXPECT_EQ(Game_InfoProvider::ModifiersMode(), orvex::OrvexSettings::ModifiersMode::Challenge);
    EXPECT_TRUE(Game_InfoProvider::Obstacles());
    EXPECT_FALSE(Game_InfoProvider::DirectionalNotes());
    EXPECT_TRUE(Game_InfoProvider::NotLoseMode());
    EXPECT_TRUE(Game_InfoProvider::MirrorMode());
    EXPECT_EQ(Game_InfoProvider::SuddenDeath(), 2);
    EXPECT_EQ(Game_InfoProvider::ColliderSizeTest(), 3);
    EXPECT_EQ(info->CurrentDifficulty, orvex::TrackDifficulty::Hard);

    // Values no menu offers keep the current choice of those two enumerations.
    level.Difficulty = 40;
    level.Modifiers.ModifierMode = -3;
    // The level was copied into the room earlier, so the edited one has to be assigned again
    // before sending.
    next.Level = level;
    client->OnMessage(RoomBody(next));
    EXPECT_EQ(info->CurrentDifficulty, orvex::TrackDifficulty::Hard);
    EXPECT_EQ(Game_InfoProvider::ModifiersMode(), orvex::OrvexSettings::ModifiersMode::Challenge);
    // The message as a whole is still accepted and raises the change event; only the two values
    // out of range are passed over.
    EXPECT_EQ(changes, 2);
}

TEST_F(VersusManagerTest, ABadMessageIsLoggedAndChangesNothing)
{
    Game_InfoProvider::Create();
    engine::LogCapture log;
    MakeManager();
    Room& room = JoinRoom("u-host");
    // Three bytes after the type are too few for any BSON document, whose length field alone takes
    // four.
    const Bytes bad{static_cast<std::uint8_t>(PacketType::RoomState), 1, 2, 3};
    client->OnMessage(bad);
    // Well-formed BSON this time, but a string stands where the list of clients belongs, so it
    // fails when the record is read and not when the bytes are.
    const Bytes wrongRecord =
        Packet(PacketType::RoomState, BSONDocument::to_bson(BSONDocument{{"Clients", "everyone"}})).ToBytes();
    client->OnMessage(wrongRecord);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    // Neither message may leave the room half updated: the three clients and the owner are as they
    // were.
    EXPECT_EQ(room.PlayerCount(), 3);
    EXPECT_EQ(room.OwnerID, std::optional<std::string>("u-host"));

    // Empty and unknown messages are no errors.
    client->OnMessage({});
    const Bytes unknown{200, 1};
    client->OnMessage(unknown);
    // A known type with a body that is not BSON; it adds no warning and no reply.
    const Bytes kick{static_cast<std::uint8_t>(PacketType::KickPlayer), 'x'};
    client->OnMessage(kick);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(VersusManagerTest, StartAsksForTheRoomStateAndExitQuitsTheRunningSong)
{
    Game_InfoProvider::Create();
    MakeManager();
    const Bytes start{static_cast<std::uint8_t>(PacketType::StartLevel), 'p', '1'};
    JoinRoom("u-host");
    client->OnMessage(start);
    EXPECT_TRUE(client->sent.empty());  // no level in the room yet

    // A default level is enough; the start message only needs the room to have one.
    client->GetRoom()->Level = BaseLevel{};
    client->OnMessage(start);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].Type, PacketType::RoomState);

    // Constructed but not answering yet, so the first exit message finds no running song.
    StandInDriver driver;
    const Bytes exit{static_cast<std::uint8_t>(PacketType::ExitLevel)};
    client->OnMessage(exit);
    // Runs whatever the message may have queued, so that the zero below does not merely mean the
    // quit is still waiting.
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(driver.quits, 0);  // no song running

    driver.Answer();
    client->OnMessage(exit);
    // Message handling leaves the song alone; the quit happens when the main thread runs its
    // queue.
    EXPECT_EQ(driver.quits, 0);  // queued for the main thread
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(driver.quits, 1);
}

TEST_F(VersusManagerTest, ConnectionEventsReachTheMenusAndTheMicrophone)
{
    Versus_Manager* manager = MakeManager();
    int connects = 0;
    std::vector<std::pair<bool, std::string>> disconnects;
    manager->ClientConnected.Add([&] { ++connects; });
    manager->OnDisconnect.Add(
        [&](bool kicked, const std::string& reason) { disconnects.emplace_back(kicked, reason); });
    manager->Listener = engine::GameObject::Create("Mic")->AddComponent<orvex::Versus::VoIP::Versus_VOIPListener>();

    client->OnConnect.Raise();
    client->OnDisconnect.Raise(true, "rude");
    // The menu events are raised directly, before the queue has run; only the microphone work is
    // deferred.
    EXPECT_EQ(connects, 1);
    ASSERT_EQ(disconnects.size(), 1u);
    EXPECT_TRUE(disconnects[0].first);
    EXPECT_EQ(disconnects[0].second, "rude");
    // The recording start and stop wait for the main thread.
    EXPECT_EQ(engine::MainThreadQueue::pending(), 2u);
    engine::MainThreadQueue::RunPending();

    manager->Disconnect();
    EXPECT_EQ(client->disconnects, 1);
    // Quitting the game closes the connection too.
    engine::Runtime::RequestQuit();
    // The quit request is carried out by the next frame, and the manager then disconnects a second
    // time.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(client->disconnects, 2);
}

TEST_F(VersusManagerTest, TheRoomListLoadsShortlyAfterOpeningAndRebuildsItsCells)
{
    LocalServer server;
    server.server.Get("/Rooms", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"([{"ID":1},{"ID":2},{"ID":3}])", "application/json");
    });
    server.Start();
    Versus_Manager* manager = MakeManager(server.Url(""));
    int loads = 0;
    manager->OnRoomsLoaded.Add([&](const std::vector<RoomModel>&) { ++loads; });

    auto* content = engine::GameObject::Create("Content");
    // A leftover from an earlier list. It has to vanish in the rebuild, or the count below would
    // be 4 and not 3.
    engine::GameObject::Create("Old cell")->transform()->SetParent(content->transform());
    auto* prefab = engine::GameObject::Create("Cell");
    prefab->transform()->SetLocalPosition(engine::Vector3(0, 2, 0));
    prefab->SetActive(false);
    auto* go = engine::GameObject::Create("List");
    // The panel is wired while inactive, because activation is what starts its delay before
    // loading.
    go->SetActive(false);
    auto* panel = go->AddComponent<orvex::Versus_RoomListPanel>();
    panel->m_ScrollContent = content->transform();
    panel->m_RoomPrefab = prefab;
    go->SetActive(true);

    engine::Runtime::Step(0.1);
    // 0.15 s pass in all, short of the 0.2 s delay. Had a request gone out too early, waiting here
    // and stepping once more would deliver its reply and raise the count.
    engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(5));
    engine::Runtime::Step(0.05);
    EXPECT_EQ(loads, 0);  // still waiting out the 0.2 s
    Pump([&] { return loads > 0; });
    ASSERT_EQ(loads, 1);
    // The rebuild is not complete when the event arrives, so two frames pass before the cells are
    // counted.
    engine::Runtime::Step(1.0 / 72.0);
    engine::Runtime::Step(1.0 / 72.0);
    ASSERT_EQ(content->transform()->childCount(), 3u);
    // The first cell keeps the height of its prefab, 2.
    EXPECT_FLOAT_EQ(content->transform()->GetChild(0)->localPosition().y, 2.0f);

    // A closed list no longer takes lists.
    go->SetActive(false);
    manager->OnRoomsLoaded.Raise(std::vector<RoomModel>{});
    engine::Runtime::Step(1.0 / 72.0);
    engine::Runtime::Step(1.0 / 72.0);
    // A panel still listening would have rebuilt from the empty list and dropped its three cells.
    EXPECT_EQ(content->transform()->childCount(), 3u);
}

TEST_F(VersusManagerTest, TheRoomPanelShowsTheRoomsName)
{
    auto* go = engine::GameObject::Create("Room panel");
    auto* panel = go->AddComponent<orvex::Versus_RoomPanel>();
    BaseRoom room;
    room.Name = "Den";
    // The label is assigned only afterwards, so this first call has to cope with a null label.
    panel->UpdateRoomInfo(room);  // no label: nothing to show
    panel->m_RoomName = go->AddComponent<engine::Text>();
    panel->UpdateRoomInfo(room);
    EXPECT_EQ(panel->m_RoomName->text(), "Den");
}

}  // namespace
