// The movers and rotators of stages and scenes, each declared in a header of
// its own.

#include "stages/utilities/AutoMoveAndRotate.h"
#include "stages/utilities/AutoPauseAnimation.h"
#include "stages/utilities/AutoRotate.h"
#include "stages/utilities/BobbingBoat.h"
#include "stages/utilities/MovingObject.h"
#include "stages/utilities/Oscillation.h"
#include "stages/utilities/PositionConstraintCustom.h"
#include "stages/utilities/Rotate.h"
#include "stages/utilities/RotateTroughSlider.h"
#include "stages/utilities/SimpleRotator.h"
#include "stages/utilities/Vector3andSpace.h"
#include "stages/utilities/Wiggle.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "notes/PlayDriverView.h"

namespace orvex {

// ------------------------------------------------------------------- Rotate

void Rotate::ApplyRotation() { transform()->Rotate(speed * 1.0f, space); }

// Only smoothDeltatime is used, and passing zero takes the engine's smoothed frame time instead.
// Speed is scaled by time here, while the overload without arguments applies it in full on each
// call.
void Rotate::ApplyRotation(float /*timeScale*/, float /*time*/, float /*deltatime*/, float smoothDeltatime)
{
    smoothing = smoothDeltatime != 0.0f ? smoothDeltatime : engine::Time::smoothDeltaTime();
    currentUpdateSpeed = speed * smoothing;
    transform()->Rotate(currentUpdateSpeed, space);
}

// -------------------------------------------------------- RotateTroughSlider

void RotateTroughSlider::Update()
{
    if (!slider) return;
    const float smooth = engine::Time::smoothDeltaTime();
    // Frame time enters squared, which matters when tuning: 0.02 seconds and a rotationSpeed of
    // 100 give 0.0004 * 100 = 0.04.
    const float step = smooth * smooth * rotationSpeed;
    currentSliderValue = slider->value();
    if (currentSliderValue != previousSliderValue) {
        // The direction is 1 or -1 on the tick the slider moves and then fades toward 0 while it
        // rests.
        rotationDirection = currentSliderValue > previousSliderValue ? 1.0f : -1.0f;
        previousSliderValue = currentSliderValue;
    } else {
        rotationDirection = engine::Mathf::Lerp(rotationDirection, 0.0f, step);
    }
    if (normalized) {
        // Here the slider value is a blend weight: 0 gives minRotation and 1 gives maxRotation. In
        // the other branch it is the Y angle itself, and X and Z keep what they had.
        eulerRotation = engine::Vector3(engine::Mathf::Lerp(minRotation.x, maxRotation.x, currentSliderValue),
                                        engine::Mathf::Lerp(minRotation.y, maxRotation.y, currentSliderValue),
                                        engine::Mathf::Lerp(minRotation.z, maxRotation.z, currentSliderValue));
    } else {
        eulerRotation.y = currentSliderValue;
    }
    targetRotation = engine::Quaternion::Euler(eulerRotation);
    rotation = engine::Quaternion::Slerp(transform()->rotation(), targetRotation, step);
    // After the blend covers a fraction of the remaining turn, this closes up to step more, so the
    // rotation can settle on the target instead of only nearing it.
    rotation = engine::Quaternion::RotateTowards(rotation, targetRotation, step);
    transform()->SetRotation(rotation);
}

void SimpleRotator::LateUpdate() { transform()->Rotate(RotateAbout, Speed * engine::Time::deltaTime()); }

void MovingObject::Update()
{
    transform()->Translate(engine::Vector3::forward * (movementSpeed * engine::Time::deltaTime()));
}

// ------------------------------------------------------------------- Wiggle

void Wiggle::Start()
{
    // The rest pose is read once, and each wiggle starts from it and returns to it, so random ends
    // do not add up to a drift.
    startPos = transform()->localPosition();
    startRot = transform()->localEulerAngles();
    startTime = engine::Time::time();
    PickNewEnds();
}

void Wiggle::PickNewEnds()
{
    auto within = [](float range) { return engine::Random::Range(-range, range); };
    // With a posRange of 0.5 the end lies within half a unit of rest on each axis; noZMove keeps Z
    // at its starting value.
    endPos = startPos + engine::Vector3(within(posRange), within(posRange), noZMove ? 0.0f : within(posRange));
    endRot.z = startRot.z + within(rotRange);
    endRot.x = lockRotToZ ? 0.0f : startRot.x + within(rotRange);
    endRot.y = lockRotToZ ? 0.0f : startRot.y + within(rotRange);
}

void Wiggle::Update()
{
    const float now = engine::Time::time();
    // A duration of zero or less counts as a finished cycle, which avoids the division and holds
    // the object at rest.
    const float t = animDur > 0.0f ? (now - startTime) / animDur : 1.0f;
    // The exact rest pose is written before new ends are picked, so the next cycle begins from a
    // known place.
    if (t >= 1.0f) {
        transform()->SetLocalPosition(startPos);
        transform()->SetLocalEulerAngles(startRot);
        PickNewEnds();
        startTime = now;
        return;
    }
    // One weight drives both position and rotation, which keeps them in step.
    const float f = OutAndBack(t);
    transform()->SetLocalPosition(engine::Vector3::Lerp(startPos, endPos, f));
    transform()->SetLocalEulerAngles(engine::Vector3::Lerp(startRot, endRot, f));
}

// -------------------------------------------------------------- Oscillation

void Oscillation::Start()
{
    // Turns the period into radians per second: a period of 2 gives about 3.14. A period of zero
    // gives 0, so the height stays at amplitude * sin(phase).
    w = period != 0.0f ? 2.0f * engine::Mathf::PI / period : 0.0f;
    phase = phase_deg * engine::Mathf::Deg2Rad;
    // X and Z are captured here and written back on every Update, so local moves made elsewhere on
    // those axes do not last.
    pos = transform()->localPosition();
    pos.y = amplitude * std::sin(phase);
    transform()->SetLocalPosition(pos);
}

void Oscillation::Update()
{
    // Absolute height, not an offset from where it stood.
    pos.y = amplitude * std::sin(w * engine::Time::realtimeSinceStartup() + phase);
    transform()->SetLocalPosition(pos);
}

void BobbingBoat::Update()
{
    const float t = engine::Time::time();
    engine::Vector3 p = transform()->position();
    // World height swings between -0.21 and -0.09, whatever height the boat was placed at.
    p.y = std::cos(t) * 0.06f - 0.15f;
    transform()->SetPosition(p);
    engine::Vector3 e = transform()->eulerAngles();
    // Pitch and roll each reach 5 degrees. The 0.8 slows the roll so that the two do not repeat in
    // step, and yaw is passed through as read.
    transform()->SetEulerAngles({std::sin(t) * 5.0f, e.y, std::sin(0.8f * t) * 5.0f});
}

// ------------------------------------------------- PositionConstraintCustom

void PositionConstraintCustom::CacheOffset()
{
    // Synchronise subtracts this to keep the original spacing: with the target at z = 10 and this
    // object at 4 the offset is 6, so a target at 15 puts the goal at 9.
    if (targetTransform) cachedoffset = targetTransform->position() - transform()->position();
}

void PositionConstraintCustom::OnEnable() { CacheOffset(); }

void PositionConstraintCustom::Update()
{
    engine::Camera* camera = engine::Camera::main();
    // The main camera replaces any assigned target. The offset is cached again on a change,
    // because the old one was measured from a different transform.
    if (camera && targetTransform != camera->transform()) {
        targetTransform = camera->transform();
        CacheOffset();
    }
    Synchronise(UpdateMethod::update);
}

void PositionConstraintCustom::Synchronise(UpdateMethod method)
{
    // Acts only when the caller's phase is the configured one; Update passes UpdateMethod::update.
    if (updateMethod != method || !targetTransform) return;
    targetPosition = targetTransform->position();
    if (startOffset) targetPosition = targetPosition - cachedoffset;
    // With localOffset the goal is a point in the target's own space, so it turns with the target,
    // and startOffset has no effect.
    const engine::Vector3 goal = localOffset ? targetTransform->TransformPoint(offset) : targetPosition;
    const engine::Vector3 own = transform()->position();
    // An axis that is switched off keeps this object's own coordinate.
    engine::Vector3 next(X ? goal.x : own.x, Y ? goal.y : own.y, Z ? goal.z : own.z);
    if (Lerp) next = engine::Vector3::Lerp(own, next, LerpVal);
    if (!localOffset) next = next + offset;
    transform()->SetPosition(next);
}

namespace Utils {

void AutoRotate::FixedUpdate()
{
    const float dt = ignoreTimescale ? engine::Time::unscaledDeltaTime() : engine::Time::fixedDeltaTime();
    transform()->Rotate(rotateDegreesPerSecond * dt, engine::Space::Self);
}

void AutoMoveAndRotate::Start()
{
    PlayDriverView* driver = PlayDriverView::Current();
    // Replaces the configured movement with the driver's speed along Z, read once. Without a
    // driver the movement is zero.
    moveUnitsPerSecond.value = engine::Vector3(0.0f, 0.0f, driver ? driver->SpeedLevel() : 0.0f);
    m_LastRealTime = engine::Time::realtimeSinceStartup();
}

void AutoMoveAndRotate::FixedUpdate()
{
    float dt = engine::Time::fixedDeltaTime();
    if (ignoreTimescale) {
        // Time is measured between calls on the real clock. Start sets the first reading, so the
        // first step does not span the whole time since startup.
        const float now = engine::Time::realtimeSinceStartup();
        dt = now - m_LastRealTime;
        m_LastRealTime = now;
    }
    transform()->Translate(moveUnitsPerSecond.value * dt, moveUnitsPerSecond.space);
    transform()->Rotate(rotateDegreesPerSecond.value * dt, rotateDegreesPerSecond.space);
}

// The true includes inactive children. The list is taken once, so animators added later are not
// paused.
void AutoPauseAnimation::Start() { targetAnimator = gameObject()->GetComponentsInChildren<engine::Animator>(true); }

void AutoPauseAnimation::LateUpdate()
{
    PlayDriverView* driver = PlayDriverView::Current();
    // A missing driver counts as not playing, so the animators stay paused until one exists.
    const bool playing = driver && driver->isPlaying;
    for (engine::Animator* animator : targetAnimator) {
        if (!animator) continue;
        // A speed of zero marks an animator as paused, so each branch acts on a change of state
        // and not on every frame. The speed has to be saved before it is zeroed, or there would be
        // nothing to restore.
        if (playing && animator->speed == 0.0f) {
            animator->speed = prevSpeed;
        } else if (!playing && animator->speed > 0.0f) {
            prevSpeed = animator->speed;
            animator->speed = 0.0f;
        }
    }
}

}  // namespace Utils
}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::BobbingBoat, "the boat of a water stage, scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::MovingObject, "the scenery it moves is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Oscillation, "the scenery it bobs is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::PositionConstraintCustom,
                         "the scenery that follows the camera is scene data we do not have");
ENGINE_DORMANT_COMPONENT(
    orvex::Rotate, "turns only when a scene trigger asks; the trigger and the scenery are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::RotateTroughSlider, "the slider and the object it turns are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::SimpleRotator, "the stage scenery it turns is scene data we do not have");
// This entry and the next use the form without a reason text, unlike their neighbours.
ENGINE_COMPONENT(orvex::Utils::AutoMoveAndRotate);
ENGINE_COMPONENT(orvex::Utils::AutoPauseAnimation);
ENGINE_DORMANT_COMPONENT(orvex::Utils::AutoRotate, "the stage scenery it turns is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Wiggle, "the scenery it wiggles is scene data we do not have");
