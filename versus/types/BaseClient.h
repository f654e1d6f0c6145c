#pragma once

#include "versus/types/GameStatsPacket.h"

#include "engine/util/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvex::Versus::Types {

// A player of a versus room as the server lists it. Texts may be null on
// the wire, so they are optional here.
class BaseClient {
public:
    std::optional<std::string> ID;
    std::optional<std::string> Username;
    bool ConnectionFailure = false;
    std::int32_t Wins = 0;
    std::optional<std::int32_t> Score;
    bool InGame = false;
    bool Muted = false;
    bool IsSetAsReady = false;
    std::optional<GameStatsPacket> LastGameStats;

    BaseClient() = default;
    virtual ~BaseClient() = default;
    BaseClient(const BaseClient&) = default;
    BaseClient& operator=(const BaseClient&) = default;

    // The elements of its document, in order (derived records add theirs after).
    ORVEX_JSON_FIELDS(ID, Username, ConnectionFailure, Wins, Score, InGame, Muted, IsSetAsReady, LastGameStats)
};

// What a client hands the versus server when it connects: the room to join
// (with its password), or the name and password of a room to create.
class ClientJoinRequest : public BaseClient {
public:
    std::optional<std::int32_t> RoomID;
    std::optional<std::string> Password;
    std::optional<std::string> RoomName;
    std::optional<std::int32_t> MaxPlayers;

    ClientJoinRequest() = default;
    static ClientJoinRequest Join(std::int32_t roomID, std::optional<std::string> password);
    static ClientJoinRequest Create(std::optional<std::string> roomName, std::optional<std::string> password);

    // Takes the joining player's id and name.
    void AssignClient(const BaseClient& client);

    ORVEX_JSON_FIELDS(RoomID, Password, RoomName, MaxPlayers)
};

// The host's request to remove a player, with the reason shown to it.
class KickRequest : public BaseClient {
public:
    std::optional<std::string> Reason;

    KickRequest() = default;
    KickRequest(const BaseClient& target, std::optional<std::string> reason);

    ORVEX_JSON_FIELDS(Reason)
};

}  // namespace orvex::Versus::Types
