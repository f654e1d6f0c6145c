#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "modes/spiral/SpiralObstacle.h"

namespace orvex::Spiral {

class SpiralModeManager;

// Places spiral play's guide obstacles: single ones during a spiral event,
// pairs or centred links in the hallway phase that runs from the end of one
// event through the whole next one, and the closing and opening pen at the
// song's start. Obstacles come from a fixed pool per type, reused in turn.
class SpiralObstaclesManager : public engine::Behaviour {
public:
    static inline SpiralObstaclesManager* s_instance = nullptr;

    SpiralModeManager* spiralManager = nullptr;
    std::map<SpiralObstacleType, std::deque<SpiralObstacle*>> obstaclePool;
    std::vector<SpiralObstacleType> typesToUseForRandom;
    std::vector<SpiralObstacleType> typesToUse;
    engine::RoutineHandle hallwayRoutine, startingPenRoutine;
    bool generateHallways = true;
    bool generatingHallway = false;
    float hallwaySpikeFrequency = 1;
    engine::Transform* obstacleSpawnReference = nullptr;
    engine::Transform* spiralObstacleHolder = nullptr;
    std::vector<engine::GameObject*> obstacleTemplates;
    float songEndTime = 0;

    static constexpr int POOL_PER_TYPE = 50;

    // Obstacles spawned so far, and single-obstacle spawns started by spiral
    // events (diagnostics and tests).
    int spawned = 0, singlesStarted = 0;

    void Init(SpiralModeManager* spiralModeManager, engine::Transform* obSpawnReference,
              engine::Transform* obstacleHolder, std::vector<engine::GameObject*> obTemplates);
    void StartSpiralEvent(float duration, float magnitude);
    void EndSpiralEvent();
    void SpawnObstaclePair(SpiralObstacleType type, float spreadAdjustment);
    void PoolObstacles();
    void SpawnStartingPen();
    void SetEndTime(float songEndTimeIn) { songEndTime = songEndTimeIn; }

    engine::Routine SpawnObstacle(float delay, float duration, float magnitude, SpiralObstacleType type);
    engine::Routine GenerateHallway(SpiralObstacleType type);
    engine::Routine GenerateLinks(SpiralObstacleType type);
    engine::Routine GenerateStartingPen(SpiralObstacleType type);

    // The spacing of an event: the base spacing over 1 + a random whole
    // number below the table's divisor bound.
    float DrawInterval();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The next obstacle of the type, moved to the back of its queue.
    SpiralObstacle* Next(SpiralObstacleType type);
    // No spawns without a driver, at game over or after the song's end.
    bool MaySpawn() const;
    // Counts `seconds` down in unpaused frames, then waits one more frame.
    engine::Routine UnpausedWait(float seconds);
};

}  // namespace orvex::Spiral
