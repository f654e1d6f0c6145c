/*
 * Plays the preview's attack, shield and power-up effects from key presses. An attack creates a
 * missile that flies on the fixed step and reports back to the controller, which keeps the tint
 * pulsing during the flight and picks the impact effect on arrival. The controller gathers most
 * particle lists once at start, then hides their objects until an effect needs them. One audio
 * source serves all the sounds, so a new one cuts off the one before.
 */
#include "powerups/preview/EffectPreview.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/vr/Input.h"

#include <cmath>

namespace orvex::Multyplayer::Effect {

namespace {

using engine::GameObject;
using engine::ParticleSystem;

float Towards(float current, float target, float step)
{
    // Within one step the target itself is returned, so the value never overshoots and SameTint
    // can compare exactly. From 0.5 towards 1 by 0.02 gives 0.52; from 0.99 it gives 1.
    if (std::abs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

// Alpha is left out because the pulse moves only red, green and blue.
bool SameTint(const engine::Color& a, const engine::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

void Show(GameObject* go, bool value)
{
    if (go) go->SetActive(value);
}

std::vector<ParticleSystem*> SystemsUnder(GameObject* go)
{
    // A null object gives an empty list, so callers can loop over the result without a check.
    return go ? go->GetComponentsInChildren<ParticleSystem>(true) : std::vector<ParticleSystem*>{};
}

void StopEmitting(ParticleSystem* system)
{
    if (system) system->emission.enabled = false;
}

}  // namespace

// ------------------------------------------------------------- ping-pong

void PingPongColor::Start()
{
    actualColor = minColor;
    toColor = maxColor;
}

void PingPongColor::ActivatePingPong(bool band)
{
    // A missile still flying keeps the pulse: only the last arrival's stop may land.
    if (m_stopRoutine) StopCoroutine(m_stopRoutine);
    // A second stop request also lands here first, so the one-second delay counts from the latest
    // request.
    m_stopRoutine = {};
    if (band) {
        activatePingPong = true;
        return;
    }
    m_stopRoutine = StartCoroutine([](PingPongColor* self) -> engine::Routine {
        co_await engine::WaitForSeconds{1.0f};
        self->activatePingPong = false;
    }(this));
}

void PingPongColor::FixedUpdate()
{
    // Stopping freezes the tint where it is; the next pulse goes on from that colour.
    if (!activatePingPong) return;
    if (!wait) {
        if (!SameTint(actualColor, toColor)) {
            // The speed is in colour units a second for each channel: at speed 1, black to white
            // takes about 1 s. A channel with a shorter way to go arrives earlier and waits for
            // the others.
            const float step = speedInterpolate * engine::Time::deltaTime();
            actualColor.r = Towards(actualColor.r, toColor.r, step);
            actualColor.g = Towards(actualColor.g, toColor.g, step);
            actualColor.b = Towards(actualColor.b, toColor.b, step);
        } else {
            // Set before the routine starts, so the following steps do not start another one
            // during the rest.
            wait = true;
            m_waitRoutine = StartCoroutine([](PingPongColor* self) -> engine::Routine {
                co_await engine::WaitForSeconds{self->waitNextColor};
                // The target flips before the wait is lifted, so the next step already sees a
                // colour to move to.
                self->toColor = SameTint(self->toColor, self->minColor) ? self->maxColor : self->minColor;
                self->wait = false;
            }(this));
        }
    }
    for (const auto& material : myMaterial)
        if (material) material->SetColor("_TintColor", actualColor);
}

// ---------------------------------------------------------------- missile

void AttackMissile::MoveMisille(const engine::Vector3& start, const engine::Vector3& end, float speed, bool outgoing,
                                ControlMultiplayerParticle* control)
{
    // Only stores the flight; the move itself begins with the next FixedUpdate.
    initPosition = start;
    finalPosition = end;
    speedToPos = speed;
    toFinal = outgoing;
    scriptControl = control;
    activateMove = true;
}

void AttackMissile::FixedUpdate()
{
    if (!activateMove) return;
    engine::Transform* t = transform();
    // The start position is applied once, on the first step of the flight.
    if (!oneTimeInit) {
        t->SetPosition(initPosition);
        oneTimeInit = true;
    }
    // MoveTowards ends exactly on the target, so the exact comparison does end the flight. Arrival
    // is handled one step after the missile lands there.
    if (t->position() != finalPosition) {
        t->SetPosition(
            engine::Vector3::MoveTowards(t->position(), finalPosition, speedToPos * engine::Time::deltaTime()));
        // Repeated on each step of the flight, so a stop requested by another missile's arrival is
        // cancelled while this one still flies.
        if (scriptControl) scriptControl->TriggerPingPong(true);
        return;
    }
    if (scriptControl) {
        scriptControl->TriggerPingPong(false);
        scriptControl->ActivateAttackParticles(toFinal);
    }
    if (myRenderer) myRenderer->SetEnabled(false);
    StopEmitting(particleLocal);
    // The spikes are stopped only as a pair; with just one of them set, neither is touched.
    if (spikeRight && spikeLeft) {
        StopEmitting(spikeRight);
        StopEmitting(spikeLeft);
    }
    // The object outlives its arrival by 1 s, hidden and no longer emitting, so particles already
    // in the air can fade. Clearing activateMove keeps the arrival from being handled again in
    // that time.
    engine::Object::Destroy(gameObject(), 1.0f);
    activateMove = false;
}

// ----------------------------------------------------------------- shield

void ActivateShield::OnTriggerEnter(engine::Collider&)
{
    // The same switch as the V key, so each touch turns the shield on or off in turn.
    if (scriptControl) scriptControl->ActivateSpine();
}

// ---------------------------------------------------------------- control

void ControlMultiplayerParticle::Start()
{
    scriptPingPong = GetComponent<PingPongColor>();
    // The lists are gathered before the objects are hidden below, and reused for each later play.
    m_power.particles = SystemsUnder(m_power.particle);
    m_power.persitentParticles = SystemsUnder(m_power.persistent);
    m_attack.particles = SystemsUnder(m_attack.particleShield);
    m_attack.particlesAttackDamage = SystemsUnder(m_attack.particleDamage);
    m_attack.launchParticles = SystemsUnder(m_attack.launch);
    Show(m_power.particle, false);
    Show(m_power.persistent, false);
    Show(m_attack.particleShield, false);
    Show(m_attack.particleDamage, false);
    Show(m_attack.launch, false);
    // This list is not kept: the attack code gathers it again each time it plays the apparition.
    for (ParticleSystem* p : SystemsUnder(m_attack.apparition)) p->Stop();
    Show(m_attack.apparition, false);
    activeShield = false;
    m_shield.limitMin = -0.5f;
    m_shield.limitMax = 1;
    if (m_shield.shieldAnimation) m_shield.shieldAnimation->SetBool("ActivateSpine", false);
    if (m_shield.buttonBrokeAnimation) m_shield.buttonBrokeAnimation->SetBool("ActivateBroke", false);
    if (m_shield.iconAnimation) m_shield.iconAnimation->SetBool("ActivateShield", false);
    if (m_shield.buttonUnbroke) m_shield.buttonUnbroke->SetEnabled(true);
}

void ControlMultiplayerParticle::Update()
{
    if (m_attack.resetPositions) {
        // Authoring aid: both ends snap to this object, to be dragged apart from there.
        for (engine::Transform* end : {m_attack.initPosition, m_attack.finalPosition})
            if (end) end->SetPosition(transform()->position());
        // Cleared so that one request snaps the ends once and they can then be moved freely.
        m_attack.resetPositions = false;
    }
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Z)) TriggerAttack(true);
    if (Input::GetKeyDown(KeyCode::X)) TriggerAttack(false);
    if (Input::GetKeyDown(KeyCode::C)) ActivatePowerUp();
    if (Input::GetKeyDown(KeyCode::V)) ActivateSpine();
    if (Input::GetKeyDown(KeyCode::B)) ActivatePersistent();
}

void ControlMultiplayerParticle::TriggerAttack(bool outgoing)
{
    // Without both ends there is no path, so not even the sound plays.
    if (!m_attack.initPosition || !m_attack.finalPosition) return;
    if (m_attack.apparition) m_attack.apparition->transform()->SetPosition(m_attack.finalPosition->position());
    // The height offset applies to outgoing missiles only; incoming ones fly between the bare end
    // points.
    const engine::Vector3 up(0, m_attack.offsetY, 0);
    engine::Vector3 start, end;
    if (outgoing) {
        PlaySound(m_missileActivate);
        Show(m_attack.launch, true);
        PlayParticles(m_attack.launchParticles, false, true);
        start = m_attack.initPosition->position() + up;
        end = m_attack.finalPosition->position() + up;
    } else {
        PlaySound(m_missileComing);
        start = m_attack.finalPosition->position();
        end = m_attack.initPosition->position();
        // The apparition sits at the far end in both directions: it marks where an incoming
        // missile appears, and where an outgoing one hits once ActivateAttackParticles runs.
        Show(m_attack.apparition, true);
        PlayParticles(SystemsUnder(m_attack.apparition), false, true);
    }
    // Without a missile the launch sound and particles still play, but no arrival follows.
    if (!m_attack.missile) return;
    GameObject* missile = engine::Object::Instantiate(m_attack.missile, start, engine::Quaternion::identity);
    if (auto* move = missile->GetComponent<AttackMissile>())
        move->MoveMisille(start, end, m_attack.speedMissile, outgoing, this);
}

void ControlMultiplayerParticle::ActivateAttackParticles(bool outgoing)
{
    if (outgoing) {
        Show(m_attack.apparition, true);
        PlayParticles(SystemsUnder(m_attack.apparition), false, true);
    } else if (activeShield) {
        PlaySound(m_shieldHit);
        Show(m_attack.particleShield, true);
        PlayParticles(m_attack.particles, false, true);
    } else {
        PlaySound(m_missileDamage);
        Show(m_attack.particleDamage, true);
        PlayParticles(m_attack.particlesAttackDamage, false, true);
    }
}

void ControlMultiplayerParticle::ActivatePowerUp()
{
    PlaySound(m_powerActivate);
    Show(m_power.particle, true);
    PlayParticles(m_power.particles, false, true);
}

void ControlMultiplayerParticle::ActivatePersistent()
{
    persistenActivate = !persistenActivate;
    // Shown even when switching off: only the emission stops, so particles already out live on to
    // their end.
    Show(m_power.persistent, true);
    PlaySound(persistenActivate ? m_persistentActivate : m_persistenDesactivate);
    PlayParticles(m_power.persitentParticles, persistenActivate, false);
}

void ControlMultiplayerParticle::ActivateSpine()
{
    PlaySound(m_shieldActivate);
    activeShield = !activeShield;
    bool on = activeShield;
    if (m_shield.shieldAnimation) {
        // When there is a shield animator, its own flag decides the new state and the icon and
        // buttons follow it; activeShield is used for them only without one. The impact effect
        // reads activeShield in either case.
        on = !m_shield.shieldAnimation->GetBool("ActivateSpine");
        m_shield.shieldAnimation->SetBool("ActivateSpine", on);
    }
    if (m_shield.iconAnimation) m_shield.iconAnimation->SetBool("ActivateShield", on);
    if (m_shield.buttonBrokeAnimation) m_shield.buttonBrokeAnimation->SetBool("ActivateBroke", on);
    if (m_shield.buttonUnbroke) m_shield.buttonUnbroke->SetEnabled(!on);
}

void ControlMultiplayerParticle::TriggerPingPong(bool band)
{
    if (scriptPingPong) scriptPingPong->ActivatePingPong(band);
}

void ControlMultiplayerParticle::PlaySound(const engine::AudioClipPtr& clip)
{
    if (!m_audioMaster || !clip) return;
    // The source is stopped before its clip is swapped, so the new sound starts from its
    // beginning.
    m_audioMaster->Stop();
    m_audioMaster->setClip(clip);
    m_audioMaster->Play();
}

void ControlMultiplayerParticle::PlayParticles(const std::vector<ParticleSystem*>& particles, bool loop, bool oneShot)
{
    for (ParticleSystem* p : particles) {
        if (!p) continue;
        // A one-shot restarts each system. Any other combination only switches emission, on for
        // loop without oneShot and off otherwise, and does not start a system that is not playing.
        if (oneShot && !loop) {
            p->Stop();
            p->Play();
        } else {
            p->emission.enabled = loop && !oneShot;
        }
    }
}

}  // namespace orvex::Multyplayer::Effect

ENGINE_COMPONENT(orvex::Multyplayer::Effect::ActivateShield);
ENGINE_COMPONENT(orvex::Multyplayer::Effect::AttackMissile);
ENGINE_COMPONENT(orvex::Multyplayer::Effect::ControlMultiplayerParticle);
ENGINE_COMPONENT(orvex::Multyplayer::Effect::PingPongColor);
