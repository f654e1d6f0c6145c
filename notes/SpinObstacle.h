#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace orvex {

// One placed wall as the driver keeps it in its active and spin lists: where
// the pool put it in the wall holder before any spin turned it, the spin it
// rides with, the song time (ms) from which that spin stays fixed, and the
// wall itself.
struct SpinObstacle {
    engine::Vector3 unspunVector;
    float spin = 0;
    float spinVertical = 0;
    float finalSpinTime = 0;
    engine::GameObject* wall = nullptr;
    bool finalSpinSet = false;
};

}  // namespace orvex
