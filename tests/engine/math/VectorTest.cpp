/*
 * Checks the 2D, 3D and 4D vectors against values that can be worked out by hand. The axis and
 * angle tests fix the handedness and sign conventions that rotations build on. Others cover
 * degenerate input such as zero or tiny vectors, and the moving helpers that must stop at their
 * target. EXPECT_EQ on vectors goes through their own ==, which for Vector3 tolerates tiny
 * differences.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

TEST(Vector3, LeftHandedAxesAndCross)
{
    // Swapping the operands flips the sign, which is why up x right gives back instead of forward.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    // 1*4 + 2*(-5) + 3*6 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector3, EqualityIsWithinOneHundredThousandth)
{
    // A difference of about 0.000005 still counts as equal, while 0.00002 on the next line does
    // not.
    EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1.000005f, 2, 3}));
    EXPECT_FALSE((Vector3{1, 2, 3} == Vector3{1.00002f, 2, 3}));
    EXPECT_TRUE((Vector3{1, 2, 3} != Vector3{1, 2, 3.1f}));
}

TEST(Vector3, NormalizedKeepsTinyVectorsAtZero)
{
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    // Below a small cutoff the result is zero instead of a direction made of rounding noise. A
    // length of 1e-6 falls under it, and 2e-5 below is already normalized to full length.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
    EXPECT_FLOAT_EQ(Vector3(2e-5f, 0, 0).normalized().x, 1.0f);
    Vector3 v{0, 5, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::up);
}

TEST(Vector3, AnglesSignedByTheRotationThatTurnsFromIntoTo)
{
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    } cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90.0f, 90.0f},
        {Vector3::forward, Vector3::left, Vector3::up, 90.0f, -90.0f},
        {Vector3::forward, Vector3::back, Vector3::up, 180.0f, 180.0f},
        {Vector3::right, Vector3::up, Vector3::forward, 90.0f, 90.0f},
        {Vector3::forward, Vector3{1, 0, 1}, Vector3::up, 45.0f, 45.0f},
        {Vector3::forward, Vector3::forward * 3.0f, Vector3::up, 0.0f, 0.0f},
        {Vector3::zero, Vector3::up, Vector3::up, 0.0f, 0.0f},
    };
    // The sign depends on the axis: seen about up, forward to right is +90 and forward to left is
    // -90. A half turn has no preferred side and is reported as +180, and a zero vector gives 0 in
    // both functions.
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " -> " << c.to;
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST(Vector3, ProjectionReflectionScaleAndClamp)
{
    // The length of the second vector cancels out: the dot product 8 divided by the squared length
    // 4 gives 2, and 2 * (0,2,0) is (0,4,0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), Vector3(3, 0, 5));
    // The part along the normal changes sign: (1,-1,0) - 2 * (-1) * (0,1,0) = (1,1,0).
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    // A vector that is too long is shortened along its own direction, and one already within the
    // limit is left as it is.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 10}, 2.0f), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2.0f), Vector3(0, 1, 0));
    // The difference is (0,3,4), whose length is 5.
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 4, 3}), Vector3(2, 5, 3));
}

TEST(Vector3, LerpAndMoveTowardsStopAtTheTarget)
{
    Vector3 a{0, 0, 0}, b{10, 0, 0};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.3f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 4.0f), Vector3(4, 0, 0));
    // Only 2 units remain and the step allows 4, so the result is the target itself and not 12.
    EXPECT_EQ(Vector3::MoveTowards(Vector3(8, 0, 0), b, 4.0f), b);
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);  // no division by zero
}

TEST(Vector3, SlerpTurnsDirectionsAndBlendsLengths)
{
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 0.5f), Vector3(0.70710677f, 0, 0.70710677f)));
    // The direction and the length are blended separately: halfway between lengths 1 and 3 is 2.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f),
                     Vector3(0.70710677f, 0, 0.70710677f) * 2.0f));
    // Opposite directions leave the plane of the turn open, so the test asks only for unit length
    // and a right angle to the start.
    Vector3 halfway = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(halfway.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::forward), 0.0f, 1e-4f);
}

TEST(Vector3, SmoothDampSettlesOnTarget)
{
    // SmoothDamp keeps its speed in this variable between calls, so the same one has to be passed
    // on every frame.
    Vector3 velocity;
    Vector3 position{0, 0, 0};
    Vector3 target{3, -4, 0};
    // 500 frames at 1/72 s are about 6.9 s, many times the smoothing time of 0.25 s.
    for (int frame = 0; frame < 500; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, engine::Mathf::Infinity, 1.0f / 72.0f);
        // The target lies 5 units from the origin, so a greater distance would mean an overshoot.
        ASSERT_LE(Vector3::Distance(position, Vector3::zero), 5.0f + 1e-4f);  // never past the target
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
}

TEST(Vector2, ConvertsWithVector3AndMeasuresSignedAngles)
{
    // Widening fills z with 0, and narrowing below drops z.
    Vector3 v3 = Vector2{1, 2};
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    Vector2 v2 = Vector3{4, 5, 6};
    EXPECT_EQ(v2, Vector2(4, 5));
    // Counterclockwise is positive in the plane, with x to the right and y up.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_EQ(Vector2(0, 1e-6f).normalized(), Vector2::zero);
    // The product works component by component: 3*2 = 6 and 4*0.5 = 2.
    EXPECT_EQ(Vector2(3, 4) * Vector2(2, 0.5f), Vector2(6, 2));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 2.0f), Vector2(0, 2));

    Vector2 velocity;
    Vector2 p{0, 0};
    for (int i = 0; i < 300; ++i) p = Vector2::SmoothDamp(p, {1, 1}, velocity, 0.1f, engine::Mathf::Infinity, 0.02f);
    EXPECT_EQ(p, Vector2(1, 1));
}

TEST(Vector4, ArithmeticAndConversions)
{
    Vector4 v{1, 2, 3, 4};
    EXPECT_FLOAT_EQ(Vector4::Dot(v, v), 30.0f);
    // The conversion from three components sets w to 0, so a translation matrix would not move the
    // result.
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector3(v), Vector3(1, 2, 3));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, v, 0.5f), Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_FLOAT_EQ(Vector4(0, 0, 3, 4).normalized().w, 0.8f);
}
