/*
 * Scales the particle speeds of a spark from one start speed before showing it, and turns objects
 * a little on each physics step.
 */
#include "powerups/ControlSpeedParticle.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace SpaceInvader {

void ControlSpeedParticle::LateUpdate()
{
    // Runs once, so a startSpeed written after this first pass changes nothing.
    if (applied) return;
    applied = true;
    for (engine::ParticleSystem* p : circle)
        if (p) p->main.startSpeed = startSpeed * 1.5f;
    for (engine::ParticleSystem* p : explosion)
        if (p) p->main.startSpeed = startSpeed * 2.5f;
    if (particlesObject) particlesObject->SetActive(true);
}

void ParticleRotation::FixedUpdate()
{
    const engine::Vector3 turn = rotateVector * (engine::Time::deltaTime() * speedRotation);
    // With both flags set the turn is applied twice, once per space; with neither the object keeps
    // its heading.
    if (Local) transform()->Rotate(turn, engine::Space::Self);
    if (World) transform()->Rotate(turn, engine::Space::World);
}

}  // namespace SpaceInvader

ENGINE_COMPONENT(SpaceInvader::ControlSpeedParticle);
ENGINE_COMPONENT(SpaceInvader::ParticleRotation);
