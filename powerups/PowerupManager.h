#pragma once

#include "engine/core/Behaviour.h"
#include "state/PowerupRules.h"

namespace orvex {

// Runs the power-ups of one play in a room. The room's power-up rules are
// process-wide statics, its PowerupRules part.
class PowerupManager : public engine::Behaviour, public PowerupRules {
public:
    static inline PowerupManager* s_instance = nullptr;
};

}  // namespace orvex
