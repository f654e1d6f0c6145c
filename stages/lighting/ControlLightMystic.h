#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {
class SpriteRenderer;
}

namespace orvex {

// Sprite lights that breathe: each sprite fades in and out at its own speed,
// and the material's wave time runs up to 6 and back, each physics step.
class ControlLightMystic : public engine::Behaviour {
public:
    std::vector<engine::SpriteRenderer*> mySpriteRenderer;
    std::shared_ptr<engine::Material> myMaterial;
    float speedWawe = 1.0f;
    float speedInterpolateAlpha = 1.0f;
    bool toMin = false;
    bool toMax = true;
    std::vector<bool> toMinAlpha, toMaxAlpha;
    std::vector<float> speedInterpolateArray;
    float actualWawe = 0.0f;
    engine::Color colorLocal;
    int i = 0;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace orvex
