#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace SpaceInvader {

// A missile's spark: once its first frame is done, its rings and burst fly
// at the speed the hit gave it, and it shows.
class ControlSpeedParticle : public engine::Behaviour {
public:
    float startSpeed = 5;
    std::vector<engine::ParticleSystem*> circle, explosion;
    engine::GameObject* particlesObject = nullptr;
    bool applied = false;

protected:
    void LateUpdate() override;
};

// Turns its object each physics step, in its own space or the world's.
class ParticleRotation : public engine::Behaviour {
public:
    engine::Vector3 rotateVector{0, 1, 0};
    float speedRotation = 90;
    bool Local = true;
    bool World = false;

protected:
    void FixedUpdate() override;
};

}  // namespace SpaceInvader
