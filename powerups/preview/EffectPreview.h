#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

// The first cut of the power-up effects, kept for trying their look and sound
// in a scene of their own with desktop keys. Nothing in the game uses them.
namespace orvex::Multyplayer::Effect {

class ControlMultiplayerParticle;

// Pulses the tint of its materials between two colours, resting at each end.
class PingPongColor : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> myMaterial;
    engine::Color minColor = engine::Color::black, maxColor = engine::Color::white;
    engine::Color actualColor = engine::Color::black, toColor = engine::Color::white;
    float speedInterpolate = 1;
    float waitNextColor = 1;
    bool wait = false;
    bool activatePingPong = false;

    // true: pulse, cancelling a pending stop; false: stop 1 s from now.
    void ActivatePingPong(bool band);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::RoutineHandle m_waitRoutine, m_stopRoutine;
};

// One missile flying from one end of the preview to the other.
class AttackMissile : public engine::Behaviour {
public:
    engine::Vector3 initPosition, finalPosition;
    float speedToPos = 1;
    bool activateMove = false;
    engine::ParticleSystem* particleLocal = nullptr;
    engine::ParticleSystem* spikeRight = nullptr;
    engine::ParticleSystem* spikeLeft = nullptr;
    engine::Renderer* myRenderer = nullptr;
    bool oneTimeInit = false;
    ControlMultiplayerParticle* scriptControl = nullptr;
    bool toFinal = false;

    void MoveMisille(const engine::Vector3& start, const engine::Vector3& end, float speed, bool outgoing,
                     ControlMultiplayerParticle* control);

protected:
    void FixedUpdate() override;
};

// A touch on its trigger switches the shield.
class ActivateShield : public engine::Behaviour {
public:
    ControlMultiplayerParticle* scriptControl = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Reads Z, X, C, V and B and plays the effect each stands for.
class ControlMultiplayerParticle : public engine::Behaviour {
public:
    struct Attack {
        engine::GameObject* particleShield = nullptr;
        engine::GameObject* particleDamage = nullptr;
        std::vector<engine::ParticleSystem*> particles, particlesAttackDamage;
        engine::GameObject* apparition = nullptr;
        engine::GameObject* launch = nullptr;
        std::vector<engine::ParticleSystem*> launchParticles;
        engine::GameObject* missile = nullptr;
        float speedMissile = 10;
        engine::Transform* initPosition = nullptr;
        engine::Transform* finalPosition = nullptr;
        float offsetY = 0;
        bool resetPositions = false;
    } m_attack;
    bool toFinalPosition = false;
    struct Shield {
        engine::GameObject* shield = nullptr;
        engine::Renderer* buttonUnbroke = nullptr;
        std::shared_ptr<engine::Material> shieldMat;
        engine::Animator* shieldAnimation = nullptr;
        engine::Animator* buttonBrokeAnimation = nullptr;
        engine::Animator* iconAnimation = nullptr;
        float limitMin = -0.5f, limitMax = 1, actualLimit = 0, speedInterpolate = 1;
        bool interpolate = false;
    } m_shield;
    bool activeShield = false;
    struct PowerUp {
        engine::GameObject* particle = nullptr;
        std::vector<engine::ParticleSystem*> particles;
        engine::GameObject* persistent = nullptr;
        std::vector<engine::ParticleSystem*> persitentParticles;
    } m_power;
    bool persistenActivate = false;
    bool activePowerUp = false;
    bool displayLine = false;
    PingPongColor* scriptPingPong = nullptr;

    engine::AudioSource* m_audioMaster = nullptr;
    engine::AudioClipPtr m_shieldActivate, m_shieldHit, m_powerActivate, m_powerMultiplier, m_missileComing,
        m_missileDamage, m_missileActivate, m_persistentActivate, m_persistenDesactivate;

    void TriggerAttack(bool outgoing);
    void ActivateAttackParticles(bool outgoing);
    void ActivatePowerUp();
    void ActivatePersistent();
    void ActivateSpine();
    void TriggerPingPong(bool band);
    void PlaySound(const engine::AudioClipPtr& clip);
    static void PlayParticles(const std::vector<engine::ParticleSystem*>& particles, bool loop, bool oneShot);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvex::Multyplayer::Effect
