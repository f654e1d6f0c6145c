#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Animator;
}

namespace orvex {

// A camera motion preset: the rig's animation speed and strength, and the
// animator trigger of its base motion.
struct Preset {
    std::string name;
    int index = 0;
    float speed = 1.0f;
    float intensity = 1.0f;
    float animateLocalPositionIntensity = 0.0f;
    std::string baseAnimationName;
};

// An animated camera rig: its animator plays a base motion (walking, driving,
// flight …) and the rig eases its speed and strength towards the preset's,
// blending the animated rotation in by the strength and, when asked, moving
// the rig by its own turn.
class CamRig : public engine::Behaviour {
public:
    static const std::array<Preset, 11> presets;

    bool animateLocalPosition = false;
    float speed = 1.0f;
    float intensity = 0.5f;
    float lerpedIntensity = 0.0f;
    float animateLocalPositionIntensity = 0.5f;
    float lerpedAnimatePositionIntensity = 1.0f;
    int currentPresetIndex = 0;
    int currentBaseAnimationIndex = 0;
    float transitionSpeed = 4.0f;
    engine::Quaternion currentLocalRotation = engine::Quaternion::identity;
    engine::Animator* animator = nullptr;
    Preset currentPreset;
    std::string currentBaseAnimation;

    void SetPreset(const Preset& preset);
    void SetBaseAnimation(const std::string& trigger);
    void SetSpeed(float value) { speed = value; }
    void SetIntensity(float value) { intensity = value; }
    void AnimateLocalPosition(bool on) { animateLocalPosition = on; }
    void SetAnimateLocalPositionIntensity(float value) { animateLocalPositionIntensity = value; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace orvex
