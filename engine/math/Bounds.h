#pragma once

#include "engine/math/Ray.h"

namespace engine {

// An axis-aligned box given by its centre and half-size (extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    // `size` is the full size, as the engine's constructor takes it.
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& lo, const Vector3& hi)
    {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }

    // Edges count as inside.
    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }
    Vector3 ClosestPoint(const Vector3& p) const;
    float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
    // Distance along the ray to the box; a ray starting inside hits at 0.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const
    {
        float d;
        return IntersectRay(ray, d);
    }
};

inline bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace engine
