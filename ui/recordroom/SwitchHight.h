#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Slider;
}  // namespace engine

namespace orvex {

// An object that follows a slider up and down within a height range, easing
// towards it.
class SwitchHight : public engine::Behaviour {
public:
    engine::Vector2 hightRange{0.0f, 4.0f};
    engine::Slider* slider = nullptr;
    engine::Vector3 adjustedPosition;

protected:
    void Update() override;
};

}  // namespace orvex
