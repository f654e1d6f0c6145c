/*
 * Builds the perspective and orthographic matrices and picks one by the camera's flag; inputs that
 * would divide by zero give the identity instead.
 */
#include "engine/render/Projection.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

Matrix4x4 PerspectiveMatrix(float fov, float aspect, float n, float f)
{
    Matrix4x4 m;
    const float t = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    if (t == 0.0f || aspect == 0.0f || f == n) return Matrix4x4::identity;
    m(0, 0) = 1.0f / (t * aspect);
    m(1, 1) = 1.0f / t;
    m(2, 2) = (f + n) / (f - n);
    // With n = 1 and f = 3, z becomes 2z - 3: depth 1 gives -1, and depth 3 gives 3, which the
    // divide by w = 3 turns into 1.
    m(2, 3) = -2.0f * f * n / (f - n);
    m(3, 2) = 1.0f;
    return m;
}

Matrix4x4 OrthographicMatrix(float halfHeight, float aspect, float n, float f)
{
    Matrix4x4 m = Matrix4x4::identity;
    if (halfHeight == 0.0f || aspect == 0.0f || f == n) return m;
    m(0, 0) = 1.0f / (halfHeight * aspect);
    m(1, 1) = 1.0f / halfHeight;
    m(2, 2) = 2.0f / (f - n);
    // With n = 1 and f = 3, z becomes z - 2, so depths 1 and 3 land on -1 and 1 with no divide.
    m(2, 3) = -(f + n) / (f - n);
    return m;
}

Matrix4x4 ProjectionMatrix(const Camera& camera)
{
    if (camera.orthographic)
        return OrthographicMatrix(camera.orthographicSize, camera.aspect(), camera.nearClipPlane, camera.farClipPlane);
    return PerspectiveMatrix(camera.fieldOfView, camera.aspect(), camera.nearClipPlane, camera.farClipPlane);
}

}  // namespace engine
