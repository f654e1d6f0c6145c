#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex::Spiral {

class PipeRotationByHeadset;
class SpiralArrowManager;
class SpiralDriver;
class SpiralObstaclesManager;

// The manager of a spiral stage: arranges the stage around the pipe axis
// (PipeSize below the platform), hands the rotated objects to the pipe
// rotator, keeps the obstacle and arrow holders and the stage geometry
// moving with the notes, rolls the note emitter with the current spin, and
// passes each spiral event's start and end to the arrows and the obstacles.
class SpiralModeManager : public engine::Behaviour {
public:
    static inline SpiralModeManager* s_instance = nullptr;

    SpiralDriver* controlManager = nullptr;
    float geometryResetDistance = 0;
    float geometryResetFactor = 0;
    SpiralObstaclesManager* obstaclesManager = nullptr;
    engine::GameObject* obstaclesManagerTemplate = nullptr;
    // One template per obstacle type, by the type's value (0 is None).
    std::vector<engine::GameObject*> obstacleTemplates;
    PipeRotationByHeadset* stageRotator = nullptr;
    engine::Transform* headsetFollower = nullptr;
    engine::Transform* stagePositionTransform = nullptr;
    engine::Transform* stageRotationTransform = nullptr;
    engine::Transform* stageScaleWrap = nullptr;
    engine::Transform* emitterSpiralWrap = nullptr;
    engine::Transform* gameElementsPositionWrap = nullptr;
    engine::Transform* gameElementsSpiralWrap = nullptr;
    engine::Transform* gameElementsSpiralWrapPlayer = nullptr;
    engine::Transform* extrasPositionWrap = nullptr;
    engine::Transform* extrasSpiralWrap = nullptr;
    engine::Transform* extrasSpiralWrapPlayer = nullptr;
    engine::Transform* obstacleSpawnReference = nullptr;
    engine::Transform* spiralObstacleHolder = nullptr;
    engine::Transform* emitterArrowHolder = nullptr;
    engine::Transform* emitterParticleHolder = nullptr;
    engine::GameObject* railMinReference = nullptr;
    engine::GameObject* notesAnchorReference = nullptr;
    engine::Transform* playerPlatformReference = nullptr;
    SpiralArrowManager* arrowManager = nullptr;

    void Init(SpiralDriver* cManager);
    void UpdatePositions(engine::Vector3 target);
    void HandleSpirals(float spinOverride);
    void SetEndTime(float endTime);
    void StartSpiralEvent(float duration, float magnitude);
    void EndSpiralEvent();
    void EndDelayedSpiralEvent() {}
    void ForceAngleForPractice(float spinOverride);
    void PoolObstacles(int eventCount);
    void SpawnStartingPen();
    void ParentExtra(engine::Transform* extra);

    engine::Vector3 NotesAnchor() const { return m_notesAnchor; }
    void SetNotesAnchor(engine::Vector3 v) { m_notesAnchor = v; }
    engine::Vector3 SpinAxis() const { return m_spinAxis; }
    void SetSpinAxis(engine::Vector3 v) { m_spinAxis = v; }
    bool SpinModeEnabled() const { return m_spinModeEnabled; }
    void SetSpinModeEnabled(bool v) { m_spinModeEnabled = v; }
    float PipeAngle() const;
    engine::GameObject* NotesAnchorReference() const { return notesAnchorReference; }
    engine::GameObject* RailMinReference() const { return railMinReference; }
    engine::Transform* PlayerPlatformReference() const { return playerPlatformReference; }
    // The driver given to Init, else the running one; logged when there is none.
    SpiralDriver* ControlManager() const;
    void SetControlManager(SpiralDriver* driver) { controlManager = driver; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector3 m_notesAnchor{0, -10, 0};
    engine::Vector3 m_spinAxis{0, 0, 1};
    bool m_spinModeEnabled = false;
};

}  // namespace orvex::Spiral
