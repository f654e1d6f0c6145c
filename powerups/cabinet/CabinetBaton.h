#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvex::Cabinet {

class CabinetBaton;
class CabinetEnemyManager;
class CabinetManager;

// A deadly end of a baton; it explodes when the ship crosses the bar.
class CabinetBatonTip : public engine::Behaviour {
public:
    CabinetManager* cabinetManager = nullptr;
    CabinetEnemyManager* enemyManager = nullptr;
    float detonationRange = 0.06f;  // world units
    bool alive = false;

    bool Alive() const { return alive; }
    void SetManagers(CabinetManager* cabinet, CabinetEnemyManager* enemies)
    {
        cabinetManager = cabinet;
        enemyManager = enemies;
    }
    // Kills the enemies in range, once: an exploded tip is harmless.
    void Detonate();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override { StopAllCoroutines(); }
};

// The bar between the tips: crossing it sets both tips off.
class CabinetBatonBar : public engine::Behaviour {
public:
    engine::Handle<CabinetBatonTip> leftTip;
    engine::Handle<CabinetBatonTip> rightTip;
    engine::Handle<CabinetBaton> parentBaton;
    bool alive = false;

    bool Alive() const { return alive; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override { StopAllCoroutines(); }
};

// A baton of the cabinet game: shows up at a random place, grows to full
// length, then drifts and wobbles until it is crossed or the run ends.
class CabinetBaton : public engine::Behaviour {
public:
    engine::Handle<CabinetBatonTip> leftTip;
    engine::Handle<CabinetBatonTip> rightTip;
    engine::Handle<CabinetBatonBar> bar;
    engine::Handle<engine::Transform> leftTipAttachPoint;
    engine::Handle<engine::Transform> rightTipAttachPoint;
    engine::Handle<engine::Transform> rotationWrap;
    engine::Handle<engine::Transform> scaleWrap;
    engine::Vector3 basePosition;
    float baseRotation = 0.0f;  // degrees
    float growthFactor = 0.0f;
    float maxGrowthFactor = 1.0f;
    float growTime = 1.0f;
    std::array<float, 6> turbulenceFactors{};
    engine::Transform* cabinetManagerTransform = nullptr;
    bool alive = false;

    bool Alive() const { return alive; }

    void Spawn(CabinetManager* cabinetManager, CabinetEnemyManager* enemyManager);
    void Drift();
    void AdjustTips();
    void Kill();
    void GameOver() { Kill(); }

protected:
    void Awake() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    engine::Routine Grow();
    void SetGrowth(float g);
};

// Pulses a baton tip with the beat clock: large and clear just after a beat,
// small and opaque as the next one nears.
class CabinetBatonBeatIndicator : public engine::Behaviour {
public:
    using Function = std::function<float(float start, float end, float value)>;

    engine::Ease colorEasing = engine::Ease::InExpo;
    engine::Ease scaleEasing = engine::Ease::InExpo;
    float endScale = 0.175f;
    float startScale = 1.0f;
    float endAlpha = 1.0f;
    float startAlpha = 0.0f;
    engine::Color baselineColor;
    engine::Handle<engine::SpriteRenderer> sprite;
    Function colorEasingFunction;
    Function scaleEasingFunction;
    engine::Vector3 baselineScale;
    float currentScale = 1.0f;
    float currentAlpha = 0.0f;

    // The curve of an ease as a function from start to end.
    static Function GetEasingFunction(engine::Ease ease);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace orvex::Cabinet
