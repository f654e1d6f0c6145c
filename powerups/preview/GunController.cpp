/*
 * Mounts a gun on a VR hand and turns trigger presses into single ray shots. OnEnable parents the
 * gun to the hand and subscribes to its trigger events; a press runs Fire, which plays sound and
 * effect and sets canShoot. The next FixedUpdate takes that flag, casts the ray and passes the hit
 * on: drones lose lives and are pushed back or queued, bosses are destroyed once out of lives,
 * missiles blow up.
 */
#include "powerups/preview/GunController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vr/XR.h"
#include "powerups/preview/Zorbits.h"
#include "powerups/preview/ZorbitsSceneManager.h"
#include "powerups/preview/ZorbitsSpawner.h"

namespace orvex::Vostrel::Preview::Zorbits {

void GunController::Awake() { engine::XR::RegisterToggleOnSetupChange(this); }

void GunController::OnEnable()
{
    engine::GameObject* hand =
        engine::XR::controllerObject(isLeftController ? engine::HandSide::Left : engine::HandSide::Right);
    // No hand to hold it: the gun stays where it is and does nothing.
    if (!hand) return;
    ctrlRef = hand;
    transform()->SetParent(hand->transform(), false);
    transform()->SetLocalPosition(engine::Vector3::zero);
    if (!controllerEvents.get()) controllerEvents = hand->GetComponent<engine::VRControllerEvents>();
    if (engine::VRControllerEvents* events = controllerEvents.get()) {
        // Remembers the source the handlers were added to, so OnDisable removes them there even if
        // controllerEvents has been set to another one since. The handlers capture this, so they
        // must be gone before the gun is.
        m_subscribed = events;
        m_pressed = events->TriggerPressed.Add(
            [this](engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&) { Fire(); });
        m_released = events->TriggerReleased.Add(
            [this](engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&) { canShoot = false; });
    }
}

void GunController::OnDisable()
{
    if (engine::VRControllerEvents* events = m_subscribed.get()) {
        events->TriggerPressed.Remove(m_pressed);
        events->TriggerReleased.Remove(m_released);
    }
    m_subscribed = nullptr;
}

void GunController::OnDestroy() { engine::XR::UnregisterToggleOnSetupChange(this); }

void GunController::Fire()
{
    canShoot = true;
    if (engine::AudioSource* source = audioSource.get()) source->Play();
    if (engine::ParticleSystem* effect = ShootEffect.get()) {
        // Stopped first, so a quick second press restarts an effect that is still running.
        effect->Stop();
        effect->Play();
    }
}

void GunController::FixedUpdate()
{
    if (!canShoot) return;
    canShoot = false;  // one shot a press
    // The flag is already cleared here, so a press without a ShootPoint is dropped and not saved
    // for later.
    engine::Transform* muzzle = ShootPoint.get();
    if (!muzzle) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(muzzle->position(), muzzle->forward(), hit, ShootDistance, rayLayerMask)) return;
    engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!go) return;
    if (go->CompareTag("Zorbits")) {
        Zorbits* z = go->GetComponentInParent<Zorbits>();
        if (!z) return;
        z->DecrementLives();
        if (z->Type() == ZorbitsType::Normal) {
            if (z->Lives() > 0) {
                z->ShootReceive(hit.normal);
            } else {
                SceneManager::AddKillCount();
                ZorbitsSpawner::Enqueue(z);
            }
        } else if (z->Lives() < 1) {
            // The downcast rests on ZorbitsBoss::Awake setting the Boss type. A shielded boss
            // ignores DecrementLives and so keeps its lives.
            static_cast<ZorbitsBoss*>(z)->BossDestroyed();
        }
    } else if (go->CompareTag("Missile")) {
        if (auto* missile = go->GetComponentInParent<ZorbitsMissile>()) missile->DestroyMissile();
    }
}

}  // namespace orvex::Vostrel::Preview::Zorbits

ENGINE_COMPONENT(orvex::Vostrel::Preview::Zorbits::GunController);
