/*
 * Creates drones, keeps idle ones in a queue and shows them at an interval that shrinks as the
 * level rises. A shown drone comes from the front of the queue, or is built when the queue is
 * empty, and returns through the static Enqueue until it has been shown too often. Boss waves
 * bypass the queue and build their bosses on demand. Drones and bosses hang under one holder
 * object, so a game over can remove them together by destroying it.
 */
#include "powerups/preview/ZorbitsSpawner.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/vr/Input.h"
#include "powerups/preview/Zorbits.h"
#include "powerups/preview/ZorbitsSceneManager.h"

namespace orvex::Vostrel::Preview::Zorbits {

using engine::Vector3;

void ZorbitsSpawner::Awake()
{
    // Must be set before FillPool: Enqueue reads s_instance, and without it each new drone would
    // be destroyed instead of queued.
    s_instance = this;
    FillPool();
}

void ZorbitsSpawner::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

void ZorbitsSpawner::FillPool()
{
    avalaibleZorbits.clear();
    for (int i = 0; i < static_cast<int>(m_MinInstancies); ++i) {
        Zorbits* z = NewZorbits(i);
        if (!z) break;
        // Keeps the name numbering going, so a drone built later takes the next index after the
        // pool's last.
        lastSpanwIndex = i;
        Enqueue(z);
    }
}

engine::GameObject* ZorbitsSpawner::Holder()
{
    if (!zorbitsSpawnParent.get()) {
        engine::GameObject* holder = engine::GameObject::Create("Zorbits Spawn Point");
        holder->transform()->SetPosition(Vector3::zero);
        zorbitsSpawnParent = holder;
    }
    // Built on first use and again after ClearZorbitsAndQueues has emptied the handle.
    return zorbitsSpawnParent.get();
}

Zorbits* ZorbitsSpawner::NewZorbits(int index)
{
    std::vector<engine::GameObject*> templates;
    for (const auto& h : m_SpawnZorbitsPrefab)
        if (engine::GameObject* t = h.get()) templates.push_back(t);
    if (templates.empty()) {
        // Said once: a scene without drone templates would say it every frame.
        if (!m_warnedNoTemplates) SceneManager::PrintToLog("The spawner has no drone templates");
        m_warnedNoTemplates = true;
        return nullptr;
    }
    const int count = static_cast<int>(templates.size());
    // Higher levels drop the early templates. With four templates, level 3 gives from 2 and draws
    // index 2 or 3; from level 4 on it is 3, so the last template is the one used. The clamps keep
    // the index valid for levels below 1 or above the count.
    const int from = std::min(std::max(0, spawnLevel - 1), count - 1);
    engine::GameObject* original = templates[static_cast<std::size_t>(engine::Random::Range(from, count))];
    engine::GameObject* made = engine::Object::Instantiate(original, Holder()->transform());
    made->SetName(original->name() + " " + std::to_string(index));
    // Kept hidden until ShowNextZorbits has placed it.
    made->SetActive(false);
    Zorbits* z = made->GetComponent<Zorbits>();
    if (z) {
        z->attackTarget = attackTarget;
        z->attackTargetSize = m_AttackAreaSize;
    }
    return z;
}

Vector3 ZorbitsSpawner::RandomPointInBox(const Vector3& c, const Vector3& s)
{
    const float u1 = engine::Random::value(), u2 = engine::Random::value(), u3 = engine::Random::value();
    // The box is centred on c: with s.x 4, a draw of 0.75 gives an offset of 1, and the offsets
    // run from -2 to 2.
    return c + Vector3(s.x * (u1 - 0.5f), s.y * (u2 - 0.5f), s.z * (u3 - 0.5f));
}

float ZorbitsSpawner::SpawnInterval() const
{
    // Each level takes off one m_SpanwTimeSteepReduction, down to the floor in x. With x 1, y 5
    // and a reduction of 0.2, level 10 gives 3 s, and level 20 and above give 1 s.
    return std::max(m_SpanwTimeRange.x,
                    m_SpanwTimeRange.y - m_SpanwTimeSteepReduction * static_cast<float>(spawnLevel));
}

void ZorbitsSpawner::LateUpdate()
{
    if (SpawnerEnabled) {
        const float interval = SpawnInterval();
        if (lastSpawnZorbits >= interval) {
            char line[96];
            std::snprintf(line, sizeof line, "Current spawn level is %d next spawn in %gs", spawnLevel, interval);
            SceneManager::PrintToLog(line);
            lastSpawnZorbits = 0;
            ShowNextZorbits();
        }
        // Counts only while enabled, so time built up before a rest still counts after it.
        lastSpawnZorbits += engine::Time::deltaTime();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::UpArrow)) ++spawnLevel;
}

Zorbits* ZorbitsSpawner::Dequeue()
{
    while (!avalaibleZorbits.empty()) {
        // A queued drone may have been destroyed in the meantime; its handle then reads null and
        // the entry is skipped.
        Zorbits* z = avalaibleZorbits.front().get();
        avalaibleZorbits.pop_front();
        if (z) return z;
    }
    return nullptr;
}

void ZorbitsSpawner::ShowNextZorbits()
{
    Zorbits* z = Dequeue();
    if (!z) {
        z = NewZorbits(lastSpanwIndex + 1);
        if (!z) return;
        ++lastSpanwIndex;
    }
    // Moved while still hidden, so it doesn't appear at its old place first; OnShown then resets
    // its lives and draws a new speed.
    z->transform()->SetPosition(RandomPointInBox(transform()->position(), m_SpawnAreaSize));
    z->gameObject()->SetActive(true);
    z->OnShown();
}

void ZorbitsSpawner::Enqueue(Zorbits* zorbits)
{
    if (!zorbits) return;
    ZorbitsSpawner* s = s_instance;
    // Lives below 1 mean a kill or a touch, which gets a sound; drones entering with lives left,
    // as when the pool is filled, stay silent.
    if (zorbits->Lives() < 1 && s && !zorbits->destroyAudio.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(zorbits->destroyAudio.size()));
        s->PlayDestroyZorbitsClip(zorbits->destroyAudio[static_cast<std::size_t>(pick)]);
    }
    zorbits->gameObject()->SetActive(false);
    // With m_MaxQueueLife 3, a drone is queued again after its first and second showing and
    // destroyed after the third. It is also destroyed when no spawner exists to take it.
    if (s && zorbits->TimesEnqueue() < s->m_MaxQueueLife) {
        s->avalaibleZorbits.emplace_back(zorbits);
    } else {
        engine::Object::Destroy(zorbits->gameObject());
    }
}

int ZorbitsSpawner::SpawnBoss(const std::function<void()>& callback)
{
    std::vector<engine::GameObject*> templates;
    for (const auto& h : m_BossZorbitsPrefab)
        if (engine::GameObject* t = h.get()) templates.push_back(t);
    // The level goes on rising past the cap, but the number of bosses does not: with a cap of 3,
    // successive boss waves bring 1, 2, 3, 3.
    const int bosses = std::min(spawnBossLevel, m_MaxBossLevel);
    int made = 0;
    for (int i = 0; i < bosses && !templates.empty(); ++i) {
        engine::GameObject* original =
            templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
        engine::GameObject* boss = engine::Object::Instantiate(original, Holder()->transform());
        boss->SetName("Zorbits_Boss");
        if (auto* z = boss->GetComponent<Zorbits>()) {
            z->attackTarget = attackTarget;
            z->attackTargetSize = m_AttackAreaSize;
        }
        boss->transform()->SetPosition(RandomPointInBox(transform()->position(), m_SpawnAreaSize));
        boss->SetActive(true);
        // A virtual call: a ZorbitsBoss runs its own version, with the shield down and lives
        // refilled.
        if (auto* z = boss->GetComponent<Zorbits>()) z->OnShown();
        ++made;
    }
    ++spawnBossLevel;
    // Called even when no boss was made, and before the count is returned, so the caller must not
    // rely on the count inside the callback.
    if (callback) callback();
    return made;
}

void ZorbitsSpawner::ClearZorbitsAndQueues()
{
    if (engine::GameObject* holder = zorbitsSpawnParent.get()) engine::Object::Destroy(holder);
    // Emptied at once, so FillPool builds its drones under a new holder and not under the one
    // being destroyed.
    zorbitsSpawnParent = nullptr;
    avalaibleZorbits.clear();
    FillPool();
}

void ZorbitsSpawner::PlayDestroyZorbitsClip(const std::shared_ptr<engine::AudioClip>& clip)
{
    if (engine::AudioSource* source = audioSource.get(); source && clip) source->PlayOneShot(clip);
}

}  // namespace orvex::Vostrel::Preview::Zorbits

ENGINE_COMPONENT(orvex::Vostrel::Preview::Zorbits::ZorbitsSpawner);
