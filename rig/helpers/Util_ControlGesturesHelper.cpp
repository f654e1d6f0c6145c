/*
 * Judges a hand pose on request from the controller's current button state; nothing is remembered
 * between calls.
 */
#include "rig/helpers/Util_ControlGesturesHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/vr/VRControllerEvents.h"

namespace orvex {

void Util_ControlGesturesHelper::Awake()
{
    // A reference that is already set wins over the lookup.
    if (!m_controllerEvents) m_controllerEvents = GetComponent<engine::VRControllerEvents>();
}

bool Util_ControlGesturesHelper::IsOnPointerPosition() const
{
    if (!m_controllerEvents) return false;
    const engine::ControllerState& s = m_controllerEvents->state();
    using B = engine::ControllerButton;
    // A finger merely resting on the trigger still counts as pointing; it takes touch and press
    // together to end the pose.
    const bool triggerHeld = s.IsTouched(B::Trigger) && s.IsPressed(B::Trigger);
    const bool gripOn = s.IsTouched(B::Grip) || s.IsPressed(B::Grip);
    const bool thumbOn = s.IsTouched(B::Touchpad) || s.IsPressed(B::Touchpad);
    return !triggerHeld && gripOn && thumbOn;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_ControlGesturesHelper, "nothing in the game asks for the pointing pose");
