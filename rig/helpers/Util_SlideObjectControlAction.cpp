/*
 * Turns an axis value into a speed that persists between frames, then moves the target by speed
 * times frame time.
 */
#include "rig/helpers/Util_SlideObjectControlAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/vr/VRControllerEvents.h"

namespace orvex {

void Util_SlideObjectControlAction::Process(float axis, float deltaTime)
{
    const float limit = maximumSpeed * speedMultiplier;
    if (axis != 0.0f) {
        // The gain is per call, not per second: at maximum 3 and multiplier 1, an axis of 0.5 adds
        // 1.5, reaching the limit on the second call.
        currentSpeed = std::clamp(currentSpeed + maximumSpeed * axis, -limit, limit);
    } else if (std::fabs(currentSpeed) <= deceleration) {
        // Snapping to zero avoids swinging around it: 0.05 less 0.1 would turn into -0.05.
        currentSpeed = 0.0f;
    } else {
        currentSpeed -= currentSpeed > 0 ? deceleration : -deceleration;
    }
    engine::Transform* moved = target ? target : transform();
    moved->SetPosition(moved->position() + direction * (currentSpeed * deltaTime));
}

void Util_SlideObjectControlAction::Update()
{
    if (controlEvents) Process(controlEvents->GetTouchpadAxis().y, engine::Time::deltaTime());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_SlideObjectControlAction);
