#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

#include <string>

namespace orvex {

// The leaderboard and challenge panel. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class LeaderboardManagementController : public engine::Behaviour {
public:
    static inline LeaderboardManagementController* s_instance = nullptr;
    // The session key that encrypts uploads, made by the game server login;
    // empty until then and after a failed login. Never logged.
    static inline std::string SALTED_KEY;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
