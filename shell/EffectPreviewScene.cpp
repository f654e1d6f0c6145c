/*
 * Builds a scene for playing the attack, shield and power-up effects without a match. A single
 * root carries the colour pulse, the audio source and the controller, and nearly everything else
 * hangs below it. The builder creates the objects and fills the controller's attack, shield and
 * power groups with them; it starts no effect itself. Registration ties this builder to the
 * scene's name.
 */
#include "shell/EffectPreviewScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "powerups/preview/EffectPreview.h"

namespace orvex {

namespace {

using engine::GameObject;
namespace E = Multyplayer::Effect;

// A short silent clip: the preview shows which sound plays, not how it sounds.
engine::AudioClipPtr Clip(const char* name) { return engine::AudioClip::Create(name, 4410, 1, 44100, false); }

// The first particle system goes on the returned object and further ones on "Sparks" children, so
// a count of 2 gives the object plus one child. Both flags are cleared so that an effect waits to
// be played and then runs once.
GameObject* Effect(GameObject* parent, const char* name, int systems = 1)
{
    GameObject* go = GameObject::CreateChild(parent, name);
    for (int i = 0; i < systems; ++i) {
        auto* p = (i ? GameObject::CreateChild(go, "Sparks") : go)->AddComponent<engine::ParticleSystem>();
        p->main.playOnAwake = false;
        p->main.loop = false;
    }
    return go;
}

void BuildEffectPreview()
{
    GameObject* root = GameObject::Create("Effect Preview");
    auto* pulse = root->AddComponent<E::PingPongColor>();
    // The pulse has a material list of its own, here with a single entry that no renderer in this
    // scene is given.
    pulse->myMaterial = {std::make_shared<engine::Material>("Platform Tint")};
    pulse->minColor = engine::Color(0.1f, 0.1f, 0.4f, 1);
    pulse->maxColor = engine::Color(0.4f, 0.8f, 1, 1);
    pulse->speedInterpolate = 2;
    pulse->waitNextColor = 0.25f;
    auto* control = root->AddComponent<E::ControlMultiplayerParticle>();
    control->m_audioMaster = root->AddComponent<engine::AudioSource>();

    GameObject* playerEnd = GameObject::CreateChild(root, "Player End");
    playerEnd->transform()->SetPosition({0, 1, 0});
    GameObject* farEnd = GameObject::CreateChild(root, "Far End");
    farEnd->transform()->SetPosition({0, 1, 20});

    // The missile is a template, while the two ends of its path are real objects 20 apart along z
    // at equal height.
    GameObject* missile = GameObject::CreateTemplate("Attack Missile");
    auto* move = missile->AddComponent<E::AttackMissile>();
    move->myRenderer = missile->AddComponent<engine::MeshRenderer>();
    move->particleLocal = missile->AddComponent<engine::ParticleSystem>();
    // The spikes are children of the missile, so they travel with it.
    move->spikeRight = GameObject::CreateChild(missile, "Spike Right")->AddComponent<engine::ParticleSystem>();
    move->spikeLeft = GameObject::CreateChild(missile, "Spike Left")->AddComponent<engine::ParticleSystem>();

    // A reference, so the assignments below land in the controller's own group and not in a copy.
    // The shield group is filled the same way.
    auto& attack = control->m_attack;
    attack.particleShield = Effect(root, "Shield Stop", 2);
    attack.particleDamage = Effect(root, "Missile Damage", 2);
    attack.apparition = Effect(root, "Far End Apparition");
    attack.launch = Effect(root, "Launch");
    attack.missile = missile;
    attack.speedMissile = 10;
    attack.initPosition = playerEnd->transform();
    attack.finalPosition = farEnd->transform();
    attack.offsetY = 0.5f;

    GameObject* shield = GameObject::CreateChild(root, "Shield");
    shield->transform()->SetPosition({0, 1, 1});
    auto& s = control->m_shield;
    s.shield = shield;
    s.shieldAnimation = shield->AddComponent<engine::Animator>();
    s.shieldMat = std::make_shared<engine::Material>("Shield");
    GameObject* button = GameObject::CreateChild(root, "Platform Button");
    // The intact look is a renderer on the button itself, while the broken look and the icon are
    // separate children, so each can be driven alone.
    s.buttonUnbroke = button->AddComponent<engine::MeshRenderer>();
    s.buttonBrokeAnimation = GameObject::CreateChild(button, "Broken Button")->AddComponent<engine::Animator>();
    s.iconAnimation = GameObject::CreateChild(button, "Icon")->AddComponent<engine::Animator>();
    // Touching the button switches the shield as V does.
    auto* touch = button->AddComponent<engine::BoxCollider>();
    touch->SetSize({0.3f, 0.1f, 0.3f});
    // As a trigger it reports a touch without pushing back, and the kinematic body keeps gravity
    // from moving the button.
    touch->SetIsTrigger(true);
    button->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    button->AddComponent<E::ActivateShield>()->scriptControl = control;

    control->m_power.particle = Effect(root, "Power Up Burst", 2);
    control->m_power.persistent = Effect(root, "Persistent Aura");
    // Reverses what Effect() set: the aura loops and plays from the start, but with emission off
    // it releases no particles until emission is switched on. Passing true includes inactive
    // children as well.
    for (auto* aura : control->m_power.persistent->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        aura->main.loop = true;
        aura->main.playOnAwake = true;
        aura->emission.enabled = false;
    }

    // Each clip lasts a tenth of a second (4410 samples at 44100 per second), and its name tells
    // which sound was chosen.
    control->m_shieldActivate = Clip("shield activate");
    control->m_shieldHit = Clip("shield hit");
    control->m_powerActivate = Clip("power activate");
    control->m_powerMultiplier = Clip("power multiplier");
    control->m_missileComing = Clip("missile coming");
    control->m_missileDamage = Clip("missile damage");
    control->m_missileActivate = Clip("missile activate");
    control->m_persistentActivate = Clip("persistent activate");
    control->m_persistenDesactivate = Clip("persistent deactivate");
}

}  // namespace

void RegisterEffectPreviewScene() { engine::SceneManager::RegisterScene(EFFECT_PREVIEW_SCENE, BuildEffectPreview); }

}  // namespace orvex
