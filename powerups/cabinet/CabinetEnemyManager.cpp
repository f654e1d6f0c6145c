/*
 * Drives the enemies through a run. Spawner takes them from the pool and appends them to one
 * shared list, which Update walks to steer them and DetonateBatonTip walks to kill them. GameOver
 * swaps the spawning for a clearing coroutine, and StartGame cuts that short with an immediate
 * clear before it spawns again.
 */
#include "powerups/cabinet/CabinetEnemyManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "powerups/cabinet/CabinetBonus.h"
#include "powerups/cabinet/CabinetEnemy.h"
#include "powerups/cabinet/CabinetEnemyPool.h"
#include "powerups/cabinet/CabinetScoreUI.h"
#include "powerups/cabinet/CabinetSound.h"

namespace orvex::Cabinet {

void CabinetEnemyPool::Registered(CabinetEnemy* enemy)
{
    // The key is the instance ID of the enemy's game object, so a lookup must pass that ID and not
    // one of the collider component.
    if (enemyManager) enemyManager->CacheEnemyByColliderID(enemy->gameObject()->GetInstanceID(), enemy);
}

void CabinetEnemyManager::StartGame()
{
    if (m_clearing) {
        // A new run may begin while the last one is still being cleared. Left running, that
        // coroutine would work on the list the new spawner fills.
        StopCoroutine(m_clearing);
        ClearLiveNow(enemies, enemyPool);
    }
    StopCoroutine(m_spawner);
    m_spawner = StartCoroutine(Spawner());
}

void CabinetEnemyManager::GameOver()
{
    // Stopping comes first, since it would also end the clearing coroutine started below.
    StopAllCoroutines();
    m_clearing = StartCoroutine(ClearLive(&enemies, enemyPool));
}

engine::Routine CabinetEnemyManager::Spawner()
{
    // The factor falls from 4 to 1 and stays there, so at an interval of 2 s the groups come after
    // 8, 6 and 4 s, then every 2 s.
    float waitFactor = 4.0f;
    size_t corner = 0;
    int groupSize = 3;
    for (;;) {
        if (!gameObject()->activeInHierarchy()) co_return;
        float wait = spawnInterval * waitFactor;
        while (wait > 0.0f) {
            co_await engine::NextFrame{};
            wait -= engine::Time::deltaTime();
        }
        for (int i = 0; i < groupSize; ++i) {
            if (!enemyPool || enemyPool->Count() <= 0) continue;
            PlayEffect(sfx, sfxSpawn);
            CabinetEnemy* enemy = enemyPool->GetNext();
            // The first of a group appears exactly on the corner, the third up to 0.5 away on
            // either axis.
            enemy->Spawn(spawnPoints[corner], static_cast<float>(i) * 0.25f);
            enemy->SetManagers(cabinetManager, this);
            enemies.push_back(enemy);
        }
        // The group grows only after all four corners have had their turn: 3 at each corner, then
        // 4, up to maxSpawnCount.
        if (++corner == spawnPoints.size()) {
            corner = 0;
            groupSize = std::min(groupSize + 1, maxSpawnCount);
        }
        waitFactor = std::max(1.0f, waitFactor - 1.0f);
    }
}

void CabinetEnemyManager::Update()
{
    // Every enemy asks for its neighbours before any of them moves: a move in
    // between would make the physics world gather all its volumes again for
    // the next query, once per enemy, up to 250 times a frame.
    m_moves.clear();
    WalkLive(enemies, enemyPool, [this](CabinetEnemy* enemy) { m_moves.push_back({enemy, enemy->Jostle()}); });
    // Ship and enemies are compared by local position, so both must sit in the same parent frame.
    const engine::Vector3 ship = playerTransform ? playerTransform->localPosition() : engine::Vector3::zero;
    for (const Move& m : m_moves)
        m.enemy->MoveIt((ship - m.enemy->transform()->localPosition()).normalized(), m.jostle);
}

void CabinetEnemyManager::DetonateBatonTip(const engine::Vector3& worldPos, float range)
{
    PlayEffect(sfx, sfxBatonDetonation);
    if (detonationPS) {
        detonationPS->transform()->SetPosition(worldPos);
        detonationPS->Emit(1);
        detonationPS->Play();
    }
    int killed = 0;
    for (size_t i = enemies.size(); i-- > 0;) {
        CabinetEnemy* enemy = enemies[i];
        // Killed enemies can still be in the list; skipping them keeps one from scoring or leaving
        // a bonus twice.
        if (!enemy->alive) continue;
        const engine::Vector3 at = enemy->transform()->position();
        // Squares are compared to spare a root: with a range of 0.5, an enemy 0.4 away gives 0.16
        // against 0.25 and dies.
        if ((at - worldPos).sqrMagnitude() > range * range) continue;
        if (bonusManager) bonusManager->SpawnBonus(at);
        enemy->Kill();
        ++killed;
    }
    if (scoreUI) scoreUI->GetPoints(killed);
}

void CabinetEnemyManager::CacheEnemyByColliderID(int id, CabinetEnemy* enemy)
{
    try {
        // On a repeated ID try_emplace keeps the enemy stored first.
        enemyCacheByColliderID.try_emplace(id, enemy);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

CabinetEnemy* CabinetEnemyManager::GetEnemyByColliderID(int id) const
{
    try {
        auto it = enemyCacheByColliderID.find(id);
        return it == enemyCacheByColliderID.end() ? nullptr : it->second;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetEnemyManager);
ENGINE_COMPONENT(orvex::Cabinet::CabinetEnemyPool);
