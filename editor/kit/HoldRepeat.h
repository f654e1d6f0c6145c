#pragma once

namespace orvex {

// The repeat of a held button: the clock runs every frame, held or not, so a
// press after a pause fires on its first frame and then once per `delta`
// while held. A release restarts the clock.
struct HoldRepeat {
    float delta = 0.5f;
    float nextHold = 0.5f;
    float holdTime = 0.0f;
    bool held = false;

    void Press() { held = true; }
    void Release()
    {
        held = false;
        nextHold = delta;
        holdTime = 0.0f;
    }
    // Advances the clock; true when the held button repeats this frame.
    bool Tick(float dt)
    {
        holdTime += dt;
        if (!held || !(holdTime > nextHold)) return false;
        holdTime = 0.0f;
        nextHold = delta;
        return true;
    }
};

}  // namespace orvex
