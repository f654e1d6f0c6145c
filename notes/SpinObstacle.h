#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex {

// A placed wall as the driver keeps it in its active list: the position it
// had before any spin turned it (a world point). Placement, spin and the
// head contact come with the wall and spin work.
class SpinObstacle : public engine::Behaviour {
public:
    engine::Vector3 unspunVector;
};

}  // namespace orvex
