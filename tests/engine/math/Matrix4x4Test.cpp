/*
 * Checks the matrix type against vector and quaternion arithmetic done step by step outside it.
 * Transforms built from translation, rotation and scale are applied to points, inverted and taken
 * apart again, and each result is compared with its source. Smaller tests pin down multiplication
 * order, the divide by w, column-wise construction and what a singular matrix inverts to.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "engine/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates)
{
    struct Case {
        Vector3 t;
        Quaternion r;
        Vector3 s;
    } cases[] = {
        {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2}},
        {{0, 0, 0}, Quaternion::identity, {1, 1, 1}},
        {{-5, 0.5f, 9}, Quaternion::Euler(30, -60, 15), {1, 3, 0.5f}},
    };
    for (const auto& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.t, c.r, c.s);
        for (Vector3 p : {Vector3{0, 0, 1}, Vector3{1, -2, 3}, Vector3{0.25f, 4, -1}}) {
            // The expected point is built without any matrix, so an error inside TRS cannot cancel
            // itself out here.
            Vector3 expected = c.r * Vector3::Scale(p, c.s) + c.t;
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
            EXPECT_TRUE(Near(m.MultiplyVector(p), c.r * Vector3::Scale(p, c.s)));  // no translation
            // Going there and back only works while no scale component is zero, which holds for
            // the three cases.
            EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p));
        }
        EXPECT_TRUE(SameRotation(m.rotation(), c.r));
        EXPECT_TRUE(Near(m.lossyScale(), c.s));
        EXPECT_TRUE((m * m.inverse()).isIdentity());
    }
    // By hand: (0,0,1) scaled by 2 is (0,0,2), a yaw of 90 makes it (2,0,0), and adding (1,2,3)
    // gives (3,2,3).
    EXPECT_TRUE(Near(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2}).MultiplyPoint({0, 0, 1}),
                     Vector3{3, 2, 3}));
}

TEST(Matrix4x4, ProductComposesRightToLeft)
{
    Matrix4x4 translate = Matrix4x4::Translate({0, 0, 5});
    Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Rotate first, then translate.
    EXPECT_TRUE(Near((translate * rotate).MultiplyPoint3x4(Vector3::forward), Vector3{1, 0, 5}));
    // Translate first, then rotate.
    EXPECT_TRUE(Near((rotate * translate).MultiplyPoint3x4(Vector3::forward), Vector3{6, 0, 0}));
    EXPECT_EQ(Matrix4x4::identity * rotate, rotate);
    // With w at 1 the translation applies in full, so z becomes 1 + 5 = 6.
    Vector4 column = (translate * Vector4{1, 1, 1, 1});
    EXPECT_EQ(column, Vector4(1, 1, 6, 1));
}

TEST(Matrix4x4, MultiplyPointDividesByWOnlyInTheFullForm)
{
    Matrix4x4 m = Matrix4x4::identity;
    // For the point (2,4,2) w becomes 2, so the full form gives (1,2,1), while the 3x4 form never
    // reads the bottom row.
    m(3, 2) = 1.0f;  // w = z, a bare perspective divide
    m(3, 3) = 0.0f;
    EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 2}), Vector3{1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({2, 4, 2}), Vector3{2, 4, 2}));
}

TEST(Matrix4x4, RowsColumnsTransposeAndSingularInverse)
{
    // The four arguments are columns, so row 1 collects the second entry of each: 2, 6, 10, 14.
    Matrix4x4 m({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
    EXPECT_FLOAT_EQ(m(0, 1), 5.0f);  // row 0, column 1
    EXPECT_EQ(m.GetColumn(2), Vector4(9, 10, 11, 12));
    EXPECT_EQ(m.GetRow(1), Vector4(2, 6, 10, 14));
    EXPECT_EQ(m.transpose().GetColumn(1), m.GetRow(1));
    m.SetRow(3, {0, 0, 0, 1});
    EXPECT_FLOAT_EQ(m(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    // A matrix that squashes a dimension has no inverse.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}
