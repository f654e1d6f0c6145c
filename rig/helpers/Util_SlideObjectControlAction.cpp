#include "rig/helpers/Util_SlideObjectControlAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/Transform.h"

namespace orvex {

void Util_SlideObjectControlAction::Process(float axis, float deltaTime)
{
    const float limit = maximumSpeed * speedMultiplier;
    if (axis != 0.0f) {
        currentSpeed = std::clamp(currentSpeed + maximumSpeed * axis, -limit, limit);
    } else if (std::fabs(currentSpeed) <= deceleration) {
        currentSpeed = 0.0f;
    } else {
        currentSpeed -= currentSpeed > 0 ? deceleration : -deceleration;
    }
    transform()->SetPosition(transform()->position() + direction * (currentSpeed * deltaTime));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_SlideObjectControlAction);
