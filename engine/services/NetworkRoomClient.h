#pragma once

#include "engine/services/CallbackQueue.h"
#include "engine/services/RoomService.h"
#include "engine/services/RoomWire.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class RoomSocket;

// The room service over the network: a client of the room server
// (server/). Its lobby connection is the connection to the service; a room
// is a second connection. Both run on socket threads; what they hear waits
// in a queue until the main thread dispatches, and only then do the state
// (connected, in a room, players, properties) and the callback targets
// move, as with the in-process stand-in.
class NetworkRoomClient {
public:
    // `address` is "host:port"; empty: connecting fails at once.
    explicit NetworkRoomClient(std::string address = {});
    ~NetworkRoomClient();
    NetworkRoomClient(const NetworkRoomClient&) = delete;
    NetworkRoomClient& operator=(const NetworkRoomClient&) = delete;

    void SetServerAddress(std::string address) { m_address = std::move(address); }
    const std::string& serverAddress() const { return m_address; }
    // Players only meet players of the same game version: the lobby lists
    // only rooms of it, and a room is joined, made or drawn only among them.
    // It goes with the next connection.
    void SetGameVersion(std::string version) { m_gameVersion = std::move(version); }

    // --- connection and lobby ---
    bool ConnectUsingSettings();
    void Disconnect();
    // After a disconnection the client did not ask for, while in a room:
    // connects again and joins that room under the same user id (its old
    // actor too, while the room keeps it inactive). False otherwise.
    bool ReconnectAndRejoin();
    bool JoinLobby();
    bool LeaveLobby();
    bool isConnected() const { return m_connected; }
    bool inLobby() const { return m_inLobby; }
    bool inRoom() const { return m_room.has_value(); }
    bool isMasterClient() const;
    int countOfRooms() const { return static_cast<int>(m_rooms.size()); }
    std::vector<Room> roomList() const { return m_rooms; }

    // --- rooms ---
    bool CreateRoom(std::string name, RoomOptions options = {});
    bool JoinRoom(std::string name);
    bool JoinOrCreateRoom(std::string name, RoomOptions options = {});
    // The first open, visible room with space in the lobby's list.
    bool JoinRandomRoom();
    // With becomeInactive the player keeps its seat (actor, properties,
    // objects) for the room's player TTL and can come back under its id.
    bool LeaveRoom(bool becomeInactive = false);
    const Room* currentRoom() const { return m_room ? &*m_room : nullptr; }

    // --- players and properties ---
    const RoomPlayer& localPlayer() const { return m_local; }
    void SetNickName(std::string nickName) { m_local.nickName = std::move(nickName); }
    void SetUserId(std::string userId) { m_local.userId = std::move(userId); }
    bool SetLocalPlayerProperties(RoomProperties changes);
    bool SetRoomProperties(RoomProperties changes);
    // Master only (the server refuses others): hand the room over, change
    // its options, or send a player away.
    bool SetMasterClient(int actorNumber);
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);
    bool SetRoomMaxPlayers(int maxPlayers);
    bool CloseConnection(int actorNumber);

    // --- events ---
    bool RaiseEvent(std::uint8_t code, nlohmann::json content, ReceiverGroup receivers, bool reliable);
    bool RaiseEvent(std::uint8_t code, nlohmann::json content, const RaiseEventOptions& options);
    // Events with these codes count only from the master; from anyone else
    // they are dropped on arrival.
    void SetHostOnlyEventCodes(std::set<std::uint8_t> codes) { m_hostOnlyCodes = std::move(codes); }

    bool isMessageQueueRunning() const { return m_queueRunning; }
    void SetMessageQueueRunning(bool running) { m_queueRunning = running; }

    // The server's clock in seconds, as this client estimates it.
    double time() const;

    // --- custom types ---
    // A value written as CustomValue(code, value) travels as a msgpack
    // extension of this code: the writer gives its bytes; the receiver's
    // reader gets the body and its length and gives the value back (nothing:
    // the frame is malformed and dropped). The receiver sees CustomValue
    // again. Both sides register the same code.
    using TypeWriter = std::function<std::vector<std::uint8_t>(const nlohmann::json& value)>;
    using TypeReader = std::function<std::optional<nlohmann::json>(const std::uint8_t* body, std::size_t length)>;
    bool RegisterType(std::uint8_t code, TypeWriter writer, TypeReader reader);
    static nlohmann::json CustomValue(std::uint8_t code, nlohmann::json value);

    // --- networked objects and streams ---
    // Sends the object's creation; it exists (here too) once the room
    // answers, at a later dispatch. Returns its view id, 0 outside a room.
    // A scene object (master only) takes a view id of actor 0.
    int Instantiate(std::string prefab, nlohmann::json data = nullptr, int components = 0, bool sceneObject = false);
    bool DestroyObject(int viewId);
    // The owner hands its object over; the master also moves scene objects.
    bool TransferOwnership(int viewId, int actorNumber);
    // One send of the object's observed components, a segment each.
    bool SendStream(int viewId, const std::vector<RoomStream>& segments);
    const std::map<int, NetworkObjectInfo>& objects() const { return m_objects; }
    const NetworkObjectInfo* Object(int viewId) const;

    // --- friends and players online ---
    // Answered by OnFriendListUpdate at a later dispatch: each id's presence.
    bool FindFriends(std::vector<std::string> userIds);
    const std::vector<RoomFriend>& friends() const { return m_friends; }
    // Asks the server; countOfPlayers() moves at a later dispatch.
    bool RequestCountOfPlayers();
    int countOfPlayers() const { return m_countOfPlayers; }

    // --- callback targets ---
    void AddCallbackTarget(RoomCallbacks* target);
    void RemoveCallbackTarget(RoomCallbacks* target);
    std::size_t DispatchCallbacks();
    std::size_t pendingCallbacks() const { return m_queue.size(); }

    // --- other services on the room's connection (the voice client) ---
    // Messages of `type` go to `handler` at dispatch while in a room; an
    // empty handler removes it.
    using MessageHandler = std::function<void(const nlohmann::json& body)>;
    void SetMessageHandler(const std::string& type, MessageHandler handler);
    // False outside a room.
    bool SendMessage(const std::string& type, const nlohmann::json& body);

    // What the server answered to refused messages, newest last.
    const std::vector<std::string>& serverErrors() const { return m_serverErrors; }
    // Sends raw bytes on the room connection, as a broken peer would.
    void SendRawForTest(std::vector<std::uint8_t> frame);
    // Cuts both connections at once, as a lost network would.
    void CutConnectionForTest();

private:
    enum class JoinKind { Create, Join, JoinOrCreate, Random };
    template <typename F>
    void Notify(F call);
    bool StartRoom(JoinKind kind, std::string name, const RoomOptions* options);
    void OnLobbyFrame(const roomwire::Frame& frame);
    void OnRoomFrame(const roomwire::Frame& frame);
    void OnRoomFailed(JoinKind kind, int code, const std::string& why);
    void Lost(DisconnectCause cause);
    void SendRoom(const std::string& type, const nlohmann::json& body);
    void ApplyWelcome(const nlohmann::json& body);
    RoomPlayer ReadPlayer(const nlohmann::json& p) const;
    void LeftRoom();

    struct CustomType {
        TypeWriter writer;
        TypeReader reader;
    };
    nlohmann::json EncodeCustom(const nlohmann::json& value) const;
    bool DecodeCustom(nlohmann::json& value, std::string& why) const;

    std::map<std::uint8_t, CustomType> m_types;
    std::map<std::string, MessageHandler> m_messageHandlers;
    std::string m_address;
    std::string m_gameVersion;
    // The version the standing connection was made with.
    std::string m_connectedVersion;
    CallbackQueue m_queue;
    std::vector<RoomCallbacks*> m_targets;
    std::set<std::uint8_t> m_hostOnlyCodes;

    std::unique_ptr<RoomSocket> m_lobby;
    std::unique_ptr<RoomSocket> m_roomSocket;
    // Work queued by an old socket is stale once the socket is replaced.
    int m_lobbyGeneration = 0;
    int m_roomGeneration = 0;

    bool m_connected = false;
    bool m_connecting = false;
    bool m_inLobby = false;
    bool m_queueRunning = true;
    bool m_roomRequestPending = false;
    bool m_leavingRoom = false;
    bool m_kicked = false;
    JoinKind m_joinKind = JoinKind::Join;
    std::string m_pendingRoomName;
    std::string m_lastRoomName;  // the room a lost connection was in
    bool m_rejoining = false;

    RoomPlayer m_local{0, "", "", RoomProperties::object(), true};
    std::optional<Room> m_room;
    std::vector<Room> m_rooms;
    std::vector<RoomFriend> m_friends;
    std::map<int, NetworkObjectInfo> m_objects;
    int m_nextViewId = 0;
    int m_nextSceneViewId = 0;
    int m_countOfPlayers = 0;
    std::vector<std::string> m_serverErrors;
    // Server clock minus the local steady clock, in seconds.
    double m_clockOffset = 0;
};

}  // namespace engine
