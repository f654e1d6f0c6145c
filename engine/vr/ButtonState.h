#pragma once

namespace engine {

// One button as the game reads it in a frame: `pressed` while held, `down` in
// the first frame it is held, `up` in the first frame after it is let go.
// Advanced once per frame by the input step, so each edge lasts one frame.
struct ButtonState {
    bool pressed = false;
    bool down = false;
    bool up = false;

    // `held` is the device state now; `tapped` says a press arrived since the
    // last frame. A press and release that both fall between two frames would
    // otherwise vanish, so a tap on a released button reads as pressed for
    // one frame and is let go the next.
    void Advance(bool held, bool tapped = false)
    {
        const bool now = held || (tapped && !pressed);
        down = now && !pressed;
        up = !now && pressed;
        pressed = now;
    }

    void Reset() { *this = ButtonState{}; }
};

}  // namespace engine
