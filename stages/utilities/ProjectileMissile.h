/*
 * Declares a projectile with a launch call, a per-frame update and an active flag.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex::Assets::Scripts {

// Flies from its spawn straight to a target point.
class ProjectileMissile : public engine::Behaviour {
public:
    float disappearAfterTime = 3.0f;
    float disappearTimer = 0.0f;
    bool isActive = false;
    engine::Vector3 direction;
    engine::Vector3 startPosition;
    float movementSpeed = 1.0f;
    engine::Vector3 targetPosition;
    float distanceToTarget = 0.0f;
    float movementValue = 0.0f;

    // The direction parameter has the name of a field, so a body using it must write
    // this->direction to reach the field.
    void Fire(const engine::Vector3& target, const engine::Vector3& spawn, const engine::Vector3& direction,
              float speed);
    // Clears the flag and nothing else; timer and positions keep their values.
    void Explode() { isActive = false; }
    bool GetIsActive() const { return isActive; }
    void MoveWithoutTargetHit();

protected:
    void Update() override;
};

}  // namespace orvex::Assets::Scripts
