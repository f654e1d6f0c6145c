#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace orvex {

// The menu's preview of the controller orbs: the settings place its two
// indicators wherever the player has put the orbs.
class ControllerCalibrationMenuPreview : public engine::Behaviour {
public:
    static inline ControllerCalibrationMenuPreview* s_instansce = nullptr;

    // Scene values; either may be missing.
    engine::Transform* leftControllerIndicator = nullptr;
    engine::Transform* rightControllerIndicator = nullptr;

protected:
    void Awake() override { s_instansce = this; }
    void OnDestroy() override
    {
        if (s_instansce == this) s_instansce = nullptr;
    }
};

}  // namespace orvex
