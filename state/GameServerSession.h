#pragma once

#include <string>

namespace orvex {

// The game server session that the score upload checks before it sends. The
// online boards' client (LeaderboardManagementController) derives from it and
// writes the key under its own name when its login ends.
struct GameServerSession {
    // The session key that encrypts uploads, made by the game server login;
    // empty until then and after a failed login. Never logged.
    static inline std::string SALTED_KEY;
};

}  // namespace orvex
