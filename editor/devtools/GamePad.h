/*
 * Declares a component that only carries a player number, initially -1.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class GamePad : public engine::Behaviour {
public:
    int playerId = -1;
};

}  // namespace orvex
