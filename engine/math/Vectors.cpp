/*
 * Implements the vector operations that need a square root, a clamp or a guard against tiny
 * lengths, for two, three and four components. The same patterns repeat per type: clamped
 * interpolation forwards to the unclamped form, and divisions by a length are guarded first.
 * Nothing is kept between calls; smoothing carries its state in the velocity the caller passes by
 * reference.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

namespace {
// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Angles between vectors shorter than this are reported as 0.
constexpr float kAngleEpsilonSqr = 1e-15f;
}  // namespace

// ---- Vector2 ----------------------------------------------------------------

Vector2 Vector2::normalized() const
{
    // The length is tested before dividing, so a zero or nearly zero vector gives exact zero
    // instead of NaN or a direction made of rounding noise. Callers must expect a result of length
    // 0 as well as 1.
    float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : Vector2::zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    Vector2 delta = target - current;
    float dist = delta.magnitude();
    // The zero test prevents 0/0 below. A step that reaches the target returns it exactly, so
    // repeated calls settle without jitter. A negative step skips the arrival test and moves away:
    // from (0, 0) towards (3, 4), a step of 2 gives (1.2, 1.6) and a step of -1 gives (-0.6,
    // -0.8).
    if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
    return current + delta / dist * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // The three-component version needs a Vector3 reference, so the velocity goes through a local
    // and is copied back; without that the next call would start from a stale velocity.
    Vector3 velocity = currentVelocity;
    Vector3 result = Vector3::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = velocity;
    return result;
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal)
{
    // The normal must have unit length, or the removed part is scaled wrongly. Direction (1, -1)
    // on normal (0, 1) has dot -1 and becomes (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector2::Angle(const Vector2& from, const Vector2& to)
{
    // The root of the product equals the product of both lengths and costs one square root instead
    // of two.
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kAngleEpsilonSqr) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN,
    // hence the clamp.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to)
{
    // The 2D cross product gives the turn direction: from (1, 0) to (0, 1) it is 1, so the angle
    // is +90; swapping the arguments gives -90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength)
{
    float sqr = v.sqrMagnitude();
    // Comparing squares leaves short vectors untouched and keeps a zero vector away from the
    // division.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

// ---- Vector3 ----------------------------------------------------------------

Vector3 Vector3::normalized() const
{
    float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : Vector3::zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Turns the direction at a constant rate while the length changes linearly. From (1, 0, 0) to (0,
// 3, 0) at t = 0.5 the angle is 45 degrees and the length 2, giving about (1.414, 1.414, 0).
Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t)
{
    t = Mathf::Clamp01(t);
    float lenA = a.magnitude();
    float lenB = b.magnitude();
    if (lenA < kNormalizeEpsilon || lenB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lenA;
    Vector3 dirB = b / lenB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // Removing the part of dirB along dirA leaves the second axis of the rotation plane. It
    // vanishes when the directions are parallel or opposite, so those cases must be handled before
    // it is normalized.
    Vector3 relative = dirB - dirA * dot;
    if (relative.sqrMagnitude() < 1e-12f) {
        if (dot > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite directions: any perpendicular axis is as short as another.
        Vector3 axis = Cross(dirA, Vector3::up);
        // The cross product with up vanishes when dirA is itself vertical, so right takes over.
        if (axis.sqrMagnitude() < 1e-12f) axis = Cross(dirA, Vector3::right);
        relative = Cross(axis.normalized(), dirA);
    }
    relative = relative.normalized();
    Vector3 dir = dirA * std::cos(theta) + relative * std::sin(theta);
    return dir * (lenA + (lenB - lenA) * t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    Vector3 delta = target - current;
    float dist = delta.magnitude();
    if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
    return current + delta / dist * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // The floor keeps omega finite: a smoothTime of 0 gives 2 / 0.0001 = 20000.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x that stays between 0 and 1 for x >= 0: at x = 1 it is 1 /
    // 2.715 = 0.3683, against 0.3679.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. The goal then lies nearer than the real target,
    // which is why originalTo is kept for the overshoot test.
    change = ClampMagnitude(change, maxChange);
    Vector3 goal = current - change;

    // temp must be taken from the old velocity before the next line replaces it, since the output
    // uses it too.
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = goal + (change + temp) * exp;

    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // output already equals the target here, so the velocity becomes zero; the deltaTime test
        // avoids 0/0.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : Vector3::zero;
    }
    return output;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal)
{
    float sqr = onNormal.sqrMagnitude();
    if (sqr < Mathf::Epsilon) return Vector3::zero;
    // Dividing by the squared length means onNormal need not be normalized: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5 times the normal, or (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal)
{
    // With a near-zero normal the projection is zero, so the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal)
{
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kAngleEpsilonSqr) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    float angle = Angle(from, to);
    return angle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

// ---- Vector4 ----------------------------------------------------------------

Vector4 Vector4::normalized() const
{
    float mag = magnitude();
    return mag > kNormalizeEpsilon ? *this / mag : Vector4::zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    Vector4 delta = target - current;
    float dist = delta.magnitude();
    if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
    return current + delta / dist * maxDistanceDelta;
}

}  // namespace engine
