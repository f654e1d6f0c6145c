/*
 * Builds one matrix per cascade by chaining three steps, applied right to left: world to light
 * space, the cascade's cube to the unit cube, then the unit cube to the cascade's tile. The
 * cascades share the first step and differ in radius and tile. Quality settings are read on each
 * call.
 */
#include "engine/render/ShadowCascades.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"

namespace engine {

std::vector<Matrix4x4> DirectionalShadowMatrices(const Light& light, const Camera& camera)
{
    const int count = QualitySettings::shadowCascades == 2 || QualitySettings::shadowCascades == 4
                          ? QualitySettings::shadowCascades
                          : 1;
    std::vector<float> ends;
    if (count == 2)
        ends = {QualitySettings::shadowCascade2Split, 1.0f};
    else if (count == 4)
        ends = {QualitySettings::shadowCascade4SplitX, QualitySettings::shadowCascade4SplitY,
                QualitySettings::shadowCascade4SplitZ, 1.0f};
    else
        ends = {1.0f};
    const Vector3 centre = camera.transform()->position();
    // Puts the camera at the origin of light space, so it lands at the middle of every cascade's
    // unit cube.
    const Matrix4x4 lightView = Matrix4x4::TRS(centre, light.transform()->rotation(), Vector3::one).inverse();
    std::vector<Matrix4x4> out;
    for (int i = 0; i < count; ++i) {
        // Split ends are fractions of the shadow distance: 0.2 of 150 gives a radius of 30. The
        // lower limit keeps 0.5 / r finite when either is 0.
        const float r = std::max(ends[static_cast<size_t>(i)] * QualitySettings::shadowDistance, 0.01f);
        // Light space [-r, r] on each axis to [0, 1], then into the cascade's tile.
        Matrix4x4 toUnit = Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f / r, 0.5f / r, 0.5f / r});
        Matrix4x4 tile = Matrix4x4::identity;
        if (count == 2) tile = Matrix4x4::Translate({0.5f * i, 0, 0}) * Matrix4x4::Scale({0.5f, 1, 1});
        // Cascade 2 gets offset (0, 0.5) and cascade 3 gets (0.5, 0.5). Depth is left unscaled.
        if (count == 4)
            tile = Matrix4x4::Translate({0.5f * (i % 2), 0.5f * (i / 2), 0}) * Matrix4x4::Scale({0.5f, 0.5f, 1});
        out.push_back(tile * toUnit * lightView);
    }
    return out;
}

}  // namespace engine
