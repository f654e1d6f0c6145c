/*
 * Restarts the cycle clock at 600 BPM whenever the component is enabled and flips the target
 * between shown and hidden as each cycle elapses.
 */
#include "powerups/cabinet/CabinetBlinker.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex::Cabinet {

void CabinetBlinker::OnEnable()
{
    SetBPM(600.0f);
    Activate(0.0f);
}

void CabinetBlinker::Deactivate()
{
    active = false;
    StopCoroutine(cycleRoutine);
}

void CabinetBlinker::CycleElapsed()
{
    if (engine::GameObject* t = target.get()) t->SetActive(!t->activeInHierarchy());
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetBlinker);
