#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "state/PanelFade.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace orvex::Effect {

// State of one animated value: it runs while `activate` is set, between the
// limits at `speed` per second; toMax / toMin give its direction.
struct dataEffect {
    bool activate = false;
    float limitMin = 0.0f;
    float limitMax = 0.0f;
    float speed = 0.0f;
    bool toMin = false;
    bool toMax = false;
};

// One interface image that appears with a glitching material and a sideways
// shake whose swings shorten until it stops, then fades away. Scene animation
// or other components ask for it through ON_effect / OFF_effect.
class EffectGlitch : public engine::Behaviour, public PanelGlitch {
public:
    static EffectGlitch* EFFECT_GLITCH;

    std::shared_ptr<engine::Material> myMaterial;
    dataEffect glitch;
    bool shakeActivate = false;
    float shakeOffset = 0.0f;
    float shakeRedu = 0.0f;
    float actualShake = 0.0f;
    float shakeSpeed = 0.0f;
    engine::Vector3 InitPos;
    engine::Vector3 toPos;
    bool shakeOneTime = false;
    int shakeDirection = 1;
    dataEffect fade;
    engine::Image* myImage = nullptr;
    bool ON_effect = false;
    bool OFF_effect = false;

    void ActivateEffect(const std::string& nameEffect, bool appear, float speedLocal, float limitMaxLocal,
                        float limitMinLocal);
    static dataEffect InitEffect(float speedLocal, float limitMaxLocal, float limitMinLocal);
    // Asks for the effect on the next step, as ON_effect does.
    void Glitch() override { ON_effect = true; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void StepFade(float dt);
    void StepGlitch(float dt);
    void StepShake(float dt);
};

}  // namespace orvex::Effect
