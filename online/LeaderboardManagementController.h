#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The leaderboard and challenge panel. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class LeaderboardManagementController : public engine::Behaviour {
public:
    static inline LeaderboardManagementController* s_instance = nullptr;
};

}  // namespace orvex
