/*
 * Declares a fixed-step behaviour that holds two transforms and keeps its offsets and angles as
 * fields.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvex::Particle {

// Keeps objectTwo facing objectOne.
class ParticleColl : public engine::Behaviour {
public:
    // Starts null; the class declares no destructor that would free it.
    engine::Transform* objectOne = nullptr;
    engine::Transform* objectTwo = nullptr;
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    float degree_temp = 0.0f;
    float degre_final = 0.0f;

protected:
    void FixedUpdate() override;
};

}  // namespace orvex::Particle
