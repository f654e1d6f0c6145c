#pragma once

#include <cstdint>

namespace orvex::Versus::Types {

// The first byte of every versus message.
enum class PacketType : std::uint8_t {
    PingServer = 0,
    Connect = 1,
    Disconnect = 2,
    RoomState = 3,
    SetPassword = 4,
    KickPlayer = 5,
    UpdatePlayerScore = 6,
    SelectLevel = 7,
    TryStartLevel = 8,
    MissingLevel = 9,
    StartLevel = 10,
    PauseLevel = 11,
    RestartLevel = 12,
    ExitLevel = 13,
    FinishLevel = 14,
    VoIPData = 15,
    MutePlayer = 16,
    UnmutePlayer = 17,
    SetAsReady = 18,
};

// What a versus room is doing; one byte in its record.
enum class RoomState : std::uint8_t { Lobby = 0, InGame = 1, Paused = 2 };

}  // namespace orvex::Versus::Types
