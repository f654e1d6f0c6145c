/*
 * Builds and applies 4x4 transforms and takes them apart again. Everything rests on one layout,
 * m[col * 4 + row] with column vectors, so translation sits in m[12..14] and the rotated, scaled
 * axes in the first three columns. Transpose, determinant and inverse are handed to GLM through a
 * raw copy, while products, point transforms and the TRS builders are written out here. rotation()
 * and lossyScale() read back the columns that TRS wrote.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/glm.hpp>

#include <cstring>

namespace engine {

namespace {

// GLM also stores its matrices column by column, so the 16 floats copy across unchanged; a switch
// of m to row order would silently transpose every GLM result.
glm::mat4 ToGlm(const Matrix4x4& a)
{
    glm::mat4 g;
    std::memcpy(&g[0][0], a.m, sizeof(a.m));
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g)
{
    Matrix4x4 a;
    std::memcpy(a.m, &g[0][0], sizeof(a.m));
    return a;
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
{
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

void Matrix4x4::SetColumn(int i, const Vector4& c)
{
    m[i * 4] = c.x;
    m[i * 4 + 1] = c.y;
    m[i * 4 + 2] = c.z;
    m[i * 4 + 3] = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r)
{
    // One row is spread over the four columns, hence the stride of 4: row 3 lands in m[3], m[7],
    // m[11] and m[15].
    m[i] = r.x;
    m[4 + i] = r.y;
    m[8 + i] = r.z;
    m[12 + i] = r.w;
}

Matrix4x4 Matrix4x4::inverse() const
{
    glm::mat4 g = ToGlm(*this);
    float det = glm::determinant(g);
    // Only an exact zero or a non-finite determinant is turned away, so Scale(0, 1, 1) yields zero
    // while a nearly singular matrix is still inverted, with very large entries.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

bool Matrix4x4::isIdentity() const { return *this == identity; }

Quaternion Matrix4x4::rotation() const
{
    // Columns 2 and 1 are the images of +Z and +Y. LookRotation normalizes them, which removes
    // positive scale; column 0 is never read.
    Vector3 forward{m[8], m[9], m[10]};
    Vector3 up{m[4], m[5], m[6]};
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const
{
    return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
            Vector3{m[8], m[9], m[10]}.magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const
{
    const Matrix4x4& a = *this;
    Vector3 r{a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
              a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
              a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    // With a bottom row of (0, 0, 0, 1) w is 1 and the result matches MultiplyPoint3x4.
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    return r / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const
{
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const
{
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v)
{
    Matrix4x4 r = identity;
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

// Expects a unit quaternion and does not normalize it. For 90 degrees about Y, y and w are about
// 0.7071, so yy and wy are 1 and column 2 becomes (1, 0, 0): forward turns to right.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q)
{
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r = identity;
    r(0, 0) = 1.0f - (yy + zz);
    r(1, 0) = xy + wz;
    r(2, 0) = xz - wy;
    r(0, 1) = xy - wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(2, 1) = yz + wx;
    r(0, 2) = xz + wy;
    r(1, 2) = yz - wx;
    r(2, 2) = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v)
{
    Matrix4x4 r = identity;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns equals multiplying by S on the right, so scale acts along the local axes
    // before rotation, without two full matrix products.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    // The product is built in its own matrix, so m = m * n still reads the old m throughout.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v)
{
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    }
    return r;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int i = 0; i < 4; ++i) {
        if (a.GetColumn(i) != b.GetColumn(i)) return false;
    }
    return true;
}

}  // namespace engine
