/*
 * Tests and grows an axis-aligned box through its corners, which min() and max() derive from the
 * stored centre and half-size. Growth goes back through SetMinMax, and the ray test narrows one
 * interval of ray distances axis by axis.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::Contains(const Vector3& p) const
{
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& other)
{
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const
{
    Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    Vector3 lo = min(), hi = max();
    float tMin = 0.0f;
    float tMax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis];
        float d = ray.direction[axis];
        // A ray nearly parallel to this pair of faces is not divided by d; it misses if its origin
        // lies outside them.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        // A negative direction meets the far face first: faces at 2 and 4, origin 10, d -2 give 4
        // and 3, swapped to 3 and 4.
        if (t1 > t2) std::swap(t1, t2);
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        // Because tMin starts at 0, a box wholly behind the origin ends here too. `distance` is
        // written only on a hit.
        if (tMin > tMax) return false;
    }
    distance = tMin;
    return true;
}

}  // namespace engine
