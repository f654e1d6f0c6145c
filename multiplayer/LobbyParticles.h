#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace orvex {

// One-shot particles taken from a pool: the first object of the pool that is
// not active is moved and switched on; it switches itself off when it ends.
// A pool whose objects are all busy drops the burst.
struct ParticlePool {
    std::vector<engine::Handle<engine::GameObject>> objects;
    // False when the burst was dropped.
    bool Trigger(const engine::Vector3& position);
};

class NoGoZoneDisintegrationParticleManager : public engine::Behaviour {
public:
    ParticlePool integrateParticlePool;
    ParticlePool disintegrateParticlePool;
    bool TriggerIntegrate(const engine::Vector3& position) { return integrateParticlePool.Trigger(position); }
    bool TriggerDisintegrate(const engine::Vector3& position) { return disintegrateParticlePool.Trigger(position); }
};

class TeleportParticleManager : public engine::Behaviour {
public:
    ParticlePool toParticlePool;
    ParticlePool fromParticlePool;
    bool TriggerTo(const engine::Vector3& position) { return toParticlePool.Trigger(position); }
    bool TriggerFrom(const engine::Vector3& position) { return fromParticlePool.Trigger(position); }
};

}  // namespace orvex
