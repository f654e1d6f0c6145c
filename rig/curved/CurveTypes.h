#pragma once

#include <cstdint>

namespace orvex::ArcwellGUI {

// How a curved canvas bends; any other value leaves its graphics flat.
enum class ShapeType : std::int32_t {
    Horizontal = 0,  // a cylinder with a vertical axis: x runs around it
    Vertical = 1,    // a cylinder with a horizontal axis: y runs around it
    Sphere = 2,      // x runs around, y shrinks towards the poles
};

// Which pointer drives the curved interface.
enum class InputMethod : std::int32_t { Mouse = 0, VR_Mouse = 1, Vive = 2, Oculus = 3, Gaze = 4 };

}  // namespace orvex::ArcwellGUI
