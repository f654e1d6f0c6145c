/*
 * Answers overlap, ray-cast and bounds queries for spheres, turned boxes and capsules. Box queries
 * mostly move points into the box's own frame, where it becomes an axis-aligned box at the origin,
 * and turn results back afterwards; box against box projects both onto shared axes instead. Sphere
 * and capsule overlaps reduce to a squared distance between a point, segment or box, compared with
 * a squared radius. The Shape overloads dispatch through std::visit to the typed ones. Ray casts
 * write to the hit only when they return true, so a caller's earlier value survives a miss.
 */
#include "engine/physics/Shapes.h"

#include <type_traits>
#include <utility>

namespace engine::shapes {

namespace {

struct Frame {
    Vector3 axis[3];
};

// Gives the world directions of the box's local axes in x, y, z order, so axis[i] pairs with the
// i-th half extent.
Frame AxesOf(const Quaternion& q) { return {{q * Vector3::right, q * Vector3::up, q * Vector3::forward}}; }

// Turning and shifting keep lengths, so distances measured in the local frame are also world
// distances.
Vector3 ToLocal(const BoxShape& box, const Vector3& p) { return Quaternion::Inverse(box.rotation) * (p - box.center); }

// Only the part of each coordinate beyond the box counts. For p (3, 0.5, -2) and h (1, 1, 1) the
// excesses are 2, none and 1, giving 4 + 1 = 5; a point inside gives 0.
float SqrDistanceToLocalBox(const Vector3& p, const Vector3& h)
{
    float sqr = 0.0f;
    for (int i = 0; i < 3; ++i) {
        float excess = std::fabs(p[i]) - h[i];
        if (excess > 0.0f) sqr += excess * excess;
    }
    return sqr;
}

// Slab test of the segment a-b (as t in [0, 1]) against the box at the origin
// with half-size h. Fills the entry parameter and the axis it entered through.
bool ClipSegmentToLocalBox(const Vector3& a, const Vector3& d, const Vector3& h, float tLimit, float& tEnter,
                           int& enterAxis, float& enterSign)
{
    // Starting at 0 ignores entries behind the start. If no slab is entered after t = 0, enterAxis
    // stays -1, which tells the caller that the start is already in or on the box.
    float tMin = 0.0f;
    float tMax = tLimit;
    enterAxis = -1;
    enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this slab: dividing by d would blow up, and the segment can meet the box
        // only if its start already lies between the two faces.
        if (std::fabs(d[i]) < 1e-12f) {
            if (a[i] < -h[i] || a[i] > h[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        // With a.x = -3, d.x = 1 and h.x = 1 this gives t1 = 2 and t2 = 4: entry at 2 through the
        // negative x face, exit at 4.
        float t1 = (-h[i] - a[i]) * inv;
        float t2 = (h[i] - a[i]) * inv;
        float sign = -1.0f;  // entering through the negative face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tMax = Mathf::Min(tMax, t2);
        // The segment must be in all three slabs at once, so an entry later than the earliest exit
        // means a miss.
        if (tMin > tMax) return false;
    }
    tEnter = tMin;
    return true;
}

}  // namespace

// A point inside the box passes through the clamp unchanged, so its distance to the result is 0
// apart from rounding.
Vector3 ClosestPoint(const BoxShape& b, const Vector3& p)
{
    Vector3 local = ToLocal(b, p);
    Vector3 clamped{Mathf::Clamp(local.x, -b.halfExtents.x, b.halfExtents.x),
                    Mathf::Clamp(local.y, -b.halfExtents.y, b.halfExtents.y),
                    Mathf::Clamp(local.z, -b.halfExtents.z, b.halfExtents.z)};
    return b.center + b.rotation * clamped;
}

Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p)
{
    Vector3 ab = b - a;
    float sqr = ab.sqrMagnitude();
    // A segment with almost no length is treated as the point a, which avoids dividing by nearly
    // zero.
    if (sqr < 1e-20f) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / sqr);
    return a + ab * t;
}

// Minimises the distance over s on the first segment and t on the second, each held to [0, 1]. For
// (0,0,0)-(4,0,0) and (6,1,0)-(6,3,0), s is 1.5 clamped to 1 and t is -0.5, so t becomes 0 and s
// is worked out again as 1. The nearest points are (4,0,0) and (6,1,0), giving 5.
float SegmentSegmentSqrDistance(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2)
{
    constexpr float kTiny = 1e-12f;
    Vector3 d1 = q1 - p1;
    Vector3 d2 = q2 - p2;
    Vector3 r = p1 - p2;
    float a = d1.sqrMagnitude();
    float e = d2.sqrMagnitude();
    float f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) return r.sqrMagnitude();
    if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel segments denom is about 0 and many pairs are equally near, so s starts
            // at 0 and the steps below find the matching t.
            s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                // Clamping t moves the point on the second segment, so s must be solved again for
                // that end; the old s may no longer be nearest.
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    Vector3 c1 = p1 + d1 * s;
    Vector3 c2 = p2 + d2 * t;
    return (c1 - c2).sqrMagnitude();
}

float SegmentBoxSqrDistance(const Vector3& a, const Vector3& b, const BoxShape& box)
{
    Vector3 la = ToLocal(box, a);
    Vector3 lb = ToLocal(box, b);
    Vector3 d = lb - la;
    float tEnter;
    int axis;
    float sign;
    // A limit of 1 ends the clip at b. Only a segment that misses the box needs the search below.
    if (ClipSegmentToLocalBox(la, d, box.halfExtents, 1.0f, tEnter, axis, sign)) return 0.0f;
    // The squared distance from a point moving along the segment to a convex
    // box is convex in t, so a ternary search finds its minimum.
    float lo = 0.0f, hi = 1.0f;
    // Each round drops a third of the interval, and 60 rounds leave about 3e-11 of it, finer than
    // float can resolve near 1.
    for (int i = 0; i < 60; ++i) {
        float m1 = lo + (hi - lo) / 3.0f;
        float m2 = hi - (hi - lo) / 3.0f;
        if (SqrDistanceToLocalBox(la + d * m1, box.halfExtents) <=
            SqrDistanceToLocalBox(la + d * m2, box.halfExtents)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    float best = SqrDistanceToLocalBox(la + d * ((lo + hi) * 0.5f), box.halfExtents);
    // The search only closes in on an end without evaluating it, so both ends are measured
    // directly.
    best = Mathf::Min(best, SqrDistanceToLocalBox(la, box.halfExtents));
    return Mathf::Min(best, SqrDistanceToLocalBox(lb, box.halfExtents));
}

bool Overlap(const SphereShape& s, const SphereShape& t)
{
    float r = s.radius + t.radius;
    return (s.center - t.center).sqrMagnitude() <= r * r;
}

// A centre inside the box is its own closest point, so the distance is 0 and the shapes overlap.
bool Overlap(const SphereShape& s, const BoxShape& b)
{
    return (ClosestPoint(b, s.center) - s.center).sqrMagnitude() <= s.radius * s.radius;
}

bool Overlap(const SphereShape& s, const CapsuleShape& c)
{
    float r = s.radius + c.radius;
    return (ClosestPointOnSegment(c.a, c.b, s.center) - s.center).sqrMagnitude() <= r * r;
}

bool Overlap(const BoxShape& A, const BoxShape& B)
{
    // Separating-axis test over the 15 candidate axes.
    Frame fa = AxesOf(A.rotation);
    Frame fb = AxesOf(B.rotation);
    const Vector3& ea = A.halfExtents;
    const Vector3& eb = B.halfExtents;
    float R[3][3], AbsR[3][3];
    // Nearly parallel edges make cross-product axes degenerate; the epsilon
    // keeps them from reporting a false separation.
    constexpr float kParallel = 1e-6f;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // R[i][j] is the cosine between axis i of A and axis j of B, which lets every test
            // below work from these numbers without building the axes.
            R[i][j] = Vector3::Dot(fa.axis[i], fb.axis[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
        }
    }
    Vector3 d = B.center - A.center;
    float t[3] = {Vector3::Dot(d, fa.axis[0]), Vector3::Dot(d, fa.axis[1]), Vector3::Dot(d, fa.axis[2])};

    // Face axes of A: the boxes are apart if the centre distance exceeds both projected half
    // sizes. With half extents of 1 and B turned 45 degrees about y, rb on x is about 1.414, so a
    // centre offset of 2.5 along x separates them and 2.3 does not.
    for (int i = 0; i < 3; ++i) {
        float ra = ea[i];
        float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        float rb = eb[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    // Axes formed by crossing edge i of A with edge j of B. They are not normalised, because the
    // centre offset and both radii scale with the same length.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool Overlap(const BoxShape& b, const CapsuleShape& c)
{
    return SegmentBoxSqrDistance(c.a, c.b, b) <= c.radius * c.radius;
}

bool Overlap(const CapsuleShape& c, const CapsuleShape& d)
{
    float r = c.radius + d.radius;
    return SegmentSegmentSqrDistance(c.a, c.b, d.a, d.b) <= r * r;
}

// Each pair of types needs a typed overload in at least one order. Capsule with box, for example,
// is swapped to the box and capsule overload. A new shape type with a pair missing would convert
// back to Shape here and recurse without end.
bool Overlap(const Shape& x, const Shape& y)
{
    return std::visit(
        [](const auto& p, const auto& q) -> bool {
            using P = std::decay_t<decltype(p)>;
            using Q = std::decay_t<decltype(q)>;
            // Only an exact overload counts: the Shape one would accept anything.
            if constexpr (requires { static_cast<bool (*)(const P&, const Q&)>(&Overlap); }) {
                return Overlap(p, q);
            } else {
                return Overlap(q, p);
            }
        },
        x, y);
}

// Solves t² + 2bt + c = 0, which holds only for a ray direction of unit length. From (0,0,-5)
// along +z at a unit sphere on the origin, b = -5, c = 24 and disc = 1, so t = 4.
bool Raycast(const Ray& ray, const SphereShape& s, float maxDistance, ShapeHit& hit)
{
    Vector3 m = ray.origin - s.center;
    float b = Vector3::Dot(m, ray.direction);
    float c = m.sqrMagnitude() - s.radius * s.radius;
    if (c < 0.0f) return false;  // starts inside
    if (b > 0.0f) return false;  // outside and pointing away
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    float t = Mathf::Max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - s.center).normalized();
    return true;
}

bool Raycast(const Ray& ray, const BoxShape& b, float maxDistance, ShapeHit& hit)
{
    Vector3 lo = ToLocal(b, ray.origin);
    const Vector3& h = b.halfExtents;
    if (std::fabs(lo.x) < h.x && std::fabs(lo.y) < h.y && std::fabs(lo.z) < h.z) return false;  // starts inside
    Vector3 ld = Quaternion::Inverse(b.rotation) * ray.direction;
    float tEnter;
    int axis;
    float sign;
    // The rotation keeps the direction's length, so t here is also the parameter along the world
    // ray and maxDistance can serve as the limit.
    if (!ClipSegmentToLocalBox(lo, ld, h, maxDistance, tEnter, axis, sign)) return false;
    Vector3 localNormal;
    if (axis >= 0) {
        localNormal[axis] = sign;
    } else {
        // On the surface already: the face the origin lies on.
        int best = 0;
        float bestGap = Mathf::Infinity;
        for (int i = 0; i < 3; ++i) {
            // The smallest gap marks the face the origin touches; on an edge or corner the first
            // axis with that gap wins.
            float gap = h[i] - std::fabs(lo[i]);
            if (gap < bestGap) {
                bestGap = gap;
                best = i;
            }
        }
        localNormal[best] = lo[best] >= 0.0f ? 1.0f : -1.0f;
        // Leaving from the surface is not a hit.
        if (Vector3::Dot(ld, localNormal) >= 0.0f) return false;
    }
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = b.rotation * localNormal;
    return true;
}

bool Raycast(const Ray& ray, const CapsuleShape& c, float maxDistance, ShapeHit& hit)
{
    float r2 = c.radius * c.radius;
    if ((ClosestPointOnSegment(c.a, c.b, ray.origin) - ray.origin).sqrMagnitude() < r2) return false;  // inside
    bool found = false;
    ShapeHit best;
    best.distance = Mathf::Infinity;
    // Keeps the nearest entry, since the ray may also enter an end sphere at a point already
    // within the capsule's body.
    auto consider = [&](const ShapeHit& candidate) {
        if (candidate.distance < best.distance) {
            best = candidate;
            found = true;
        }
    };

    Vector3 ab = c.b - c.a;
    float length = ab.magnitude();
    // A capsule with almost no length has no usable axis, so only its end spheres are tested.
    if (length > 1e-6f) {
        Vector3 axis = ab / length;
        Vector3 ao = ray.origin - c.a;
        // Removing the parts along the axis turns the cylinder test into a ray against a circle. A
        // ray parallel to the axis leaves qa near 0 and can enter only through a cap.
        Vector3 dp = ray.direction - axis * Vector3::Dot(ray.direction, axis);
        Vector3 op = ao - axis * Vector3::Dot(ao, axis);
        float qa = dp.sqrMagnitude();
        float qb = 2.0f * Vector3::Dot(op, dp);
        float qc = op.sqrMagnitude() - r2;
        if (qa > 1e-12f) {
            float disc = qb * qb - 4.0f * qa * qc;
            if (disc >= 0.0f) {
                float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
                if (t >= 0.0f && t <= maxDistance) {
                    float along = Vector3::Dot(ao + ray.direction * t, axis);
                    // The quadratic describes an endless cylinder, so hits beyond either end are
                    // rejected and left to the caps.
                    if (along >= 0.0f && along <= length) {
                        ShapeHit side;
                        side.distance = t;
                        side.point = ray.GetPoint(t);
                        side.normal = (op + dp * t).normalized();
                        consider(side);
                    }
                }
            }
        }
    }
    ShapeHit cap;
    if (Raycast(ray, SphereShape{c.a, c.radius}, maxDistance, cap)) consider(cap);
    if (Raycast(ray, SphereShape{c.b, c.radius}, maxDistance, cap)) consider(cap);
    if (found) hit = best;
    return found;
}

bool Raycast(const Ray& ray, const Shape& shape, float maxDistance, ShapeHit& hit)
{
    return std::visit([&](const auto& s) { return Raycast(ray, s, maxDistance, hit); }, shape);
}

Bounds BoundsOf(const Shape& shape)
{
    struct Visitor {
        Bounds operator()(const SphereShape& s) const { return Bounds(s.center, Vector3::one * (2.0f * s.radius)); }
        Bounds operator()(const BoxShape& b) const
        {
            Frame f = AxesOf(b.rotation);
            Vector3 extents;
            for (int w = 0; w < 3; ++w) {
                // Each local axis adds its reach along world axis w. A box with half extents of 1
                // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 in x, for a full width
                // of about 2.828.
                extents[w] = std::fabs(f.axis[0][w]) * b.halfExtents.x + std::fabs(f.axis[1][w]) * b.halfExtents.y +
                             std::fabs(f.axis[2][w]) * b.halfExtents.z;
            }
            return Bounds(b.center, extents * 2.0f);
        }
        Bounds operator()(const CapsuleShape& c) const
        {
            Bounds out;
            Vector3 r = Vector3::one * c.radius;
            out.SetMinMax(Vector3::Min(c.a, c.b) - r, Vector3::Max(c.a, c.b) + r);
            return out;
        }
    };
    return std::visit(Visitor{}, shape);
}

}  // namespace engine::shapes
