#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex {

// Slides its object along a direction by a controller axis, as the
// interaction toolkit's slide action does: the axis speeds it up towards
// ±maximumSpeed × speedMultiplier, and with the axis at rest it slows by
// `deceleration` a frame until it stops. CurrentSpeed exposes the speed.
class Util_SlideObjectControlAction : public engine::Behaviour {
public:
    float maximumSpeed = 3.0f;
    float deceleration = 0.1f;
    float speedMultiplier = 1.0f;
    // World direction of a positive axis.
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};

    float CurrentSpeed() const { return currentSpeed; }
    // One frame of the action with the axis value (-1..1) and the frame time.
    void Process(float axis, float deltaTime);

private:
    float currentSpeed = 0.0f;
};

}  // namespace orvex
