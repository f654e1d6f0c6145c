/*
 * Builds in code the objects that hits, misses and orbs need, with no scene data behind them.
 * Burst, SmallLabel and Body make the small parts; the two template makers assemble them into
 * effects, and MakeStageHitEffects hands one template per kind to a pool. DressOrb works on an orb
 * that already exists and wires the new parts into its fields.
 */
#include "shell/HitEffectTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/vr/PolicyList.h"
#include "notes/FlyingScoreBox.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_IndicatorEffects.h"
#include "notes/Game_LineDestroyer.h"
#include "notes/HitEffectLifetime.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "shell/SceneKit.h"

namespace orvex {

namespace {

// A short one-shot system: what it emits dies well within the effect's life.
engine::ParticleSystem* Burst(engine::GameObject* parent, const char* name, float rate = 0)
{
    auto* ps = engine::GameObject::CreateChild(parent, name)->AddComponent<engine::ParticleSystem>();
    // With looping off, emission ends after 0.3 s and the last particle dies 0.5 s later, so at
    // 0.8 s the system is done, inside the default effect lifetime of 1 s. A longer duration or
    // start lifetime needs a longer effect lifetime too.
    ps->main.loop = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = 0.5f;
    // At the default of 0 nothing is emitted over time; a rate of 20 gives about 6 particles in
    // the 0.3 s.
    ps->emission.rateOverTime = rate;
    return ps;
}

// A small, centred text for the figures that fly off a hit.
engine::Text* SmallLabel(engine::GameObject* parent, const char* name)
{
    auto* text = kit::Label(parent, name);
    text->setFontSize(0.1f);
    text->alignment = engine::TextAlignment::Center;
    return text;
}

// The string names the material and does not choose its shader, which is the same for each body. A
// new material is made per call, so two bodies share one only when the caller assigns it
// afterwards.
engine::MeshRenderer* Body(engine::GameObject* object, const char* material)
{
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Orvex/Orb");
    shared->name = material;
    renderer->setSharedMaterial(shared);
    return renderer;
}

}  // namespace

// The FlyingScoreBox is added early because the parts below are stored in its fields as they are
// made, and one of its own values sets an emission rate.
engine::GameObject* MakeHitEffectTemplate(const std::string& name, float lifetime)
{
    auto* effect = engine::GameObject::CreateTemplate(name);
    effect->AddComponent<HitEffectLifetime>()->lifetime = lifetime;
    auto* box = effect->AddComponent<FlyingScoreBox>();

    auto* particles = engine::GameObject::CreateChild(effect, "Particles");
    box->ParticlesContainer = particles;
    box->ElectricityParticles = Burst(particles, "Electricity", box->ElectricityNormalCount);
    box->SparkParticles = {Burst(particles, "Sparks"), Burst(particles, "SparksSmall")};
    // The glow is not stored in the box; it belongs to the effect only as a child of the
    // "Particles" container, and so is switched on and off with it.
    Burst(particles, "glow");

    auto* perfect = engine::GameObject::CreateChild(effect, "Perfect");
    box->PerfectContainer = perfect;
    box->PerfectParticles = {Burst(perfect, "PerfectRing", 20)};
    auto* intense = engine::GameObject::CreateChild(effect, "Intense");
    // "Intense" and "Direction" start switched off, unlike "Perfect", so neither shows until
    // something activates its container.
    intense->SetActive(false);
    box->IntenseContainer = intense;
    box->IntenseParticles = {Burst(intense, "IntenseFlare", 40)};
    auto* direction = engine::GameObject::CreateChild(effect, "Direction");
    direction->SetActive(false);
    box->DirectionContainer = direction;

    box->scoreField = SmallLabel(effect, "Score");
    // This is the label's own object, so deactivating it hides the whole figure, not just its
    // text.
    box->ScoreObject = box->scoreField->gameObject();
    box->scoreFieldEndLine = SmallLabel(effect, "ScoreEndLine");
    box->ScoreObjectEndLine = box->scoreFieldEndLine->gameObject();
    return effect;
}

engine::GameObject* MakeMissEffectTemplate(const std::string& name, float lifetime)
{
    auto* effect = engine::GameObject::CreateTemplate(name);
    effect->AddComponent<HitEffectLifetime>()->lifetime = lifetime;
    // Shorter than the 0.3 s Burst sets: emission ends at 0.1 s and the last shard is gone by 0.6
    // s.
    Burst(effect, "Shards")->main.duration = 0.1f;
    Burst(effect, "glow");
    return effect;
}

// Each list gets a single template with the default 1 s lifetime. The driver is stored as given,
// without a null check.
Util_NoteHitEffectsStack* MakeStageHitEffects(PlayDriverView* driver)
{
    auto* pool = engine::GameObject::Create("[HitEffects]")->AddComponent<Util_NoteHitEffectsStack>();
    pool->m_gameManager = driver;
    pool->m_channelEffectLeftController = {MakeHitEffectTemplate("Hit Left")};
    pool->m_channelEffectRightController = {MakeHitEffectTemplate("Hit Right")};
    pool->m_channelEffectOneHandSpecial = {MakeHitEffectTemplate("Hit One Hand Special")};
    pool->m_channelEffectBothHandSpecial = {MakeHitEffectTemplate("Hit Both Hands Special")};
    pool->m_failEffect = {MakeMissEffectTemplate("Miss")};
    return pool;
}

// The orb's isLeftController and m_gameManager must be set before this call, since both are read
// here once and not followed later.
void DressOrb(Game_ControllIndicator& orb)
{
    engine::GameObject* object = orb.gameObject();
    orb.m_TextureName = orb.isLeftController ? "LeftIndicatorTex.*" : "RightIndicatorTex.*";
    orb.ColliderObject = object;

    // A "[Model]" child that is already there is reused, so an orb that brings its own model keeps
    // it and gains the renderer and rings.
    engine::Transform* model = object->transform()->Find("[Model]");
    engine::GameObject* body = model ? model->gameObject() : engine::GameObject::CreateChild(object, "[Model]");
    orb.m_IndicatorRenderer = Body(body, "Orb Body");
    orb.defaultControlMat = std::make_shared<engine::Material>("Orvex/OrbRing");
    orb.defaultControlMat->name = "Orb Ring";
    orb.chromaControlMat = std::make_shared<engine::Material>("Orvex/OrbRingChroma");
    orb.chromaControlMat->name = "Orb Ring Chroma";
    orb.ringRenderer = Body(engine::GameObject::CreateChild(body, "Ring"), "Orb Ring");
    // Replaces the material Body has just made, so that both rings share defaultControlMat and a
    // change to it shows on both.
    orb.ringRenderer->setSharedMaterial(orb.defaultControlMat);
    orb.boxingRingRenderer = Body(engine::GameObject::CreateChild(body, "BoxingRing"), "Orb Ring");
    orb.boxingRingRenderer->setSharedMaterial(orb.defaultControlMat);

    auto* effectsObject = engine::GameObject::CreateChild(object, "[Effects]");
    auto* effects = effectsObject->AddComponent<Game_IndicatorEffects>();
    effects->rotationPivot = engine::GameObject::CreateChild(effectsObject, "RotationPivot")->transform();
    // The digit follows the eight characters of "ConsumeQ", so name[8] is '1' or '2' and picks the
    // field each system goes to. A renamed entry must keep the digit at that index.
    for (const char* name : {"ConsumeQ1", "ConsumeQ2"}) {
        auto* consume = engine::GameObject::CreateChild(effects->rotationPivot->gameObject(), name)
                            ->AddComponent<engine::ParticleSystem>();
        consume->main.playOnAwake = false;
        consume->main.startLifetime = 0.4f;
        consume->emission.rateOverTime = 30.0f;
        consume->gameObject()->SetActive(false);
        (name[8] == '1' ? effects->m_lineConsumedQ1 : effects->m_lineConsumedQ2) = consume;
        effects->m_ConsumeSimulationSpaceChange.push_back(consume);
    }
    auto* contact = engine::GameObject::CreateChild(effectsObject, "Contact")->AddComponent<engine::ParticleSystem>();
    contact->main.playOnAwake = false;
    contact->main.loop = false;
    effects->m_contact = {contact};
    orb.m_effects = effects;

    auto* policy = object->AddComponent<engine::PolicyList>();
    policy->operation = engine::PolicyList::Operation::Include;
    policy->identifiers = {"ContactPoint", "EndPoint"};
    auto* destroyer = object->AddComponent<Game_LineDestroyer>();
    // Copied by value: a manager given to the orb after this does not reach the destroyer.
    destroyer->m_gameManager = orb.m_gameManager;
    orb.m_destroyer = destroyer;
}

}  // namespace orvex
