/*
 * Supplies the 3D vector value type that the rotation, matrix and ray code passes around. It
 * mirrors Vector2, with in-place members beside static functions and free operators that return
 * new values, and adds the cross product and the named axis directions. Implicit conversions link
 * the two types, so a 3D value can go where a 2D one is expected and loses its z. The axis
 * constants fix the frame that the rotation code relies on.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector in the left-handed frame: +X right, +Y up, +Z forward.
// Equality is within 1e-5 (squared distance below 1e-10), as the engine compares.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Vector2 and Vector3 convert both ways, z dropped or zero.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // Since both conversions are implicit, a mixed sum such as Vector2 + Vector3 matches the 2D
    // and 3D operators equally well and does not compile; convert one side explicitly.
    constexpr operator Vector2() const { return {x, y}; }

    // Unchecked: any index other than 0 or 1 refers to z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Squaring overflows to infinity once a component passes about 1.8e19, and magnitude() is then
    // infinite as well.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector shorter than 1e-5 normalizes to zero rather than blowing up.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz)
    {
        x = nx;
        y = ny;
        z = nz;
    }
    void Scale(const Vector3& s)
    {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }

    Vector3& operator+=(const Vector3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float d)
    {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    // Takes d by value, so dividing a vector by one of its own components uses the old value for
    // all three.
    Vector3& operator/=(float d)
    {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }

    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite. FromToRotation branches on those limits.
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward in this left-handed frame.
    static Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        // Right (1, 0, 0) and up (0, 1, 0) leave only the last term, 1 * 1 - 0 * 0, giving (0, 0,
        // 1). Swapping the arguments flips the sign, and parallel inputs give zero, which
        // LookRotation uses to detect an unusable up.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    // Returns a unit copy and leaves v alone, unlike the member Normalize(), which overwrites its
    // vector.
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Spherical interpolation of directions; lengths are interpolated linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Unsigned angle signed positive when AngleAxis(angle, axis) turns `from`
    // towards `to` (forward to right around up is +90).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The operators below take a float on one side, so a product over all three components goes
    // through here.
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Taken per component, this gives the lower corner of the box around a and b, and Max gives
    // the upper one.
    static Vector3 Min(const Vector3& a, const Vector3& b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;
};

// The constants are defined after the class, once the type is complete; inline lets every source
// file include them while sharing one object.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
// Rotations are measured from this axis: LookRotation turns it onto the requested direction.
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
// Starting values for a running Min; negativeInfinity serves Max the same way, so the first finite
// point replaces every component.
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
// Nothing guards against d being zero, which yields infinity or NaN, so callers test the length
// first where it may vanish.
inline Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// The limit is on distance, not on each component: a difference of 5e-6 on all three axes sums to
// 7.5e-11 and is equal, while 6e-6 on each sums to 1.08e-10 and is not. Near 1000 neighbouring
// floats already lie about 6e-5 apart, so there the test amounts to exact equality.
inline bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < 1e-5f * 1e-5f; }
inline bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

}  // namespace engine
