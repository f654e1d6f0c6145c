#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

namespace orvex {

// Scrolls a line's main and emission textures; offsets wrap at ±10.
class ControlLineAnimation : public engine::Behaviour {
public:
    static constexpr float WRAP = 10.0f;
    float speedXMainText = 0.0f;
    float speedX = 0.0f;
    int speedY = 0;
    engine::Vector2 offSet;
    engine::Vector2 offsetMainText;
    std::shared_ptr<engine::Material> myMaterial;
    bool enter = false;
    engine::LineRenderer* lineRenderLocal = nullptr;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace orvex
