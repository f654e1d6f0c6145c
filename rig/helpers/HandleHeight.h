#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Slider;
}

namespace orvex {

// Follows a height slider with its local height: each frame it blends
// towards the slider's value by the smoothed frame time, then steps the rest
// of the way by at most the square of it, keeping x and z.
class HandleHeight : public engine::Behaviour {
public:
    engine::Slider* hightSlider = nullptr;

protected:
    void Update() override;
};

}  // namespace orvex
