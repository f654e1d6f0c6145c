#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraRenderHooks.h"
#include "engine/render/ImageEffect.h"

namespace orvex {

// A debug camera turned by mouse drags and moved by the arrow and page keys.
// It draws solid: the wireframe is off before and after each of its pictures.
class GameCamera : public engine::Behaviour, public engine::ImageEffect, public engine::CameraRenderHooks {
public:
    float speed = 1.0f;
    void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                       const std::shared_ptr<engine::RenderTexture>& destination) override;
    void OnPreRender() override;
    void OnPostRender() override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 m_lastMouse;
    bool m_dragging = false;
};

}  // namespace orvex
