#pragma once

#include "engine/core/Behaviour.h"

namespace orvex::Spiral {

// A marker component of spiral stages; it carries nothing and does nothing.
class SpinPredictions : public engine::Behaviour {};

}  // namespace orvex::Spiral
