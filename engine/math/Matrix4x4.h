#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), stored column-major.
// m(row, col) reads an element; TRS(t, r, s) = T * R * S.
struct Matrix4x4 {
    float m[16] = {0.0f};  // m[col * 4 + row]

    constexpr Matrix4x4() = default;
    // Columns, as the engine's constructor takes them.
    Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);

    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }

    Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    void SetColumn(int i, const Vector4& c);
    void SetRow(int i, const Vector4& r);

    Matrix4x4 inverse() const;  // zero matrix when singular
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // Rotation and scale of a TRS matrix (scale signs are taken as positive).
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    // Full projective transform: divides by w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: rotation, scale and translation, no divide.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Directions: rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    static Matrix4x4 Inverse(const Matrix4x4& mat) { return mat.inverse(); }

    static constexpr Matrix4x4 Diagonal(float d)
    {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = d;
        return r;
    }

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;
};

inline constexpr Matrix4x4 Matrix4x4::identity = Matrix4x4::Diagonal(1.0f);
inline constexpr Matrix4x4 Matrix4x4::zero = Matrix4x4::Diagonal(0.0f);

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
