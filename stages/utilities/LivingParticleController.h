/*
 * Declares a behaviour with a per-frame update that works from raw pointers to a transform and a
 * renderer.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace orvex {

class LivingParticleController : public engine::Behaviour {
public:
    engine::Transform* affector = nullptr;
    engine::Renderer* psr = nullptr;

protected:
    void Update() override;
};

}  // namespace orvex
