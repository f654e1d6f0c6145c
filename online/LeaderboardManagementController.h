#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "state/GameServerSession.h"

#include <string>

namespace orvex {

// The leaderboard and challenge panel. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it. The
// game server's session key (SALTED_KEY) is its GameServerSession part.
class LeaderboardManagementController : public engine::Behaviour, public GameServerSession {
public:
    static inline LeaderboardManagementController* s_instance = nullptr;

    // The login exchange's shared secret (a setting: ORVEX_EXCHANGE_SECRET or
    // the file ORVEX_EXCHANGE_SECRET_FILE names); never logged.
    static inline std::string EXCHANGE_SECRET;
    // The game server's base address + "/api", set when the login starts.
    static inline std::string API;
    // The server's session cookie from the login exchange; never logged.
    static inline std::string CONNECTION_COOKIE;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
