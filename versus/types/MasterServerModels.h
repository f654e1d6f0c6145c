#pragma once

#include "engine/math/Color.h"
#include "engine/util/Json.h"

#include <cstdint>
#include <string>

namespace orvex::Versus::Types {

// A game server that hosts versus rooms, as the master server lists it.
struct ServerModel {
    std::string Hostname;
    std::uint32_t Port = 0;
    bool Secure = false;
    std::string Path;
    // Rooms open on that server.
    std::uint32_t Rooms = 0;

    // "{Hostname}{Path}:{Port}".
    std::string ToString() const;
    ORVEX_JSON_FIELDS(Hostname, Port, Secure, Path, Rooms)
};

struct ClientModel {
    std::string ID;
    std::string Username;

    std::string ToString() const { return ID; }
    ORVEX_JSON_FIELDS(ID, Username)
};

// A versus room as the master server lists it.
struct RoomModel {
    std::int32_t ID = 0;
    std::string Name;
    bool Secure = false;
    std::int32_t Players = 0;
    std::int32_t MaxPlayers = 0;
    ClientModel Owner;
    ServerModel Server;

    engine::Color Color() const;
    // "{server}:{ID}".
    std::string ToString() const;
    ORVEX_JSON_FIELDS(ID, Name, Secure, Players, MaxPlayers, Owner, Server)
};

}  // namespace orvex::Versus::Types
