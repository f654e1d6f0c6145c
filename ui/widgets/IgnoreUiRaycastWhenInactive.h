#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace orvex {

// A widget the pointer hits only while its object is active in the scene.
class IgnoreUiRaycastWhenInactive : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, engine::Camera* eventCamera) override;
};

}  // namespace orvex
