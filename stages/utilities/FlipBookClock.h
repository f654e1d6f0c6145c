#pragma once

#include "engine/tween/AnimationCurve.h"
#include "stages/utilities/FlipBook.h"

namespace orvex::Assets::Scripts {

// The running frame of a flip-book: frames advance at fps × the curve's value
// over the cycle, backwards when reversed; without looping it holds the last.
struct FlipBookClock {
    FlipBook book;
    float fps = 30.0f;
    bool loop = true;
    bool reverse = false;
    float position = 0.0f;  // frames into the cycle
    bool finished = false;

    void Restart(int startFrame);
    // Advances by `dt` seconds; the frame to show.
    int Advance(float dt, const engine::AnimationCurve& frameOverTime);
    int Frame() const;
};

}  // namespace orvex::Assets::Scripts
