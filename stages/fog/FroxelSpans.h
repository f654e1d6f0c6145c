#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

// What lets the fog's kernels visit only the froxels a light can reach, and
// wrap the noise lookup without a division, giving the same bits as visiting
// them all.

namespace orvex::Nimbra {

// A light's fall-off with distance: 1 at the light, 0 from its range on.
inline float LightFalloff(float distance, float range)
{
    if (range <= 0.0f || distance >= range) return 0.0f;
    const float q = distance / range;
    const float a = 1.0f - q * q;
    return a * a;
}

// A spot light's fall-off across its cone: 0 outside it, rising to 1 within
// a quarter of the way in.
inline float ConeFalloff(const engine::Vector3& toPoint, const engine::Vector3& direction, float cosHalfAngle)
{
    const float m = toPoint.magnitude();
    if (m <= 1e-6f) return 1.0f;
    const float c = engine::Vector3::Dot(toPoint / m, direction);
    if (c <= cosHalfAngle) return 0.0f;
    float t = (c - cosHalfAngle) / std::max(1.0f - cosHalfAngle, 1e-4f) * 4.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return t * t * (3.0f - 2.0f * t);
}

// How the kernels place a froxel's sample: froxel (i, j, k) samples
// camera + ray(i, j) x (nearPlane + range x (k + 0.5 + jitter) / gridDepth).
struct FroxelLayout {
    engine::Vector3 camera;
    float nearPlane = 0.0f, range = 1.0f, jitter = 0.0f;
    int gridDepth = 1;  // what the depth formula divides by
    int slices = 1;     // the slices the grid's texture holds
};

// The slices [lo, hi] of one column; empty when hi < lo.
struct SliceSpan {
    int lo = 0, hi = -1;
    bool Holds(int k) const { return k >= lo && k <= hi; }
};

// A sphere: where a light can light anything.
struct Reach {
    engine::Vector3 centre;
    float radius = 0.0f;
};

// The sphere holding every point a spot light lights (within its range and
// its cone): for a cone of half-angle up to 60 degrees the sphere through
// the light and its cone's far rim, smaller than the range's; the range's
// otherwise.
Reach SpotReach(const engine::Vector3& position, const engine::Vector3& direction, float cosHalfAngle, float range);

// One reach's span search, set up once and then asked column by column, so
// that a caller can find the spans of several reaches in one pass over the
// columns (one job for the render threads instead of one per light).
class SpanSearch {
public:
    SpanSearch(const FroxelLayout& layout, const Reach& reach);
    // The slices of the column along `ray` whose samples may lie within reach.
    SliceSpan Column(const engine::Vector3& ray) const;

private:
    FroxelLayout m_layout;
    double m_radius = 0.0, m_ox = 0.0, m_oy = 0.0, m_oz = 0.0, m_oo = 0.0, m_deepest = 0.0, m_scale = 0.0;
    SliceSpan m_fixed;  // every column's span where it does not hang on the ray
    bool m_isFixed = false;
};

// For each column (its ray in `rays`), the slices whose samples may lie
// within the reach. The spans are found in double and kept a little wide, so
// a froxel outside its column's span surely lies out of reach and those
// inside are tested as before. A radius of 0 or less reaches nothing; where a
// figure is not a finite number every slice is kept.
std::vector<SliceSpan> SlicesWithin(const FroxelLayout& layout, const std::vector<engine::Vector3>& rays,
                                    const Reach& reach);

// i mod n, never negative (what ((i % n) + n) % n gives), without a
// division: a product with n's reciprocal kept in 64 bits is exact for every
// 32-bit value.
struct Modulo {
    std::uint32_t n = 1;
    std::uint64_t reciprocal = 0;

    Modulo() = default;
    explicit Modulo(int divisor)
        : n(static_cast<std::uint32_t>(std::max(divisor, 1))),
          reciprocal(~std::uint64_t{0} / n + 1)
    {
    }
    std::uint32_t Of(std::uint32_t a) const
    {
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(reciprocal * a) * n) >> 64);
    }
    int operator()(int i) const
    {
        if (i >= 0) return static_cast<int>(Of(static_cast<std::uint32_t>(i)));
        // -1 wraps to n - 1, -n to 0, and so on.
        return static_cast<int>(n - 1 - Of(static_cast<std::uint32_t>(-(i + 1))));
    }
};

}  // namespace orvex::Nimbra
