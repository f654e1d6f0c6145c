/*
 * Pairs a vector with the space it is given in, Self unless set otherwise.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvex::Utils {

struct Vector3andSpace {
    engine::Vector3 value;
    engine::Space space = engine::Space::Self;
};

}  // namespace orvex::Utils
