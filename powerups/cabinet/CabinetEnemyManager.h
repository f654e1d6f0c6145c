/*
 * Holds the state of the enemy side of a run. StartGame and GameOver bracket the run, and in
 * between a spawner coroutine fills the list that Update and DetonateBatonTip read. The list and
 * the lookup table hold plain pointers and free nothing.
 */
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace orvex::Cabinet {

class CabinetBonusManager;
class CabinetEnemy;
class CabinetEnemyPool;
class CabinetManager;
class CabinetScoreUI;

// Spawns the enemies in growing groups at the four corners, moves them
// towards the ship and kills those near an exploding baton tip.
class CabinetEnemyManager : public engine::Behaviour {
public:
    CabinetManager* cabinetManager = nullptr;
    CabinetEnemyPool* enemyPool = nullptr;
    CabinetScoreUI* scoreUI = nullptr;
    CabinetBonusManager* bonusManager = nullptr;
    // Without it the enemies head for the local origin.
    engine::Transform* playerTransform = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::AudioClipPtr sfxSpawn;
    engine::AudioClipPtr sfxBatonDetonation;
    engine::ParticleSystem* detonationPS = nullptr;
    // Top left, top right, bottom right, bottom left.
    std::array<engine::Vector3, 4> spawnPoints{engine::Vector3(-9, 10, 0), engine::Vector3(9, 10, 0),
                                               engine::Vector3(9, -10, 0), engine::Vector3(-9, -10, 0)};
    std::vector<CabinetEnemy*> enemies;
    // Limits one group, not the number of enemies alive at once.
    int maxSpawnCount = 50;
    // Seconds between groups once the longer opening waits are over.
    float spawnInterval = 2.0f;
    std::unordered_map<int, CabinetEnemy*> enemyCacheByColliderID;

    void StartGame();
    void GameOver();
    void DetonateBatonTip(const engine::Vector3& worldPos, float range);
    void CacheEnemyByColliderID(int id, CabinetEnemy* enemy);
    CabinetEnemy* GetEnemyByColliderID(int id) const;

protected:
    void Update() override;

private:
    // An enemy with the push measured before any enemy moved in that frame.
    struct Move {
        CabinetEnemy* enemy;
        engine::Vector3 jostle;
    };
    // Rebuilt in each Update; as a member it can reuse its storage from frame to frame.
    std::vector<Move> m_moves;
    engine::RoutineHandle m_spawner;
    // Set by GameOver, so that StartGame can tell a clearing may still be under way.
    engine::RoutineHandle m_clearing;
    engine::Routine Spawner();
};

}  // namespace orvex::Cabinet
