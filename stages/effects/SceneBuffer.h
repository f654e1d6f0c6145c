#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace orvex {

// The low-resolution scene buffer: the scene and interface cameras draw into
// one small target that a quad before the main camera shows, for a
// pixelated look. SetRes makes the buffer and points its own camera and the
// "UICamera" camera at it.
class SetRes : public engine::Behaviour {
public:
    static inline int pixelScale = 1;
    static inline std::shared_ptr<engine::RenderTexture> SceneBuffer;

    // 2, 3 above 1000 pixels of screen height, 4 above 1400.
    static int PixelScaleFor(int screenHeight);

protected:
    void Start() override;
    void Update() override;

private:
    void PointCameras();
};

// Another camera drawing into the buffer: from when it is enabled, and again
// whenever its target is lost.
class SetChild : public engine::Behaviour {
protected:
    void OnEnable() override;
    void Update() override;
};

// Like SetChild, checked each frame only.
class SetSceneBuffer : public engine::Behaviour {
protected:
    void Update() override;
};

// The quad that shows the buffer, sized to fill the main camera's view just
// past its near plane.
class GetRes : public engine::Behaviour {
public:
    bool resSet = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace orvex
