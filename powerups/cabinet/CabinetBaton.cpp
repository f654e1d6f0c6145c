/*
 * Runs one baton from spawn to kill, along with its two tips, its bar and the pulsing beat
 * indicator. Spawn rolls a random place, angle and wobble, marks the parts alive and starts Grow;
 * Drift, called from outside once per frame, then sways the baton around that place. Touching a
 * tip ends the game, while crossing the bar detonates both tips and kills the baton. The alive
 * flags gate the trigger handlers, so Spawn and Kill have to switch baton, tips and bar together.
 */
#include "powerups/cabinet/CabinetBaton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "powerups/cabinet/CabinetBeatBox.h"
#include "powerups/cabinet/CabinetEnemyManager.h"
#include "powerups/cabinet/CabinetManager.h"

namespace orvex::Cabinet {

// ---- tip and bar

void CabinetBatonTip::Detonate()
{
    // A tip that has gone off or was never spawned does nothing, so a second call kills no more
    // enemies.
    if (!alive) return;
    if (enemyManager) enemyManager->DetonateBatonTip(transform()->position(), detonationRange);
    alive = false;
}

void CabinetBatonTip::OnTriggerEnter(engine::Collider& other)
{
    if (alive && cabinetManager && other.gameObject()->CompareTag("Player")) cabinetManager->GameOver();
}

void CabinetBatonBar::OnTriggerEnter(engine::Collider& other)
{
    // The ship is recognised by its "Player" tag; other colliders pass through without effect.
    if (!alive || !other.gameObject()->CompareTag("Player")) return;
    // The tips must go off before Kill, which clears their alive flags and would turn Detonate
    // into a no-op.
    if (CabinetBatonTip* left = leftTip.get()) left->Detonate();
    if (CabinetBatonTip* right = rightTip.get()) right->Detonate();
    if (CabinetBaton* baton = parentBaton.get()) baton->Kill();
}

// ---- baton

void CabinetBaton::Awake() { gameObject()->SetActive(false); }

void CabinetBaton::Spawn(CabinetManager* cabinetManager, CabinetEnemyManager* enemyManager)
{
    // The managers are handed on at every spawn, since the tips use them to report a hit and to
    // reach the enemies.
    for (CabinetBatonTip* tip : {leftTip.get(), rightTip.get()})
        if (tip) tip->SetManagers(cabinetManager, enemyManager);
    basePosition = engine::Vector3(engine::Random::Range(-10.7f, 10.7f), engine::Random::Range(-12.3f, 10.5f), 0.0f);
    transform()->SetLocalPosition(basePosition);
    baseRotation = engine::Random::Range(0.0f, 360.0f);
    if (engine::Transform* wrap = rotationWrap.get()) wrap->SetLocalEulerAngles(engine::Vector3(0, 0, baseRotation));
    // Fills pairs: an even index holds a swing's strength, the odd one after it its speed in
    // radians per second. Pairs 0-1, 2-3 and 4-5 serve x, y and rotation in Drift, so the array's
    // size must stay even.
    for (size_t i = 0; i < turbulenceFactors.size(); i += 2) {
        turbulenceFactors[i] = engine::Random::Range(0.5f, 3.0f);
        turbulenceFactors[i + 1] = engine::Random::Range(0.1f, 0.5f);
    }
    alive = true;
    for (CabinetBatonTip* tip : {leftTip.get(), rightTip.get()})
        if (tip) tip->alive = true;
    if (CabinetBatonBar* b = bar.get()) b->alive = true;
    gameObject()->SetActive(true);
    StartCoroutine(Grow());
}

void CabinetBaton::SetGrowth(float g)
{
    growthFactor = g;
    // Only the x axis is stretched, so the baton gets longer but no thicker.
    if (engine::Transform* wrap = scaleWrap.get()) wrap->SetLocalScale(engine::Vector3(g, 1.0f, 1.0f));
    AdjustTips();
}

engine::Routine CabinetBaton::Grow()
{
    float elapsed = 0.0f;
    while (elapsed < growTime) {
        // Growth starts slowly because time is squared: with growTime 1, half a second gives 0.25
        // of full length. The cap keeps it from passing maxGrowthFactor.
        SetGrowth(maxGrowthFactor * std::min(1.0f, elapsed * elapsed / growTime));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends at whatever time the last frame reached, so the exact full length is set here;
    // a growTime of 0 comes straight to it.
    SetGrowth(maxGrowthFactor);
}

void CabinetBaton::Drift()
{
    const float t = engine::Time::time();
    const float g = growthFactor;
    const auto& f = turbulenceFactors;
    // Offsets are taken from basePosition, not from the last position, so they never add up over
    // time. Scaling by g keeps a baton still at length 0 and lets the sway widen as it grows: f[0]
    // = 2 at g = 0.5 swings x by at most 1 unit.
    transform()->SetLocalPosition(basePosition +
                                  engine::Vector3(f[0] * g * std::sin(f[1] * t), g * f[2] * std::sin(f[3] * t), 0.0f));
    AdjustTips();
    // The outer sine bounds the turn to g degrees either side of baseRotation, however large f[4]
    // is.
    if (engine::Transform* wrap = rotationWrap.get())
        wrap->SetLocalEulerAngles(engine::Vector3(0, 0, baseRotation + g * std::sin(g * f[4] * std::sin(f[5] * t))));
}

// Copies the attach points' world positions to the tips; without it the deadly ends would not
// follow a change in length or place. A side missing its tip or attach point is skipped.
void CabinetBaton::AdjustTips()
{
    if (CabinetBatonTip* left = leftTip.get(); left && leftTipAttachPoint)
        left->transform()->SetPosition(leftTipAttachPoint->position());
    if (CabinetBatonTip* right = rightTip.get(); right && rightTipAttachPoint)
        right->transform()->SetPosition(rightTipAttachPoint->position());
}

void CabinetBaton::Kill()
{
    StopAllCoroutines();
    alive = false;
    for (CabinetBatonTip* tip : {leftTip.get(), rightTip.get()})
        if (tip) tip->alive = false;
    if (CabinetBatonBar* b = bar.get()) b->alive = false;
    gameObject()->SetActive(false);
}

// ---- beat indicator

CabinetBatonBeatIndicator::Function CabinetBatonBeatIndicator::GetEasingFunction(engine::Ease ease)
{
    return [ease](float start, float end, float value) {
        return start + (end - start) * engine::Easing::Evaluate(ease, value);
    };
}

// The easing functions are built once here, so changing colorEasing or scaleEasing afterwards has
// no effect on the pulse.
void CabinetBatonBeatIndicator::Awake()
{
    sprite = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* s = sprite.get()) baselineColor = s->color;
    baselineScale = transform()->localScale();
    colorEasingFunction = GetEasingFunction(colorEasing);
    scaleEasingFunction = GetEasingFunction(scaleEasing);
}

void CabinetBatonBeatIndicator::Update()
{
    // Progress is 0 while no beat clock runs, which holds the indicator at the start of both
    // curves.
    const float p = CabinetBeatBox::BeatProgress();
    currentAlpha = colorEasingFunction(startAlpha, endAlpha, p);
    if (engine::SpriteRenderer* s = sprite.get()) {
        // Starts from the stored colour each frame, so only the alpha ever changes.
        engine::Color c = baselineColor;
        c.a = currentAlpha;
        s->color = c;
    }
    // With the default scales, an eased value of 0.5 gives 1 + (0.175 - 1) * 0.5 = 0.5875.
    currentScale = scaleEasingFunction(startScale, endScale, p);
    transform()->SetLocalScale(engine::Vector3(currentScale, currentScale, currentScale));
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetBaton);
ENGINE_COMPONENT(orvex::Cabinet::CabinetBatonBar);
ENGINE_COMPONENT(orvex::Cabinet::CabinetBatonBeatIndicator);
ENGINE_COMPONENT(orvex::Cabinet::CabinetBatonTip);
