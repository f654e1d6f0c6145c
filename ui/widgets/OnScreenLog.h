/*
 * An empty behaviour: it adds no state and overrides nothing.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

class OnScreenLog : public engine::Behaviour {};

}  // namespace orvex
