/*
 * Feeds batons from the pool into play during a run and drifts them every frame. StartGame
 * launches the Spawner routine, which appends to the batons list that Update walks; GameOver stops
 * spawning and clears the list through a routine of its own.
 */
#include "powerups/cabinet/CabinetBatonManager.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "powerups/cabinet/CabinetSound.h"

namespace orvex::Cabinet {

void CabinetBatonManager::StartGame()
{
    // A clearing left from the last run works on the same list as the new spawner, so it is
    // stopped and the remaining batons are cleared at once.
    if (m_clearing) {
        StopCoroutine(m_clearing);
        ClearLiveNow(batons, batonPool);
    }
    StopCoroutine(m_spawner);
    m_spawner = StartCoroutine(Spawner());
}

void CabinetBatonManager::GameOver()
{
    // Has to come first: after the next line it would stop the clearing too.
    StopAllCoroutines();
    m_clearing = StartCoroutine(ClearLive(&batons, batonPool));
}

engine::Routine CabinetBatonManager::Spawner()
{
    float waitFactor = 4.0f;
    while (gameObject()->activeInHierarchy()) {
        float wait = spawnInterval * waitFactor;
        while (wait > 0.0f) {
            co_await engine::NextFrame{};
            wait -= engine::Time::deltaTime();
        }
        // With an empty pool this turn is skipped, yet the wait still shortens below.
        if (batonPool && batonPool->Count() > 0) {
            PlayEffect(sfx, sfxSpawn);
            CabinetBaton* baton = batonPool->GetNext();
            baton->Spawn(cabinetManager, enemyManager);
            batons.push_back(baton);
        }
        waitFactor = std::max(1.0f, waitFactor - 1.0f);
    }
}

void CabinetBatonManager::Update()
{
    WalkLive(batons, batonPool, [](CabinetBaton* baton) { baton->Drift(); });
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetBatonManager);
ENGINE_COMPONENT(orvex::Cabinet::CabinetBatonPool);
