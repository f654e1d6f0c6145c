#pragma once

#include "engine/core/Behaviour.h"

namespace orvex::Spiral {

class SpiralCentralityIndicator;
class SpiralDriver;

// Spiral play's steering: the player leans the head sideways out of a small
// dead zone and the pipe rolls, faster the further the head leans, slower
// near the angle the current spiral event heads for (the magnet). Runs once
// a frame after all updates. Its tuning is copied from the spiral table when
// it starts, so later edits reach the pipe only with the next scene.
class PipeRotationByHeadset : public engine::Behaviour {
public:
    static inline PipeRotationByHeadset* s_instance = nullptr;

    SpiralDriver* gameController = nullptr;
    SpiralCentralityIndicator* centralityIndicator = nullptr;
    float rotationSpeed = 0;
    float baselineDeadZone = 0;
    float deadZone = 0;
    float easing = 0;
    engine::Transform* stageRotationTransform = nullptr;
    engine::Transform* gameElementsSpiralWrapPlayer = nullptr;
    engine::Transform* extrasSpiralWrapPlayer = nullptr;
    engine::Transform* myTransform = nullptr;
    float pipeAngle = 0;
    float pipeAngleChange = 0;
    float offset = 0, dist = 0, dir = 1, expo = 0;
    float currentSpin = 0;
    float maxDistance = 0;
    float maxFrameDistance = 0;
    float angleFromTarget = 0;
    float magnetMaxRange = 0, magnetMinRange = 0, magnetMinScale = 0;
    float magnetScale = 1;
    float magnetMaxRangeDeadzone = 0, magnetMinRangeDeadzone = 0, magnetMaxScaleDeadzone = 0;
    float songEndTime = 0;
    float deadzoneSongBoundaryRamp = 10;
    float deadzoneSongBoundaryRampPeriod = 0;
    float timeSinceSongEnd = 0;
    // How often a lean beyond 2 m opened the pause menu (diagnostics, tests).
    int pausesForLean = 0;

    void SetEndTime(float songEndTimeIn) { songEndTime = songEndTimeIn; }
    // Shows `angle` on the three rotated objects; nothing while paused.
    void PipeRotation(float angle);
    void ForcePipeRotation(float angle);
    // The remainder of angle / 360, with the sign of angle.
    static float ClampAngle(float angle);

    float PipeAngle() const { return pipeAngle; }
    engine::Transform* MyTransform() const { return myTransform; }
    engine::Transform* StageRotationTransform() const { return stageRotationTransform; }
    void SetStageRotationTransform(engine::Transform* t) { stageRotationTransform = t; }
    engine::Transform* GameElementsSpiralWrapPlayer() const { return gameElementsSpiralWrapPlayer; }
    void SetGameElementsSpiralWrapPlayer(engine::Transform* t) { gameElementsSpiralWrapPlayer = t; }
    engine::Transform* ExtrasSpiralWrapPlayer() const { return extrasSpiralWrapPlayer; }
    void SetExtrasSpiralWrapPlayer(engine::Transform* t) { extrasSpiralWrapPlayer = t; }

    // The song-boundary factor of the dead zone at song time `t`: 1 + R at
    // the start down to 1 after 16 beats; after the end it grows again.
    float BoundaryFactor(float t, float dt);

    // The most a head lean may be off centre before the game pauses.
    static constexpr float MAX_LEAN = 2.0f;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace orvex::Spiral
