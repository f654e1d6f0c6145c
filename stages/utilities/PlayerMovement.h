/*
 * Declares an empty behaviour that adds no state or hooks.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class PlayerMovement : public engine::Behaviour {};

}  // namespace orvex
