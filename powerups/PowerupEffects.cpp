/*
 * Shows and sounds what power-ups do: the platform, the auras of persistent ones, the shield, the
 * HUD and the attack missiles. TriggerAttack creates a missile that moves itself on physics steps
 * and, on arrival, calls back into ActivateAttackParticles. An incoming one then hits either the
 * shield or the player, and the manager is told which. Most scene parts are optional: one that is
 * not set is skipped, and the rest still runs.
 */
#include "powerups/PowerupEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "powerups/PowerupManager.h"
#include "powerups/PowerupPingPongColor.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/ModifierSelection.h"

namespace orvex {

void PowerupEffects::PlayClip(const engine::AudioClipPtr& clip, float volume)
{
    // The given volume is a factor on the player's power-up volume, not a replacement for it.
    if (clip && audioSource) audioSource->PlayOneShot(clip, DisplayAndAudioOptions::PowerupVol() * volume);
}

void PowerupEffects::Collect(PType) { PlayClip(clips.collect); }

void PowerupEffects::Activate(bool targetsSelf)
{
    if (targetsSelf) {
        PlayClip(clips.activate);
        m_played.push_back("burst");
    }
    // Runs for either kind of target; the sound and the burst are for power-ups aimed at the
    // player's own side.
    BreakPlatform();
}

void PowerupEffects::Deactivate() { PlayClip(clips.deactivate); }

void PowerupEffects::BreakPlatform()
{
    if (platformButton) platformButton->SetActive(false);
    if (iconAnimator) iconAnimator->SetBool("ActivateShield", true);
    if (brokenButtonAnimator) brokenButtonAnimator->SetBool("ActivateBroke", true);
}

void PowerupEffects::DisablePlatform()
{
    // Leaves the button off and both animator flags set; EnablePlatform undoes each of these along
    // with the wrapper.
    BreakPlatform();
    if (platformWrapper) platformWrapper->SetActive(false);
}

void PowerupEffects::EnablePlatform(PType type)
{
    if (platformWrapper) platformWrapper->SetActive(true);
    if (platformButton) platformButton->SetActive(true);
    if (platformIcon) {
        platformIcon->sprite = GetPowerupSpriteByPType(type);
        const float s = IconScale(platformIcon->sprite.get());
        platformIcon->transform()->SetLocalScale(engine::Vector3(s, s, s));
    }
    if (iconAnimator) iconAnimator->SetBool("ActivateShield", false);
    if (brokenButtonAnimator) brokenButtonAnimator->SetBool("ActivateBroke", false);
}

float PowerupEffects::IconScale(const engine::Sprite* sprite)
{
    const float height = sprite ? sprite->boundsSize().y : 0;
    // Brings icons to one common height: a sprite twice as tall as kPowerupIconHeight gets 0.5.
    // Without a sprite, or with a height of 0, the scale stays 1 and nothing is divided by zero.
    return height > 0 ? kPowerupIconHeight / height : 1;
}

std::shared_ptr<engine::Sprite> PowerupEffects::GetPowerupSpriteByPType(PType type) const
{
    // An unknown type falls back to the icon at index 0, which keeps the index within the known
    // types.
    return icons[PowerupKinds::IsKnown(type) ? static_cast<std::size_t>(type) : 0];
}

engine::GameObject* PowerupEffects::ActivatePersistent(bool positive, const Powerup* owner)
{
    PlayClip(clips.auraStart);
    // Spiral mode has a template per sign; otherwise both signs share one, and the colour set
    // below tells them apart.
    engine::GameObject* source = ModifierSelection::SpiralModeEnabled()
                                     ? (positive ? spiralPositiveTemplate : spiralNegativeTemplate)
                                     : persistentTemplate;
    if (!source) {
        engine::Log::Info("persistentEffect is null during activation for PowerupEffects");
        return nullptr;
    }
    auto* aura = engine::Object::Instantiate(source, engine::Vector3::zero, engine::Quaternion::identity);
    const engine::Color colour = positive ? positiveAuraColor : negativeAuraColor;
    for (auto* particles : aura->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->main.startColor = engine::MinMaxGradient(colour);
    // Keyed by owner, so several persistent power-ups can run at once and each ends its own aura.
    m_auras[owner] = engine::Handle<engine::GameObject>(aura);
    return aura;
}

void PowerupEffects::DeactivatePersistent(const Powerup* owner)
{
    auto it = m_auras.find(owner);
    // An owner without an entry and a handle that yields null are treated alike: logged, with no
    // end sound.
    engine::GameObject* aura = it == m_auras.end() ? nullptr : it->second.get();
    if (!aura) {
        engine::Log::Info("_persistentEffect is null during deactivation for PowerupEffects");
        return;
    }
    PlayClip(clips.auraEnd);
    aura->SetActive(false);
    m_auras.erase(it);
}

void PowerupEffects::ActivateShield()
{
    PlayClip(clips.shieldUse);
    activeShield = true;
    if (shieldAnimator) shieldAnimator->SetTrigger("Activation");
}

void PowerupEffects::DeactivateShield()
{
    activeShield = false;
    if (shieldAnimator) shieldAnimator->SetTrigger("Deactivation");
}

void PowerupEffects::TriggerAttack(bool outgoing, PType type)
{
    PlayClip(outgoing ? clips.outgoingMissile : clips.incomingMissile);
    if (outgoing) {
        m_played.push_back("launch");
        if (launchParticles) launchParticles->Play();
    }
    auto* object = attackParent ? engine::GameObject::CreateChild(attackParent, "Powerup Attack Missile")
                                : engine::GameObject::Create("Powerup Attack Missile");
    auto* missile = object->AddComponent<PowerupAttackMissile>();
    // These fields must be set before Fly, which takes the first step at once and may already read
    // them.
    missile->effects = this;
    missile->outgoing = outgoing;
    missile->type = type;
    // Positions are local to the parent. Outgoing covers 110 units and incoming 100, so at a speed
    // of 50 they would take about 2.2 s and 2 s.
    if (outgoing)
        missile->Fly(engine::Vector3(0, 0, -10), engine::Vector3(0, 0, 100), speedMissile);
    else
        missile->Fly(engine::Vector3(0, 0, 100), engine::Vector3(0, 0, 0), speedMissile);
}

void PowerupEffects::ActivateAttackParticles(bool outgoing, PType type)
{
    // An outgoing missile has no impact here, so its arrival tells the manager nothing.
    if (outgoing) return;
    // The shield is checked on arrival, not at launch: one raised while the missile is in flight
    // still stops it, and one that ended meanwhile does not.
    if (activeShield)
        TriggerShieldImpact(type);
    else
        TriggerNegativeImpact(type);
}

void PowerupEffects::TriggerShieldImpact(PType type)
{
    PlayClip(clips.shieldImpact);
    m_played.push_back("shield impact");
    if (impactParticles) impactParticles->Play();
    if (manager) manager->ShieldImpact(type);
}

void PowerupEffects::TriggerNegativeImpact(PType type)
{
    if (manager) manager->AttackImpact(type);
    PlayClip(clips.negativeImpact);
    m_played.push_back("damage");
    if (impactParticles) impactParticles->Play();
}

// ---------------------------------------------------------------- HUD

void PowerupHUD::Show(PType type)
{
    if (wrapper) wrapper->SetActive(true);
    // The sprite lookup belongs to the effects, so without them the icon stays as it was while the
    // label still updates.
    if (icon && effects) {
        icon->sprite = effects->GetPowerupSpriteByPType(type);
        const float s = PowerupEffects::IconScale(icon->sprite.get());
        icon->transform()->SetLocalScale(engine::Vector3(s, s, s));
    }
    if (label) label->SetText(PowerupManager::GetPowerupNameByType(type));
}

void PowerupHUD::Hide()
{
    if (wrapper) wrapper->SetActive(false);
}

// ---------------------------------------------------------------- missile

void PowerupAttackMissile::Fly(const engine::Vector3& from, const engine::Vector3& to, float missileSpeed)
{
    startPosition = from;
    endPosition = to;
    speed = missileSpeed;
    moving = true;
    transform()->SetLocalPosition(from);
    // Taking a step here starts the pulse and the movement at launch instead of on the next
    // physics step.
    Step(engine::Time::fixedDeltaTime());
}

void PowerupAttackMissile::FixedUpdate()
{
    // Cleared on arrival, so the impact is not repeated while the object waits to be destroyed.
    if (moving) Step(engine::Time::deltaTime());
}

void PowerupAttackMissile::Step(float dt)
{
    engine::Transform* t = transform();
    PowerupPingPongColor* pulse = effects ? effects->pingPong : nullptr;
    if (t->localPosition() != endPosition) {
        if (pulse) pulse->ActivatePingPong(true);
        t->LookAt(engine::Vector3::zero);
        // MoveTowards does not overshoot, so the missile lands on the end point and the comparison
        // can succeed. At speed 50 and a 0.02 s step it moves 1 unit per step.
        t->SetLocalPosition(engine::Vector3::MoveTowards(t->localPosition(), endPosition, dt * speed));
        // On the step that reaches the end, control falls through to the arrival code without
        // waiting for another step.
        if (t->localPosition() != endPosition) return;
    }
    // Arrived: once.
    moving = false;
    if (pulse) pulse->ActivatePingPong(false);
    if (effects) effects->ActivateAttackParticles(outgoing, type);
    engine::Object::Destroy(gameObject(), 2.0f);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PowerupAttackMissile);
ENGINE_COMPONENT(orvex::PowerupEffects);
ENGINE_COMPONENT(orvex::PowerupHUD);
