/*
 * Sets height, pitch and roll from the clock, leaving yaw alone.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class BobbingBoat : public engine::Behaviour {
protected:
    void Update() override;
};

}  // namespace orvex
