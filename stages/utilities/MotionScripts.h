#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Slider;
}  // namespace engine

// Small movers and rotators that stages and menu scenes carry.
namespace orvex {

// Turns by `speed` when a scene event asks.
class Rotate : public engine::Behaviour {
public:
    engine::Space space = engine::Space::Self;
    engine::Vector3 speed{0.0f, 3.0f, 0.0f};
    float smoothing = 0.0f;
    engine::Vector3 currentUpdateSpeed;

    void ApplyRotation();
    // By `speed` × smoothDeltatime, the engine's smoothed frame time when that is 0.
    void ApplyRotation(float timeScale, float time, float deltatime, float smoothDeltatime);
};

// Turns with a slider: between two poses (normalized) or the slider value as the heading.
class RotateTroughSlider : public engine::Behaviour {
public:
    engine::Slider* slider = nullptr;
    engine::Vector3 minRotation;
    engine::Vector3 maxRotation;
    bool normalized = false;
    engine::Vector3 eulerRotation;
    engine::Quaternion rotation;
    engine::Quaternion targetRotation;
    float rotationSpeed = 180.0f;
    float currentSliderValue = 0.0f;
    float previousSliderValue = 0.0f;
    float rotationDirection = 0.0f;

protected:
    void Update() override;
};

class SimpleRotator : public engine::Behaviour {
public:
    float Speed = 4.0f;
    engine::Vector3 RotateAbout = engine::Vector3::up;

protected:
    void Start() override { RotateAbout = RotateAbout.normalized(); }
    void LateUpdate() override;
};

class MovingObject : public engine::Behaviour {
public:
    float movementSpeed = 10.0f;

protected:
    void Update() override;
};

// Out to a random pose and back over animDur seconds, then again to a new one.
class Wiggle : public engine::Behaviour {
public:
    float startTime = 0.0f;
    float animDur = 1.0f;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float posRange = 2.0f;
    bool noZMove = true;
    engine::Vector3 startRot;
    engine::Vector3 endRot;
    float rotRange = 1.0f;
    bool lockRotToZ = false;

    // 2t on the way out, 2(1 - t) on the way back.
    static float OutAndBack(float t) { return t < 0.5f ? 2.0f * t : 2.0f * (1.0f - t); }

protected:
    void Start() override;
    void Update() override;

private:
    void PickNewEnds();
};

class Oscillation : public engine::Behaviour {
public:
    float amplitude = 0.0f;
    float phase_deg = 0.0f;
    float period = 1.0f;
    float w = 0.0f;
    float phase = 0.0f;
    engine::Vector3 pos;

protected:
    void Start() override;
    void Update() override;
};

class BobbingBoat : public engine::Behaviour {
protected:
    void Update() override;
};

// Follows the main camera's position on the chosen axes, with an offset.
class PositionConstraintCustom : public engine::Behaviour {
public:
    enum class UpdateMethod { update = 0, lateUpdate = 1 };

    engine::Vector3 targetPosition;
    engine::Transform* targetTransform = nullptr;
    engine::Vector3 offset;
    bool X = true, Y = true, Z = true;
    bool startOffset = false;
    bool localOffset = false;
    bool Lerp = false;
    float LerpVal = 0.0f;
    UpdateMethod updateMethod = UpdateMethod::update;
    engine::Vector3 cachedoffset;

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { Synchronise(UpdateMethod::lateUpdate); }

private:
    void CacheOffset();
    void Synchronise(UpdateMethod method);
};

namespace Utils {

class AutoRotate : public engine::Behaviour {
public:
    engine::Vector3 rotateDegreesPerSecond;
    bool ignoreTimescale = false;

protected:
    void FixedUpdate() override;
};

struct Vector3andSpace {
    engine::Vector3 value;
    engine::Space space = engine::Space::Self;
};

// Rides along with the track: its forward speed is the running song's note speed.
class AutoMoveAndRotate : public engine::Behaviour {
public:
    Vector3andSpace moveUnitsPerSecond;
    Vector3andSpace rotateDegreesPerSecond;
    bool ignoreTimescale = false;
    float m_LastRealTime = 0.0f;

protected:
    void Start() override;
    void FixedUpdate() override;
};

// Stage animations hold still while the song does not play.
class AutoPauseAnimation : public engine::Behaviour {
public:
    std::vector<engine::Animator*> targetAnimator;
    float prevSpeed = 0.0f;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace Utils
}  // namespace orvex
