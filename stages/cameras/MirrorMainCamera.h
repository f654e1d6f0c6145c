#pragma once

#include <memory>

#include "engine/render/RenderCallbacks.h"
#include "engine/render/Texture.h"

namespace orvex {

// Copies the tracked camera's rotation onto itself after each render.
class MirrorMainCamera : public engine::RenderCallbacks {
public:
    std::shared_ptr<engine::Texture> Lighting;
    void OnRenderObject() override;
};

}  // namespace orvex
