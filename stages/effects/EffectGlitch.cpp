/*
 * Makes one image appear and vanish: the fade moves its alpha, the glitch sweeps the material's
 * _TimeX back and forth, and the shake swings the transform about its rest position. Requests come
 * through ActivateEffect or the two flags. FixedUpdate advances the fade and the glitch before it
 * reads the flags, so a flagged request first moves something on the following step. The shake
 * runs inside the glitch step and switches the glitch off once its swings have shrunk to zero.
 */
#include "stages/effects/EffectGlitch.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace orvex::Effect {

EffectGlitch* EffectGlitch::EFFECT_GLITCH = nullptr;

void EffectGlitch::Awake() { EFFECT_GLITCH = this; }

void EffectGlitch::OnDestroy()
{
    if (EFFECT_GLITCH == this) EFFECT_GLITCH = nullptr;
}

void EffectGlitch::Start()
{
    myImage = GetComponent<engine::Image>();
    InitPos = transform()->localPosition();
    if (myImage) {
        engine::Color c = myImage->color();
        c.a = 0.0f;
        myImage->setColor(c);
    }
}

dataEffect EffectGlitch::InitEffect(float speedLocal, float limitMaxLocal, float limitMinLocal)
{
    dataEffect effect;
    effect.activate = true;
    effect.speed = speedLocal;
    effect.limitMax = limitMaxLocal;
    effect.limitMin = limitMinLocal;
    effect.toMin = false;
    effect.toMax = true;
    return effect;
}

void EffectGlitch::ActivateEffect(const std::string& nameEffect, bool appear, float speedLocal, float limitMaxLocal,
                                  float limitMinLocal)
{
    if (nameEffect == "Glitch") {
        if (appear) {
            glitch = InitEffect(speedLocal, limitMaxLocal, limitMinLocal);
            // Makes StepShake start over from InitPos at full width, even if an earlier shake is
            // still running.
            shakeOneTime = true;
        } else {
            glitch.activate = false;
        }
    } else if (nameEffect == "Fade") {
        // The fade ignores appear: limitMax is the alpha it moves to, so a fade-out is a request
        // with limitMax 0.
        fade = InitEffect(speedLocal, limitMaxLocal, limitMinLocal);
    } else {
        engine::Log::Info("Name object:" + gameObject()->name() + ": problem with EffectGlitch Invalid name");
    }
}

void EffectGlitch::FixedUpdate()
{
    const float dt = engine::Time::fixedDeltaTime();
    StepFade(dt);
    StepGlitch(dt);
    if (ON_effect) {
        ON_effect = false;
        ActivateEffect("Glitch", true, 5.0f, 5.0f, 0.6f);
        ActivateEffect("Fade", true, 5.0f, 1.0f, 0.0f);
    }
    // Read after ON_effect, so with both set the glitch ends up off while the fade-in still runs.
    if (OFF_effect) {
        ActivateEffect("Glitch", false, 0.5f, 5.0f, 0.6f);
        OFF_effect = false;
    }
}

void EffectGlitch::StepFade(float dt)
{
    if (!fade.activate || !myImage) return;
    engine::Color c = myImage->color();
    if (fade.toMax && c.a != fade.limitMax) {
        // MoveTowards lands exactly on the limit, which is why the equality tests here and in
        // StepGlitch can end a movement.
        c.a = engine::Mathf::MoveTowards(c.a, fade.limitMax, fade.speed * dt);
        myImage->setColor(c);
    }
    if (!fade.toMax || c.a == fade.limitMax) fade.activate = false;
}

void EffectGlitch::StepGlitch(float dt)
{
    if (!glitch.activate || !myMaterial) return;
    float value = myMaterial->GetFloat("_TimeX");
    if (glitch.toMax) {
        value = engine::Mathf::MoveTowards(value, glitch.limitMax, glitch.speed * dt);
        if (value == glitch.limitMax) {
            glitch.toMax = false;
            glitch.toMin = true;
        }
    } else if (glitch.toMin) {
        value = engine::Mathf::MoveTowards(value, glitch.limitMin, glitch.speed * dt);
        if (value == glitch.limitMin) {
            glitch.toMin = false;
            glitch.toMax = true;
        }
    }
    myMaterial->SetFloat("_TimeX", value);
    StepShake(dt);
}

void EffectGlitch::StepShake(float dt)
{
    engine::Transform* t = transform();
    if (shakeOneTime) {
        shakeOneTime = false;
        t->SetLocalPosition(InitPos);
        // With shakeOffset 10 and shakeRedu 3 the swings go to +10, -7, +4 and -1; the next width
        // clamps to 0 and ends the shake.
        toPos = InitPos + engine::Vector3(shakeOffset, 0.0f, 0.0f);
        actualShake = shakeOffset;
        shakeDirection = -1;
        shakeActivate = true;
        return;
    }
    if (shakeActivate && !(t->localPosition() == toPos)) {
        t->SetLocalPosition(engine::Vector3::MoveTowards(t->localPosition(), toPos, shakeSpeed * dt));
        return;
    }
    // The swing is done: the next one is shorter and goes the other way.
    actualShake = engine::Mathf::Clamp(actualShake - shakeRedu, 0.0f, shakeOffset);
    toPos = InitPos + engine::Vector3(actualShake * static_cast<float>(shakeDirection), 0.0f, 0.0f);
    shakeDirection = -shakeDirection;
    if (actualShake <= 0.0f) {
        shakeActivate = false;
        ActivateEffect("Glitch", false, 0.5f, 5.0f, 0.6f);
    }
    // In that example the fade-out is first requested at width 4, the first one not above half of
    // 10.
    if (actualShake <= shakeOffset * 0.5f) ActivateEffect("Fade", false, 5.0f, 0.0f, 0.0f);
}

}  // namespace orvex::Effect

ENGINE_COMPONENT(orvex::Effect::EffectGlitch);
