#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"

namespace engine {

// A reflection probe as data: where it stands (its transform) and the cube
// map baked for it, which materials blend between.
class ReflectionProbe : public Behaviour {
public:
    std::shared_ptr<Texture> bakedTexture;
    float intensity = 1.0f;
    int importance = 1;
};

}  // namespace engine
