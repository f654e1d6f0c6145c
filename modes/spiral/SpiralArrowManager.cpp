/*
 * Emits rings of arrows from a pool built once in Awake. Activate starts the Emit routine, which
 * calls Ring at intervals, and Ring takes arrows through SpawnArrow. Stopping ends only the
 * emission: arrows already out finish their own countdown.
 */
#include "modes/spiral/SpiralArrowManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "modes/spiral/SpiralArrow.h"
#include "modes/spiral/SpiralDriver.h"

namespace orvex::Spiral {

void SpiralArrowManager::Awake()
{
    if (!spiralArrowTemplate) return;
    for (int i = 0; i < numArrowsInPool; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(spiralArrowTemplate, engine::Vector3(0, -1, 0),
                                                               engine::Quaternion::identity, emitterArrowHolder);
        if (auto* arrow = copy->GetComponent<SpiralArrow>()) arrowQueue.push_back(arrow);
    }
}

void SpiralArrowManager::Activate()
{
    StopSpawning();
    spawnRoutine = StartCoroutine(Emit());
}

void SpiralArrowManager::StopSpawning()
{
    if (spawnRoutine) StopCoroutine(spawnRoutine);
    spawnRoutine = {};
}

void SpiralArrowManager::SpawnArrow(float angle)
{
    // The queue is empty when Awake had no template to copy.
    if (arrowQueue.empty()) return;
    nextArrow = arrowQueue.front();
    arrowQueue.pop_front();
    nextArrow->Spawn(transform()->position(), transform()->rotation(), angle);
    // Back to the end, so the arrow used longest ago comes next. Eight arrows per two rings, or
    // 0.4 s, take over 10 s to go through 210, longer than the default 4.5 s lifetime.
    arrowQueue.push_back(nextArrow);
    ++arrowsSpawned;
}

void SpiralArrowManager::Ring()
{
    static constexpr float FIVE[] = {-135, -45, 45, 135, 0};
    static constexpr float THREE[] = {-90, 90, 0};
    if (!oddArrow)
        for (float a : FIVE) SpawnArrow(a);
    else
        for (float a : THREE) SpawnArrow(a);
    oddArrow = !oddArrow;
    ++ringsEmitted;
    lastSpawnTime = engine::Time::time();
}

engine::Routine SpiralArrowManager::Emit()
{
    // A new event soon after the last ring keeps the rings' spacing.
    const float wait = lastSpawnTime + spawnFrequency - engine::Time::time();
    // With a spacing of 0.2 s, a start 0.05 s after the last ring waits 0.15 s. The very low
    // initial lastSpawnTime lets the first event begin at once.
    if (wait > 0) co_await engine::WaitForSeconds{wait};
    for (;;) {
        Ring();
        float left = spawnFrequency;
        while (left > 0) {
            co_await engine::NextFrame{};
            SpiralDriver* driver = SpiralDriver::Current();
            if (!driver || !driver->SpiralPaused()) left -= engine::Time::deltaTime();
        }
        // This wait yields a frame even if spawnFrequency is 0, when the inner loop would not run.
        co_await engine::NextFrame{};
    }
}

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::SpiralArrowManager);
