#pragma once

#include "engine/services/CallbackQueue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Custom properties of a room or a player: a JSON object. Setting a key to
// null removes it.
using RoomProperties = nlohmann::json;

enum class DisconnectCause { None, DisconnectByClientLogic, DisconnectByServerLogic, ServerTimeout, ClientTimeout };
const char* ToString(DisconnectCause cause);

enum class ReceiverGroup { Others, All, MasterClient };

enum class RoomError { None, RoomNotFound, RoomFull, RoomClosed, RoomExists, NoMatchFound, NotConnected };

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
};

struct Room {
    std::string name;
    int maxPlayers = 0;
    bool isVisible = true;
    bool isOpen = true;
    RoomProperties customProperties = RoomProperties::object();
    std::map<int, RoomPlayer> players;  // by actor number
    int masterClientId = 0;

    int playerCount() const { return static_cast<int>(players.size()); }
    const RoomPlayer* Player(int actorNumber) const;
};

// What a room event carried, as sent or received.
struct RoomEvent {
    std::uint8_t code = 0;
    nlohmann::json content;
    int sender = 0;
    ReceiverGroup receivers = ReceiverGroup::Others;
    bool reliable = true;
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
class RoomService {
public:
    static RoomService& Instance();
    static void ResetInstance();

    // --- connection and lobby ---
    // False when already connected or connecting.
    bool ConnectUsingSettings();
    void Disconnect();
    // After a disconnection that the client did not ask for: reconnects and
    // joins the last room again. False when there is nothing to rejoin.
    bool ReconnectAndRejoin();
    bool JoinLobby();
    bool LeaveLobby();
    bool isConnected() const { return m_connected; }
    bool inLobby() const { return m_inLobby; }
    bool inRoom() const { return m_room.has_value(); }
    // True only in a room, for the room's host.
    bool isMasterClient() const;
    // Rooms listed in the lobby (open or not), this client's own included.
    int countOfRooms() const;
    std::vector<Room> roomList() const;

    // --- rooms ---
    // An empty name makes one up. All need a connection and no room.
    bool CreateRoom(std::string name, RoomOptions options = {});
    bool JoinRoom(std::string name);
    bool JoinOrCreateRoom(std::string name, RoomOptions options = {});
    bool JoinRandomRoom();
    bool LeaveRoom();
    const Room* currentRoom() const { return m_room ? &*m_room : nullptr; }

    // --- players and properties ---
    const RoomPlayer& localPlayer() const { return m_local; }
    void SetNickName(std::string nickName);
    void SetUserId(std::string userId) { m_local.userId = std::move(userId); }
    // In a room: merged at dispatch, then the targets hear of it. Outside a
    // room the local player's properties change at once (they go with the
    // next join).
    bool SetLocalPlayerProperties(RoomProperties changes);
    // False outside a room; merged at dispatch.
    bool SetRoomProperties(RoomProperties changes);

    // --- events ---
    // False outside a room. Kept in sentEvents(); this client hears it too when
    // the receivers include it.
    bool RaiseEvent(std::uint8_t code, nlohmann::json content, ReceiverGroup receivers, bool reliable);
    const std::vector<RoomEvent>& sentEvents() const { return m_sent; }

    // --- voice ---
    // The local player's microphone goes to the room while transmission is
    // on and the player is in a room.
    void SetVoiceTransmitEnabled(bool on) { m_transmitVoice = on; }
    bool voiceTransmitEnabled() const { return m_transmitVoice; }
    bool isTransmittingVoice() const { return m_transmitVoice && inRoom(); }

    bool isMessageQueueRunning() const { return m_queueRunning; }
    void SetMessageQueueRunning(bool running) { m_queueRunning = running; }

    // The network clock in seconds, moved by the frame loop.
    double time() const { return m_time; }
    void AdvanceTime(double seconds) { m_time += seconds; }

    // --- callback targets ---
    void AddCallbackTarget(RoomCallbacks* target);
    void RemoveCallbackTarget(RoomCallbacks* target);
    bool HasCallbackTarget(const RoomCallbacks* target) const;

    // Main thread: answers requests and delivers what arrived; nothing while paused.
    std::size_t DispatchCallbacks();
    std::size_t pendingCallbacks() const { return m_queue.size(); }

    // --- scripting the rest of the world ---
    // A room of other players, listed in the lobby and joinable.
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

    CallbackQueue m_queue;
    std::vector<RoomCallbacks*> m_targets;
    bool m_connected = false;
    bool m_connecting = false;
    bool m_inLobby = false;
    bool m_queueRunning = true;
    bool m_transmitVoice = false;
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
