#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Slider;
}  // namespace engine

namespace orvex {

// Eases a camera's field of view (or its distance) to a slider's value.
class ApplyZoom : public engine::Behaviour {
public:
    engine::Camera* cameraComponent = nullptr;
    engine::Slider* zoomSlider = nullptr;
    float zoomSpeed = 9.0f;
    bool usesFOV = false;
    engine::Vector3 localZRange;

protected:
    void Update() override;
};

}  // namespace orvex
