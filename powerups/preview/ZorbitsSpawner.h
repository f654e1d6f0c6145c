#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace orvex::Vostrel::Preview::Zorbits {

class Zorbits;

// Keeps a pool of drones and shows them one by one at a rate that rises with
// the spawn level; spawns the bosses of a boss wave.
class ZorbitsSpawner : public engine::Behaviour {
public:
    static inline ZorbitsSpawner* s_instance = nullptr;

    engine::Vector3 m_SpawnAreaSize{1, 1, 1};
    std::vector<engine::Handle<engine::GameObject>> m_SpawnZorbitsPrefab;
    std::vector<engine::Handle<engine::GameObject>> m_BossZorbitsPrefab;
    engine::Handle<engine::Transform> attackTarget;
    engine::Vector3 m_AttackAreaSize{1, 1, 1};
    float m_MinInstancies = 20;
    int m_MaxQueueLife = 5;
    int m_MaxBossLevel = 5;
    engine::Vector2 m_SpanwTimeRange{1, 4};
    float m_SpanwTimeSteepReduction = 0.5f;
    engine::Handle<engine::AudioSource> audioSource;
    bool SpawnerEnabled = false;
    std::deque<engine::Handle<Zorbits>> avalaibleZorbits;
    int lastSpanwIndex = 0;
    float lastSpawnZorbits = 0;
    int spawnLevel = 1;
    int spawnBossLevel = 1;
    engine::Handle<engine::GameObject> zorbitsSpawnParent;

    int SpawnLevel() const { return spawnLevel; }
    int SpawnBossLevel() const { return spawnBossLevel; }

    static void Enqueue(Zorbits* zorbits);
    static engine::Vector3 RandomPointInBox(const engine::Vector3& center, const engine::Vector3& size);
    // The wait between two drones at the current level.
    float SpawnInterval() const;
    Zorbits* Dequeue();
    void ShowNextZorbits();
    // Spawns the wave's bosses; returns how many came.
    int SpawnBoss(const std::function<void()>& callback);
    void ClearZorbitsAndQueues();
    void PlayDestroyZorbitsClip(const std::shared_ptr<engine::AudioClip>& clip);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void FillPool();
    Zorbits* NewZorbits(int index);
    engine::GameObject* Holder();
    bool m_warnedNoTemplates = false;
};

}  // namespace orvex::Vostrel::Preview::Zorbits
