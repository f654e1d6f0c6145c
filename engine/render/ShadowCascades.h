#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;
class Light;

// The world-to-shadow matrices of a directional light's cascades, as the
// engine hands them to shaders: one per cascade of the quality settings (1, 2
// or 4; any other count is taken as 1). Each maps a world point to (u, v) in
// the light's shadow map, inside the cascade's tile (one tile for 1 cascade,
// left and right halves for 2, quadrants for 4), and z = depth from the light
// in [0, 1] (0 nearest the light). Cascade i covers the camera's view up to
// its far split, centred on the camera, looking along the light.
std::vector<Matrix4x4> DirectionalShadowMatrices(const Light& light, const Camera& camera);

// How a shadow map stores the depth of what it saw: 1 - depth, so a map
// that nothing was drawn into (all 0) shadows nothing.
inline float ShadowMapTexel(float depth01) { return 1.0f - depth01; }

}  // namespace engine
