/*
 * Declares a position follower with hooks in both the per-frame and the late update, and a field
 * that names one of the two phases.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvex {

// Follows the main camera's position on the chosen axes, with an offset.
class PositionConstraintCustom : public engine::Behaviour {
public:
    enum class UpdateMethod { update = 0, lateUpdate = 1 };

    engine::Vector3 targetPosition;
    engine::Transform* targetTransform = nullptr;
    engine::Vector3 offset;
    // Each axis has its own switch, and all three start on.
    bool X = true, Y = true, Z = true;
    bool startOffset = false;
    bool localOffset = false;
    bool Lerp = false;
    float LerpVal = 0.0f;
    UpdateMethod updateMethod = UpdateMethod::update;
    engine::Vector3 cachedoffset;

protected:
    void OnEnable() override;
    void Update() override;
    // Passes its own phase, which tells Synchronise which hook is calling.
    void LateUpdate() override { Synchronise(UpdateMethod::lateUpdate); }

private:
    void CacheOffset();
    void Synchronise(UpdateMethod method);
};

}  // namespace orvex
