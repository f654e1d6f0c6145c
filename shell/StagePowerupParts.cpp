/*
 * Builds the stage objects that power-ups need and hands them to the PowerupEffects component,
 * which the platform, the HUD and the shield are tied to. Sounds and icons are computed here in
 * code, not loaded from files. Things that appear in play, such as auras, drones, missiles and
 * sparks, are made as templates; the small Parts classes reconnect the inner pointers of a copy by
 * looking its children up by name, so those names must match the ones the builders use.
 * MakeStagePowerupParts runs the whole sequence and also gives the score manager its HUD.
 */
#include "shell/StagePowerupParts.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "powerups/ControlInvaders.h"
#include "powerups/ControlMoveInvader.h"
#include "powerups/ControlSpeedParticle.h"
#include "powerups/MissileMoveInvader.h"
#include "powerups/Powerup.h"
#include "powerups/PowerupEffects.h"
#include "powerups/PowerupPingPongColor.h"
#include "shell/SceneKit.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

using kit::Trigger;

// The icon's side in pixels. The sprite's pixels per unit are derived from it, so a larger value
// gives a finer badge of the same drawn size, though the grey ring stays two pixels thick.
constexpr int ICON_SIZE = 16;

// A rising or falling sine sweep: power-up sounds tell "up" from "down".
engine::AudioClipPtr Sweep(const std::string& name, float fromHz, float toHz, float seconds)
{
    constexpr int RATE = 22050;
    // The cast drops the fraction: 0.15 seconds at 22050 frames a second is 3307.5, so 3307
    // frames.
    const int frames = static_cast<int>(seconds * RATE);
    auto clip = engine::AudioClip::Create(name, frames, 1, RATE, false);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    float phase = 0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // The phase is summed frame by frame because the pitch changes. Multiplying the current
        // pitch by the elapsed time instead would overshoot: a sweep from 600 to 1200 Hz would end
        // near 1800.
        phase += 6.2831853f * (fromHz + (toHz - fromHz) * t) / RATE;
        // The peak is 0.3 and fades in a straight line to almost nothing by the last frame, so the
        // clip ends without a click.
        samples[static_cast<std::size_t>(i)] = 0.3f * std::sin(phase) * (1.0f - t);
    }
    clip->SetData(samples, 0);
    return clip;
}

// A round badge in the type's own hue; "none" is a grey ring.
std::shared_ptr<engine::Sprite> Icon(int type)
{
    auto texture = std::make_shared<engine::Texture2D>(ICON_SIZE, ICON_SIZE, engine::TextureFormat::RGBA32, false);
    texture->name = "Powerup Icon " + std::to_string(type);
    // Type 0 would give a negative hue, so it takes grey instead. Types from 1 step round the
    // colour wheel in ninths: type 1 is hue 0, red, and type 4 is 3/9, green.
    const engine::Color hue = type == 0 ? engine::Color(0.6f, 0.6f, 0.6f, 1)
                                        : engine::Color::HSVToRGB(static_cast<float>(type - 1) / 9.0f, 0.8f, 1.0f);
    // The centre falls between pixels, at 7.5 for a side of 16, which keeps the badge symmetrical.
    const float c = (ICON_SIZE - 1) / 2.0f;
    for (int y = 0; y < ICON_SIZE; ++y)
        for (int x = 0; x < ICON_SIZE; ++x) {
            const float r = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
            // The disc takes distances up to 7.5 and the ring those from 5.5 to 7.5. Pixel (1, 7)
            // is about 6.5 from the centre and is coloured; pixel (0, 7) is about 7.52 away and
            // stays clear.
            const bool inside = type == 0 ? (r <= c && r >= c - 2) : r <= c;
            texture->SetPixel(x, y, inside ? hue : engine::Color(0, 0, 0, 0));
        }
    texture->Apply();
    // ICON_SIZE pixels over the icon height, so every icon is drawn at scale 1.
    return engine::Sprite::Create(texture, engine::Rect(0, 0, ICON_SIZE, ICON_SIZE), {0.5f, 0.5f},
                                  ICON_SIZE / kPowerupIconHeight);
}

// Adds a child with a half-second, one-shot particle system that does not start by itself. Callers
// either keep the returned pointer or, in a template, leave it to SparkParts to find the child by
// its name.
engine::ParticleSystem* Burst(engine::GameObject* parent, const std::string& name, const engine::Color& color)
{
    auto* particles = engine::GameObject::CreateChild(parent, name)->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    particles->main.startLifetime = 0.5f;
    particles->main.startSpeed = 3.0f;
    particles->main.startSize = 0.05f;
    particles->main.startColor = engine::MinMaxGradient(color);
    return particles;
}

// The platform in front of the player: a wrapper hidden until a power-up
// is collected, the button the orbs press, its broken look and the icon.
void Platform(PowerupEffects& effects, engine::GameObject* platform)
{
    auto* wrapper = engine::GameObject::CreateChild(platform, "Powerup Platform");
    // Relative to the platform, so the wrapper and all its parts follow wherever the platform
    // goes.
    wrapper->transform()->SetLocalPosition(engine::Vector3(0, 0.9f, 0.45f));
    effects.platformWrapper = wrapper;
    auto* button = engine::GameObject::CreateChild(wrapper, "Powerup Button");
    Trigger(button, 0.08f);
    button->AddComponent<PowerupPlatformCollision>();
    effects.platformButton = button;
    effects.brokenButtonAnimator =
        engine::GameObject::CreateChild(wrapper, "Broken Button")->AddComponent<engine::Animator>();
    auto* icon = engine::GameObject::CreateChild(wrapper, "Powerup Icon");
    icon->transform()->SetLocalPosition(engine::Vector3(0, 0.1f, 0));
    effects.platformIcon = icon->AddComponent<engine::SpriteRenderer>();
    effects.iconAnimator = icon->AddComponent<engine::Animator>();
    auto* shield = engine::GameObject::CreateChild(wrapper, "Powerup Shield");
    // Neither the shield nor the button is moved from the wrapper's origin, so the two triggers
    // share a centre and the shield's, at 0.1, reaches further than the button's 0.08.
    Trigger(shield, 0.1f);
    shield->AddComponent<PowerupActivateShield>()->effects = &effects;
    effects.shieldAnimator = shield->AddComponent<engine::Animator>();
    // The platform's rim pulses while a missile flies.
    auto* rim = engine::GameObject::CreateChild(wrapper, "Powerup Rim")->AddComponent<engine::MeshRenderer>();
    // The rim and the pulse share this one material, so a colour the pulse writes to it shows on
    // the rim. The pulse itself sits on the wrapper.
    auto material = std::make_shared<engine::Material>("Orvex/Unlit");
    material->name = "Powerup Rim";
    rim->setSharedMaterial(material);
    auto* pulse = wrapper->AddComponent<PowerupPingPongColor>();
    pulse->materials = {material};
    pulse->minColor = engine::Color(0.1f, 0.1f, 0.3f, 1);
    pulse->maxColor = engine::Color(0.4f, 0.7f, 1.0f, 1);
    effects.pingPong = pulse;
    // Hiding the wrapper hides the button, icon, shield and rim with it, so one switch shows or
    // hides the whole platform.
    wrapper->SetActive(false);
}

// The held power-up beside the score: its icon and its name.
PowerupHUD* Hud(PowerupEffects& effects)
{
    auto* canvas = engine::GameObject::Create("[Powerup HUD]");
    canvas->AddComponent<engine::Canvas>();
    canvas->transform()->SetPosition(engine::Vector3(2.2f, 2.0f, 4));
    auto* hud = canvas->AddComponent<PowerupHUD>();
    auto* wrapper = engine::GameObject::CreateChild(canvas, "Held Powerup");
    hud->wrapper = wrapper;
    hud->icon = engine::GameObject::CreateChild(wrapper, "Icon")->AddComponent<engine::SpriteRenderer>();
    auto* label = engine::GameObject::CreateChild(wrapper, "Name");
    label->transform()->SetLocalPosition(engine::Vector3(0, -0.5f, 0));
    hud->label = label->AddComponent<engine::Text>();
    hud->effects = &effects;
    // Only the inner wrapper is hidden. The HUD component sits on the canvas above it, which stays
    // active and can bring the wrapper back.
    wrapper->SetActive(false);
    return hud;
}

// An aura around the player while a power-up runs: a glow that loops and
// rising sparks; its copy takes the boost or attack colour.
engine::GameObject* AuraTemplate(const std::string& name)
{
    auto* aura = engine::GameObject::CreateTemplate(name);
    for (const char* part : {"Glow", "Sparks"}) {
        auto* particles = engine::GameObject::CreateChild(aura, part)->AddComponent<engine::ParticleSystem>();
        particles->main.loop = true;
        particles->main.startLifetime = 1.0f;
        // The first letter of the part's name picks its look: the glow is slow and large, the
        // sparks fast and small. Renaming a part can therefore change how it moves.
        particles->main.startSpeed = part[0] == 'G' ? 0.2f : 1.0f;
        particles->main.startSize = part[0] == 'G' ? 0.4f : 0.03f;
    }
    return aura;
}

// Instantiate moves handles into a copy but not raw pointers, so each copy
// of a template below finds its own parts when it wakes.
class DroneParts : public engine::Behaviour {
protected:
    void Awake() override
    {
        // A missing control ends the wake-up early. The names Launcher and Body are those
        // DroneTemplate gives the children.
        auto* control = GetComponent<SpaceInvader::ControlMoveInvader>();
        if (!control) return;
        control->launcher = transform()->Find("Launcher");
        control->childObject = transform()->Find("Body");
        control->myAudio = GetComponent<engine::AudioSource>();
    }
};

// Points a missile copy at its own audio source and its own object. The spark is not looked up,
// since it is a separate template and not a part of the missile.
class MissileParts : public engine::Behaviour {
protected:
    void Awake() override
    {
        auto* move = GetComponent<SpaceInvader::MissileMoveInvader>();
        if (!move) return;
        move->myAudio = GetComponent<engine::AudioSource>();
        move->parentObject = gameObject();
    }
};

// Ring and Burst hang under Particles, so the search goes down in two steps. Without Particles
// nothing is set; without one of the two bursts, only that list is left as it was.
class SparkParts : public engine::Behaviour {
protected:
    void Awake() override
    {
        auto* spark = GetComponent<SpaceInvader::ControlSpeedParticle>();
        engine::Transform* particles = transform()->Find("Particles");
        if (!spark || !particles) return;
        spark->particlesObject = particles->gameObject();
        if (engine::Transform* ring = particles->Find("Ring"))
            spark->circle = {ring->gameObject()->GetComponent<engine::ParticleSystem>()};
        if (engine::Transform* burst = particles->Find("Burst"))
            spark->explosion = {burst->gameObject()->GetComponent<engine::ParticleSystem>()};
    }
};

// Gives each power-up copy its own Wrap child, the object that carries its sprite.
class PowerupParts : public engine::Behaviour {
protected:
    void Awake() override
    {
        auto* powerup = GetComponent<Powerup>();
        engine::Transform* wrap = transform()->Find("Wrap");
        if (powerup && wrap) powerup->m_Wrap = wrap->gameObject();
    }
};

// A drone: its launcher, its sounds and the homing missile it fires, which
// sparks where an orb blocks it and has a head detector of its own.
engine::GameObject* DroneTemplate(const std::string& name)
{
    // Built from the inside out, because the missile holds the spark template and the drone holds
    // the missile template.
    auto* spark = engine::GameObject::CreateTemplate(name + " Spark");
    spark->AddComponent<SparkParts>();
    spark->AddComponent<SpaceInvader::ControlSpeedParticle>();
    auto* particles = engine::GameObject::CreateChild(spark, "Particles");
    Burst(particles, "Ring", engine::Color::cyan);
    Burst(particles, "Burst", engine::Color::white);
    particles->AddComponent<SpaceInvader::ParticleRotation>();

    auto* missile = engine::GameObject::CreateTemplate(name + " Missile");
    missile->AddComponent<MissileParts>();
    Trigger(missile, 0.05f);
    // With gravity on, the body would pull the missile down off its course.
    missile->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* move = missile->AddComponent<SpaceInvader::MissileMoveInvader>();
    move->spark = spark;
    missile->AddComponent<engine::AudioSource>()->setPlayOnAwake(false);
    // The clips are told apart by position, HitHand at 0 and HitHead at 1, so keep the order when
    // changing them.
    move->myClips = {Sweep("HitHand", 900, 600, 0.15f), Sweep("HitHead", 300, 120, 0.3f)};
    auto* detector = engine::GameObject::CreateChild(missile, "Head Detector");
    Trigger(detector, 0.03f);
    detector->AddComponent<SpaceInvader::MissilleDetectHead>();

    auto* drone = engine::GameObject::CreateTemplate(name);
    drone->AddComponent<DroneParts>();
    auto* control = drone->AddComponent<SpaceInvader::ControlMoveInvader>();
    control->missileTemplate = missile;
    auto* launcher = engine::GameObject::CreateChild(drone, "Launcher");
    // The drones' targets lie at z 6 and the player near 0, so for an unturned drone this puts the
    // launcher on the player's side.
    launcher->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.3f));
    engine::GameObject::CreateChild(drone, "Body");
    drone->AddComponent<engine::AudioSource>()->setPlayOnAwake(false);
    // Again a list by position: Blaster 0, End 1, Start 2.
    control->myClips = {Sweep("Blaster", 1200, 400, 0.12f), Sweep("End", 500, 100, 0.4f),
                        Sweep("Start", 200, 700, 0.4f)};
    return drone;
}

// Fills the swarm's three slots with a drone template, a moving target and that target's path. No
// drone is launched here.
void Swarm()
{
    auto* root = engine::GameObject::Create("[Drone Swarm]");
    auto* swarm = root->AddComponent<ControlInvaders>();
    // The slots are pointers into the swarm component, so what the loop writes lands there and not
    // in copies.
    const std::pair<SpaceInvader::Invader*, float> slots[] = {
        {&swarm->central, 0}, {&swarm->left, -1.5f}, {&swarm->right, 1.5f}};
    int i = 0;
    for (auto [slot, x] : slots) {
        slot->templateObject = DroneTemplate("Drone " + std::to_string(i));
        // The counter moves on only here, after the drone has used it, so Drone 0 and Move Target
        // 0 belong to the same slot.
        auto* target = engine::GameObject::CreateChild(root, "Move Target " + std::to_string(i++));
        auto* follower = target->AddComponent<SpaceInvader::PathFollower>();
        // Each path is 3 units wide around its slot's x. The left one runs from -3 to 0, the
        // central one from -1.5 to 1.5 and the right one from 0 to 3, so neighbours overlap by
        // half.
        follower->pathStart = engine::Vector3(x - 1.5f, 1.6f, 6);
        follower->pathEnd = engine::Vector3(x + 1.5f, 1.6f, 6);
        slot->targetMove = target->transform();
        slot->scriptFollower = follower;
    }
}

}  // namespace

// Must run once the score manager exists, as it stores the HUD there. The platform and the head
// collider may be null; then only the platform parts or the head's tag are left out.
void MakeStagePowerupParts(engine::GameObject* platform, engine::GameObject* headCollider, Game_ScoreManager& score)
{
    // The instance is tested first, so the mode is read only when the statics exist.
    if (!InfoProviderStatics::s_instance || InfoProviderSettings::PowerupModeEnabled() == PowerupMode::None) return;
    // The drones' missiles look for the head by its tag.
    if (headCollider) headCollider->SetTag("Head");

    auto* object = engine::GameObject::Create("[Powerup Effects]");
    auto* effects = object->AddComponent<PowerupEffects>();
    effects->audioSource = object->AddComponent<engine::AudioSource>();
    effects->audioSource->setPlayOnAwake(false);
    // Named initialisers must follow the order in which the struct declares its fields, or this
    // does not compile.
    effects->clips = {
        .collect = Sweep("Powerup Collect", 600, 1200, 0.2f),
        .activate = Sweep("Powerup Activate", 400, 1600, 0.3f),
        .auraStart = Sweep("Powerup Aura Start", 300, 600, 0.4f),
        .auraEnd = Sweep("Powerup Aura End", 600, 300, 0.4f),
        .deactivate = Sweep("Powerup Deactivate", 800, 300, 0.25f),
        .multiplier = Sweep("Powerup Multiplier", 500, 1000, 0.3f),
        .shieldUse = Sweep("Powerup Shield", 250, 500, 0.3f),
        .shieldImpact = Sweep("Powerup Shield Impact", 700, 200, 0.3f),
        .outgoingMissile = Sweep("Powerup Missile Out", 300, 1500, 0.5f),
        .incomingMissile = Sweep("Powerup Missile In", 1500, 300, 0.5f),
        .negativeImpact = Sweep("Powerup Impact", 200, 80, 0.4f),
    };
    // The index is the power-up type, so icon 0 is the grey ring. This must come before the
    // power-up template below, which takes that icon.
    for (int type = 0; type < static_cast<int>(effects->icons.size()); ++type) effects->icons[type] = Icon(type);
    effects->impactParticles = Burst(object, "Impact Sparks", engine::Color::red);
    effects->launchParticles = Burst(object, "Launch Sparks", engine::Color::cyan);
    effects->persistentTemplate = AuraTemplate("Powerup Aura");
    effects->spiralPositiveTemplate = AuraTemplate("Powerup Aura Spiral Boost");
    effects->spiralNegativeTemplate = AuraTemplate("Powerup Aura Spiral Attack");
    if (platform) Platform(*effects, platform);
    // The HUD and the effects point at each other, and the score manager holds the same HUD.
    PowerupHUD* hud = Hud(*effects);
    effects->hud = hud;
    score.powerupHUD = hud;

    // What a host note carries: the power-up and the look it wears.
    auto* powerup = engine::GameObject::CreateTemplate("Powerup");
    powerup->AddComponent<PowerupParts>();
    powerup->AddComponent<Powerup>();
    auto* wrap = engine::GameObject::CreateChild(powerup, "Wrap");
    wrap->AddComponent<engine::SpriteRenderer>()->sprite = effects->icons[0];
    effects->powerupTemplate = powerup;

    Swarm();
}

}  // namespace orvex

// The four classes live in the unnamed namespace, so they can be named only in this source file
// and have to be registered here.
ENGINE_COMPONENT(orvex::DroneParts);
ENGINE_COMPONENT(orvex::MissileParts);
ENGINE_COMPONENT(orvex::PowerupParts);
ENGINE_COMPONENT(orvex::SparkParts);
