/*
 * Declares a behaviour with a per-frame update and one tunable speed.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class MovingObject : public engine::Behaviour {
public:
    float movementSpeed = 10.0f;

protected:
    void Update() override;
};

}  // namespace orvex
