#include "engine/services/RoomService.h"

#include "engine/services/NetworkRoomClient.h"
#include "engine/services/NetworkView.h"
#include "engine/services/VoiceClient.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>

namespace engine {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added cause. The return after it catches values outside the enumeration, which read as
// "None".
const char* ToString(DisconnectCause cause)
{
    switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case DisconnectCause::ServerTimeout: return "ServerTimeout";
    case DisconnectCause::ClientTimeout: return "ClientTimeout";
    case DisconnectCause::InvalidServerAddress: return "InvalidServerAddress";
    case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case DisconnectCause::MessageTooLarge: return "MessageTooLarge";
    }
    return "None";
}

// Returns nullptr for an unknown number. The pointer leads into the players map, so it is good
// only until that player is erased or the room is destroyed or replaced; copy the player to keep
// it longer.
const RoomPlayer* Room::Player(int actorNumber) const
{
    auto it = players.find(actorNumber);
    return it == players.end() ? nullptr : &it->second;
}

namespace {

// Holds the single instance, which may be empty. The frame hooks look here instead of calling
// Instance(), so a frame that runs after a reset does not build a new service.
std::unique_ptr<RoomService>& Slot()
{
    static std::unique_ptr<RoomService> instance;
    return instance;
}

// The map is ordered by actor number, so rbegin() is the highest one. Players 1 and 4 give 5: gaps
// are not filled. An empty room gives 1.
int NextActor(const Room& room) { return room.players.empty() ? 1 : room.players.rbegin()->first + 1; }

// A limit of 0 means no limit, hence the first test. With maxPlayers 4, a room of 4 is full and a
// room of 3 is not.
bool IsFull(const Room& room) { return room.maxPlayers > 0 && room.playerCount() >= room.maxPlayers; }

// A room of another game version is not there for this client.
bool Meets(const Room& room, const std::string& version) { return room.gameVersion == version; }

}  // namespace

// Builds the service on first use and again on the first call after ResetInstance. The returned
// reference dies with the instance, so do not keep it across a reset.
RoomService& RoomService::Instance()
{
    // Outlives the instance on purpose: a service rebuilt after a reset must not add the hooks a
    // second time, or the clock would advance twice per frame.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The network clock runs on real time, whatever the game's time scale.
        Runtime::AddHook(
            FramePhase::FrameStart,
            [] {
                if (Slot()) Slot()->AdvanceTime(Time::unscaledDeltaTime());
            },
            0, true);
        Runtime::AddHook(
            FramePhase::PreUpdate,
            [] {
                // Runs in PreUpdate, after the FrameStart hook above has moved the clock, so
                // callbacks read this frame's time().
                if (Slot()) Slot()->DispatchCallbacks();
            },
            0, true);
        // Owned networked objects stream after the frame's updates.
        Runtime::AddHook(
            FramePhase::PostLateUpdate,
            [] {
                if (Slot() && Slot()->m_scene) Slot()->m_scene->Tick(Time::unscaledDeltaTime());
            },
            0, true);
        // The voice recorder sends what the microphone took this frame.
        Runtime::AddHook(
            FramePhase::PostLateUpdate,
            [] {
                if (Slot() && Slot()->m_voice) Slot()->m_voice->Update(Time::unscaledDeltaTime());
            },
            0, true);
        Runtime::AddResetHandler([] { ResetInstance(); });
    }
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<RoomService>();
    return *slot;
}

void RoomService::ResetInstance() { Slot().reset(); }

// The constructor and destructor are defined here, not in the header, because the unique_ptr
// members point to types that the header only declares; destroying them needs the full definitions
// included above.
RoomService::RoomService() = default;

RoomService::~RoomService()
{
    // The scene layer and the voice client hear the client: they go first.
    m_scene.reset();
    m_voice.reset();
    m_net.reset();
}

void RoomService::UseNetwork(std::string address)
{
    // The scene layer and the voice client were built on a reference to the old client, so they
    // must be gone before m_net is replaced below.
    m_scene.reset();
    m_voice.reset();
    m_net = std::make_unique<NetworkRoomClient>(std::move(address));
    m_scene = std::make_unique<NetworkScene>(*m_net);
    m_voice = std::make_unique<VoiceClient>(*m_net);
    m_voice->SetTransmitEnabled(m_transmitVoice);
    // The new client starts without what was set earlier, so the stored identity, version,
    // properties, host-only codes and targets are replayed here. A new setting that has to survive
    // the switch needs a stored copy and a line here.
    m_net->SetUserId(m_local.userId);
    m_net->SetNickName(m_local.nickName);
    m_net->SetGameVersion(m_gameVersion);
    m_net->SetLocalPlayerProperties(m_local.customProperties);
    m_net->SetHostOnlyEventCodes(m_hostOnlyCodes);
    for (RoomCallbacks* target : m_targets) m_net->AddCallbackTarget(target);
}

bool RoomService::isConnected() const { return m_net ? m_net->isConnected() : m_connected; }
bool RoomService::inLobby() const { return m_net ? m_net->inLobby() : m_inLobby; }
bool RoomService::inRoom() const { return m_net ? m_net->inRoom() : m_room.has_value(); }
const Room* RoomService::currentRoom() const
{
    if (m_net) return m_net->currentRoom();
    return m_room ? &*m_room : nullptr;
}
const RoomPlayer& RoomService::localPlayer() const { return m_net ? m_net->localPlayer() : m_local; }
void RoomService::SetUserId(std::string userId)
{
    // The client is given the value before the line below moves it away; swapping the two lines
    // would pass on a moved-from string.
    if (m_net) m_net->SetUserId(userId);
    m_local.userId = std::move(userId);
}
double RoomService::time() const { return m_net ? m_net->time() : m_time; }
std::size_t RoomService::pendingCallbacks() const { return m_net ? m_net->pendingCallbacks() : m_queue.size(); }

void RoomService::SetHostOnlyEventCodes(std::set<std::uint8_t> codes)
{
    if (m_net) m_net->SetHostOnlyEventCodes(codes);
    m_hostOnlyCodes = std::move(codes);
}

template <typename F>
void RoomService::Notify(F call)
{
    // A target may remove itself (or another) while it is being told.
    auto targets = m_targets;
    for (RoomCallbacks* target : targets) {
        // Looks the pointer up in the live list before using it: a target removed by an earlier
        // one may already be destroyed. This compares addresses only and does not touch the
        // object.
        if (std::find(m_targets.begin(), m_targets.end(), target) != m_targets.end()) call(*target);
    }
}

// Targets are not owned, so an object must remove itself before it is destroyed. The local list
// ignores null and duplicates, so a target added twice is told once and one removal is enough.
void RoomService::AddCallbackTarget(RoomCallbacks* target)
{
    if (m_net) m_net->AddCallbackTarget(target);
    if (target && std::find(m_targets.begin(), m_targets.end(), target) == m_targets.end()) {
        m_targets.push_back(target);
    }
}

void RoomService::RemoveCallbackTarget(RoomCallbacks* target)
{
    if (m_net) m_net->RemoveCallbackTarget(target);
    std::erase(m_targets, target);
}

bool RoomService::HasCallbackTarget(const RoomCallbacks* target) const
{
    return std::find(m_targets.begin(), m_targets.end(), target) != m_targets.end();
}

std::size_t RoomService::DispatchCallbacks()
{
    // The pause of incoming messages is this object's, for both back-ends.
    if (m_net) return m_queueRunning ? m_net->DispatchCallbacks() : 0;
    // While paused, accepted requests stay queued and their flags stay set. A CreateRoom made
    // during a pause, for example, leaves m_roomRequestPending true, so further create or join
    // requests are refused until dispatch resumes.
    if (!m_queueRunning) return 0;
    return m_queue.Dispatch();
}

// Applies a shallow change set: {"a":1,"b":2} changed by {"b":null,"c":3} becomes {"a":1,"c":3}.
// Nested objects are replaced whole, not merged. A target that is not an object becomes an empty
// one first, even when the changes are then ignored.
void RoomService::Merge(RoomProperties& target, const RoomProperties& changes)
{
    if (!target.is_object()) target = RoomProperties::object();
    if (!changes.is_object()) return;
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            target.erase(key);
        else
            target[key] = value;
    }
}

// --- connection and lobby ---

void RoomService::SetGameVersion(std::string version)
{
    m_gameVersion = std::move(version);
    if (m_net) m_net->SetGameVersion(m_gameVersion);
}

// The user id goes through SetUserId so that the local player, and the network client if there is
// one, get it as well.
void RoomService::SetAuthValues(AuthenticationValues values)
{
    m_auth = std::move(values);
    SetUserId(m_auth.userId);
}

bool RoomService::ConnectVoice()
{
    if (m_voice) return m_voice->ConnectAndJoinRoom();
    if (!inRoom()) return false;
    m_voiceConnected = true;
    return true;
}

void RoomService::DisconnectVoice()
{
    if (m_voice) m_voice->Disconnect();
    m_voiceConnected = false;
}

bool RoomService::voiceConnected() const { return m_voice ? m_voice->isJoined() : m_voiceConnected && inRoom(); }

void RoomService::SetVoiceTransmitEnabled(bool on)
{
    m_transmitVoice = on;
    if (m_voice) m_voice->SetTransmitEnabled(on);
}

int RoomService::typeRegistrations(std::uint8_t code) const
{
    // Uses find rather than operator[], which would insert a zero entry and could not be called
    // from a const method.
    auto it = m_typeRegistrations.find(code);
    return it == m_typeRegistrations.end() ? 0 : it->second;
}

bool RoomService::ConnectUsingSettings()
{
    if (m_net) return m_net->ConnectUsingSettings();
    // A connection already under way also refuses the call, so two calls before a dispatch post
    // one attempt.
    if (m_connected || m_connecting) return false;
    m_connecting = true;
    m_queue.Post([this] {
        // Cleared before the targets are told, so that one of them can call ConnectUsingSettings
        // again from within OnDisconnected and be accepted.
        m_connecting = false;
        if (m_failConnect) {
            m_lastCause = *m_failConnect;
            // The scripted failure serves one attempt. It is cleared before Notify, so a failure
            // that a target sets during the callback is kept for the next attempt.
            m_failConnect.reset();
            Notify([&](RoomCallbacks& t) { t.OnDisconnected(m_lastCause); });
            return;
        }
        m_connected = true;
        Notify([](RoomCallbacks& t) { t.OnConnectedToMaster(); });
    });
    return true;
}

void RoomService::Disconnect()
{
    if (m_net) return m_net->Disconnect();
    if (!m_connected && !m_connecting) return;
    m_queue.Post([this] {
        // Two Disconnect calls before a dispatch post two tasks; the second finds nothing to end
        // and stops here, so the targets hear of one disconnection.
        if (!m_connected && !m_connecting) return;
        m_connected = m_connecting = m_inLobby = false;
        m_room.reset();
        m_lastRoom.reset();  // a chosen disconnection leaves nothing to rejoin
        m_lastCause = DisconnectCause::DisconnectByClientLogic;
        Notify([](RoomCallbacks& t) { t.OnDisconnected(DisconnectCause::DisconnectByClientLogic); });
    });
}

// Scripts a dropped connection. Unlike Disconnect it keeps a copy of the room in m_lastRoom, which
// is what ReconnectAndRejoin needs.
void RoomService::SimulateDisconnect(DisconnectCause cause)
{
    m_queue.Post([this, cause] {
        if (!m_connected) return;
        m_connected = m_inLobby = false;
        if (m_room) m_lastRoom = m_room;
        m_room.reset();
        m_lastCause = cause;
        Notify([&](RoomCallbacks& t) { t.OnDisconnected(cause); });
    });
}

bool RoomService::ReconnectAndRejoin()
{
    if (m_net) return m_net->ReconnectAndRejoin();
    // Needs a saved room and a last cause other than the client's own choice. After LeaveRoom or
    // Disconnect has been dispatched m_lastRoom is empty, so the call returns false.
    if (m_connected || m_connecting || !m_lastRoom || m_lastCause == DisconnectCause::DisconnectByClientLogic) {
        return false;
    }
    m_connecting = true;
    m_queue.Post([this] {
        m_connecting = false;
        // Work dispatched since the request, such as a Disconnect, may have dropped the saved
        // room.
        if (!m_lastRoom) return;
        m_connected = true;
        Room room = std::move(*m_lastRoom);
        m_lastRoom.reset();
        // Goes straight into the room: the targets hear OnJoinedRoom, with no OnConnectedToMaster
        // before it.
        EnterRoom(std::move(room), false);
    });
    return true;
}

bool RoomService::JoinLobby()
{
    if (m_net) return m_net->JoinLobby();
    if (!m_connected || m_room || m_inLobby) return false;
    m_queue.Post([this] {
        if (!m_connected || m_room) return;
        m_inLobby = true;
        Notify([](RoomCallbacks& t) { t.OnJoinedLobby(); });
        // The list is built once, after OnJoinedLobby has been delivered, so the targets receive
        // the same rooms in the same update.
        auto rooms = roomList();
        Notify([&rooms](RoomCallbacks& t) { t.OnRoomListUpdate(rooms); });
    });
    return true;
}

int RoomService::countOfPlayers() const
{
    if (m_net) return m_net->countOfPlayers();
    return m_connected ? 1 : 0;
}

bool RoomService::LeaveLobby()
{
    if (m_net) return m_net->LeaveLobby();
    if (!m_inLobby) return false;
    m_queue.Post([this] {
        // Entering a room also clears m_inLobby, so a leave request still queued at that point
        // ends here without OnLeftLobby.
        if (!m_inLobby) return;
        m_inLobby = false;
        Notify([](RoomCallbacks& t) { t.OnLeftLobby(); });
    });
    return true;
}

bool RoomService::isMasterClient() const
{
    if (m_net) return m_net->isMasterClient();
    return m_room && m_room->masterClientId == m_local.actorNumber;
}

int RoomService::countOfRooms() const { return static_cast<int>(roomList().size()); }

std::vector<Room> RoomService::roomList() const
{
    if (m_net) return m_net->roomList();
    std::vector<Room> list;
    // Other players' rooms come in name order, filtered by visibility and game version; closed and
    // full rooms stay listed. This client's own room is added last, from m_room, because joining
    // takes a room out of m_remoteRooms.
    for (const auto& [name, room] : m_remoteRooms) {
        if (room.isVisible && Meets(room, m_gameVersion)) list.push_back(room);
    }
    if (m_room && m_room->isVisible) list.push_back(*m_room);
    return list;
}

void RoomService::AddRemoteRoom(Room room)
{
    // A scripted room with players but no host gets the lowest actor number as its host: players 3
    // and 7 make 3 the host. A room whose name is already known replaces the earlier one.
    if (room.masterClientId == 0 && !room.players.empty()) room.masterClientId = room.players.begin()->first;
    std::string name = room.name;
    m_remoteRooms[name] = std::move(room);
    if (m_inLobby && !m_room) {
        m_queue.Post([this] {
            if (!m_inLobby || m_room) return;
            auto rooms = roomList();
            Notify([&rooms](RoomCallbacks& t) { t.OnRoomListUpdate(rooms); });
        });
    }
}

// --- rooms ---

void RoomService::EnterRoom(Room room, bool created)
{
    m_inLobby = false;
    // Callers set the number to 0 to ask for a fresh one. A new room gives 1, and the host rule
    // below then makes 1 the host; joining players 1 and 4 gives 5, and a host already present
    // stays.
    if (m_local.actorNumber == 0 || room.players.count(m_local.actorNumber)) {
        m_local.actorNumber = NextActor(room);
    }
    // The room holds its own copy of the local player. Later changes have to reach both m_local
    // and this entry, as SetNickName and SetLocalPlayerProperties do.
    room.players[m_local.actorNumber] = m_local;
    if (room.masterClientId == 0 || !room.players.count(room.masterClientId)) {
        room.masterClientId = room.players.begin()->first;
    }
    m_room = std::move(room);
    if (created) Notify([](RoomCallbacks& t) { t.OnCreatedRoom(); });
    Notify([](RoomCallbacks& t) { t.OnJoinedRoom(); });
}

bool RoomService::CreateRoom(std::string name, RoomOptions options)
{
    if (m_net) return m_net->CreateRoom(std::move(name), std::move(options));
    // m_roomRequestPending is shared by create, join and random join, so only one such request
    // waits at a time. The queued task clears it first, so a target told of a failure can ask
    // again at once.
    if (!m_connected || m_room || m_roomRequestPending) return false;
    m_roomRequestPending = true;
    m_queue.Post([this, name = std::move(name), options = std::move(options)]() mutable {
        m_roomRequestPending = false;
        if (!m_connected || m_room) return;
        // The counter goes up before use, so the first unnamed room of a fresh service is
        // "room-1".
        if (name.empty()) name = "room-" + std::to_string(++m_roomCounter);
        // A room of the same name but another game version does not block the name, in line with
        // its being invisible to this client.
        if (auto taken = m_remoteRooms.find(name);
            taken != m_remoteRooms.end() && Meets(taken->second, m_gameVersion)) {
            Notify([&](RoomCallbacks& t) {
                t.OnCreateRoomFailed(RoomError::RoomExists, "A room named " + name + " exists");
            });
            return;
        }
        Room room;
        room.name = name;
        room.maxPlayers = options.maxPlayers;
        room.isVisible = options.isVisible;
        room.isOpen = options.isOpen;
        room.gameVersion = m_gameVersion;
        room.customProperties =
            options.customProperties.is_object() ? options.customProperties : RoomProperties::object();
        m_local.actorNumber = 0;
        EnterRoom(std::move(room), true);
    });
    return true;
}

bool RoomService::JoinRoom(std::string name)
{
    if (m_net) return m_net->JoinRoom(std::move(name));
    if (!m_connected || m_room || m_roomRequestPending) return false;
    m_roomRequestPending = true;
    m_queue.Post([this, name = std::move(name)] {
        m_roomRequestPending = false;
        if (!m_connected || m_room) return;
        auto it = m_remoteRooms.find(name);
        RoomError error = RoomError::None;
        // The order decides which error is reported: a room that is both closed and full answers
        // RoomClosed. A room of another version answers RoomNotFound.
        if (it == m_remoteRooms.end() || !Meets(it->second, m_gameVersion))
            error = RoomError::RoomNotFound;
        else if (!it->second.isOpen)
            error = RoomError::RoomClosed;
        else if (IsFull(it->second))
            error = RoomError::RoomFull;
        if (error != RoomError::None) {
            Notify([&](RoomCallbacks& t) { t.OnJoinRoomFailed(error, "Cannot join room " + name); });
            return;
        }
        // The room is moved out before its entry is erased, because erase destroys the element the
        // iterator leads to. From here on it lives in m_room alone, until LeaveRoom puts it back.
        Room room = std::move(it->second);
        m_remoteRooms.erase(it);
        m_local.actorNumber = 0;
        EnterRoom(std::move(room), false);
    });
    return true;
}

bool RoomService::JoinOrCreateRoom(std::string name, RoomOptions options)
{
    if (m_net) return m_net->JoinOrCreateRoom(std::move(name), std::move(options));
    if (!m_connected || m_room || m_roomRequestPending) return false;
    // The choice between joining and creating is made now, while the chosen request checks the
    // rooms again at dispatch. A closed or full room of that name therefore ends in
    // OnJoinRoomFailed, not in a new room.
    auto known = m_remoteRooms.find(name);
    if (!name.empty() && known != m_remoteRooms.end() && Meets(known->second, m_gameVersion))
        return JoinRoom(std::move(name));
    return CreateRoom(std::move(name), std::move(options));
}

bool RoomService::JoinRandomRoom()
{
    if (m_net) return m_net->JoinRandomRoom();
    if (!m_connected || m_room || m_roomRequestPending) return false;
    m_roomRequestPending = true;
    m_queue.Post([this] {
        m_roomRequestPending = false;
        if (!m_connected || m_room) return;
        // Takes the first match in name order, so the result is repeatable. Closed, hidden, full
        // and other-version rooms are passed over.
        auto it = std::find_if(m_remoteRooms.begin(), m_remoteRooms.end(), [this](const auto& kv) {
            return kv.second.isOpen && kv.second.isVisible && !IsFull(kv.second) && Meets(kv.second, m_gameVersion);
        });
        if (it == m_remoteRooms.end()) {
            Notify([](RoomCallbacks& t) { t.OnJoinRandomFailed(RoomError::NoMatchFound, "No open room"); });
            return;
        }
        Room room = std::move(it->second);
        m_remoteRooms.erase(it);
        m_local.actorNumber = 0;
        EnterRoom(std::move(room), false);
    });
    return true;
}

bool RoomService::LeaveRoom(bool becomeInactive)
{
    if (m_net) return m_net->LeaveRoom(becomeInactive);
    if (!m_room) return false;
    m_queue.Post([this] {
        if (!m_room) return;
        Room room = std::move(*m_room);
        m_room.reset();
        // A room left by choice cannot be rejoined, so any saved one is dropped too.
        m_lastRoom.reset();
        // Takes the local player out before looking at who remains. A room left empty is not put
        // back and disappears; otherwise it returns to m_remoteRooms, where it can be joined
        // again.
        room.players.erase(m_local.actorNumber);
        // The others stay in their room, under a host of their own.
        if (!room.players.empty()) {
            if (!room.players.count(room.masterClientId)) room.masterClientId = room.players.begin()->first;
            std::string name = room.name;
            m_remoteRooms[name] = std::move(room);
        }
        Notify([](RoomCallbacks& t) { t.OnLeftRoom(); });
    });
    return true;
}

// --- players and properties ---

void RoomService::SetNickName(std::string nickName)
{
    if (m_net) m_net->SetNickName(nickName);
    m_local.nickName = std::move(nickName);
    if (m_room) {
        auto it = m_room->players.find(m_local.actorNumber);
        if (it != m_room->players.end()) it->second.nickName = m_local.nickName;
    }
}

bool RoomService::SetLocalPlayerProperties(RoomProperties changes)
{
    if (m_net) return m_net->SetLocalPlayerProperties(std::move(changes));
    if (!changes.is_object()) return false;
    if (!m_room) {
        Merge(m_local.customProperties, changes);
        return true;
    }
    m_queue.Post([this, changes = std::move(changes)] {
        // Merged before the room check, so that changes asked for in a room that has since been
        // left still reach the local player and go along to the next one.
        Merge(m_local.customProperties, changes);
        if (!m_room) return;
        auto it = m_room->players.find(m_local.actorNumber);
        if (it == m_room->players.end()) return;
        it->second.customProperties = m_local.customProperties;
        // A copy, because a target may call SetNickName from the callback, which alters the room's
        // entry at once; the targets still see one state.
        const RoomPlayer player = it->second;
        Notify([&](RoomCallbacks& t) { t.OnPlayerPropertiesUpdate(player, changes); });
    });
    return true;
}

bool RoomService::SetRoomProperties(RoomProperties changes)
{
    if (m_net) return m_net->SetRoomProperties(std::move(changes));
    if (!m_room || !changes.is_object()) return false;
    m_queue.Post([this, changes = std::move(changes)] {
        if (!m_room) return;
        Merge(m_room->customProperties, changes);
        Notify([&](RoomCallbacks& t) { t.OnRoomPropertiesUpdate(changes); });
    });
    return true;
}

// Scripts a change made by someone else: it takes the same path as SetRoomProperties but returns
// nothing and tests for a room only at dispatch.
void RoomService::SimulateRoomPropertiesChanged(RoomProperties changes)
{
    if (!changes.is_object()) return;
    m_queue.Post([this, changes = std::move(changes)] {
        if (!m_room) return;
        Merge(m_room->customProperties, changes);
        Notify([&](RoomCallbacks& t) { t.OnRoomPropertiesUpdate(changes); });
    });
}

// --- events ---

bool RoomService::RaiseEvent(std::uint8_t code, nlohmann::json content, ReceiverGroup receivers, bool reliable)
{
    if (m_net) return m_net->RaiseEvent(code, std::move(content), receivers, reliable);
    if (!m_room) return false;
    RoomEvent event{code, std::move(content), m_local.actorNumber, receivers, reliable};
    // Recorded whoever the receivers are, and copied before the event is moved into the task
    // below.
    m_sent.push_back(event);
    // Whether the local player is the host is judged now, not at dispatch. An event for Others is
    // recorded but not heard here.
    const bool hearsItself =
        receivers == ReceiverGroup::All || (receivers == ReceiverGroup::MasterClient && isMasterClient());
    if (hearsItself) {
        m_queue.Post([this, event = std::move(event)] {
            if (!m_room) return;
            Notify([&](RoomCallbacks& t) { t.OnEvent(event); });
        });
    }
    return true;
}

void RoomService::SimulateEvent(std::uint8_t code, nlohmann::json content, int sender)
{
    m_queue.Post([this, event = RoomEvent{code, std::move(content), sender, ReceiverGroup::Others, true}] {
        if (!m_room) return;
        // As the network back-end: a host-only code counts from the master alone.
        if (m_hostOnlyCodes.count(event.code) && event.sender != m_room->masterClientId) return;
        Notify([&](RoomCallbacks& t) { t.OnEvent(event); });
    });
}

// --- other players ---

int RoomService::SimulatePlayerEntered(std::string nickName, std::string userId, RoomProperties properties)
{
    if (!m_room) return 0;
    // Numbers are handed out at once so the test can name the player; the
    // arrival itself is heard at dispatch.
    int actor = std::max(NextActor(*m_room), m_roomCounter + 1);
    m_roomCounter = actor;
    RoomPlayer player{actor, std::move(userId), std::move(nickName),
                      properties.is_object() ? std::move(properties) : RoomProperties::object(), false};
    m_queue.Post([this, player = std::move(player)] {
        if (!m_room) return;
        m_room->players[player.actorNumber] = player;
        Notify([&](RoomCallbacks& t) { t.OnPlayerEnteredRoom(player); });
    });
    return actor;
}

void RoomService::SimulatePlayerLeft(int actorNumber)
{
    m_queue.Post([this, actorNumber] { ApplyPlayerLeft(actorNumber); });
}

void RoomService::ApplyPlayerLeft(int actorNumber)
{
    // The local player is not removed this way; LeaveRoom handles that, as it also has to put the
    // room away.
    if (!m_room || actorNumber == m_local.actorNumber) return;
    auto it = m_room->players.find(actorNumber);
    if (it == m_room->players.end()) return;
    // Copied before the erase, since the targets are told about a player whose map entry no longer
    // exists.
    const RoomPlayer left = it->second;
    m_room->players.erase(it);
    Notify([&](RoomCallbacks& t) { t.OnPlayerLeftRoom(left); });
    // Runs after OnPlayerLeftRoom, so targets hear of the departure before the new host. If host 1
    // leaves players 2 and 5, then 2 takes over; if 5 leaves, the host does not change.
    if (m_room && m_room->masterClientId == actorNumber && !m_room->players.empty()) {
        // The host left: the lowest actor number takes over.
        m_room->masterClientId = m_room->players.begin()->first;
        const RoomPlayer host = m_room->players.begin()->second;
        Notify([&](RoomCallbacks& t) { t.OnMasterClientSwitched(host); });
    }
}

bool RoomService::RaiseEvent(std::uint8_t code, nlohmann::json content, const RaiseEventOptions& options)
{
    if (m_net) return m_net->RaiseEvent(code, std::move(content), options);
    if (!m_room) return false;
    // Without listed actors this is an ordinary reliable event, so the other overload records it
    // and decides whether it is heard here.
    if (options.targetActors.empty()) return RaiseEvent(code, std::move(content), options.receivers, true);
    // Listed actors: the stand-in's other players are scripted, so only the
    // local player's own hearing is played out.
    RoomEvent event{code, std::move(content), m_local.actorNumber, options.receivers, true};
    m_sent.push_back(event);
    const auto& t = options.targetActors;
    // The list replaces the receiver group: the local player hears the event if its own number is
    // listed, even when the group is Others.
    if (std::find(t.begin(), t.end(), m_local.actorNumber) != t.end()) {
        m_queue.Post([this, event = std::move(event)] {
            if (m_room) Notify([&](RoomCallbacks& target) { target.OnEvent(event); });
        });
    }
    return true;
}

// Only the host's request is accepted. True means queued, not done: an unknown actor, or one who
// is already the host, is ignored at dispatch and the targets hear nothing.
bool RoomService::SetMasterClient(int actorNumber)
{
    if (m_net) return m_net->SetMasterClient(actorNumber);
    if (!m_room || !isMasterClient()) return false;
    m_queue.Post([this, actorNumber] {
        if (!m_room || !m_room->Player(actorNumber) || m_room->masterClientId == actorNumber) return;
        m_room->masterClientId = actorNumber;
        RoomPlayer master = *m_room->Player(actorNumber);
        Notify([&](RoomCallbacks& t) { t.OnMasterClientSwitched(master); });
    });
    return true;
}

// This and the two setters below accept the host's request only and change the room at dispatch
// without a callback, so callers read the result from currentRoom().
bool RoomService::SetRoomOpen(bool open)
{
    if (m_net) return m_net->SetRoomOpen(open);
    if (!m_room || !isMasterClient()) return false;
    m_queue.Post([this, open] {
        if (m_room) m_room->isOpen = open;
    });
    return true;
}

bool RoomService::SetRoomVisible(bool visible)
{
    if (m_net) return m_net->SetRoomVisible(visible);
    if (!m_room || !isMasterClient()) return false;
    m_queue.Post([this, visible] {
        if (m_room) m_room->isVisible = visible;
    });
    return true;
}

// A limit below the present number of players sends nobody away.
bool RoomService::SetRoomMaxPlayers(int maxPlayers)
{
    if (m_net) return m_net->SetRoomMaxPlayers(maxPlayers);
    if (!m_room || !isMasterClient()) return false;
    m_queue.Post([this, maxPlayers] {
        if (m_room) m_room->maxPlayers = maxPlayers;
    });
    return true;
}

bool RoomService::CloseConnection(int actorNumber)
{
    if (m_net) return m_net->CloseConnection(actorNumber);
    // The host cannot remove itself, and the actor must be seated now. The removal then takes the
    // path of an ordinary departure, so targets hear OnPlayerLeftRoom at dispatch.
    if (!m_room || !isMasterClient() || actorNumber == m_local.actorNumber || !m_room->Player(actorNumber))
        return false;
    SimulatePlayerLeft(actorNumber);
    return true;
}

// Without a scene layer the result is nullptr even when the request was recorded, so callers must
// check it. The record keeps the template name and the data, not the position or rotation, and
// nothing is recorded outside a room.
GameObject* RoomService::Instantiate(const std::string& templateName, const Vector3& position,
                                     const Quaternion& rotation, nlohmann::json data)
{
    if (!m_scene) {
        if (inRoom()) m_instantiated.push_back(InstantiateRequest{templateName, std::move(data)});
        return nullptr;
    }
    return m_scene->Instantiate(templateName, position, rotation, std::move(data));
}

bool RoomService::TransferOwnership(int viewId, int actorNumber)
{
    return m_net && m_net->TransferOwnership(viewId, actorNumber);
}

void RoomService::RegisterSceneView(const std::string& name, NetworkView* view)
{
    if (m_scene) m_scene->RegisterSceneView(name, view);
}

int RoomService::AllocateSceneViewID(const std::string& name)
{
    return m_scene ? m_scene->AllocateSceneViewID(name) : 0;
}

bool RoomService::FindFriends(std::vector<std::string> userIds)
{
    if (m_net) return m_net->FindFriends(std::move(userIds));
    if (!m_connected) return false;
    m_queue.Post([this, ids = std::move(userIds)] {
        std::vector<RoomFriend> found;
        // One answer per id asked, in the same order and with duplicates kept, each offline and in
        // no room.
        for (const auto& id : ids) found.push_back(RoomFriend{id, false, {}});
        Notify([&](RoomCallbacks& t) { t.OnFriendListUpdate(found); });
    });
    return true;
}

bool RoomService::RegisterType(std::uint8_t code,
                               std::function<std::vector<std::uint8_t>(const nlohmann::json&)> writer,
                               std::function<std::optional<nlohmann::json>(const std::uint8_t*, std::size_t)> reader)
{
    if (m_net) return m_net->RegisterType(code, std::move(writer), std::move(reader));
    if (code > 127 || !writer || !reader) return false;
    ++m_typeRegistrations[code];
    return true;
}

}  // namespace engine
