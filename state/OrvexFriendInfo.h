#pragma once

#include <string>

namespace orvex {

// One platform friend as the room list's friends view keeps it: who, and the
// room it is in with that room's player count and maximum (0 when unknown).
struct OrvexFriendInfo {
    std::string ID;
    std::string Name;
    int PlayerCount = 0;
    int MaxPlayers = 0;
    // The room the friend is in; empty when in none.
    std::string MultiplayerInfo;
};

}  // namespace orvex
