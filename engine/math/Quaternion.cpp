/*
 * Creates, converts and blends rotations held as quaternions. Directions and angles enter through
 * AngleAxis, Euler, LookRotation and FromToRotation, and leave through eulerAngles and
 * ToAngleAxis. Normalize underlies most of this: it removes rounding drift and turns a near-zero
 * quaternion into identity. Because q and -q are the same rotation, the comparing and blending
 * functions look at the sign of the dot product first. Angles are degrees at the interface and
 * radians inside.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Quaternion of the rotation whose matrix has the given rows (an orthonormal basis).
Quaternion FromRotationMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                              float m22)
{
    // The trace equals 4w² - 1, so a positive one means w is large enough to divide by. Otherwise
    // the largest diagonal entry picks the largest of x, y and z. In each case s is four times the
    // chosen component: identity has trace 3, s = 4 and w = 1.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

float WrapDegrees(float degrees)
{
    // fmod keeps the sign of its input: -90 stays -90 and then becomes 270, while 450 becomes 90.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Float rounding can land a tiny negative angle exactly on 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

}  // namespace

// Expands q * v * inverse(q) into two cross products. This holds for a unit q only; q is not
// normalized here.
Vector3 operator*(const Quaternion& q, const Vector3& v)
{
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis)
{
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    // A quaternion stores half the turn: 90 degrees about up gives (0, 0.7071, 0, 0.7071).
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    // Z first, then X, then Y: the order that keeps yaw independent of roll.
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const
{
    Quaternion q = Normalize(*this);
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float m00 = 1.0f - 2.0f * (yy + zz);
    float m02 = 2.0f * (xz + wy);
    float m10 = 2.0f * (xy + wz);
    float m11 = 1.0f - 2.0f * (xx + zz);
    float m12 = 2.0f * (yz - wx);
    float m20 = 2.0f * (xz - wy);
    float m22 = 1.0f - 2.0f * (xx + yy);

    // The root is never negative, so pitch comes out between -90 and 90 before wrapping.
    // Euler(100, 0, 0) therefore reads back as (80, 180, 180), the same rotation in other angles.
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = std::atan2(-m12, cosX);
    float ey, ez;
    if (cosX > 1e-4f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis,
        // so all of it goes to yaw.
        ey = std::atan2(-m20, m00);
        // For example, Euler(90, 30, 10) reads back as about (90, 20, 0).
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    Quaternion q = Normalize(*this);
    // Rounding can push w just past 1, which would make both acos and the square root below return
    // NaN.
    float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    float s = std::sqrt(1.0f - w * w);
    // With almost no sine there is no axis to recover, so an arbitrary unit axis is returned.
    if (s < 1e-6f) {
        axis = Vector3::right;
    } else {
        axis = Vector3{q.x / s, q.y / s, q.z / s};
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) return identity;
    Vector3 x = Vector3::Cross(up, z);
    // The cross product vanishes when up is parallel to forward, and also when up is zero, since
    // up is not normalized first.
    if (x.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, z);
    x = x.normalized();
    Vector3 y = Vector3::Cross(z, x);
    // Arguments go in row by row, so each axis fills one column.
    return FromRotationMatrix(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite: a half turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // (a x b, 1 + dot) points along the half-angle quaternion, so normalizing is enough and no
    // trigonometry is needed. Right to up gives (0, 0, 1, 1), a 90 degree turn about forward. Near
    // opposite directions all four terms vanish, hence the separate branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Normalize(const Quaternion& q)
{
    float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // The cutoff reports turns below roughly 0.16 degrees as 0, which makes RotateTowards finish
    // on its target.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    // Negating b keeps its rotation but puts it on the nearer side, so the blend takes the shorter
    // arc.
    if (cosTheta < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // sin(theta) is close to zero here and would be a poor divisor; over so small an arc the
    // linear blend is nearly identical.
    if (cosTheta > 1.0f - 1e-6f) return LerpUnclamped(a, end, t);
    float theta = std::acos(Mathf::Min(cosTheta, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t;
    float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Converts the step into a fraction of the remaining turn: 30 degrees out of 90 gives t = 1/3.
    // The cap at 1 prevents overshoot, while a negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
