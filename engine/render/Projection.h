#pragma once

#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;

// Projection into clip space for this engine's left-handed view (the camera
// looks along its +Z): x and y scaled by the field of view, w = view depth,
// and z mapped so that depth near → -1 and far → +1 after the divide.
Matrix4x4 PerspectiveMatrix(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
Matrix4x4 OrthographicMatrix(float halfHeight, float aspect, float nearPlane, float farPlane);
// The camera's own projection (perspective or orthographic, its pixel aspect).
Matrix4x4 ProjectionMatrix(const Camera& camera);

}  // namespace engine
