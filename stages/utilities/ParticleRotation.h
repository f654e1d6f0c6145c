/*
 * Declares a fixed-step rotator with a vector, a speed and two space flags.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex::Particle {

class ParticleRotation : public engine::Behaviour {
public:
    engine::Vector3 rotateVector;
    float speedRotation = 0.0f;
    // Independent of World, so both or neither can be set.
    bool Local = false;
    bool World = false;

protected:
    void FixedUpdate() override;
};

}  // namespace orvex::Particle
