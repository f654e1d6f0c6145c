/*
 * Computes body and room settings from its arguments and constant tables, with no state of its
 * own. Orb values are clamped when read and stored as given when written, so limits take effect on
 * the way out.
 */
#include "state/BodyAdjustments.h"

#include "engine/math/Mathf.h"

#include <cstddef>

namespace orvex {

int BodyAdjustments::GridScaleForHeight(float savedHeight)
{
    const float h = savedHeight + 0.1f;
    // Only the first five heights are compared. A saved height of 1.70 becomes 1.80, which is past
    // 1.75 but within 1.85, and gives scale 1; anything above 2.1 falls through to 5.
    for (int i = 0; i < 5; ++i)
        if (h <= HEIGHT_TO_GRIDSCALE[static_cast<std::size_t>(i)]) return i;
    return 5;
}

float BodyAdjustments::GridScaleFactor(int gridScale)
{
    if (gridScale < 0 || gridScale >= static_cast<int>(GRID_SCALES.size())) return GRID_SCALES[0];
    return GRID_SCALES[static_cast<std::size_t>(gridScale)];
}

namespace {

engine::Vector3 ReadOrb(const std::vector<float>& stored, bool left, const std::array<float, 6>& defaults, float min,
                        float max)
{
    const std::size_t first = left ? 3 : 0;
    engine::Vector3 v;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t at = first + i;
        // Checked per element: with four stored floats the left hand reads element 3 from the
        // array and takes 4 and 5 from the defaults.
        const float value = at < stored.size() ? stored[at] : defaults[at];
        v[static_cast<int>(i)] = engine::Mathf::Clamp(value, min, max);
    }
    return v;
}

}  // namespace

engine::Vector3 BodyAdjustments::ReadOrbPosition(const std::vector<float>& stored, bool left)
{
    return ReadOrb(stored, left, DEFAULT_ORB_POSITIONS, -MAX_ORB_POSITION, MAX_ORB_POSITION);
}

engine::Vector3 BodyAdjustments::ReadOrbRotation(const std::vector<float>& stored, bool left)
{
    // Angles are clamped, not wrapped: a stored -90 reads as 0, not 270.
    return ReadOrb(stored, left, DEFAULT_ORB_ROTATIONS, 0.0f, MAX_ORB_ROTATION);
}

void BodyAdjustments::WriteOrb(std::vector<float>& stored, bool left, const engine::Vector3& value,
                               const std::array<float, 6>& defaults)
{
    // Must come before the writes, which index up to element 5. Filling starts at the present
    // size, so existing elements keep their values.
    for (std::size_t i = stored.size(); i < defaults.size(); ++i) stored.push_back(defaults[i]);
    const std::size_t first = left ? 3 : 0;
    for (std::size_t i = 0; i < 3; ++i) stored[first + i] = value[static_cast<int>(i)];
}

float BodyAdjustments::SeatedModeVertical(bool seatedModeEnabled, float storedVertical)
{
    // The default is also the divisor of the vertical scale, so with seated mode off that scale is
    // 1.
    return seatedModeEnabled ? storedVertical : seatedModeVerticalDefault;
}

int BodyAdjustments::TextureIdForKind(int kind, int textureIdNote, int textureIdNote01, int textureIdNote02,
                                      int textureIdNote03)
{
    switch (kind) {
    case 3: return textureIdNote03;
    case 2: return textureIdNote02;
    case 1: return textureIdNote01;
    default: return textureIdNote;
    }
}

int BodyAdjustments::TextureSlot(int textureId, int count)
{
    // Tested first, since the fallback to slot 0 needs at least one texture. With 3 textures,
    // choice 2 stays 2 and choice 5 becomes 0.
    if (count <= 0) return -1;
    if (textureId < 0 || textureId >= count) return 0;
    return textureId;
}

}  // namespace orvex
