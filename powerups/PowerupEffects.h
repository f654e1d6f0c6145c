#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "powerups/PowerupTypes.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace orvex {

class Powerup;
class PowerupHUD;
class PowerupManager;
class PowerupPingPongColor;

// The world size every power-up icon is drawn at, whatever its picture's size.
inline constexpr float kPowerupIconHeight = 0.64f;

// The presentation of running power-ups: the platform, the shield, the
// attack missiles, the auras and the power-up sounds. The manager drives it.
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it.
class PowerupEffects : public engine::Behaviour {
public:
    static inline PowerupEffects* s_instance = nullptr;

    PowerupManager* manager = nullptr;
    PowerupHUD* hud = nullptr;

    engine::AudioSource* audioSource = nullptr;
    struct Clips {
        engine::AudioClipPtr collect, activate, auraStart, auraEnd, deactivate, multiplier, shieldUse, shieldImpact,
            outgoingMissile, incomingMissile, negativeImpact;
    } clips;
    // One icon for "none" and one per type, by the type's value.
    std::array<std::shared_ptr<engine::Sprite>, 10> icons{};

    // The platform: its wrapper, the button, the broken look and the icon.
    engine::GameObject* platformWrapper = nullptr;
    engine::GameObject* platformButton = nullptr;
    engine::Animator* brokenButtonAnimator = nullptr;
    engine::Animator* iconAnimator = nullptr;
    engine::SpriteRenderer* platformIcon = nullptr;
    engine::Animator* shieldAnimator = nullptr;
    bool activeShield = false;
    float speedMissile = 40;
    PowerupPingPongColor* pingPong = nullptr;
    // The driver's "Powerup Attack Parent", which turns with the track.
    engine::GameObject* attackParent = nullptr;
    // What a host note carries (the scene's look of a power-up); the manager
    // makes a bare one without it.
    engine::GameObject* powerupTemplate = nullptr;
    // Sparks where an attack lands or a shield takes it, and where one leaves.
    engine::ParticleSystem* impactParticles = nullptr;
    engine::ParticleSystem* launchParticles = nullptr;
    engine::Color positiveAuraColor = engine::Color::green, negativeAuraColor = engine::Color::red;
    // The auras a running power-up wears: the normal one, and in spiral play
    // its own for boosts and for attacks. Each copy's particles take the
    // positive or negative aura colour.
    engine::GameObject* persistentTemplate = nullptr;
    engine::GameObject* spiralPositiveTemplate = nullptr;
    engine::GameObject* spiralNegativeTemplate = nullptr;

    // Every aura shown, by the power-up it belongs to.
    const std::map<const Powerup*, engine::Handle<engine::GameObject>>& Auras() const { return m_auras; }
    // Named effect plays ("shield impact", "damage", "launch", "burst") in order, for what the scene shows.
    const std::vector<std::string>& Played() const { return m_played; }

    void PlayClip(const engine::AudioClipPtr& clip, float volume = 1);
    void Collect(PType type);
    void Activate(bool targetsSelf);
    void Deactivate();
    void BreakPlatform();
    void DisablePlatform();
    void EnablePlatform(PType type);
    // A copy of the aura template for the play (spiral or not) at the origin,
    // its particles in the aura colour; none without a template (logged).
    engine::GameObject* ActivatePersistent(bool positive, const Powerup* owner);
    void DeactivatePersistent(const Powerup* owner);
    void ActivateShield();
    void DeactivateShield();
    void TriggerAttack(bool outgoing, PType type);
    void ActivateAttackParticles(bool outgoing, PType type);
    void TriggerShieldImpact(PType type);
    void TriggerNegativeImpact(PType type);
    std::shared_ptr<engine::Sprite> GetPowerupSpriteByPType(PType type) const;
    // The uniform scale that draws `sprite` kPowerupIconHeight tall.
    static float IconScale(const engine::Sprite* sprite);

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register(&s_instance);
    }

private:
    std::map<const Powerup*, engine::Handle<engine::GameObject>> m_auras;
    std::vector<std::string> m_played;
};

// The held power-up next to the score.
class PowerupHUD : public engine::Behaviour {
public:
    engine::GameObject* wrapper = nullptr;
    engine::SpriteRenderer* icon = nullptr;
    engine::Text* label = nullptr;
    PowerupEffects* effects = nullptr;

    void Show(PType type);
    void Hide();
};

// One attack missile flying between two points of the track, facing the
// player; its arrival is reported to the effects.
class PowerupAttackMissile : public engine::Behaviour {
public:
    engine::Vector3 startPosition, endPosition;
    float speed = 1;
    bool moving = false;
    bool outgoing = false;
    PType type = PType::None;
    PowerupEffects* effects = nullptr;

    // Places it at the start and takes the first step at once.
    void Fly(const engine::Vector3& from, const engine::Vector3& to, float missileSpeed);

protected:
    void FixedUpdate() override;

private:
    void Step(float dt);
};

}  // namespace orvex
