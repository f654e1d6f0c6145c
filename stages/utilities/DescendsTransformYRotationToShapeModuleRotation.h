#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace orvex {

class DescendsTransformYRotationToShapeModuleRotation : public engine::Behaviour {
public:
    engine::ParticleSystem* targetParticleSystem = nullptr;
    engine::Vector3 adjustedRotation;

    // The emitter shape takes the object's world heading; its X and Z stay.
    void PassRotation();
};

}  // namespace orvex
