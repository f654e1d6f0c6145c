/*
 * Sets up the spiral stage and forwards the driver's calls to the pipe rotator, the arrows and the
 * obstacles. Awake creates the obstacles manager, Init connects the rotator to its transforms, and
 * Start moves the stage to the pipe axis and scales it. After that UpdatePositions and
 * HandleSpirals move the holders and the emitter. The notes anchor and spin axis kept here are
 * also what the arrows read for their own roll.
 */
#include "modes/spiral/SpiralModeManager.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Quaternion.h"
#include "modes/spiral/PipeRotationByHeadset.h"
#include "modes/spiral/SpiralArrowManager.h"
#include "modes/spiral/SpiralDriver.h"
#include "modes/spiral/SpiralObstaclesManager.h"
#include "state/SpiralConfig.h"

namespace orvex::Spiral {

void SpiralModeManager::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<SpiralModeManager>(&s_instance);
    engine::GameObject* made =
        obstaclesManagerTemplate ? engine::Object::Instantiate(obstaclesManagerTemplate) : nullptr;
    obstaclesManager = made ? made->GetComponent<SpiralObstaclesManager>() : nullptr;
    if (obstaclesManager)
        obstaclesManager->Init(this, obstacleSpawnReference, spiralObstacleHolder, obstacleTemplates);
    else
        engine::Log::Info("SpiralModeManager can't find the obstacles manager template");
}

void SpiralModeManager::OnDestroy()
{
    // Another manager may already have replaced this one, and its entry has to stay.
    if (s_instance == this) s_instance = nullptr;
}

// Each missing reference logs, disables the component and returns, leaving spin mode off. The
// driver and the anchor are set before the checks, so they hold even then.
void SpiralModeManager::Init(SpiralDriver* cManager)
{
    controlManager = cManager;
    m_notesAnchor = engine::Vector3(0, -SpiralConfig::PipeSize(), 0);
    if (!stageRotator || !headsetFollower) {
        engine::Log::Info("SpiralModeManager can't find stageRotator or headsetFollower!");
        SetEnabled(false);
        return;
    }
    stageRotator->transform()->SetParent(headsetFollower, true);
    if (!stageRotationTransform || !gameElementsSpiralWrapPlayer || !extrasSpiralWrapPlayer) {
        engine::Log::Info("SpiralModeManager can't find rotation transforms!");
        SetEnabled(false);
        return;
    }
    // The rotator measures the lean against stageRotationTransform and writes its roll to all
    // three, so it can't steer before this.
    stageRotator->stageRotationTransform = stageRotationTransform;
    stageRotator->gameElementsSpiralWrapPlayer = gameElementsSpiralWrapPlayer;
    stageRotator->extrasSpiralWrapPlayer = extrasSpiralWrapPlayer;
    if (!stagePositionTransform) {
        engine::Log::Info("SpiralModeManager can't find stagePositionTransform!");
        SetEnabled(false);
        return;
    }
    gameElementsSpiralWrapPlayer->SetLocalPosition(engine::Vector3::zero);
    extrasSpiralWrapPlayer->SetLocalPosition(engine::Vector3::zero);
    if (extrasPositionWrap) extrasPositionWrap->SetParent(extrasSpiralWrapPlayer, true);
    m_spinModeEnabled = true;
    // The reciprocal spares UpdatePositions a division; a distance of 0 gives a factor of 0, which
    // turns the wrapping off.
    geometryResetFactor = geometryResetDistance != 0 ? 1.0f / geometryResetDistance : 0.0f;
}

void SpiralModeManager::Start()
{
    if (!stagePositionTransform) return;
    // Read before the loop below moves this transform to the anchor, as the authored height would
    // be lost afterwards.
    const float h = stagePositionTransform->position().y;
    m_notesAnchor = engine::Vector3(0, -SpiralConfig::PipeSize(), 0);
    for (engine::Transform* t : {gameElementsPositionWrap, extrasPositionWrap})
        if (t) t->SetPosition(engine::Vector3::zero);
    for (engine::Transform* t : {stagePositionTransform, gameElementsSpiralWrap, extrasSpiralWrap})
        if (t) t->SetPosition(m_notesAnchor);
    // A stage authored for another radius is scaled to the pipe (a stage at
    // the pivot's own height has no radius to scale from).
    if (stageScaleWrap && h != 0) {
        // A pipe size of 10 and an authored height of -5 give k = 2. Only x and y are scaled, so
        // the length along the pipe stays.
        const float k = SpiralConfig::PipeSize() / std::fabs(h);
        engine::Vector3 scale = stageScaleWrap->localScale();
        stageScaleWrap->SetLocalScale(engine::Vector3(scale.x * k, scale.y * k, scale.z));
    }
}

void SpiralModeManager::UpdatePositions(engine::Vector3 target)
{
    for (engine::Transform* t : {spiralObstacleHolder, emitterArrowHolder}) {
        if (!t) continue;
        engine::Vector3 p = t->position();
        t->SetPosition(engine::Vector3(p.x, p.y, target.z));
    }
    if (stagePositionTransform) {
        engine::Vector3 p = stagePositionTransform->position();
        // Removes whole reset distances so the geometry repeats instead of running away: with a
        // distance of 50, a target z of -130 becomes -130 + 100 = -30. Truncation toward zero
        // keeps the sign.
        p.z = target.z - geometryResetDistance * std::trunc(target.z * geometryResetFactor);
        stagePositionTransform->SetPosition(p);
    }
}

void SpiralModeManager::HandleSpirals(float spinOverride)
{
    if (!emitterSpiralWrap) return;
    // Reset first, because RotateAround adds to the current pose. The result then depends on
    // spinOverride alone, and two calls with 30 still give 30 degrees.
    emitterSpiralWrap->SetLocalPosition(engine::Vector3::zero);
    emitterSpiralWrap->SetLocalRotation(engine::Quaternion::identity);
    emitterSpiralWrap->RotateAround(m_notesAnchor, m_spinAxis, spinOverride);
}

void SpiralModeManager::SetEndTime(float endTime)
{
    if (obstaclesManager) obstaclesManager->SetEndTime(endTime);
    // The rotator widens its dead zone after this time.
    if (stageRotator) stageRotator->SetEndTime(endTime);
}

void SpiralModeManager::StartSpiralEvent(float duration, float magnitude)
{
    if (arrowManager) arrowManager->Activate();
    if (obstaclesManager) obstaclesManager->StartSpiralEvent(duration, magnitude);
}

void SpiralModeManager::EndSpiralEvent()
{
    if (arrowManager) arrowManager->StopSpawning();
    if (obstaclesManager) obstaclesManager->EndSpiralEvent();
}

void SpiralModeManager::ForceAngleForPractice(float spinOverride)
{
    if (!stageRotator) return;
    // Negated like the spin in the rotator's LateUpdate. While paused the angle is stored but not
    // shown.
    stageRotator->pipeAngle = -spinOverride;
    stageRotator->PipeRotation(-spinOverride);
}

// The event count has no effect on the pool.
void SpiralModeManager::PoolObstacles(int /*eventCount*/)
{
    if (obstaclesManager) obstaclesManager->PoolObstacles();
}

void SpiralModeManager::SpawnStartingPen()
{
    if (obstaclesManager) obstaclesManager->SpawnStartingPen();
}

void SpiralModeManager::ParentExtra(engine::Transform* extra)
{
    // Init puts this wrap under extrasSpiralWrapPlayer, so the extra rolls with it, opposite to
    // the stage.
    if (extra && extrasPositionWrap) extra->SetParent(extrasPositionWrap, true);
}

float SpiralModeManager::PipeAngle() const { return stageRotator ? stageRotator->pipeAngle : 0.0f; }

SpiralDriver* SpiralModeManager::ControlManager() const
{
    if (controlManager) return controlManager;
    // The driver found here is not stored, so later calls look it up again.
    if (SpiralDriver* running = SpiralDriver::Current()) return running;
    engine::Log::Info("SpiralModeManager can't find GameControlManager");
    return nullptr;
}

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::SpiralModeManager);
