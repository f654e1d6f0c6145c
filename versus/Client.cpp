/*
 * Turns received messages into changes of the joined room and into events. OnMessage unpacks the
 * packet and picks a handler by its type; the first readable room state creates the room, and
 * later ones update that same object. Quitting a song is posted to the main thread queue, while
 * the other handlers run on the caller's thread. Connecting and sending are left to a derived
 * class.
 */
#include "versus/Client.h"

#include "versus/VersusSeams.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"

#include <exception>

namespace orvex::Versus {

using Types::Packet;
using Types::PacketType;

Client::Client(std::string id, std::string name)
{
    ID = std::move(id);
    Username = std::move(name);
}

void Client::Connect(const Types::ServerModel& /*server*/, const Types::ClientJoinRequest& /*request*/) {}

void Client::Disconnect(bool /*close*/, bool /*kicked*/, const std::string& /*reason*/) {}

void Client::Send(const Packet& /*packet*/) {}

void Client::OnMessage(engine::ByteView message)
{
    const Packet packet = Packet::FromMessage(message);
    try {
        switch (packet.Type) {
        case PacketType::RoomState: HandleRoomState(packet); break;
        // The value is read and discarded, so a malformed body still ends in the catch below and
        // is logged.
        case PacketType::KickPlayer: (void)packet.GetData<std::optional<std::string>>(); break;
        case PacketType::StartLevel: HandleStartLevel(packet.GetData<std::optional<std::string>>()); break;
        case PacketType::ExitLevel: HandleExitLevel(); break;
        default: break;
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("Versus: dropped a message of type " + std::to_string(static_cast<int>(packet.Type)) +
                             ": " + e.what());
    }
}

void Client::HandleRoomState(const Packet& packet)
{
    // Read whole before anything changes: a bad body leaves the room as it was.
    Room room = packet.GetData<Room>();
    if (!m_room) {
        // The first state only fills a new room and raises the join event; Room::UpdateState,
        // which applies the level to the settings, runs from the second state on.
        m_room = std::make_unique<Room>(std::move(room));
        OnRoomJoin.Raise(*m_room);
        return;
    }
    m_room->UpdateState(room);
    OnRoomStateChanged.Raise(*m_room);
}

void Client::HandleStartLevel(const std::optional<std::string>& /*playID*/)
{
    // The play ID is not used; with a level chosen, the answer is a RoomState packet without a
    // body.
    if (m_room && m_room->Level) Send(PacketType::RoomState);
}

void Client::HandleExitLevel()
{
    if (!DriverExists()) return;
    engine::MainThreadQueue::Post([] {
        // The song may have ended before the queue ran.
        if (auto* driver = engine::SceneSingletons::Find<VersusDriver>()) driver->QuitGameFromMP();
    });
}

}  // namespace orvex::Versus
