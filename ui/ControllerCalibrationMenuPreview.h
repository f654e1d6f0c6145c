#pragma once

#include "engine/core/Behaviour.h"
#include "state/RunningSong.h"

namespace engine {
class Transform;
}

namespace orvex {

// The menu's preview of the controller orbs: the settings place its two
// indicators wherever the player has put the orbs, while the menu's song
// selection is up.
class ControllerCalibrationMenuPreview : public engine::Behaviour, public ControllerOrbsHolder {
public:
    static inline ControllerCalibrationMenuPreview* s_instansce = nullptr;

    // Scene values; either may be missing.
    engine::Transform* leftControllerIndicator = nullptr;
    engine::Transform* rightControllerIndicator = nullptr;

    engine::Transform* OrbToPlace(bool left) const override;
    // The controller models beside the orbs, shown while the orb calibration page is.
    void ShowControllerGameObjects(bool show);

protected:
    void Awake() override;
    void OnDestroy() override
    {
        if (s_instansce == this) s_instansce = nullptr;
    }
};

}  // namespace orvex
