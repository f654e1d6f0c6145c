/*
 * Supplies the baton pool with its prefab and size, and declares the manager that takes batons
 * from it.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "powerups/cabinet/CabinetBaton.h"
#include "powerups/cabinet/CabinetPool.h"

namespace orvex::Cabinet {

class CabinetBatonPool : public CabinetPool<CabinetBaton> {
public:
    CabinetBaton* batonPrefab = nullptr;
    int batonCount = 25;

protected:
    CabinetBaton* Prefab() const override { return batonPrefab; }
    int Target() const override { return batonCount; }
};

// Spawns the batons on a shrinking schedule (10.52, 7.89, 5.26 s, then every
// 2.63 s) and drifts them.
class CabinetBatonManager : public engine::Behaviour {
public:
    CabinetManager* cabinetManager = nullptr;
    CabinetEnemyManager* enemyManager = nullptr;
    CabinetBatonPool* batonPool = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::AudioClipPtr sfxSpawn;
    // The batons in play: Spawner appends, Update walks them, and both StartGame and GameOver can
    // clear them.
    std::vector<CabinetBaton*> batons;
    // Seconds; must stay above 0, because Spawner yields only while a wait is left and would
    // otherwise loop without end.
    float spawnInterval = 2.63f;

    void StartGame();
    void GameOver();

protected:
    void Update() override;

private:
    engine::RoutineHandle m_spawner;
    // Kept so that StartGame can stop a clearing begun by GameOver.
    engine::RoutineHandle m_clearing;
    engine::Routine Spawner();
};

}  // namespace orvex::Cabinet
