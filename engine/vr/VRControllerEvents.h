#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/vr/ControllerState.h"

namespace engine {

class VRControllerEvents;

// What a controller event carries.
struct ControllerInteractionEventArgs {
    HandSide hand = HandSide::Right;
    float buttonPressure = 0.0f;  // trigger or grip value for those buttons, else 0 or 1
    Vector2 touchpadAxis;
    float touchpadAngle = 0.0f;  // degrees, 0 at the top, clockwise
    Vector2 thumbstickAxis;
};

// The button and axis events of one controller, on that controller's object
// (the game finds it on "LeftController" / "RightController"). Raised in the
// frame's input step while the component is enabled and its object active;
// a handler gets the component and the event's data.
class VRControllerEvents : public Behaviour {
public:
    using ControllerEvent = Event<VRControllerEvents&, const ControllerInteractionEventArgs&>;

    HandSide hand = HandSide::Right;

    ControllerEvent TriggerPressed, TriggerReleased;
    ControllerEvent GripPressed, GripReleased;
    ControllerEvent ButtonOnePressed, ButtonOneReleased;
    ControllerEvent ButtonTwoPressed, ButtonTwoReleased;
    ControllerEvent StartMenuPressed, StartMenuReleased;
    ControllerEvent TouchpadPressed, TouchpadReleased;
    ControllerEvent TouchpadTouchStart, TouchpadTouchEnd;
    ControllerEvent TouchpadAxisChanged;
    ControllerEvent ThumbstickPressed, ThumbstickReleased;
    ControllerEvent ThumbstickAxisChanged;

    const ControllerState& state() const;
    bool IsButtonPressed(ControllerButton button) const { return state().IsPressed(button); }
    // False for ButtonAlias::None.
    bool IsButtonPressed(ButtonAlias alias) const;
    bool triggerPressed() const { return IsButtonPressed(ControllerButton::Trigger); }
    bool gripPressed() const { return IsButtonPressed(ControllerButton::Grip); }
    float GetTriggerAxis() const { return state().trigger; }
    float GetGripAxis() const { return state().grip; }
    Vector2 GetTouchpadAxis() const { return state().touchpad; }
    float GetTouchpadAxisAngle() const { return state().touchpadAngle; }
    Vector2 GetThumbstickAxis() const { return state().thumbstick; }

    // Velocities in world space: tracking-space values turned (and scaled) by
    // the rig the controller hangs in.
    Vector3 GetVelocity() const;
    Vector3 GetAngularVelocity() const;

    // Raises this frame's events from the device state. Called by XR.
    void RaiseEvents();

    VRControllerEvents() = default;
    // A copy starts without listeners: handlers belong to the original's users.
    VRControllerEvents(const VRControllerEvents& other);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
