#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace orvex::Cabinet {

// Whether a hand is within a squared distance of `reach` of `point`. A hand
// placed right at the edge counts, whatever the float rounding of its offset.
inline bool WithinReach(const engine::Handle<engine::Transform>& hand, const engine::Vector3& point, float squaredReach)
{
    const engine::Transform* t = hand.get();
    return t && (t->position() - point).sqrMagnitude() <= squaredReach * (1.0f + 1e-5f);
}

}  // namespace orvex::Cabinet
