#pragma once

#include "engine/render/RenderCallbacks.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// Moves itself to the tracked camera's position after each render.
class MatchOrientation : public engine::RenderCallbacks {
public:
    bool TrackInEditor = false;
    engine::GameObject* ReferenceObj = nullptr;
    void OnRenderObject() override;
};

}  // namespace orvex
