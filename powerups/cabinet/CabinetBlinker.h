#pragma once

#include "engine/core/Handle.h"
#include "powerups/cabinet/CabinetCycleClock.h"

namespace engine {
class GameObject;
}

namespace orvex::Cabinet {

// Switches an object of the cabinet screen on and off in a fixed rhythm: the
// beat clock's cycles at 600 BPM, half a beat a cycle, folded to 0.4 s.
class CabinetBlinker : public CabinetCycleClock {
public:
    engine::Handle<engine::GameObject> target;

    CabinetBlinker()
    {
        targetBeatsPerCycle = 0.5f;
        minSecondsPerCycle = 0.25f;
        maxSecondsPerCycle = 1.0f;
        songBPM = 600.0f;
    }

    void Deactivate() override;

protected:
    void OnEnable() override;
    void CycleElapsed() override;
};

}  // namespace orvex::Cabinet
