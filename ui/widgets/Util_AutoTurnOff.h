#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Hides its own object TurnOffAfter seconds after it was enabled.
class Util_AutoTurnOff : public engine::Behaviour {
public:
    float TurnOffAfter = 0.2f;
    bool checkTurnOff = false;
    float currentTurnOffCheck = 0.0f;

    void TurnOffMe();

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvex
