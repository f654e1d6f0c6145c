#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/vr/ButtonState.h"
#include "engine/vr/XRTypes.h"

namespace engine {

// What a controller reports to the runtime, written by whatever drives it (the
// simulated player, a test). Digital presses and analog values may both be
// set: an analog trigger or grip at or above the press threshold counts as
// pressed, and a pressed trigger or grip reads at least 1 as its value.
struct ControllerInput {
    bool connected = true;
    Pose pose;
    // Velocities the driver knows better than a finite difference; when unset
    // the runtime derives them from the change of pose since the last frame.
    std::optional<Vector3> velocity;
    std::optional<Vector3> angularVelocity;
    float trigger = 0.0f;
    float grip = 0.0f;
    Vector2 thumbstick;
    Vector2 touchpad;
    std::array<bool, kControllerButtonCount> held{};
    std::array<bool, kControllerButtonCount> touched{};
    // Set by Press(); cleared when the frame takes the input. Keeps a press that
    // is released again before the next frame from being lost.
    std::array<bool, kControllerButtonCount> tapped{};

    void Press(ControllerButton button)
    {
        held[Index(button)] = true;
        tapped[Index(button)] = true;
    }
    void Release(ControllerButton button) { held[Index(button)] = false; }
    void SetHeld(ControllerButton button, bool down) { down ? Press(button) : Release(button); }
    bool IsHeld(ControllerButton button) const { return held[Index(button)]; }

    static constexpr int Index(ControllerButton button) { return static_cast<int>(button); }
};

// A controller as the game reads it during one frame.
struct ControllerState {
    bool connected = false;
    Pose pose;                // tracking space
    Vector3 velocity;         // metres per second, tracking space
    Vector3 angularVelocity;  // radians per second about each axis, tracking space
    std::array<ButtonState, kControllerButtonCount> buttons{};
    std::array<ButtonState, kControllerButtonCount> touches{};
    float trigger = 0.0f;
    float grip = 0.0f;
    Vector2 thumbstick;
    Vector2 touchpad;
    // Degrees, 0 at the top of the pad and growing clockwise; 0 while the axis
    // is at rest in the centre.
    float touchpadAngle = 0.0f;
    bool touchpadAxisChanged = false;    // this frame
    bool thumbstickAxisChanged = false;  // this frame

    const ButtonState& button(ControllerButton b) const { return buttons[static_cast<int>(b)]; }
    const ButtonState& touch(ControllerButton b) const { return touches[static_cast<int>(b)]; }
    bool IsPressed(ControllerButton b) const { return button(b).pressed; }
    bool IsDown(ControllerButton b) const { return button(b).down; }
    bool IsUp(ControllerButton b) const { return button(b).up; }
    bool IsTouched(ControllerButton b) const { return touch(b).pressed; }
};

// The headset as the game reads it during one frame.
struct HeadState {
    bool tracked = false;
    Pose pose;  // tracking space
    Vector3 velocity;
    Vector3 angularVelocity;
};

// Angle of a touchpad point in degrees: 0 at the top, clockwise, in [0, 360);
// 0 for the centre.
float TouchpadAngle(const Vector2& axis);

}  // namespace engine
