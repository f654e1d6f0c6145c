#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Slider;
}  // namespace engine

namespace orvex {

// Turns with a slider: between two poses (normalized) or the slider value as the heading.
class RotateTroughSlider : public engine::Behaviour {
public:
    engine::Slider* slider = nullptr;
    engine::Vector3 minRotation;
    engine::Vector3 maxRotation;
    bool normalized = false;
    engine::Vector3 eulerRotation;
    engine::Quaternion rotation;
    engine::Quaternion targetRotation;
    float rotationSpeed = 180.0f;
    float currentSliderValue = 0.0f;
    float previousSliderValue = 0.0f;
    float rotationDirection = 0.0f;

protected:
    void Update() override;
};

}  // namespace orvex
