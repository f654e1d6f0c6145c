/*
 * Plays a camera motion through an animator and scales how strongly it shows. SetPreset stores the
 * target values and fires the base trigger, and Update eases the live values towards those
 * targets. Update also records the local rotation, which LateUpdate then blends with the rotation
 * it finds.
 */
#include "stages/cameras/CamRig.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"

namespace orvex {

// Each index equals the entry's position. The flight entries share one trigger and differ only in
// speed and intensity. The position intensity is 0 throughout, so applying any of these presets
// switches the position motion off.
const std::array<Preset, 11> CamRig::presets{{
    {"Idle", 0, 1, 1, 0, "Idle"},
    {"WalkingSlow", 1, 1, 1, 0, "WalkingSlow"},
    {"WalkingNormal", 2, 1, 1, 0, "WalkingNormal"},
    {"WalkingFast", 3, 1, 1, 0, "WalkingFast"},
    {"Running", 4, 1, 1, 0, "Running"},
    {"Sprint", 5, 1, 1, 0, "Sprint"},
    {"Driving_1", 6, 1, 1, 0, "Driving_1"},
    {"Driving_2", 7, 1, 1, 0, "Driving_2"},
    {"FlightNormal", 8, 0.35f, 1, 0, "Flight"},
    {"FlightTurbulent", 9, 2, 1, 0, "Flight"},
    {"FlightFullThrottle", 10, 10, 0.5f, 0, "Flight"},
}};

void CamRig::Awake()
{
    animator = GetComponent<engine::Animator>();
    // SetBaseAnimation only stores the name while there is no animator, so a trigger chosen before
    // Awake is fired here.
    if (animator && !currentBaseAnimation.empty()) animator->SetTrigger(currentBaseAnimation);
}

void CamRig::Update()
{
    const float dt = engine::Time::deltaTime();
    if (animator)
        animator->speed =
            engine::Mathf::Lerp(animator->speed, speed, transitionSpeed * engine::Time::smoothDeltaTime());
    // Closes a share of the gap each frame: at 0.02 s that is 6 %, whatever `transitionSpeed` is.
    lerpedIntensity = engine::Mathf::Lerp(lerpedIntensity, intensity, dt * 3.0f);
    lerpedAnimatePositionIntensity =
        engine::Mathf::Lerp(lerpedAnimatePositionIntensity, animateLocalPositionIntensity, transitionSpeed * dt);
    currentLocalRotation = transform()->localRotation();
}

// An eased intensity of 1 or more leaves the rotation found here untouched; 0.5 puts it halfway
// back to the one Update recorded.
void CamRig::LateUpdate()
{
    engine::Transform* t = transform();
    if (animateLocalPosition) {
        const engine::Vector3 e = t->localEulerAngles();
        // Euler angles past 180 become negative, so 350 counts as -10 and a small turn either way
        // gives a small offset.
        auto signedAngle = [](float a) { return a > 180.0f ? a - 360.0f : a; };
        const float k = lerpedAnimatePositionIntensity;
        t->SetLocalPosition({signedAngle(e.x) * k, signedAngle(e.y) * k, 0.0f});
    }
    // The stronger the rig, the more of the animated turn shows.
    t->SetLocalRotation(engine::Quaternion::Lerp(t->localRotation(), currentLocalRotation,
                                                 1.0f - engine::Mathf::Clamp01(lerpedIntensity)));
}

void CamRig::SetPreset(const Preset& preset)
{
    currentPreset = preset;
    currentPresetIndex = preset.index;
    SetBaseAnimation(preset.baseAnimationName);
    speed = preset.speed;
    intensity = preset.intensity;
    animateLocalPositionIntensity = preset.animateLocalPositionIntensity;
    // Overrides an earlier AnimateLocalPosition call, so make that call after SetPreset.
    animateLocalPosition = preset.animateLocalPositionIntensity > 0.0f;
}

void CamRig::SetBaseAnimation(const std::string& trigger)
{
    currentBaseAnimation = trigger;
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::CamRig);
