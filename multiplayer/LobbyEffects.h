#pragma once

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "stages/EasingFunction.h"

#include <vector>

namespace orvex {

class OrvexSessionPlayer;

// Muffles what the local player hears while it stands in the lobby's no-go
// zone: the listener's low-pass filter closes and opens in eased ramps.
class TonemappingHelper : public engine::Behaviour {
public:
    static constexpr float OPEN_CUTOFF = 22000.0f;
    static constexpr float CLOSED_CUTOFF = 5000.0f;
    static constexpr float CUTOFF_SPAN = 17000.0f;

    // --- scene values: the headset rig's listener filter and the desktop simulator's ---
    engine::Handle<engine::AudioLowPassFilter> lowPassFilterOVR;
    engine::Handle<engine::AudioLowPassFilter> lowPassFilterSimulator;
    float desaturateDelay = 0.01f;
    float saturateDelay = 0.01f;
    float desaturateDuration = 1.0f;
    float saturateDuration = 1.0f;
    EasingFunction::Ease desaturateEasing = EasingFunction::Ease::EaseInCubic;
    EasingFunction::Ease saturateEasing = EasingFunction::Ease::EaseOutCubic;

    // --- live values ---
    engine::Handle<engine::AudioLowPassFilter> lowPassFilter;
    bool initiated = false;

    bool Desaturated() const { return desaturated; }
    // Chooses the filter that is present and active.
    void Enable();
    // Closes the filter (the no-go zone entered) or opens it again; a new
    // ramp replaces a running one from the cutoff it reached.
    void Desaturate();
    void Saturate();

    // Where a ramp starts: the filter's own cutoff read back on the ramp's
    // 0..1 scale, so a ramp never jumps.
    static float RampStart(float cutoff);

protected:
    void Awake() override;

private:
    bool CanRamp() const;
    engine::Routine Ramp(bool open);

    bool desaturated = false;
    EasingFunction::Function m_closeCurve = nullptr;
    EasingFunction::Function m_openCurve = nullptr;
    engine::RoutineHandle m_ramp;
};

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

// The local player's body colliders (head and both hands) against its
// personal-space volumes: one collider leaving the outer volume enters the
// no-go zone; more than two inside the inner volume leave it.
class MultiplayerAvatarColliders : public engine::Behaviour {
public:
    engine::Handle<OrvexSessionPlayer> SessionPlayer;
    std::vector<engine::Collider*> activeCollisions;
    bool active = false;

    // Off also returns the player to the allowed zone.
    void SetActive(bool on);
    void TriggerEnterInner(engine::Collider* collider);
    void TriggerExit(engine::Collider* collider);
    void TriggerEnter(engine::Collider*) {}
    void TriggerExitInner(engine::Collider*) {}

protected:
    void Start() override { Reset(); }

private:
    void Reset();
};

// One body collider of the local rig; reports its volume contacts to its set.
class MultiplayerAvatarCollider : public engine::Behaviour {
public:
    static constexpr const char* OuterTag = "PersonalSpace";
    static constexpr const char* InnerTag = "PersonalSpaceInner";

    engine::Handle<MultiplayerAvatarColliders> colliderSet;
    engine::Handle<engine::Collider> myCollider;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace orvex
