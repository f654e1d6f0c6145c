#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

// Projects its material onto what lies in its frustum; headless it is the
// material and the frustum, kept as data.
class Projector : public Behaviour {
public:
    std::shared_ptr<Material> material;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;
    int ignoreLayers = 0;
};

}  // namespace engine
