#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/RenderCallbacks.h"

namespace orvex {

// Turns towards the tracked camera on the ground plane, and stretches
// upwards as the camera looks at it from the side.
class FaceCamera : public engine::RenderCallbacks {
public:
    bool DebugReport = false;
    engine::Vector3 cameraDir;
    void OnRenderObject() override;
};

}  // namespace orvex
