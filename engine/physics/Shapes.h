#pragma once

#include <variant>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"

namespace engine {

// World-space collision shapes and the exact tests between them. Colliders
// turn their local settings and the object's transform into one of these
// each physics step; everything here is pure geometry.
//
// Touching counts as overlapping (distance 0 overlaps).

struct SphereShape {
    Vector3 center;
    float radius = 0.5f;
};

// A box turned by `rotation`; `halfExtents` are half its size along its own axes.
struct BoxShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
};

// The points within `radius` of the segment from `a` to `b`.
struct CapsuleShape {
    Vector3 a;
    Vector3 b;
    float radius = 0.5f;
};

using Shape = std::variant<SphereShape, BoxShape, CapsuleShape>;

// Where a ray enters a shape.
struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

namespace shapes {

bool Overlap(const SphereShape& s, const SphereShape& t);
bool Overlap(const SphereShape& s, const BoxShape& b);
bool Overlap(const SphereShape& s, const CapsuleShape& c);
bool Overlap(const BoxShape& b, const BoxShape& c);
bool Overlap(const BoxShape& b, const CapsuleShape& c);
bool Overlap(const CapsuleShape& c, const CapsuleShape& d);
// Any pair, in either order.
bool Overlap(const Shape& x, const Shape& y);

// The first point along the ray within maxDistance where it enters the shape.
// A ray that starts inside a shape does not hit it, as engine ray casts behave.
bool Raycast(const Ray& ray, const SphereShape& s, float maxDistance, ShapeHit& hit);
bool Raycast(const Ray& ray, const BoxShape& b, float maxDistance, ShapeHit& hit);
bool Raycast(const Ray& ray, const CapsuleShape& c, float maxDistance, ShapeHit& hit);
bool Raycast(const Ray& ray, const Shape& shape, float maxDistance, ShapeHit& hit);

// The smallest axis-aligned box around the shape.
Bounds BoundsOf(const Shape& shape);

// Closest point of the box (surface or inside) to p.
Vector3 ClosestPoint(const BoxShape& b, const Vector3& p);
// Closest point of the segment a-b to p.
Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p);
// Squared distance between segments p1-q1 and p2-q2.
float SegmentSegmentSqrDistance(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2);
// Squared distance between the segment a-b and the box (0 when they meet).
float SegmentBoxSqrDistance(const Vector3& a, const Vector3& b, const BoxShape& box);

}  // namespace shapes
}  // namespace engine
