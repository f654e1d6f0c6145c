#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace orvex::Cabinet {

class CabinetManager;

// Starts a run when a hand touches it, but not in its first 3 s on screen,
// so the touch that ended a run cannot start the next one.
class CabinetPlayButton : public engine::Behaviour {
public:
    static constexpr float HAND_REACH_SQR = 0.02f;
    static constexpr float ARM_DELAY = 3.0f;

    CabinetManager* cabinetManager = nullptr;
    engine::Handle<engine::Transform> leftController;
    engine::Handle<engine::Transform> rightController;
    float startTime = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvex::Cabinet
