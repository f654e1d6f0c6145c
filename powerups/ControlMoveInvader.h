#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <utility>

namespace engine {
class Transform;
}

namespace SpaceInvader {

class PathFollower;

// One drone of the swarm: it follows its slot's move target, faces the
// player's head and fires a fixed number of shots, then dissolves and goes.
class ControlMoveInvader : public engine::Behaviour {
public:
    // 1 running, 0 paused: every rate and timer of the drone is multiplied by it.
    float speedTotal = 1;
    engine::Transform* targetLook = nullptr;
    engine::Transform* targetMovement = nullptr;
    PathFollower* scriptFollower = nullptr;
    bool activeAnimationIntro = true;
    int limitShots = 4;
    int countShots = 0;
    float speedInterpolate = 1.5f;
    std::pair<float, float> rangeTimeBetweenFire{5, 10};
    std::pair<float, float> timeBetweenChangeDirection{5, 8};
    bool destruction = false;

    // Starts the dissolve; the drone removes itself 2 s after it ends.
    void StartDestruction() { destruction = true; }
    bool Shown() const;
};

}  // namespace SpaceInvader
