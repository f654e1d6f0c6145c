#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Moves forward at `speed` per second.
class CameraController : public engine::Behaviour {
public:
    float speed = 1.0f;

protected:
    void Update() override;
};

}  // namespace orvex
