#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}  // namespace engine

namespace orvex {

// A screen-sized canvas held in front of a camera, scaled to fill its view.
class EffectCameraCanvas : public engine::Behaviour {
public:
    engine::Camera* myCamera = nullptr;
    float scaleFactor = 1.0f;
    float distanceToCamera = 10.0f;

protected:
    void LateUpdate() override;
};

}  // namespace orvex
