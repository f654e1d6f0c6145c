/*
 * Keeps a client's view of a room server over two sockets: a lobby connection for the room list,
 * friends and counts, and one connection for each room entered. Socket handlers only post to
 * m_queue, so frames are read, state changes and targets are called when DispatchCallbacks runs.
 * Requests mostly just send a frame; m_room and m_objects change when the server's frame comes
 * back. Two generation counters mark which connection posted work belongs to, and work from an
 * earlier one is dropped. Connect first, then enter a room, then use the room calls.
 */
#include "engine/services/NetworkRoomClient.h"

#include "engine/core/Log.h"
#include "engine/services/RoomSocket.h"

#include <algorithm>

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr const char* kLobbyType = "lobby";
constexpr const char* kRoomType = "relay";
// The server's close code for a consented leave.
constexpr int kCloseConsented = 4000;

// The steady clock's starting point is arbitrary, so a reading has meaning only against another
// one; m_clockOffset ties it to the server's time.
double SteadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The server's refusals start with the error's name.
RoomError ErrorFromServer(const std::string& why, RoomError fallback)
{
    // rfind with position 0 can match only at the start, so it tests a prefix without searching
    // the rest. "RoomFull: 8 of 8" gives RoomFull, while a text that merely mentions RoomFull
    // later on does not.
    auto starts = [&](const char* prefix) { return why.rfind(prefix, 0) == 0; };
    if (starts("RoomExists")) return RoomError::RoomExists;
    if (starts("RoomFull")) return RoomError::RoomFull;
    if (starts("RoomClosed")) return RoomError::RoomClosed;
    if (starts("Banned") || starts("AlreadyJoined") || starts("NoUserId")) return RoomError::JoinRefused;
    if (why.find("no rooms found") != std::string::npos) return RoomError::RoomNotFound;
    return fallback;
}

// Named target actors outrank the receiver group: with a non-empty list the code is 3, whatever
// receivers says. A value outside the enum falls through to 0, the same as Others.
Json ReceiversCode(const RaiseEventOptions& o)
{
    if (!o.targetActors.empty()) return 3;
    switch (o.receivers) {
    case ReceiverGroup::Others: return 0;
    case ReceiverGroup::All: return 1;
    case ReceiverGroup::MasterClient: return 2;
    }
    return 0;
}

// A value outside the enum is sent as 0, so the event is not cached.
Json CachingCode(EventCaching c)
{
    switch (c) {
    case EventCaching::DoNotCache: return 0;
    case EventCaching::AddToRoomCache: return 1;
    case EventCaching::AddToRoomCacheGlobal: return 2;
    }
    return 0;
}

// Why an open connection closed, for the player: a frame too large to read
// says so, not that the server went quiet.
DisconnectCause CauseOfClose(int code, const std::string& why)
{
    if (code == RoomSocket::kFrameTooLarge) {
        Log::Warning("rooms: " + why);
        return DisconnectCause::MessageTooLarge;
    }
    // A close code of 0 is taken as the server having gone quiet; any other code counts as the
    // server's own decision.
    return code == 0 ? DisconnectCause::ServerTimeout : DisconnectCause::DisconnectByServerLogic;
}

// Missing members take defaults that leave the room open, visible and without a player limit. An
// entry whose metadata is not an object gives a default Room.
Room ReadListedRoom(const Json& entry)
{
    Room room;
    const Json meta = entry.value("metadata", Json::object());
    if (!meta.is_object()) return room;
    room.name = meta.value("roomName", "");
    room.maxPlayers = meta.value("maxPlayers", 0);
    room.isOpen = meta.value("open", true);
    room.isVisible = meta.value("visible", true);
    room.customProperties = meta.value("properties", Json::object());
    // The list tells how many, not who.
    int players = meta.value("players", 0);
    // Placeholder players stand in for the count: 3 players fill keys 1, 2 and 3, which are not
    // real actor numbers. JoinRandomRoom needs them for its test of whether the room is full.
    for (int i = 1; i <= players; ++i) room.players[i] = RoomPlayer{};
    return room;
}

}  // namespace

NetworkRoomClient::NetworkRoomClient(std::string address) : m_address(std::move(address)) {}

NetworkRoomClient::~NetworkRoomClient()
{
    // The sockets' threads end before the queue they post to goes.
    m_roomSocket.reset();
    m_lobby.reset();
}

// Walks a copy of the target list, because a callback may add or remove targets and that would
// invalidate the iterators. Each target is looked up again just before its call, so one removed by
// an earlier callback, and perhaps already destroyed, is not touched. One added midway first hears
// the next notification.
template <typename F>
void NetworkRoomClient::Notify(F call)
{
    auto targets = m_targets;
    for (RoomCallbacks* target : targets) {
        if (std::find(m_targets.begin(), m_targets.end(), target) != m_targets.end()) call(*target);
    }
}

// Null and a target already listed are ignored, so no target hears the same callback twice.
void NetworkRoomClient::AddCallbackTarget(RoomCallbacks* target)
{
    if (target && std::find(m_targets.begin(), m_targets.end(), target) == m_targets.end()) m_targets.push_back(target);
}

void NetworkRoomClient::RemoveCallbackTarget(RoomCallbacks* target)
{
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

// While the queue is paused nothing is lost: posted work piles up and runs at the first dispatch
// after m_queueRunning is true again. Since frames are applied in that work too, the room's state
// stands still meanwhile.
std::size_t NetworkRoomClient::DispatchCallbacks()
{
    if (!m_queueRunning) return 0;
    return m_queue.Dispatch();
}

// Id 0 means no master. Without that test a room whose master is unknown would match a local
// player who has no actor number yet, as both would be 0.
bool NetworkRoomClient::isMasterClient() const
{
    return m_room && m_room->masterClientId != 0 && m_room->masterClientId == m_local.actorNumber;
}

// Estimates the server's clock in seconds. It runs on the steady clock, so changing the system's
// time does not move it; it jumps only when a welcome or time frame sets a new offset.
double NetworkRoomClient::time() const { return SteadySeconds() + m_clockOffset; }

// --- connection ---

bool NetworkRoomClient::ConnectUsingSettings()
{
    // False means nothing was started and no callback will come from this call; true means the
    // outcome arrives later through a callback, even for a bad address.
    if (m_connected || m_connecting) return false;
    std::string host, port;
    if (m_address.empty() || !SplitAddress(m_address, host, port)) {
        std::string why = m_address.empty() ? "no room server address is set (ORVEX_ROOM_SERVER or --room-server)"
                                            : "the room server address \"" + m_address + "\" is not host:port";
        Log::Warning("rooms: cannot connect: " + why);
        m_queue.Post(
            [this] { Notify([](RoomCallbacks& t) { t.OnDisconnected(DisconnectCause::InvalidServerAddress); }); });
        // m_connecting is still false here, which is how ReconnectAndRejoin tells this case from a
        // connection really under way.
        return true;
    }
    m_connecting = true;
    // The handlers below capture this number. Lost and Disconnect raise the counter, so events the
    // old socket had already queued no longer match and are skipped.
    int generation = ++m_lobbyGeneration;
    m_lobby = std::make_unique<RoomSocket>();
    RoomSocket::Handlers h;
    h.opened = [this, generation] {
        m_queue.Post([this, generation] {
            if (generation != m_lobbyGeneration) return;
            m_connecting = false;
            m_connected = true;
            // A rejoin goes straight on to the room and skips OnConnectedToMaster; the targets
            // hear OnJoinedRoom or OnJoinRoomFailed instead. m_connected has to be set first, as
            // StartRoom refuses without it.
            if (m_rejoining) {
                m_rejoining = false;
                StartRoom(JoinKind::Join, m_lastRoomName, nullptr);
                return;
            }
            Notify([](RoomCallbacks& t) { t.OnConnectedToMaster(); });
        });
    };
    h.frame = [this, generation](roomwire::Frame f) {
        m_queue.Post([this, generation, f = std::move(f)] {
            if (generation == m_lobbyGeneration) OnLobbyFrame(f);
        });
    };
    // Only logs, so it needs no generation check: a late message changes no state.
    h.badFrame = [this](std::string why) {
        m_queue.Post([why] { Log::Warning("rooms: dropped a malformed frame from the lobby: " + why); });
    };
    h.failed = [this, generation](int, std::string why) {
        m_queue.Post([this, generation, why] {
            if (generation != m_lobbyGeneration) return;
            m_connecting = false;
            // A rejoin is tried once: whoever hears this failure and asks
            // again learns there is nothing left to rejoin, instead of
            // retrying without end against a server that is gone.
            if (m_rejoining) m_lastRoomName.clear();
            m_rejoining = false;
            Log::Warning("rooms: cannot connect: " + why);
            Notify([](RoomCallbacks& t) { t.OnDisconnected(DisconnectCause::ExceptionOnConnect); });
        });
    };
    h.closed = [this, generation](int code, std::string why, bool asked) {
        m_queue.Post([this, generation, code, why, asked] {
            // A close that was asked for is skipped here because Disconnect posts its own cleanup
            // and OnDisconnected; handling both would report the end twice.
            if (generation != m_lobbyGeneration || asked) return;
            Lost(CauseOfClose(code, why));
        });
    };
    // Room requests use this copy, so a game version changed while connected has no effect until
    // the next connect, and the lobby and its rooms agree on one version.
    m_connectedVersion = m_gameVersion;
    Json options{{"userId", m_local.userId}, {"gameVersion", m_connectedVersion}};
    m_lobby->Start(m_address, "joinOrCreate", kLobbyType, std::move(options), std::move(h));
    return true;
}

// Works in two steps. The sockets are told to leave and both generations go up at once, which
// silences events still queued from them; the flags, the room and the callbacks follow at the next
// dispatch, so no target is called from inside Disconnect. Until then m_connected stays true.
void NetworkRoomClient::Disconnect()
{
    if (!m_connected && !m_connecting) return;
    if (m_roomSocket) m_roomSocket->Leave();
    if (m_lobby) m_lobby->Leave();
    ++m_lobbyGeneration;
    ++m_roomGeneration;
    // A wanted disconnect leaves no room to go back to, so ReconnectAndRejoin returns false
    // afterwards.
    m_lastRoomName.clear();
    m_rejoining = false;
    m_queue.Post([this] {
        bool wasInRoom = m_room.has_value();
        m_connected = m_connecting = m_inLobby = false;
        m_roomRequestPending = false;
        m_rooms.clear();
        // OnLeftRoom comes before OnDisconnected, and only when there was a room.
        if (wasInRoom) LeftRoom();
        Notify([](RoomCallbacks& t) { t.OnDisconnected(DisconnectCause::DisconnectByClientLogic); });
    });
}

// Handles a connection that ended unasked, on either socket: the loss of one takes down both.
// Unlike Disconnect it raises no OnLeftRoom, only OnDisconnected, and it remembers the room's name
// for ReconnectAndRejoin. It runs from queued work, so it may call the targets directly.
void NetworkRoomClient::Lost(DisconnectCause cause)
{
    // A kick is announced in a frame before the close, so the flag decides the cause whatever
    // close code followed.
    if (m_kicked) cause = DisconnectCause::DisconnectByServerLogic;
    m_kicked = false;
    // The counters go up before the sockets are cut, so a close event caused by the cut itself
    // does not lead back into Lost.
    ++m_lobbyGeneration;
    ++m_roomGeneration;
    if (m_roomSocket) m_roomSocket->Cut();
    if (m_lobby) m_lobby->Cut();
    bool wasInRoom = m_room.has_value();
    // The name must be taken before m_room is reset. It is left empty when there was no room, and
    // an empty name makes ReconnectAndRejoin refuse.
    m_lastRoomName = wasInRoom ? m_room->name : std::string();
    m_rejoining = false;
    m_connected = m_connecting = m_inLobby = false;
    m_roomRequestPending = false;
    m_rooms.clear();
    if (wasInRoom) m_room.reset();
    m_objects.clear();
    Log::Warning(std::string("rooms: disconnected: ") + ToString(cause));
    // Last on purpose: a target may call ReconnectAndRejoin from this callback, which needs the
    // flags cleared and the room's name stored.
    Notify([cause](RoomCallbacks& t) { t.OnDisconnected(cause); });
}

// Leaves the generations alone, unlike Lost, so whatever the sockets report next still passes the
// handlers' checks and is treated as a real loss.
void NetworkRoomClient::CutConnectionForTest()
{
    if (m_roomSocket) m_roomSocket->Cut();
    if (m_lobby) m_lobby->Cut();
}

// Skips SendRoom, so the bytes go to the socket without framing or custom type encoding.
void NetworkRoomClient::SendRawForTest(std::vector<std::uint8_t> frame)
{
    if (m_roomSocket) m_roomSocket->Send(std::move(frame));
}

bool NetworkRoomClient::ReconnectAndRejoin()
{
    if (m_connected || m_connecting || m_lastRoomName.empty()) return false;
    // ConnectUsingSettings also returns true for a bad address, with only the failure callback
    // posted; m_connecting shows whether a connection was started.
    if (!ConnectUsingSettings() || !m_connecting) return false;
    // Setting this after the connect call is early enough, because the opened and failed handlers
    // only post work and it is read at a later dispatch.
    m_rejoining = true;
    return true;
}

// Sends nothing: the lobby socket has been open since connecting, and joining only sets a flag and
// tells the targets. The room list is kept up to date either way.
bool NetworkRoomClient::JoinLobby()
{
    if (!m_connected || m_inLobby) return false;
    m_queue.Post([this] {
        // The connection may have ended between the request and the dispatch, in which case the
        // join is dropped without a callback.
        if (!m_connected) return;
        m_inLobby = true;
        Notify([](RoomCallbacks& t) { t.OnJoinedLobby(); });
    });
    return true;
}

bool NetworkRoomClient::LeaveLobby()
{
    if (!m_inLobby) return false;
    m_queue.Post([this] {
        m_inLobby = false;
        Notify([](RoomCallbacks& t) { t.OnLeftLobby(); });
    });
    return true;
}

void NetworkRoomClient::OnLobbyFrame(const roomwire::Frame& f)
{
    if (f.kind == roomwire::FrameKind::Error) {
        Log::Warning("rooms: the lobby refused: " + f.errorMessage);
        return;
    }
    const Json& b = f.body;
    if (f.type == "rooms" && b.is_array()) {
        // The old list is kept to find what disappeared. With A and B before and B and C now, the
        // targets get B, C and then A with removedFromList set, while m_rooms holds just B and C.
        // Rooms are matched by name.
        std::vector<Room> old = std::move(m_rooms);
        m_rooms.clear();
        for (const auto& entry : b) {
            if (entry.is_object()) m_rooms.push_back(ReadListedRoom(entry));
        }
        // The whole list again: what is no longer in it has gone.
        std::vector<Room> update = m_rooms;
        for (Room& r : old) {
            auto same = [&](const Room& n) { return n.name == r.name; };
            if (std::none_of(m_rooms.begin(), m_rooms.end(), same)) {
                r.removedFromList = true;
                update.push_back(std::move(r));
            }
        }
        Notify([&update](RoomCallbacks& t) { t.OnRoomListUpdate(update); });
    } else if (f.type == "+" && b.is_array() && b.size() == 2 && b[1].is_object()) {
        Room room = ReadListedRoom(b[1]);
        // The copy for the targets is made before the room is moved into the list. Unlike the
        // "rooms" frame, this update carries the one room that changed.
        std::vector<Room> update{room};
        auto it = std::find_if(m_rooms.begin(), m_rooms.end(), [&](const Room& r) { return r.name == room.name; });
        if (it != m_rooms.end())
            *it = std::move(room);
        else
            m_rooms.push_back(std::move(room));
        Notify([&update](RoomCallbacks& t) { t.OnRoomListUpdate(update); });
    } else if (f.type == "-") {
        // Removals name the server's room id, which the list does not keep:
        // ask for the list again.
        if (m_lobby) m_lobby->Send(roomwire::DataFrame("list", true));
    } else if (f.type == "friends" && b.is_array()) {
        m_friends.clear();
        for (const auto& e : b) {
            // An entry that is not an object is skipped, so the result can be shorter than the
            // list that was asked for.
            if (!e.is_object()) continue;
            m_friends.push_back({e.value("userId", ""), e.value("online", false), e.value("room", "")});
        }
        auto found = m_friends;
        Notify([&found](RoomCallbacks& t) { t.OnFriendListUpdate(found); });
    } else if (f.type == "count" && b.is_number_integer()) {
        m_countOfPlayers = b.get<int>();
    } else if (f.type == "err" && b.is_object()) {
        m_serverErrors.push_back(b.value("type", "") + ": " + b.value("reason", ""));
    }
}

// True means the question was sent; the answer comes as a "friends" frame, replaces m_friends and
// raises OnFriendListUpdate.
bool NetworkRoomClient::FindFriends(std::vector<std::string> userIds)
{
    if (!m_connected || !m_lobby) return false;
    m_lobby->Send(roomwire::DataFrame("friends", Json(userIds)));
    return true;
}

// The answer raises no callback: it just updates m_countOfPlayers when the "count" frame is
// dispatched.
bool NetworkRoomClient::RequestCountOfPlayers()
{
    if (!m_connected || !m_lobby) return false;
    m_lobby->Send(roomwire::DataFrame("count", Json(true)));
    return true;
}

// --- rooms ---

bool NetworkRoomClient::CreateRoom(std::string name, RoomOptions options)
{
    return StartRoom(JoinKind::Create, std::move(name), &options);
}

bool NetworkRoomClient::JoinRoom(std::string name) { return StartRoom(JoinKind::Join, std::move(name), nullptr); }

bool NetworkRoomClient::JoinOrCreateRoom(std::string name, RoomOptions options)
{
    return StartRoom(JoinKind::JoinOrCreate, std::move(name), &options);
}

// Chooses the first open, visible and not full room in the list as last received, so it needs that
// list to have arrived. A maxPlayers of 0 means no limit. The room may fill up before the request
// lands; the server's refusal then comes as OnJoinRandomFailed, the same callback as when no room
// fits.
bool NetworkRoomClient::JoinRandomRoom()
{
    if (!m_connected || m_room || m_roomRequestPending) return false;
    for (const Room& r : m_rooms) {
        if (r.isOpen && r.isVisible && !(r.maxPlayers > 0 && r.playerCount() >= r.maxPlayers)) {
            return StartRoom(JoinKind::Random, r.name, nullptr);
        }
    }
    m_queue.Post(
        [this] { Notify([](RoomCallbacks& t) { t.OnJoinRandomFailed(RoomError::NoMatchFound, "no open room"); }); });
    return true;
}

// The one way into a room for create, join, random and rejoin. One request runs at a time:
// m_roomRequestPending is set here and cleared by the welcome, by a failure or by losing the
// connection. True means only that the request went out.
bool NetworkRoomClient::StartRoom(JoinKind kind, std::string name, const RoomOptions* options)
{
    if (!m_connected || m_room || m_roomRequestPending) return false;
    if (name.empty()) {
        if (kind == JoinKind::Join) return false;
        // A made-up name joins the user id and the steady clock in milliseconds: user "u7" at 12.5
        // seconds gets "u7-12500". A plain join cannot use one, since it has to name an existing
        // room.
        name = m_local.userId + "-" + std::to_string(static_cast<long long>(SteadySeconds() * 1000));
    }
    m_roomRequestPending = true;
    m_joinKind = kind;
    // Kept for the log line of a failed entry and as the room's name when the welcome gives none.
    m_pendingRoomName = name;
    Json body{{"roomName", name},
              {"gameVersion", m_connectedVersion},
              {"userId", m_local.userId},
              {"nickName", m_local.nickName},
              {"properties", m_local.customProperties}};
    if (options) {
        body["roomOptions"] = Json{{"maxPlayers", options->maxPlayers},
                                   {"isVisible", options->isVisible},
                                   {"isOpen", options->isOpen},
                                   {"customProperties", options->customProperties},
                                   {"publishUserId", options->publishUserId},
                                   {"lobbyKeys", options->lobbyKeys},
                                   {"playerTtl", options->playerTtl}};
    }
    // Join and Random both ask for "join": a random room has already been picked by name, and only
    // the kind kept on this side tells which failure callback to use.
    const char* method = kind == JoinKind::Create ? "create" : kind == JoinKind::JoinOrCreate ? "joinOrCreate" : "join";

    // Raised before the new socket exists, so work still queued from the previous room's socket
    // cannot reach the new room's state.
    int generation = ++m_roomGeneration;
    m_roomSocket = std::make_unique<RoomSocket>();
    RoomSocket::Handlers h;
    // An open socket does not yet mean the player is in the room; that is settled by the "welcome"
    // frame.
    h.opened = [] {};
    h.frame = [this, generation](roomwire::Frame f) {
        m_queue.Post([this, generation, f = std::move(f)] {
            if (generation == m_roomGeneration) OnRoomFrame(f);
        });
    };
    h.badFrame = [this](std::string why) {
        m_queue.Post([why] { Log::Warning("rooms: dropped a malformed frame from the room: " + why); });
    };
    h.failed = [this, generation, kind](int code, std::string why) {
        m_queue.Post([this, generation, kind, code, why] {
            if (generation == m_roomGeneration) OnRoomFailed(kind, code, why);
        });
    };
    h.closed = [this, generation](int code, std::string why, bool asked) {
        m_queue.Post([this, generation, code, why, asked] {
            if (generation != m_roomGeneration) return;
            // A close during a leave ends the room but keeps the lobby connection. m_leavingRoom
            // covers the case where the server closes first and the socket does not count the
            // close as asked for.
            if (asked || m_leavingRoom) {
                m_leavingRoom = false;
                if (m_room) LeftRoom();
                return;
            }
            // The consented code without a kick is an ordinary exit too. With a kick, or any other
            // code, the whole connection is given up through Lost.
            if (code == kCloseConsented && !m_kicked) {
                if (m_room) LeftRoom();
                return;
            }
            Lost(CauseOfClose(code, why));
        });
    };
    m_roomSocket->Start(m_address, method, kRoomType, std::move(body), std::move(h));
    return true;
}

// Reached from a failed socket and from an error frame. The pending flag lets the first of them
// through, so one request gives one failure callback, and an error frame that arrives once in the
// room is ignored.
void NetworkRoomClient::OnRoomFailed(JoinKind kind, int, const std::string& why)
{
    if (!m_roomRequestPending) return;
    m_roomRequestPending = false;
    m_roomSocket.reset();
    // When the server's text matches no known error, a failed create is reported as RoomExists and
    // any other kind as RoomNotFound.
    RoomError error = ErrorFromServer(why, kind == JoinKind::Create ? RoomError::RoomExists : RoomError::RoomNotFound);
    Log::Warning("rooms: cannot enter room \"" + m_pendingRoomName + "\": " + why);
    Notify([&](RoomCallbacks& t) {
        switch (kind) {
        case JoinKind::Create: t.OnCreateRoomFailed(error, why); break;
        case JoinKind::Random: t.OnJoinRandomFailed(error, why); break;
        default: t.OnJoinRoomFailed(error, why); break;
        }
    });
}

// Only starts the leave: m_room stays set until the close event is dispatched and LeftRoom runs. A
// second call meanwhile returns false.
bool NetworkRoomClient::LeaveRoom(bool becomeInactive)
{
    if (!m_room || !m_roomSocket || m_leavingRoom) return false;
    // Has to go out before Leave, while the room connection still takes messages.
    if (becomeInactive) SendRoom("inactive", true);
    m_leavingRoom = true;
    m_roomSocket->Leave();
    return true;
}

// Clears the room's state before telling the targets, so a callback can enter another room at
// once. Raising the generation drops frames of the old room that are still queued. The actor
// number belonged to that room and goes back to 0.
void NetworkRoomClient::LeftRoom()
{
    m_room.reset();
    m_objects.clear();
    m_local.actorNumber = 0;
    m_roomSocket.reset();
    ++m_roomGeneration;
    Notify([](RoomCallbacks& t) { t.OnLeftRoom(); });
}

RoomPlayer NetworkRoomClient::ReadPlayer(const Json& p) const
{
    RoomPlayer player;
    player.actorNumber = p.value("actor", 0);
    player.userId = p.value("userId", "");
    player.nickName = p.value("nickName", "");
    player.customProperties = p.value("properties", Json::object());
    if (!player.customProperties.is_object()) player.customProperties = Json::object();
    // Compares with m_local.actorNumber, so that number has to be current before any player is
    // read.
    player.isLocal = player.actorNumber == m_local.actorNumber;
    return player;
}

// Builds the whole room from the server's first frame, and only then sets m_room, clears the
// pending flag and calls the targets, so a callback sees a finished room. OnCreatedRoom comes
// before OnJoinedRoom.
void NetworkRoomClient::ApplyWelcome(const Json& b)
{
    const Json room = b.value("room", Json::object());
    Room r;
    r.name = room.value("name", m_pendingRoomName);
    r.maxPlayers = room.value("maxPlayers", 0);
    r.isVisible = room.value("isVisible", true);
    r.isOpen = room.value("isOpen", true);
    r.customProperties = room.value("properties", Json::object());
    r.masterClientId = b.value("master", 0);
    // Must come before the loop, as ReadPlayer uses it to mark the local player.
    m_local.actorNumber = b.value("actor", 0);
    for (const auto& p : b.value("players", Json::array())) {
        // Players marked inactive are left out; an entry without the member counts as active.
        if (!p.is_object() || !p.value("active", true)) continue;
        RoomPlayer player = ReadPlayer(p);
        if (player.isLocal) {
            // The local entry takes the user id known here, whatever the welcome carried for it,
            // and the server's copy of the properties replaces the local one.
            player.userId = m_local.userId;
            m_local.customProperties = player.customProperties;
        }
        r.players[player.actorNumber] = std::move(player);
    }
    double serverSeconds = b.value("time", 0.0) / 1000.0;
    // With a server stamp of 50000 ms and a steady clock at 20 s, the offset is 30 s. The frame's
    // travel time is not allowed for yet. A missing or zero stamp keeps the old offset.
    if (serverSeconds > 0) m_clockOffset = serverSeconds - SteadySeconds();
    m_room = std::move(r);
    // For a join-or-create, being the one active player listed is taken as having created the
    // room.
    bool created =
        m_joinKind == JoinKind::Create || (m_joinKind == JoinKind::JoinOrCreate && m_room->players.size() == 1);
    m_roomRequestPending = false;
    if (created) Notify([](RoomCallbacks& t) { t.OnCreatedRoom(); });
    Notify([](RoomCallbacks& t) { t.OnJoinedRoom(); });
    // A finer clock: the round trip halves the error of the welcome's stamp.
    SendRoom("time", SteadySeconds());
}

// Sorts room frames by type and checks their shape; one that fits no branch is ignored. The order
// matters: the welcome, refusals and kicks are handled even without a room, the rest needs one,
// and a registered message handler comes before the built-in types below it, so it replaces the
// built-in handling of its type.
void NetworkRoomClient::OnRoomFrame(const roomwire::Frame& incoming)
{
    roomwire::Frame decoded;
    // The frame is const, so decoding works on a copy. With no custom type registered there is
    // nothing to convert and the copy is spared.
    if (!m_types.empty()) {
        decoded = incoming;
        std::string why;
        if (!DecodeCustom(decoded.body, why)) {
            Log::Warning("rooms: dropped a malformed \"" + incoming.type + "\" message: " + why);
            return;
        }
    }
    const roomwire::Frame& f = m_types.empty() ? incoming : decoded;
    if (f.kind == roomwire::FrameKind::Error) {
        OnRoomFailed(m_joinKind, f.errorCode, f.errorMessage);
        return;
    }
    const Json& b = f.body;
    if (f.type == "welcome" && b.is_object()) {
        ApplyWelcome(b);
        return;
    }
    if (f.type == "err" && b.is_object()) {
        std::string line = b.value("type", "") + ": " + b.value("reason", "");
        m_serverErrors.push_back(line);
        Log::Warning("rooms: the server refused " + line);
        return;
    }
    if (f.type == "kicked") {
        // Just a note for Lost: the close that follows does the work, and this makes it count as
        // the server's decision rather than a plain leave.
        m_kicked = true;
        return;
    }
    if (!m_room) return;
    if (auto handler = m_messageHandlers.find(f.type); handler != m_messageHandlers.end()) {
        handler->second(b);
        return;
    }
    if (f.type == "ev" && b.is_array() && b.size() == 3 && b[0].is_number_unsigned() && b[2].is_number_integer()) {
        RoomEvent ev;
        ev.code = static_cast<std::uint8_t>(b[0].get<unsigned>());
        ev.content = b[1];
        ev.sender = b[2].get<int>();
        // Codes in m_hostOnlyCodes are accepted from the current master alone; the sender's number
        // is the one the server put in the frame.
        if (m_hostOnlyCodes.count(ev.code) && ev.sender != m_room->masterClientId) {
            Log::Warning("rooms: dropped event " + std::to_string(ev.code) + " from actor " +
                         std::to_string(ev.sender) + ", who is not the master");
            return;
        }
        Notify([&ev](RoomCallbacks& t) { t.OnEvent(ev); });
    } else if (f.type == "join" && b.is_object()) {
        RoomPlayer player = ReadPlayer(b);
        m_room->players[player.actorNumber] = player;
        Notify([&player](RoomCallbacks& t) { t.OnPlayerEnteredRoom(player); });
    } else if (f.type == "left" && b.is_object()) {
        auto it = m_room->players.find(b.value("actor", 0));
        if (it == m_room->players.end()) return;
        // Copied before the erase, so the targets can still be told who left while the room no
        // longer lists that player.
        RoomPlayer player = it->second;
        m_room->players.erase(it);
        Notify([&player](RoomCallbacks& t) { t.OnPlayerLeftRoom(player); });
    } else if (f.type == "master" && b.is_number_integer()) {
        m_room->masterClientId = b.get<int>();
        const RoomPlayer* master = m_room->Player(m_room->masterClientId);
        // The new master may not be in the player list; the targets then get a player with nothing
        // but the actor number filled in.
        RoomPlayer copy;
        if (master)
            copy = *master;
        else
            copy.actorNumber = m_room->masterClientId;
        Notify([&copy](RoomCallbacks& t) { t.OnMasterClientSwitched(copy); });
    } else if (f.type == "rp" && b.is_object() && b.value("changes", Json()).is_object()) {
        // A null removes its key and any other value sets it: {"map": 2, "mode": null} sets map
        // and deletes mode. The targets get the changes, nulls included, after they are merged.
        const Json& changes = b["changes"];
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null())
                m_room->customProperties.erase(key);
            else
                m_room->customProperties[key] = value;
        }
        Notify([&changes](RoomCallbacks& t) { t.OnRoomPropertiesUpdate(changes); });
    } else if (f.type == "pp" && b.is_object() && b.value("changes", Json()).is_object()) {
        auto it = m_room->players.find(b.value("actor", 0));
        if (it == m_room->players.end()) return;
        const Json& changes = b["changes"];
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null())
                it->second.customProperties.erase(key);
            else
                it->second.customProperties[key] = value;
        }
        // m_local keeps its own copy of the properties, which StartRoom sends with the next
        // request, so it has to follow the room's entry.
        if (it->second.isLocal) m_local.customProperties = it->second.customProperties;
        RoomPlayer copy = it->second;
        Notify([&copy, &changes](RoomCallbacks& t) { t.OnPlayerPropertiesUpdate(copy, changes); });
    } else if (f.type == "inst" && b.is_array() && b.size() == 7 && b[0].is_number_integer()) {
        NetworkObjectInfo info;
        info.viewId = b[0].get<int>();
        info.owner = b[1].is_number_integer() ? b[1].get<int>() : 0;
        info.creator = b[2].is_number_integer() ? b[2].get<int>() : 0;
        info.prefab = b[3].is_string() ? b[3].get<std::string>() : "";
        info.data = b[4];
        info.sceneObject = b[5].is_boolean() && b[5].get<bool>();
        info.components = b[6].is_number_integer() ? b[6].get<int>() : 0;
        // Objects enter the table here, not in Instantiate, and a repeated view id replaces the
        // earlier entry.
        m_objects[info.viewId] = info;
        Notify([&info](RoomCallbacks& t) { t.OnInstantiate(info); });
    } else if (f.type == "destroy" && b.is_number_integer()) {
        int viewId = b.get<int>();
        // An unknown or already destroyed id raises no callback.
        if (m_objects.erase(viewId) == 0) return;
        Notify([viewId](RoomCallbacks& t) { t.OnObjectDestroyed(viewId); });
    } else if (f.type == "own" && b.is_array() && b.size() == 2 && b[0].is_number_integer() &&
               b[1].is_number_integer()) {
        auto it = m_objects.find(b[0].get<int>());
        if (it == m_objects.end()) return;
        // The old owner is saved before it is overwritten, because the callback reports both.
        int previous = it->second.owner;
        it->second.owner = b[1].get<int>();
        NetworkObjectInfo info = it->second;
        Notify([&info, previous](RoomCallbacks& t) { t.OnOwnershipTransferred(info, previous); });
    } else if (f.type == "st" && b.is_array() && b.size() == 3 && b[0].is_number_integer() &&
               b[1].is_number_integer() && b[2].is_array()) {
        int viewId = b[0].get<int>();
        // Stream data for an object not in the table, such as one already destroyed, is dropped.
        if (!m_objects.count(viewId)) return;
        int sender = b[1].get<int>();
        Notify([&](RoomCallbacks& t) { t.OnStream(viewId, sender, b[2]); });
    } else if (f.type == "ro" && b.is_object()) {
        // Each missing member keeps its value, so a frame with only isOpen leaves the limit and
        // the visibility alone. No callback is raised.
        m_room->maxPlayers = b.value("maxPlayers", m_room->maxPlayers);
        m_room->isVisible = b.value("isVisible", m_room->isVisible);
        m_room->isOpen = b.value("isOpen", m_room->isOpen);
    } else if (f.type == "time" && b.is_array() && b.size() == 2 && b[0].is_number() && b[1].is_number()) {
        double sent = b[0].get<double>();
        double now = SteadySeconds();
        double server = b[1].get<double>() / 1000.0;
        // Assumes both directions took equally long. Sent at 10.0, answered with 50.1 and received
        // at 10.2, the server's clock is now 50.1 + 0.1 = 50.2, which makes the offset 40.0.
        m_clockOffset = server + (now - sent) / 2 - now;
    }
}

// Without a room socket the message is dropped silently, so callers that report success check for
// the room first. Custom values are encoded here, for every message sent this way.
void NetworkRoomClient::SendRoom(const std::string& type, const Json& body)
{
    if (m_roomSocket) m_roomSocket->Send(roomwire::DataFrame(type, m_types.empty() ? body : EncodeCustom(body)));
}

// An empty handler removes the entry, which gives the type back to the built-in handling in
// OnRoomFrame.
void NetworkRoomClient::SetMessageHandler(const std::string& type, MessageHandler handler)
{
    if (handler)
        m_messageHandlers[type] = std::move(handler);
    else
        m_messageHandlers.erase(type);
}

bool NetworkRoomClient::SendMessage(const std::string& type, const Json& body)
{
    if (!m_room || !m_roomSocket) return false;
    SendRoom(type, body);
    return true;
}

// --- custom types ---

Json NetworkRoomClient::CustomValue(std::uint8_t code, Json value)
{
    // This two-member form is what EncodeCustom looks for. The code is stored as an unsigned
    // number, as that test requires; a tag written by hand with a plain int would go out as an
    // ordinary object.
    return Json{{"$type", code}, {"value", std::move(value)}};
}

bool NetworkRoomClient::RegisterType(std::uint8_t code, TypeWriter writer, TypeReader reader)
{
    // Extension codes below 0 are msgpack's own.
    if (code > 127 || !writer || !reader) return false;
    // Registering a code again replaces its writer and reader.
    m_types[code] = CustomType{std::move(writer), std::move(reader)};
    return true;
}

// Returns a copy in which tagged values at any depth become binary data with the type's code as
// subtype, which msgpack carries as an extension. The writer gets the inner value as it is, so
// custom values nested inside it are the writer's affair. A tag with an unregistered code stays an
// ordinary object.
Json NetworkRoomClient::EncodeCustom(const Json& v) const
{
    if (v.is_object()) {
        if (v.size() == 2 && v.contains("$type") && v.contains("value") && v["$type"].is_number_unsigned()) {
            auto it = m_types.find(static_cast<std::uint8_t>(v["$type"].get<unsigned>()));
            if (it != m_types.end()) {
                auto bytes = it->second.writer(v["value"]);
                return Json::binary(std::move(bytes), it->first);
            }
        }
        Json out = Json::object();
        for (const auto& [key, item] : v.items()) out[key] = EncodeCustom(item);
        return out;
    }
    if (v.is_array()) {
        Json out = Json::array();
        for (const auto& item : v) out.push_back(EncodeCustom(item));
        return out;
    }
    return v;
}

// The reverse of EncodeCustom, done in place. It stops at the first value that does not read,
// which can leave v partly converted; OnRoomFrame therefore drops the whole message.
bool NetworkRoomClient::DecodeCustom(Json& v, std::string& why) const
{
    if (v.is_binary() && v.get_binary().has_subtype()) {
        auto code = static_cast<std::uint8_t>(v.get_binary().subtype());
        auto it = m_types.find(code);
        if (it == m_types.end()) return true;  // kept as it came
        const auto& bytes = v.get_binary();
        auto value = it->second.reader(bytes.data(), bytes.size());
        if (!value) {
            why = "custom type " + std::to_string(code) + " does not read";
            return false;
        }
        // The bytes belong to v, so the reader has to be finished before v is overwritten.
        v = CustomValue(code, std::move(*value));
        return true;
    }
    if (v.is_object() || v.is_array()) {
        for (auto& item : v) {
            if (!DecodeCustom(item, why)) return false;
        }
    }
    return true;
}

// --- properties and control ---

bool NetworkRoomClient::SetLocalPlayerProperties(RoomProperties changes)
{
    if (!changes.is_object()) return false;
    // Outside a room the change is merged at once, nulls removing keys, and goes along with the
    // next room request. Inside one it is only sent, and the local copy changes when the "pp"
    // frame comes back.
    if (!m_room) {
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null())
                m_local.customProperties.erase(key);
            else
                m_local.customProperties[key] = value;
        }
        return true;
    }
    SendRoom("pp", changes);
    return true;
}

// Only asks: the room's properties change when the server's "rp" frame arrives, so reading them
// right after this call gives the old values.
bool NetworkRoomClient::SetRoomProperties(RoomProperties changes)
{
    if (!m_room || !changes.is_object()) return false;
    SendRoom("rp", changes);
    return true;
}

// The master stays the same here until the server answers with a "master" frame.
bool NetworkRoomClient::SetMasterClient(int actorNumber)
{
    if (!m_room) return false;
    SendRoom("master", actorNumber);
    return true;
}

bool NetworkRoomClient::SetRoomOpen(bool open)
{
    if (!m_room) return false;
    // Names just the option that changes; the "ro" handler likewise leaves options that are not
    // named as they are.
    SendRoom("ro", Json{{"isOpen", open}});
    return true;
}

bool NetworkRoomClient::SetRoomVisible(bool visible)
{
    if (!m_room) return false;
    SendRoom("ro", Json{{"isVisible", visible}});
    return true;
}

bool NetworkRoomClient::SetRoomMaxPlayers(int maxPlayers)
{
    if (!m_room) return false;
    SendRoom("ro", Json{{"maxPlayers", maxPlayers}});
    return true;
}

bool NetworkRoomClient::CloseConnection(int actorNumber)
{
    if (!m_room) return false;
    SendRoom("kick", actorNumber);
    return true;
}

bool NetworkRoomClient::RaiseEvent(std::uint8_t code, Json content, ReceiverGroup receivers, bool reliable)
{
    (void)reliable;  // one ordered connection: every event is reliable
    RaiseEventOptions options;
    options.receivers = receivers;
    return RaiseEvent(code, std::move(content), options);
}

// The frame holds the code, content, receivers, target actors and caching, in that order. Nothing
// is delivered locally: even with ReceiverGroup::All, OnEvent runs here only if the server sends
// the event back.
bool NetworkRoomClient::RaiseEvent(std::uint8_t code, Json content, const RaiseEventOptions& options)
{
    if (!m_room) return false;
    SendRoom("ev", Json::array({code, std::move(content), ReceiversCode(options), options.targetActors,
                                CachingCode(options.caching)}));
    return true;
}

// --- networked objects ---

const NetworkObjectInfo* NetworkRoomClient::Object(int viewId) const
{
    auto it = m_objects.find(viewId);
    return it == m_objects.end() ? nullptr : &it->second;
}

// Returns the new view id, or 0 when there is no room, no free id, or a scene object is asked for
// by someone other than the master. The object is not in m_objects yet; that happens with the
// "inst" frame.
int NetworkRoomClient::Instantiate(std::string prefab, Json data, int components, bool sceneObject)
{
    if (!m_room || m_local.actorNumber <= 0) return 0;
    if (sceneObject && !isMasterClient()) return 0;
    // Each actor numbers within its own block and scene objects use block 0, so clients choose ids
    // without asking the server and do not collide.
    int block = sceneObject ? 0 : m_local.actorNumber;
    int& counter = sceneObject ? m_nextSceneViewId : m_nextViewId;
    int viewId = 0;
    // Skips ids already taken (a scene id made by an earlier master).
    for (int tries = 0; tries < kViewIdsPerActor; ++tries) {
        // Runs from 1 to kViewIdsPerActor - 1 and then starts at 1 again, so no id falls on a
        // block's first number and 0 stays free to mean failure. The counter moves on with each
        // call, which keeps two objects made before the first "inst" frame apart.
        counter = counter % (kViewIdsPerActor - 1) + 1;
        int id = block * kViewIdsPerActor + counter;
        if (!m_objects.count(id)) {
            viewId = id;
            break;
        }
    }
    if (viewId == 0) return 0;
    SendRoom("inst", Json::array({Json::array({viewId}), std::move(prefab), std::move(data), sceneObject, components}));
    return viewId;
}

// The object stays in the table until the server's "destroy" frame; only then do the targets hear
// of it.
bool NetworkRoomClient::DestroyObject(int viewId)
{
    if (!m_room || !m_objects.count(viewId)) return false;
    SendRoom("destroy", viewId);
    return true;
}

// Asks for a new owner and changes nothing here. SendStream goes by the recorded owner, so the new
// one can stream only once the "own" frame has been dispatched.
bool NetworkRoomClient::TransferOwnership(int viewId, int actorNumber)
{
    if (!m_room || !m_objects.count(viewId)) return false;
    SendRoom("own", Json::array({viewId, actorNumber}));
    return true;
}

// Only the owner on record may stream. Each segment becomes one array in the body, in the order
// given, so the receiver can tell the segments apart.
bool NetworkRoomClient::SendStream(int viewId, const std::vector<RoomStream>& segments)
{
    const NetworkObjectInfo* info = Object(viewId);
    if (!m_room || !info || info->owner != m_local.actorNumber) return false;
    Json body = Json::array();
    for (const auto& segment : segments) body.push_back(segment.items());
    SendRoom("st", Json::array({viewId, std::move(body)}));
    return true;
}

}  // namespace engine
