#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "state/GameServerSession.h"

namespace orvex {

// The leaderboard and challenge panel. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it. The
// game server's session key (SALTED_KEY) is its GameServerSession part.
class LeaderboardManagementController : public engine::Behaviour, public GameServerSession {
public:
    static inline LeaderboardManagementController* s_instance = nullptr;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
