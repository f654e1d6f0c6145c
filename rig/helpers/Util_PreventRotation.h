#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace orvex {

// Keeps the world rotation its object had when it started, whatever its
// parents do: restored each frame after all updates.
class Util_PreventRotation : public engine::Behaviour {
public:
    engine::Quaternion defaultRotation = engine::Quaternion::identity;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace orvex
