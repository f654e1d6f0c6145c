#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
class VRControllerEvents;
}  // namespace engine

namespace orvex {

// Slides its object along a direction by a controller axis, as the
// interaction toolkit's slide action does: the axis speeds it up towards
// ±maximumSpeed × speedMultiplier, and with the axis at rest it slows by
// `deceleration` a frame until it stops. CurrentSpeed exposes the speed.
//
// With `controlEvents` set, each frame the touchpad's forward axis drives it,
// and it slides `target` (its own object when none is set): the play area
// the player walks in.
class Util_SlideObjectControlAction : public engine::Behaviour {
public:
    engine::VRControllerEvents* controlEvents = nullptr;
    engine::Transform* target = nullptr;
    float maximumSpeed = 3.0f;
    float deceleration = 0.1f;
    float speedMultiplier = 1.0f;
    // World direction of a positive axis.
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};

    float CurrentSpeed() const { return currentSpeed; }
    // One frame of the action with the axis value (-1..1) and the frame time.
    void Process(float axis, float deltaTime);

protected:
    void Update() override;

private:
    float currentSpeed = 0.0f;
};

}  // namespace orvex
