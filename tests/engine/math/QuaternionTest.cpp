/*
 * Checks rotations mostly by what they do to vectors, comparing quaternions through SameRotation
 * because q and -q describe the same turn. The tests cover conversion to and from Euler angles,
 * construction from directions and from an axis, composition, and interpolation. Angles are in
 * degrees throughout, and Euler angles apply roll (z) first, then pitch (x), then yaw (y).
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Quaternion, EulerAnglesTurnAxesAsHandComputed)
{
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 180, 0}, Vector3::right, Vector3::left},
        // Order Z, then X, then Y:
        // right -Z90-> up -X90-> forward -Y0-> forward (X before Z would give up).
        {{90, 0, 90}, Vector3::right, Vector3::forward},
        // right -Z90-> up -Y90-> up (Y before Z would give back).
        {{0, 90, 90}, Vector3::right, Vector3::up},
        // up -X90-> forward -Y90-> right (Y before X would give forward).
        {{90, 90, 0}, Vector3::up, Vector3::right},
        // forward -Z-> forward -X90-> down -Y-> down; and right -Z90-> up -X90-> forward -Y90-> right.
        {{90, 90, 90}, Vector3::forward, Vector3::down},
        {{90, 90, 90}, Vector3::right, Vector3::right},
        {{0, 45, 0}, Vector3::forward, Vector3{0.70710677f, 0, 0.70710677f}},
    };
    // Single-axis rows fix the sign of each turn, while the rows that mix axes fail if the order
    // of the three turns changes.
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << c.euler << " * " << c.input;
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360)
{
    struct Case {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 40, 50}, {30, 40, 50}},
        {{-30, 400, -50}, {330, 40, 310}},
        {{10, -170, 5}, {10, 190, 5}},
        {{0, 359, 0}, {0, 359, 0}},
        // Pitch beyond 90 reads back as the equivalent flipped yaw and roll.
        {{100, 0, 0}, {80, 180, 180}},
    };
    for (const auto& c : cases) {
        // Input outside the range wraps by whole turns: (-30, 400, -50) comes back as (330, 40,
        // 310).
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // DeltaAngle measures around the circle, so a reading of 359.999 still counts as close
            // to an expected 0, which a plain difference would reject.
            EXPECT_NEAR(engine::Mathf::DeltaAngle(e[i], c.out[i]), 0.0f, 1e-2f) << "Euler" << c.in << " -> " << e;
        }
    }
}

// At a pitch of 90 or -90 yaw and roll turn about the same vertical line, so the original pair
// cannot be recovered. The readback puts the whole turn into yaw and leaves roll at 0: (90, 30,
// 20) is the same rotation as (90, 10, 0), and (-90, 10, 70) the same as (-90, 80, 0).
TEST(Quaternion, EulerAnglesSurviveGimbalLockAsTheSameRotation)
{
    for (Vector3 in : {Vector3{90, 30, 20}, Vector3{-90, 10, 70}, Vector3{90, 0, 0}}) {
        Quaternion q = Quaternion::Euler(in);
        Vector3 e = q.eulerAngles();
        // The rotation is compared instead of the angles, with a tolerance passed explicitly for
        // this awkward pose.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.1f)) << in << " read back as " << e;
        EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp)
{
    struct Case {
        Vector3 forward, up;
    } cases[] = {
        {Vector3::forward, Vector3::up}, {Vector3::right, Vector3::up},      {Vector3::back, Vector3::up},
        {{1, 2, 3}, Vector3::up},        {Vector3::forward, Vector3::right}, {{0, -1, 1}, Vector3::up},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized())) << c.forward;
        // The resulting up has to be perpendicular to forward, so it can only lean towards the
        // requested one. For forward (0,-1,1) it is about (0, 0.707, 0.707), whose dot product
        // with world up is still positive.
        Vector3 up = q * Vector3::up;
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-4f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << "up should lean towards the requested up";
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    // A zero direction has nothing to look along and yields identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // Up along forward: still points where asked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
}

TEST(Quaternion, FromToRotationTakesTheShortestTurn)
{
    struct Case {
        Vector3 from, to;
        float angle;
    } cases[] = {
        {Vector3::forward, Vector3::right, 90.0f},         {Vector3::up, Vector3{1, 1, 0}, 45.0f},
        {Vector3::forward, Vector3::forward * 5.0f, 0.0f}, {Vector3::forward, Vector3::back, 180.0f},
        {Vector3::right, Vector3::left, 180.0f},
    };
    // Lengths play no part: forward to five times forward is a turn of 0 degrees. For opposite
    // vectors many axes give a valid half turn, so the check covers where the vector lands and how
    // large the angle is, not which axis was chosen.
    for (const auto& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " -> " << c.to;
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), c.angle, 1e-2f);
    }
}

TEST(Quaternion, CompositionInverseAndAngleAxisIdentities)
{
    Quaternion a = Quaternion::Euler(10, 20, 30);
    // The axis is passed with length sqrt(6), so the constructor has to normalize it. The axis
    // read back further down is therefore compared with the unit vector.
    Quaternion b = Quaternion::AngleAxis(75, Vector3{1, 2, -1});
    Vector3 v{0.3f, -2, 5};

    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));  // b applies first
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(a) * a, Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    // A rotation must not stretch what it turns.
    EXPECT_NEAR((a * v).magnitude(), v.magnitude(), 1e-4f);
    EXPECT_TRUE(Near(Quaternion::identity * v, v));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right));

    float angle = 0;
    Vector3 axis;
    // Both arguments are outputs: the angle in degrees and the unit axis.
    b.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3{1, 2, -1}.normalized()));

    // The same rotation with opposite sign is equal in angle but not by ==.
    Quaternion negated{-a.x, -a.y, -a.z, -a.w};
    EXPECT_FLOAT_EQ(Quaternion::Angle(a, negated), 0.0f);
    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a == b);
    // Both turns are about the same axis, so the angle between them is simply 70 - 10 = 60.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 70, 0)), 60.0f, 1e-3f);
}

TEST(Quaternion, InterpolationFollowsTheShortArc)
{
    Quaternion from = Quaternion::identity;
    Quaternion to = Quaternion::Euler(0, 90, 0);
    // Half of a 90 degree yaw is 45. At t = 2 the clamped form stops at the target, while the
    // unclamped one carries on to 2 * 90 = 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Lerp and Slerp agree at the midpoint by symmetry, so both can be held to 45 degrees. At
    // other values of t they need not match.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));

    // A target given with the opposite sign still takes the 45-degree route.
    Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0)));

    // Across 350 -> 10 degrees yaw, the midpoint is 0, not 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                             Quaternion::identity));

    // The last argument is a limit in degrees: 30 of the 90 are covered here, and the limit of 120
    // below stops at the target without overshooting.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120.0f), to));
}

TEST(Quaternion, NormalizeLeavesZeroAsIdentity)
{
    // A zero quaternion has no length to divide by, so identity stands in for it.
    EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity));
    // The length is sqrt(8), so the result is about (0, 0.707, 0, 0.707). Those are the sine and
    // cosine of 45 degrees, half the angle of a 90 degree yaw.
    Quaternion q = Quaternion::Normalize({0, 2, 0, 2});
    EXPECT_FLOAT_EQ(Quaternion::Dot(q, q), 1.0f);
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 90, 0)));
}
