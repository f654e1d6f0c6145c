#pragma once

#include "versus/Room.h"
#include "versus/types/BaseClient.h"
#include "versus/types/MasterServerModels.h"
#include "versus/types/Packet.h"

#include "engine/core/Event.h"
#include "engine/util/Bytes.h"

#include <memory>
#include <string>

namespace orvex::Versus {

// The local player's connection to a versus server. This build has no
// transport: Connect, Disconnect and Send do nothing and the client is never
// connected or ready, so nothing leaves the game. A transport derives from
// it, raises the events and hands each received message to OnMessage.
class Client : public Types::BaseClient {
public:
    engine::Event<> OnConnect;
    engine::Event<bool, std::string> OnDisconnect;
    engine::Event<Room&> OnRoomJoin;
    engine::Event<Room&> OnRoomStateChanged;

    Client(std::string id, std::string name);

    // The room joined; none before the first room state.
    Room* GetRoom() const { return m_room.get(); }

    virtual bool IsConnected() const { return false; }
    // In a room.
    virtual bool IsReady() const { return false; }
    // The room's own entry of this player is set as ready.
    virtual bool CheckIsSetAsReady() const { return false; }

    virtual void Connect(const Types::ServerModel& server, const Types::ClientJoinRequest& request);
    virtual void Disconnect(bool close, bool kicked, const std::string& reason);
    void Send(Types::PacketType type) { Send(Types::Packet(type)); }
    virtual void Send(const Types::Packet& packet);

    // One received message. A body that does not read as its record is
    // dropped with a log line and changes nothing.
    void OnMessage(engine::ByteView message);

    void HandleRoomState(const Types::Packet& packet);
    void HandleStartLevel(const std::optional<std::string>& playID);
    void HandlePauseLevel() {}
    void HandleRestartLevel() {}
    void HandleExitLevel();
    void HandleVoIPData() {}

private:
    std::unique_ptr<Room> m_room;
};

}  // namespace orvex::Versus
