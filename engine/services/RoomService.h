#pragma once

#include "engine/services/CallbackQueue.h"
#include "engine/services/RoomStream.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Custom properties of a room or a player: a JSON object. Setting a key to
// null removes it.
using RoomProperties = nlohmann::json;

enum class DisconnectCause {
    None,
    DisconnectByClientLogic,
    DisconnectByServerLogic,
    ServerTimeout,
    ClientTimeout,
    // The network back-end: no server address set, or the server could not be reached.
    InvalidServerAddress,
    ExceptionOnConnect,
    // The server sent a frame larger than the client reads.
    MessageTooLarge
};
const char* ToString(DisconnectCause cause);

enum class ReceiverGroup { Others, All, MasterClient };

// JoinRefused: the server turned the player away (banned, or its user id is
// already active in the room).
enum class RoomError { None, RoomNotFound, RoomFull, RoomClosed, RoomExists, NoMatchFound, NotConnected, JoinRefused };

struct RoomPlayer {
    int actorNumber = 0;
    std::string userId;
    std::string nickName;
    RoomProperties customProperties = RoomProperties::object();
    bool isLocal = false;
};

struct RoomOptions {
    int maxPlayers = 0;  // 0: no limit
    bool isVisible = true;
    bool isOpen = true;
    RoomProperties customProperties = RoomProperties::object();
    // Whether players see each other's user ids.
    bool publishUserId = false;
    // The room properties the lobby lists, in this order.
    std::vector<std::string> lobbyKeys;
    // How long (ms) a player that dropped or left inactive keeps its seat;
    // 0: it goes at once unless it left inactive.
    int playerTtl = 0;
};

// Where a raised event is kept for players that join later: not at all, in
// the room cache (gone with its sender) or in the global cache.
enum class EventCaching { DoNotCache, AddToRoomCache, AddToRoomCacheGlobal };

struct RaiseEventOptions {
    ReceiverGroup receivers = ReceiverGroup::Others;
    // When not empty: only these actors, whatever the group.
    std::vector<int> targetActors;
    EventCaching caching = EventCaching::DoNotCache;
};

struct Room {
    std::string name;
    int maxPlayers = 0;
    bool isVisible = true;
    bool isOpen = true;
    RoomProperties customProperties = RoomProperties::object();
    std::map<int, RoomPlayer> players;  // by actor number
    int masterClientId = 0;
    // In a room list update: the room has gone from the lobby's list.
    bool removedFromList = false;
    // The game version of the client that made it: only clients of the same
    // version see and join it.
    std::string gameVersion;

    int playerCount() const { return static_cast<int>(players.size()); }
    const RoomPlayer* Player(int actorNumber) const;
};

// What a room event carried, as sent or received.
// Who the connection says the player is.
struct AuthenticationValues {
    std::string userId;
};

// A networked object asked for while no scene layer stands (the stand-in).
struct InstantiateRequest {
    std::string templateName;
    nlohmann::json data;
};

struct RoomEvent {
    std::uint8_t code = 0;
    nlohmann::json content;
    int sender = 0;
    ReceiverGroup receivers = ReceiverGroup::Others;
    bool reliable = true;
};

// A friend's presence, as the friends query answers it.
struct RoomFriend {
    std::string userId;
    bool isOnline = false;
    std::string room;  // empty: in no room
};

// An object that hears the room service: connection, lobby, room, players,
// properties and events. Every method does nothing unless overridden.
class RoomCallbacks {
public:
    virtual ~RoomCallbacks() = default;
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(RoomError, const std::string&) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(RoomError, const std::string&) {}
    virtual void OnJoinRandomFailed(RoomError, const std::string&) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer&) {}
    virtual void OnMasterClientSwitched(const RoomPlayer&) {}
    virtual void OnRoomPropertiesUpdate(const RoomProperties& changed) { (void)changed; }
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer&, const RoomProperties& changed) { (void)changed; }
    virtual void OnEvent(const RoomEvent&) {}
    virtual void OnFriendListUpdate(const std::vector<RoomFriend>&) {}
    // The lobby's list changed: the rooms listed now, and those that left it
    // (marked removedFromList).
    virtual void OnRoomListUpdate(const std::vector<Room>& rooms) { (void)rooms; }
    // Networked objects as data: made (also for a joiner, each earlier
    // one), gone (with their owner too), handed over, and one stream send
    // of an object: a segment per observed component, in order.
    virtual void OnInstantiate(const NetworkObjectInfo&) {}
    virtual void OnObjectDestroyed(int viewId) { (void)viewId; }
    virtual void OnOwnershipTransferred(const NetworkObjectInfo&, int previousOwner) { (void)previousOwner; }
    virtual void OnStream(int viewId, int sender, const nlohmann::json& segments)
    {
        (void)viewId, (void)sender, (void)segments;
    }
};

// The realtime room service, a local stand-in: connection, lobby, rooms with
// custom properties, players, the host ("master client") role, events with
// receiver groups, a network clock and the pause of incoming messages. Other
// players and rooms are scripted by the Simulate and Add calls.
//
// As with the real service, asking changes nothing at once: a request is
// answered, and the state it changes (connected, in a room, properties)
// moves, when the main thread dispatches; then the callback targets hear of
// it. While the message queue is paused nothing is dispatched.
class NetworkRoomClient;
class NetworkScene;
class VoiceClient;
class NetworkView;
class GameObject;
struct Vector3;
struct Quaternion;

class RoomService {
public:
    RoomService();
    ~RoomService();
    static RoomService& Instance();
    static void ResetInstance();

    // --- connection and lobby ---
    // False when already connected or connecting.
    bool ConnectUsingSettings();
    // Go with the next connection: the user id the player connects under
    // (it becomes the local player's), and the game version (clients of
    // different versions never meet).
    void SetAuthValues(AuthenticationValues values);
    const AuthenticationValues& authValues() const { return m_auth; }
    void SetGameVersion(std::string version);
    const std::string& gameVersion() const { return m_gameVersion; }
    // Whether the host's scene changes carry every player of the room along.
    void SetAutomaticallySyncScene(bool on) { m_syncScene = on; }
    bool automaticallySyncScene() const { return m_syncScene; }
    void Disconnect();
    // After a disconnection that the client did not ask for: reconnects and
    // joins the last room again. False when there is nothing to rejoin.
    bool ReconnectAndRejoin();
    bool JoinLobby();
    bool LeaveLobby();
    bool isConnected() const;
    bool inLobby() const;
    bool inRoom() const;
    // True only in a room, for the room's host.
    bool isMasterClient() const;
    // Rooms listed in the lobby (open or not), this client's own included.
    int countOfRooms() const;
    std::vector<Room> roomList() const;
    // Players connected to the service, as last asked (the stand-in: this
    // client while connected).
    int countOfPlayers() const;

    // --- rooms ---
    // An empty name makes one up. All need a connection and no room.
    bool CreateRoom(std::string name, RoomOptions options = {});
    bool JoinRoom(std::string name);
    bool JoinOrCreateRoom(std::string name, RoomOptions options = {});
    bool JoinRandomRoom();
    // With becomeInactive (network back-end) the player keeps its seat for
    // the room's player TTL and can rejoin under its user id.
    bool LeaveRoom(bool becomeInactive = false);
    const Room* currentRoom() const;

    // --- players and properties ---
    const RoomPlayer& localPlayer() const;
    void SetNickName(std::string nickName);
    void SetUserId(std::string userId);
    // In a room: merged at dispatch, then the targets hear of it. Outside a
    // room the local player's properties change at once (they go with the
    // next join).
    bool SetLocalPlayerProperties(RoomProperties changes);
    // False outside a room; merged at dispatch.
    bool SetRoomProperties(RoomProperties changes);
    // The master's controls: hand the room over, its options, send a player
    // away. False outside a room; applied at dispatch.
    bool SetMasterClient(int actorNumber);
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);
    bool SetRoomMaxPlayers(int maxPlayers);
    bool CloseConnection(int actorNumber);

    // --- events ---
    // False outside a room. Kept in sentEvents(); this client hears it too when
    // the receivers include it.
    bool RaiseEvent(std::uint8_t code, nlohmann::json content, ReceiverGroup receivers, bool reliable);
    const std::vector<RoomEvent>& sentEvents() const { return m_sent; }

    // --- voice ---
    // The local player's microphone goes to the room while transmission is
    // on and the player is in a room (the recorder's transmit switch).
    void SetVoiceTransmitEnabled(bool on);
    bool voiceTransmitEnabled() const { return m_transmitVoice; }
    bool isTransmittingVoice() const { return m_transmitVoice && inRoom(); }
    // The voice client joins the room's voice, in a room only; with the
    // network back-end it rides the room's connection (VoiceClient).
    bool ConnectVoice();
    void DisconnectVoice();
    bool voiceConnected() const;
    // The network back-end's voice client; nullptr with the stand-in.
    VoiceClient* voice() { return m_voice.get(); }

    bool isMessageQueueRunning() const { return m_queueRunning; }
    void SetMessageQueueRunning(bool running) { m_queueRunning = running; }

    // How log lines name the service.
    std::string ServiceName() const { return "the room service"; }

    // The network clock in seconds, moved by the frame loop.
    double time() const;
    void AdvanceTime(double seconds) { m_time += seconds; }

    // --- callback targets ---
    void AddCallbackTarget(RoomCallbacks* target);
    void RemoveCallbackTarget(RoomCallbacks* target);
    bool HasCallbackTarget(const RoomCallbacks* target) const;

    // Main thread: answers requests and delivers what arrived; nothing while paused.
    std::size_t DispatchCallbacks();
    std::size_t pendingCallbacks() const;

    // With caching or listed actors.
    bool RaiseEvent(std::uint8_t code, nlohmann::json content, const RaiseEventOptions& options);
    // Events with these codes count only from the master: from anyone else
    // they are dropped on arrival.
    void SetHostOnlyEventCodes(std::set<std::uint8_t> codes);

    // --- the network back-end ---
    // From now on every call goes to the room server at `address`
    // ("host:port"; empty: connecting fails at once). The Simulate and Add
    // calls below script the stand-in only.
    void UseNetwork(std::string address);
    NetworkRoomClient* network() { return m_net.get(); }
    // The network back-end's scene layer (templates by name, views and
    // their streams); nullptr with the stand-in.
    NetworkScene* networkScene() { return m_scene.get(); }
    // Through the scene layer; nullptr with the stand-in, which keeps the
    // request (instantiated()) while in a room.
    GameObject* Instantiate(const std::string& templateName, const Vector3& position, const Quaternion& rotation,
                            nlohmann::json data = nullptr);
    const std::vector<InstantiateRequest>& instantiated() const { return m_instantiated; }
    bool TransferOwnership(int viewId, int actorNumber);
    // A scene's own networked view, bound by name to the id the master
    // allocates (NetworkScene::RegisterSceneView); network rooms only.
    void RegisterSceneView(const std::string& name, NetworkView* view);
    int AllocateSceneViewID(const std::string& name);
    // A custom type as a msgpack extension (see NetworkRoomClient); the
    // stand-in keeps values as they are.
    bool RegisterType(std::uint8_t code, std::function<std::vector<std::uint8_t>(const nlohmann::json&)> writer,
                      std::function<std::optional<nlohmann::json>(const std::uint8_t*, std::size_t)> reader);
    // How often a type code was registered (the stand-in).
    int typeRegistrations(std::uint8_t code) const;
    // Answered by OnFriendListUpdate; the stand-in finds every id offline.
    bool FindFriends(std::vector<std::string> userIds);

    // --- scripting the rest of the world ---
    // A room of other players, listed in the lobby and joinable (of this
    // client's game version unless the room says another). While in the
    // lobby the callback targets hear the new list.
    void AddRemoteRoom(Room room);
    // The next ConnectUsingSettings fails with this cause.
    void FailNextConnect(DisconnectCause cause) { m_failConnect = cause; }
    // In the current room: a player arrives (returns its actor number), leaves,
    // sends an event, changes the room's properties; the connection drops.
    int SimulatePlayerEntered(std::string nickName, std::string userId = {},
                              RoomProperties properties = RoomProperties::object());
    void SimulatePlayerLeft(int actorNumber);
    void SimulateEvent(std::uint8_t code, nlohmann::json content, int sender);
    void SimulateRoomPropertiesChanged(RoomProperties changes);
    void SimulateDisconnect(DisconnectCause cause);

private:
    template <typename F>
    void Notify(F call);
    void EnterRoom(Room room, bool created);
    void ApplyPlayerLeft(int actorNumber);
    static void Merge(RoomProperties& target, const RoomProperties& changes);

    std::unique_ptr<NetworkRoomClient> m_net;
    std::unique_ptr<NetworkScene> m_scene;
    std::unique_ptr<VoiceClient> m_voice;
    std::set<std::uint8_t> m_hostOnlyCodes;
    CallbackQueue m_queue;
    std::vector<RoomCallbacks*> m_targets;
    bool m_connected = false;
    bool m_connecting = false;
    bool m_inLobby = false;
    bool m_queueRunning = true;
    bool m_transmitVoice = false;
    bool m_voiceConnected = false;
    bool m_syncScene = true;
    AuthenticationValues m_auth;
    std::string m_gameVersion;
    std::vector<InstantiateRequest> m_instantiated;
    std::map<std::uint8_t, int> m_typeRegistrations;
    double m_time = 0;
    std::optional<DisconnectCause> m_failConnect;
    DisconnectCause m_lastCause = DisconnectCause::None;

    RoomPlayer m_local{0, "", "", RoomProperties::object(), true};
    std::optional<Room> m_room;
    std::optional<Room> m_lastRoom;
    std::map<std::string, Room> m_remoteRooms;
    std::vector<RoomEvent> m_sent;
    int m_roomCounter = 0;
    bool m_roomRequestPending = false;
};

}  // namespace engine
