#include "notes/HitEffectLifetime.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace orvex {

void HitEffectLifetime::OnEnable()
{
    elapsed = 0;
    // A system plays on its own only the first time its object shows; a
    // reused effect starts its shown systems itself (Play leaves a running
    // one, and the bursts already fired, alone).
    for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
        if (ps->main.playOnAwake && !ps->isPlaying()) ps->Play(false);
}

void HitEffectLifetime::Update()
{
    elapsed += engine::Time::deltaTime();
    if (elapsed >= lifetime) gameObject()->SetActive(false);
}

void HitEffectLifetime::OnDisable()
{
    for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::HitEffectLifetime);
