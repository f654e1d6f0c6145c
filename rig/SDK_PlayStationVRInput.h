#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The console headset's rig layer, as far as the game sets it: the player's
// height and the rig placed at it after a floor calibration. The rest of the
// platform's input (controllers, hints) is the headset runtime's.
class SDK_PlayStationVRInput : public engine::Behaviour {
public:
    static inline SDK_PlayStationVRInput* s_instance = nullptr;

    // Metres.
    float PlayerHeight = 0.0f;

    // Puts every direct child of the rig at (0, PlayerHeight, 0) in the
    // world, then, when `recenter`, recentres the tracking. Nothing without a rig.
    static void SetRigTransformPosition(bool recenter);
    static void Recenter();

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register(&s_instance);
    }
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
};

}  // namespace orvex
