/*
 * Declares a late-update behaviour that holds two particle systems, a game object, a start speed
 * of 5 and a one-time flag, all public.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace orvex {

class ControlSpeedParticle : public engine::Behaviour {
public:
    engine::ParticleSystem* circle = nullptr;
    engine::ParticleSystem* explosion = nullptr;
    engine::GameObject* particlesObject = nullptr;
    float startSpeed = 5.0f;
    bool oneTime = true;

protected:
    void LateUpdate() override;
};

}  // namespace orvex
