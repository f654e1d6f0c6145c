#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// An image effect: a behaviour on a camera's object that also derives from
// this runs after the camera has drawn its picture, reading `source` and
// writing `destination`, in the order of the object's components.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination) = 0;
};

}  // namespace engine
