/*
 * Gives one hand's controller state as polled values and as events. Enabling the component
 * registers it with the XR service, which calls RaiseEvents during its input step; disabling takes
 * it off the list. The state itself stays in the XR device, so nothing is cached here and each
 * query reads the current values.
 */
#include "engine/vr/VRControllerEvents.h"

#include "engine/core/GameObject.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"

namespace engine {

namespace detail {
// Defined in XR.cpp, next to the list they edit.
void RegisterControllerEvents(VRControllerEvents* events);
void UnregisterControllerEvents(VRControllerEvents* events);
}  // namespace detail

VRControllerEvents::VRControllerEvents(const VRControllerEvents& other) : Behaviour(other), hand(other.hand) {}

const ControllerState& VRControllerEvents::state() const { return XR::controller(hand); }

bool VRControllerEvents::IsButtonPressed(ButtonAlias alias) const
{
    ControllerButton button;
    // ButtonOfAlias fills in button when it returns true, so the short circuit keeps an unset
    // button from being read.
    return ButtonOfAlias(alias, button) && IsButtonPressed(button);
}

namespace {

// The transform whose space the tracking velocities are in: the rig root.
Transform* TrackingSpaceOf(const VRControllerEvents& c)
{
    XRRig* rig = c.GetComponentInParent<XRRig>(true);
    return rig ? rig->transform() : nullptr;
}

}  // namespace

Vector3 VRControllerEvents::GetVelocity() const
{
    Transform* space = TrackingSpaceOf(*this);
    return space ? space->TransformVector(state().velocity) : state().velocity;
}

Vector3 VRControllerEvents::GetAngularVelocity() const
{
    Transform* space = TrackingSpaceOf(*this);
    // Uses TransformDirection where the linear velocity uses TransformVector: a rig's scale
    // changes distances covered, but not the rate of turning.
    return space ? space->TransformDirection(state().angularVelocity) : state().angularVelocity;
}

void VRControllerEvents::RaiseEvents()
{
    // XR walks a copy of its list, so a component that an earlier handler disabled can still be
    // called in that frame; this check stops it.
    if (!isActiveAndEnabled()) return;
    const ControllerState& st = state();
    ControllerInteractionEventArgs args;
    args.hand = hand;
    args.touchpadAxis = st.touchpad;
    args.touchpadAngle = st.touchpadAngle;
    args.thumbstickAxis = st.thumbstick;

    // All events share args, so the pressure is set anew for each button. A digital button reports
    // 1 while held and 0 once released.
    auto edge = [&](ControllerButton b, ControllerEvent& pressed, ControllerEvent& released, float pressure) {
        const ButtonState& s = st.button(b);
        args.buttonPressure = pressure;
        if (s.down) pressed.Raise(*this, args);
        if (s.up) released.Raise(*this, args);
    };
    auto digital = [&](ControllerButton b) { return st.IsPressed(b) ? 1.0f : 0.0f; };

    edge(ControllerButton::Trigger, TriggerPressed, TriggerReleased, st.trigger);
    edge(ControllerButton::Grip, GripPressed, GripReleased, st.grip);
    edge(ControllerButton::ButtonOne, ButtonOnePressed, ButtonOneReleased, digital(ControllerButton::ButtonOne));
    edge(ControllerButton::ButtonTwo, ButtonTwoPressed, ButtonTwoReleased, digital(ControllerButton::ButtonTwo));
    edge(ControllerButton::StartMenu, StartMenuPressed, StartMenuReleased, digital(ControllerButton::StartMenu));
    edge(ControllerButton::Touchpad, TouchpadPressed, TouchpadReleased, digital(ControllerButton::Touchpad));
    edge(ControllerButton::Thumbstick, ThumbstickPressed, ThumbstickReleased, digital(ControllerButton::Thumbstick));

    // The events below belong to no button press, so the last button's pressure is cleared. Touch
    // start comes before the axis change and touch end after it, which keeps axis events inside
    // the touch.
    args.buttonPressure = 0.0f;
    const ButtonState& padTouch = st.touch(ControllerButton::Touchpad);
    if (padTouch.down) TouchpadTouchStart.Raise(*this, args);
    if (st.touchpadAxisChanged) TouchpadAxisChanged.Raise(*this, args);
    if (st.thumbstickAxisChanged) ThumbstickAxisChanged.Raise(*this, args);
    if (padTouch.up) TouchpadTouchEnd.Raise(*this, args);
}

void VRControllerEvents::OnEnable() { detail::RegisterControllerEvents(this); }
void VRControllerEvents::OnDisable() { detail::UnregisterControllerEvents(this); }

}  // namespace engine
