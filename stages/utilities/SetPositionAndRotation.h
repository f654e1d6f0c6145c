/*
 * Declares a behaviour with two emission fields and an inline method whose body is empty.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace orvex {

class SetPositionAndRotation : public engine::Behaviour {
public:
    int amountToEmit = 0;
    engine::ParticleSystem* itsParticleSystem = nullptr;

    // Reads none of its arguments, so null is accepted.
    void EmitOnPositionAndRotation(engine::Transform* /*reference*/, bool /*position*/, bool /*rotation*/) {}
};

}  // namespace orvex
