#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
class MeshRenderer;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvex {

// The glitch flicker of a hologram: short bursts of glitch and glow at random
// lengths, separated by random pauses.
class GlitchControl : public engine::Behaviour {
public:
    float timer = 0.0f;
    float limitTimer = 0.0f;
    engine::Vector2 limitTimerRange{0.05f, 0.1f};   // pause lengths
    engine::Vector2 limitGlitchRange{0.05f, 0.1f};  // burst lengths
    engine::Vector2 glitchIntensityRange{0.07f, 0.1f};
    engine::Vector2 glowIntensityRange{0.14f, 0.44f};
    int pingPong = 1;  // 1: the next expiry starts a burst
    std::shared_ptr<engine::Material> hologramMaterial;
    float originalGlowIntensity = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

namespace Effect {

// Dissolves its object in as the watched transform (the main camera) comes
// closer than distanceAppear, and out again as it leaves.
class ControlVanishEffect : public engine::Behaviour {
public:
    static constexpr float FULLY_SHOWN = -0.5f;
    static constexpr float FULLY_DISSOLVED = 1.0f;

    std::shared_ptr<engine::Material> vanishMaterial;
    std::shared_ptr<engine::Material> tempMaterial;
    engine::Transform* target = nullptr;
    float distanceAppear = 1.0f;
    float speedVanish = 1.0f;
    bool appear = false;
    bool searchCamera = true;
    engine::MeshRenderer* thisMesh = nullptr;
    float dissolveAmount = 1.0f;
    float distance = 0.0f;
    float actualDissolveAmount = 0.0f;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace Effect

namespace Effect::Hologram {

// The sprites one panel has not shown yet.
struct avaliableSprite {
    std::vector<std::shared_ptr<engine::Sprite>> allSprite;
};

// Hologram panels: a material whose _TimeX distortion runs through named
// effects, and, now and then, a fade-out-and-in that puts a new sprite on every
// panel, each panel going through all sprites before one repeats.
class ControlHologram : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> myMaterial;
    std::vector<std::shared_ptr<engine::Sprite>> panelSprites;
    std::vector<avaliableSprite> structSprite;
    std::vector<engine::SpriteRenderer*> panelObjects;
    bool toFinal = true;
    bool initial = true;
    bool changeSprite = false;
    bool triggerChangeSprite = false;
    bool normalEffect = false;
    float speedInterpolate = 1.0f;
    float speedVanish = 1.0f;
    float limitTimeEffect = 1.0f;
    float limitVertical = 0.5f;
    float limitChangeSprite = 1.0f;
    float timeBetweenChangeSprite = 0.0f;
    float timeBetweenEffect = 0.0f;
    int count = 0;
    std::vector<std::string> nameEffect{"DistortionNormal", "Normal", "VerticalMove", "Normal"};
    float limitSave = 0.0f;
    std::string actualNameEffect;
    bool toMax = true;  // direction of "_Alpha" during a sprite change
    bool toMin = false;
    bool initVanish = true;  // the next sprite change starts with its first step
    float limitChangeSpriteTemp = 0.0f;

    // _TimeX range of a named effect; false for a name outside the table.
    static bool EffectRange(const std::string& name, float& maximum, float& minimum);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void IdleDistortion(float dt);
    void NormalEffect(float dt);
    void SpriteTimer(float dt);
    void SpriteChange(float dt);
    void ShowNextSprites();
    void AnimateTimeX(float dt);
};

}  // namespace Effect::Hologram
}  // namespace orvex
