#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvex {

// Turns by `speed` when a scene event asks.
class Rotate : public engine::Behaviour {
public:
    engine::Space space = engine::Space::Self;
    engine::Vector3 speed{0.0f, 3.0f, 0.0f};
    float smoothing = 0.0f;
    engine::Vector3 currentUpdateSpeed;

    void ApplyRotation();
    // By `speed` × smoothDeltatime, the engine's smoothed frame time when that is 0.
    void ApplyRotation(float timeScale, float time, float deltatime, float smoothDeltatime);
};

}  // namespace orvex
