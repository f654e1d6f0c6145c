#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A steady push on the body beside it, kept as data: bodies are not
// simulated, so the game reads and sets the force it would apply.
class ConstantForce : public Component {
public:
    Vector3 force;
    Vector3 relativeForce;
    Vector3 torque;
    Vector3 relativeTorque;
};

}  // namespace engine
