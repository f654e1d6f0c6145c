/*
 * Drives hologram materials through three components that work independently. GlitchControl
 * alternates random waits with bursts of glitch and glow. ControlVanishEffect moves a dissolve
 * amount one way or the other by the distance to a target. ControlHologram sweeps _TimeX within
 * the range of a named effect, changes that effect on a timer and fades its panels to swap their
 * sprites; its phase methods leave a name and a speed, which AnimateTimeX uses at the end of the
 * same physics step.
 */
#include "stages/effects/HologramEffects.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace orvex {

namespace {
float Draw(const engine::Vector2& range) { return engine::Random::Range(range.x, range.y); }
}  // namespace

// ------------------------------------------------------------ GlitchControl

void GlitchControl::Awake()
{
    if (auto* renderer = GetComponent<engine::Renderer>()) hologramMaterial = renderer->material();
}

void GlitchControl::Start()
{
    // Names the phase that begins when the timer runs out: 1 starts a burst, 0 ends it.
    pingPong = 1;
    limitTimer = Draw(limitTimerRange);
    timer = 0.0f;
}

void GlitchControl::Update()
{
    if (timer < limitTimer) {
        timer += engine::Time::deltaTime();
        return;
    }
    if (pingPong == 1) {
        limitTimer = Draw(limitGlitchRange);
        if (hologramMaterial) {
            // Must be read before the burst overwrites it. Reading it at each burst also keeps a
            // glow that was changed between bursts.
            originalGlowIntensity = hologramMaterial->GetFloat("_GlowIntensity");
            hologramMaterial->SetFloat("_GlitchIntensity", Draw(glitchIntensityRange));
            hologramMaterial->SetFloat("_GlowIntensity", Draw(glowIntensityRange));
        }
    } else {
        limitTimer = Draw(limitTimerRange);
        if (hologramMaterial) {
            hologramMaterial->SetFloat("_GlitchIntensity", 0.0f);
            hologramMaterial->SetFloat("_GlowIntensity", originalGlowIntensity);
        }
    }
    pingPong = 1 - pingPong;
    timer = 0.0f;
}

namespace Effect {

// ------------------------------------------------------ ControlVanishEffect

void ControlVanishEffect::Start()
{
    thisMesh = GetComponent<engine::MeshRenderer>();
    // The copy belongs to this object, so dissolving it leaves vanishMaterial as it was.
    tempMaterial = vanishMaterial ? std::make_shared<engine::Material>(*vanishMaterial)
                                  : std::make_shared<engine::Material>("Dissolve");
    tempMaterial->SetFloat("_DisAmount", FULLY_DISSOLVED);
    dissolveAmount = FULLY_DISSOLVED;
    if (thisMesh) thisMesh->setMaterial(tempMaterial);
}

void ControlVanishEffect::Update()
{
    if (searchCamera) {
        engine::Camera* camera = engine::Camera::main();
        if (camera) target = camera->transform();
        // One request makes one attempt: without a main camera the flag still drops and target
        // keeps its value.
        searchCamera = false;
        return;
    }
    if (!target) return;
    distance = engine::Vector3::Distance(target->position(), transform()->position());
    // At exactly distanceAppear neither branch runs, so appear keeps its last value.
    if (distance < distanceAppear)
        appear = true;
    else if (distance > distanceAppear)
        appear = false;
}

void ControlVanishEffect::FixedUpdate()
{
    if (!tempMaterial) return;
    const float step = speedVanish * engine::Time::fixedDeltaTime();
    // The material holds the current amount, so a reversal of appear continues from wherever the
    // dissolve stands.
    actualDissolveAmount = tempMaterial->GetFloat("_DisAmount");
    dissolveAmount = actualDissolveAmount;
    if (appear && actualDissolveAmount > FULLY_SHOWN)
        dissolveAmount = engine::Mathf::MoveTowards(actualDissolveAmount, FULLY_SHOWN, step);
    else if (!appear && actualDissolveAmount < FULLY_DISSOLVED)
        dissolveAmount = engine::Mathf::MoveTowards(actualDissolveAmount, FULLY_DISSOLVED, step);
    tempMaterial->SetFloat("_DisAmount", dissolveAmount);
}

}  // namespace Effect

// ---------------------------------------------------------- ControlHologram

namespace Effect::Hologram {

// Writes maximum and minimum only when the name is found; on false the caller's values stay
// untouched.
bool ControlHologram::EffectRange(const std::string& name, float& maximum, float& minimum)
{
    struct Row {
        const char* name;
        float maximum, minimum;
    };
    static constexpr Row TABLE[] = {
        {"DistortionNormal", 1.5f, 0.6f}, {"VerticalMove", 1.7f, 1.5f}, {"Normal", 4.0f, 3.5f}};
    for (const Row& row : TABLE) {
        if (name != row.name) continue;
        maximum = row.maximum;
        minimum = row.minimum;
        return true;
    }
    return false;
}

void ControlHologram::Start()
{
    // Each panel gets its own copy of the pool, so the panels draw their sprites independently.
    structSprite.assign(panelObjects.size(), avaliableSprite{panelSprites});
    limitSave = limitTimeEffect;
    actualNameEffect = nameEffect.empty() ? "DistortionNormal" : nameEffect[0];
    // Kept as the base for later intervals, because SpriteTimer overwrites limitChangeSprite.
    limitChangeSpriteTemp = limitChangeSprite;
    if (normalEffect) speedInterpolate = engine::Random::Range(0.1f, 0.15f);
}

void ControlHologram::FixedUpdate()
{
    const float dt = engine::Time::fixedDeltaTime();
    // A sprite change takes precedence, and timeBetweenEffect stands still until it is over.
    // SpriteTimer runs afterwards, so a change it triggers begins on the next step.
    if (triggerChangeSprite)
        SpriteChange(dt);
    else if (normalEffect)
        NormalEffect(dt);
    else
        IdleDistortion(dt);
    SpriteTimer(dt);
    AnimateTimeX(dt);
}

void ControlHologram::IdleDistortion(float dt)
{
    timeBetweenEffect += dt;
    if (timeBetweenEffect < limitSave) return;
    timeBetweenEffect = 0.0f;
    // The phases alternate, the vertical one first.
    const bool vertical = count % 2 == 0;
    ++count;
    if (vertical) {
        speedInterpolate = engine::Random::Range(0.3f, 0.5f);
        // limitSave is the length of the phase that starts now.
        limitSave = limitVertical;
        // This is the minimum of VerticalMove in EffectRange, and the two must agree. Without the
        // jump a value left at 4.0 by Normal would first glide down to the new range.
        if (myMaterial) myMaterial->SetFloat("_TimeX", 1.5f);
        actualNameEffect = "VerticalMove";
        return;
    }
    speedInterpolate = engine::Random::Range(0.15f, 0.4f);
    limitSave = limitTimeEffect;
    // The integer Range leaves out its upper bound, so this draws 0 or 1.
    const bool distortion = engine::Random::Range(0, 2) == 0;
    actualNameEffect = distortion ? "DistortionNormal" : "Normal";
    if (myMaterial) myMaterial->SetFloat("_TimeX", distortion ? 0.6f : 3.5f);
}

void ControlHologram::NormalEffect(float dt)
{
    actualNameEffect = "Normal";
    timeBetweenEffect += dt;
    if (timeBetweenEffect < limitTimeEffect) return;
    timeBetweenEffect = 0.0f;
    speedInterpolate = engine::Random::Range(0.1f, 0.15f);
    if (myMaterial) myMaterial->SetFloat("_TimeX", 3.5f);
}

void ControlHologram::SpriteTimer(float dt)
{
    if (!changeSprite || triggerChangeSprite) return;
    timeBetweenChangeSprite += dt;
    if (timeBetweenChangeSprite < limitChangeSprite) return;
    timeBetweenChangeSprite = 0.0f;
    triggerChangeSprite = true;
    // A base of 6 gives intervals between 4 and 8. Drawing from the saved base keeps them from
    // drifting.
    limitChangeSprite = engine::Random::Range(limitChangeSpriteTemp * 2.0f / 3.0f, limitChangeSpriteTemp * 4.0f / 3.0f);
}

void ControlHologram::SpriteChange(float dt)
{
    if (!myMaterial) {
        // Nothing to fade through: the new sprites show at once.
        ShowNextSprites();
        triggerChangeSprite = false;
        return;
    }
    // Runs once per change. _Alpha then climbs from 0 to 1, the sprites are swapped at the peak,
    // and it falls back to 0; with speedVanish 2 each half takes about half a second.
    if (initVanish) {
        initVanish = false;
        toMax = true;
        toMin = false;
        speedInterpolate = 0.5f;
        limitSave = limitVertical;
        myMaterial->SetFloat("_TimeX", 1.5f);
        actualNameEffect = "VerticalMove";
        myMaterial->SetFloat("_Alpha", 0.0f);
    }
    float alpha = myMaterial->GetFloat("_Alpha");
    if (toMax) {
        alpha = engine::Mathf::MoveTowards(alpha, 1.0f, speedVanish * dt);
        if (alpha == 1.0f) {
            ShowNextSprites();
            toMax = false;
            toMin = true;
        }
    } else {
        alpha = engine::Mathf::MoveTowards(alpha, 0.0f, speedVanish * dt);
        if (alpha == 0.0f) {
            toMin = false;
            triggerChangeSprite = false;
            // Arms the preparation above for the next change.
            initVanish = true;
        }
    }
    myMaterial->SetFloat("_Alpha", alpha);
}

void ControlHologram::ShowNextSprites()
{
    if (panelSprites.empty()) return;
    // The pools were sized in Start, so a panel added later has none and is passed over.
    for (size_t i = 0; i < panelObjects.size() && i < structSprite.size(); ++i) {
        auto& pool = structSprite[i].allSprite;
        // Covers a pool that was copied in Start while panelSprites was still empty.
        if (pool.empty()) pool = panelSprites;
        const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        if (panelObjects[i]) panelObjects[i]->sprite = pool[pick];
        // A drawn sprite leaves the pool until the refill; across a refill the same one can come
        // twice running.
        pool.erase(pool.begin() + pick);
        // Refilled as soon as it runs dry, so every sprite shows once before any repeats.
        if (pool.empty()) pool = panelSprites;
    }
}

void ControlHologram::AnimateTimeX(float dt)
{
    float maximum = 0.0f, minimum = 0.0f;
    // An unknown name leaves _TimeX alone and logs on every step.
    if (!EffectRange(actualNameEffect, maximum, minimum)) {
        engine::Log::Info("Invalid name effect");
        return;
    }
    if (!myMaterial) return;
    if (initial) {
        myMaterial->SetFloat("_TimeX", minimum);
        initial = false;
        toFinal = true;
    }
    float value = myMaterial->GetFloat("_TimeX");
    value = engine::Mathf::MoveTowards(value, toFinal ? maximum : minimum, speedInterpolate * dt);
    // MoveTowards stops at the bound, which turns the direction: Normal climbs from 3.5 to 4.0 in
    // five seconds at speed 0.1, then descends. If a phase jumps to its minimum while toFinal is
    // false, the value rests there for one step and then climbs.
    if (value >= maximum)
        toFinal = false;
    else if (value <= minimum)
        toFinal = true;
    myMaterial->SetFloat("_TimeX", value);
}

}  // namespace Effect::Hologram
}  // namespace orvex

ENGINE_COMPONENT(orvex::Effect::ControlVanishEffect);
ENGINE_COMPONENT(orvex::Effect::Hologram::ControlHologram);
ENGINE_COMPONENT(orvex::GlitchControl);
