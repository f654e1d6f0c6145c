#pragma once

#include "versus/types/BaseClient.h"
#include "versus/types/BaseLevel.h"
#include "versus/types/PacketType.h"

#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex::Versus::Types {

// The colour a room shows: the first three bytes of the MD5 of the owner id
// followed by the room name, as red, green and blue; opaque.
engine::Color RoomColor(const std::string& ownerID, const std::string& name);

// A versus room as its server sends it.
class BaseRoom {
public:
    std::int32_t RoomID = 0;
    std::optional<std::string> Name;
    std::optional<std::string> OwnerID;
    std::optional<std::string> Password;
    std::int32_t MaxPlayers = 0;
    std::optional<BaseLevel> Level;
    RoomState State = RoomState::Lobby;

    BaseRoom() = default;
    virtual ~BaseRoom() = default;
    BaseRoom(const BaseRoom&) = default;
    BaseRoom& operator=(const BaseRoom&) = default;

    virtual const std::vector<BaseClient>& Clients() const { return m_clients; }
    virtual void SetClients(std::vector<BaseClient> clients) { m_clients = std::move(clients); }
    virtual std::int32_t PlayerCount() const { return static_cast<std::int32_t>(Clients().size()); }
    // The first client whose id is OwnerID; none when the owner is not listed.
    virtual const BaseClient* Owner() const;

    // An empty password still guards the room; only a missing one does not.
    bool Secure() const { return Password.has_value(); }
    engine::Color Color() const { return RoomColor(OwnerID.value_or(""), Name.value_or("")); }

private:
    std::vector<BaseClient> m_clients;
};

}  // namespace orvex::Versus::Types
