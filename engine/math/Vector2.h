/*
 * Supplies the 2D vector value type and its arithmetic, on which Vector3 builds. Compound
 * operators and the members Set, Scale and Normalize change the vector in place, while the static
 * functions and free operators return new values. Lengths derive from sqrMagnitude, and equality
 * measures the squared distance between two vectors instead of comparing bits.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// A 2D vector (x right, y up). Equality is within 1e-5 like the engine's.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // There is no range check: index 0 is x and every other index is y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    // Enough for comparing lengths without a square root, provided the limit is squared too: a
    // length below 3 means a result below 9.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny)
    {
        x = nx;
        y = ny;
    }
    void Scale(const Vector2& s)
    {
        x *= s.x;
        y *= s.y;
    }

    Vector2& operator+=(const Vector2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float d)
    {
        x *= d;
        y *= d;
        return *this;
    }
    // d is passed by value, so v /= v.x divides both components by the old x.
    Vector2& operator/=(float d)
    {
        x /= d;
        y /= d;
        return *this;
    }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // currentVelocity is a non-const reference, so the caller must pass a variable of its own, not
    // a temporary.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    // Rotated 90 degrees counter-clockwise.
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when turning from `from` to `to` is counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

    // Only declared here, because a class is still incomplete inside its own body and cannot have
    // constexpr members of its own type; the definitions follow it.
    static const Vector2 zero, one, up, down, left, right;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

inline Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
inline Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
inline Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
inline Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
// Component-wise, as the engine's Vector2 has it.
inline Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
// Divisors are not checked; a zero component gives infinity or NaN in that component by the usual
// float rules.
inline Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
// Being a tolerance, this does not chain: x values of 0, 0.8e-5 and 1.6e-5 match their neighbours,
// but the first and last differ. That makes it unsuitable as a key comparison in hashed
// containers. A NaN component makes it false.
inline bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-5f * 1e-5f; }
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

}  // namespace engine
