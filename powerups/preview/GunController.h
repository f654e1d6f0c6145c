#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/vr/VRControllerEvents.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace orvex::Vostrel::Preview::Zorbits {

// The gun in one hand: a trigger press fires one ray at the next physics step.
class GunController : public engine::Behaviour {
public:
    // Only the drones' and missiles' layer: the gun never hits the scenery.
    static constexpr int ZORBITS_LAYER = 22;

    engine::Handle<engine::Transform> ShootPoint;
    float ShootDistance = 100;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::ParticleSystem> ShootEffect;
    engine::Handle<engine::VRControllerEvents> controllerEvents;
    bool isLeftController = true;
    engine::Handle<engine::GameObject> ctrlRef;
    bool canShoot = false;
    std::uint32_t rayLayerMask = 1u << ZORBITS_LAYER;

    void Fire();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    engine::Handle<engine::VRControllerEvents> m_subscribed;
    std::uint64_t m_pressed = 0, m_released = 0;
};

}  // namespace orvex::Vostrel::Preview::Zorbits
