/*
 * Only stores a position; it overrides nothing and moves nothing itself.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace orvex::Util::PS4::Visibility {

class PS4TransformFix : public engine::Behaviour {
public:
    engine::Vector3 PS4Position;
};

}  // namespace orvex::Util::PS4::Visibility
