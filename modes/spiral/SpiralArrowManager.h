#pragma once

#include <deque>

#include "engine/core/Behaviour.h"

namespace orvex::Spiral {

class SpiralArrow;

// The rings of direction arrows that run with a spiral event: one ring every
// spawnFrequency seconds, five arrows and three in turn, from a fixed pool
// used in a cycle.
class SpiralArrowManager : public engine::Behaviour {
public:
    engine::GameObject* spiralArrowTemplate = nullptr;
    engine::Transform* emitterArrowHolder = nullptr;
    std::deque<SpiralArrow*> arrowQueue;
    int numArrowsInPool = 210;
    float spawnFrequency = 0.2f;
    float lastSpawnTime = -1e9f;
    SpiralArrow* nextArrow = nullptr;
    engine::RoutineHandle spawnRoutine;
    bool oddArrow = false;
    // Rings and arrows emitted (diagnostics, tests).
    int ringsEmitted = 0, arrowsSpawned = 0;

    void Activate();
    void Deactivate() { StopSpawning(); }
    // Ends the emission of the running event.
    void StopSpawning();
    void SpawnArrow(float angle);

protected:
    void Awake() override;

private:
    engine::Routine Emit();
    void Ring();
};

}  // namespace orvex::Spiral
