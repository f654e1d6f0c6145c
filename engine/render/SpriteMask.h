#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Masks the sprites that interact with it to the pixels of its own sprite
// whose alpha is above the cut-off (0 shows the whole sprite, 1 nothing but
// fully opaque pixels). Kept as data: nothing is drawn headless.
class SpriteMask : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;
};

}  // namespace engine
