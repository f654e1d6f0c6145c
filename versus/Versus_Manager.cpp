/*
 * Connects the menus to the versus client and the master server. Once the platform is initialized,
 * InitClient makes the client and forwards its events to the manager's own. Coroutines fetch the
 * room list, which comes back through an event, and the server list, from which CreateRoom picks
 * the server to connect to. Outgoing packets pass through Send, which drops them while the client
 * is not connected. One instance survives scene loads and is reached through s_Instance.
 */
#include "versus/Versus_Manager.h"

#include "versus/MasterServerReply.h"
#include "versus/VersusSeams.h"
#include "versus/types/BSONSerializer.h"
#include "versus/types/BaseLevel.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/web/WebRequest.h"
#include "state/InfoProviderSettings.h"
#include "state/PlatformStatus.h"
#include "state/UserManager.h"

#include <exception>
#include <utility>

namespace orvex {

using Versus::Room;
using namespace Versus::Types;

namespace {

// A function-local static is built on first use, so setting the factory does not depend on the
// order in which static objects are initialized.
Versus_Manager::ClientFactory& Factory()
{
    static Versus_Manager::ClientFactory factory;
    return factory;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

// The failure of a finished request, logged as "network - protocol - error";
// false when it succeeded.
bool LogRequestFailure(const engine::WebRequest& request)
{
    const bool network = request.result() == engine::WebResult::ConnectionError;
    const bool protocol = request.result() == engine::WebResult::ProtocolError;
    if (!network && !protocol) return false;
    // A ConnectionError, for example, logs "True - False - " followed by the request's own error
    // text.
    engine::Log::Error(std::string(BoolText(network)) + " - " + BoolText(protocol) + " - " + request.error());
    return true;
}

// The handle is resolved when the queue runs, not when the work is posted, so a listener that is
// gone by then is skipped.
void PostRecording(engine::Handle<Versus::VoIP::Versus_VOIPListener> listener, bool start)
{
    engine::MainThreadQueue::Post([listener, start] {
        if (auto* l = listener.get()) start ? l->StartRecording() : l->StopRecording();
    });
}

}  // namespace

// Affects only a client made afterwards, since InitClient keeps one that exists. An empty factory
// brings back the plain Client.
void Versus_Manager::SetClientFactory(ClientFactory factory) { Factory() = std::move(factory); }

// Copies the scene values only. The client has a single owner, and the event listeners and the
// platform subscription stay with the source.
Versus_Manager::Versus_Manager(const Versus_Manager& other)
    : engine::Behaviour(other),
      m_MasterServerURL(other.m_MasterServerURL),
      Listener(other.Listener),
      PlayManager(other.PlayManager)
{
}

void Versus_Manager::Awake()
{
    // A second manager destroys its object and returns before subscribing. Its m_listening stays
    // false and s_Instance is not its own, so its OnDestroy leaves the first manager's state
    // alone.
    if (s_Instance && s_Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    // Not cleared with the scene it came in: it lives for the process.
    engine::SceneSingletons::Expose(&s_Instance);
    engine::DontDestroyOnLoad(gameObject());
    // The event and the direct call below may both reach InitClient; its check for an existing
    // client keeps the second call from replacing the first one's.
    m_initToken = PlatformStatus::OnInitialized.Add([this] { InitClient(); });
    m_listening = true;
    // A manager made after the platform started would otherwise never get a
    // client: the event it waits for has already been raised.
    if (PlatformStatus::IsInitialized()) InitClient();
}

void Versus_Manager::OnDestroy()
{
    // The handler captures this, so it must be removed before the object goes away. The flag tells
    // whether m_initToken was ever handed out.
    if (m_listening) PlatformStatus::OnInitialized.Remove(m_initToken);
    m_listening = false;
    if (s_Instance == this) s_Instance = nullptr;
}

void Versus_Manager::OnApplicationQuit()
{
    if (_client) _client->Disconnect(true, false, "");
}

void Versus_Manager::InitClient()
{
    if (_client) return;
    std::string id = UserManager::GetUserID();
    std::string name = UserManager::GetUserName();
    _client = Factory() ? Factory()(std::move(id), std::move(name))
                        : std::make_unique<Versus::Client>(std::move(id), std::move(name));
    // The handlers below capture this, which holds because the manager is the client's sole owner.
    // They forward events on the thread that raised them; only the recording switch goes through
    // the main thread queue.
    _client->OnConnect.Add([this] {
        PostRecording(Listener, true);
        ClientConnected.Raise();
    });
    _client->OnDisconnect.Add([this](bool kicked, std::string reason) {
        PostRecording(Listener, false);
        OnDisconnect.Raise(kicked, reason);
    });
    _client->OnRoomJoin.Add([this](Room& room) {
        // The owner sends stage, difficulty and modifiers without a track name, before the menus
        // hear of the join.
        if (OwnedByLocalUser(room)) SendCurrentLevel(std::nullopt);
        OnRoomJoin.Raise(room);
    });
    _client->OnRoomStateChanged.Add([this](Room& room) { OnRoomStateChanged.Raise(room); });
}

bool Versus_Manager::OwnedByLocalUser(const Room& room) const
{
    const BaseClient* owner = room.Owner();
    return owner && owner->ID == UserManager::GetUserID();
}

// Compares with the room's OwnerID rather than the owner's entry as OwnedByLocalUser does; without
// a room or an OwnerID the answer is no.
bool Versus_Manager::IsRoomOwner(const BaseClient& client) const
{
    const Room* room = GetRoom();
    return room && room->OwnerID && client.ID == room->OwnerID;
}

// --- master server ----------------------------------------------------------------

void Versus_Manager::LoadRoomsFromMaster() { StartCoroutine(LoadRooms()); }

// A run that completes raises exactly one of OnRoomsLoaded and OnRoomLoadFailure. The request is
// released before either, so it is not held while listeners run.
engine::Routine Versus_Manager::LoadRooms()
{
    auto request = engine::WebRequest::Get(m_MasterServerURL + "/Rooms");
    request->SendWebRequest();
    co_await request;
    if (LogRequestFailure(*request)) {
        request.reset();
        OnRoomLoadFailure.Raise();
        co_return;
    }
    std::vector<RoomModel> rooms;
    try {
        rooms = Versus::MasterServerReply::ReadRooms(request->downloadHandler().text());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The versus master server's answer does not read: ") + e.what());
        request.reset();
        OnRoomLoadFailure.Raise();
        co_return;
    }
    request.reset();
    OnRoomsLoaded.Raise(rooms);
}

void Versus_Manager::CreateRoom(const std::string& name, const std::optional<std::string>& password)
{
    StartCoroutine(CreateRoomRoutine(name, password));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's strings could dangle.
engine::Routine Versus_Manager::CreateRoomRoutine(std::string name, std::optional<std::string> password)
{
    if (!_client) {
        OnRoomCreateFailure.Raise("Failed to communicate with client server.");
        co_return;
    }
    auto request = engine::WebRequest::Get(m_MasterServerURL + "/Servers");
    request->SendWebRequest();
    co_await request;
    std::vector<ServerModel> servers;
    // A failed request and an unreadable answer share this flag, so both end in the same message
    // to the menus.
    bool failed = request->result() != engine::WebResult::Success;
    if (!failed) {
        try {
            servers = Versus::MasterServerReply::ReadServers(request->downloadHandler().text());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("The versus master server's answer does not read: ") + e.what());
            failed = true;
        }
    }
    request.reset();
    if (failed) {
        OnRoomCreateFailure.Raise("Failed to communicate with master server.");
        co_return;
    }
    if (servers.empty()) {
        OnRoomCreateFailure.Raise("No server hosts available.");
        co_return;
    }
    // The least busy server; the first of equals, in the master's order.
    const ServerModel* chosen = &servers.front();
    // With room counts 3, 1, 1 the second server is chosen: the strict comparison keeps the
    // earlier of equals.
    for (const ServerModel& s : servers)
        if (s.Rooms < chosen->Rooms) chosen = &s;
    if (!_client) co_return;
    ClientJoinRequest join = ClientJoinRequest::Create(name, password);
    join.AssignClient(*_client);
    _client->Connect(*chosen, join);
}

// The room record carries its server, so no request to the master is needed. Without a client
// nothing happens and, unlike in CreateRoom, no failure event is raised.
void Versus_Manager::JoinRoom(const RoomModel& room, const std::optional<std::string>& password)
{
    if (!_client) return;
    ClientJoinRequest join = ClientJoinRequest::Join(room.ID, password);
    join.AssignClient(*_client);
    _client->Connect(room.Server, join);
}

void Versus_Manager::Disconnect()
{
    if (_client) _client->Disconnect(true, false, "");
}

// --- sending ----------------------------------------------------------------------

void Versus_Manager::Send(PacketType type) { Send(Packet(type)); }

// Both overloads end here, so this is the one check for a connection; a dropped packet is neither
// queued nor reported.
void Versus_Manager::Send(const Packet& packet)
{
    if (_client && _client->IsConnected()) _client->Send(packet);
}

// An owner with a selected track sends its level instead of asking. Everyone else, and an owner
// with nothing selected, sends a RoomState packet without a body.
void Versus_Manager::RequestRoomState()
{
    if (!IsReady()) return;
    const Room* room = GetRoom();
    const std::string selected = Versus::SelectedTrackName();
    if (room && OwnedByLocalUser(*room) && !selected.empty())
        SendCurrentLevel(selected);
    else
        Send(PacketType::RoomState);
}

void Versus_Manager::SendCurrentLevel(const std::optional<std::string>& trackName)
{
    if (!IsReady()) return;
    // Stage, difficulty and modifiers are read from the local settings at this moment, so a later
    // change reaches the room only with another send.
    BaseLevel level;
    level.TrackName = trackName;
    level.StageID = InfoProviderSettings::CurrentStage();
    level.Difficulty = static_cast<std::int32_t>(InfoProviderSettings::CurrentDifficultyS());
    level.Modifiers = Modifiers::Create();
    Send(Packet(PacketType::SelectLevel, BSONSerializer::Serialize(level)));
}

void Versus_Manager::KickPlayer(const BaseClient& client, const std::optional<std::string>& reason)
{
    if (!IsReady() || IsRoomOwner(client)) return;
    Send(Packet(PacketType::KickPlayer, BSONSerializer::Serialize(KickRequest(client, reason))));
}

void Versus_Manager::MutePlayer(const BaseClient& client, bool muted)
{
    if (!IsReady() || IsRoomOwner(client)) return;
    Send(Packet(muted ? PacketType::MutePlayer : PacketType::UnmutePlayer, BSONSerializer::Serialize(client)));
}

// Not guarded by IsReady like the other room operations; only the connection check in Send
// applies.
void Versus_Manager::ToggleReadyState() { Send(PacketType::SetAsReady); }

// Needs a track name both in the room's level and in the local menu, but does not compare the two.
// A missing and an empty TrackName count alike.
void Versus_Manager::PlayStage()
{
    if (!IsReady()) return;
    const Room* room = GetRoom();
    if (!room || !room->Level || room->Level->TrackName.value_or("").empty()) return;
    if (Versus::SelectedTrackName().empty()) return;
    Send(PacketType::TryStartLevel);
}

void Versus_Manager::SetStartLevel()
{
    if (IsReady()) Send(PacketType::StartLevel);
}

void Versus_Manager::PauseLevelState(bool paused)
{
    // Pausing and resuming share one packet type; the flag in the body tells them apart.
    if (IsReady()) Send(Packet(PacketType::PauseLevel, paused));
}

void Versus_Manager::SetQuitLevelState()
{
    if (IsReady()) Send(PacketType::ExitLevel);
}

void Versus_Manager::ExitLevel()
{
    if (IsReady()) Send(PacketType::ExitLevel);
}

void Versus_Manager::SetFinishLevelState(const GameStatsPacket& stats)
{
    if (!IsReady()) return;
    // Recording starts directly on the calling thread, not through the queue as in PostRecording,
    // and before the results are sent.
    if (auto* listener = Listener.get()) listener->StartRecording();
    Send(Packet(PacketType::FinishLevel, BSONSerializer::Serialize(stats)));
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Versus_Manager, "part of the dormant versus mode");
