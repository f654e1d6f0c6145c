/*
 * Checks the Mathf helpers for comparison, rounding, interpolation, wrapping, smoothing, noise and
 * powers of two, mostly from inputs with expected results. The smoothing test differs: it feeds
 * each result and the velocity back into the next call, and looks at the path as well as where it
 * ends.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(Mathf, ApproximatelyUsesRelativeToleranceAndTinyAbsoluteOneNearZero)
{
    struct Case {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000005f, true},
        {1.0f, 1.00001f, false},
        {1000000.0f, 1000000.5f, true},  // relative: 1e-6 of a million is 1
        {1000000.0f, 1000002.0f, false},
        {0.0f, 0.0f, true},
        {0.0f, 1e-44f, true},  // within eight denormal steps
        {0.0f, 1e-30f, false},
        {-1.0f, 1.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapped arguments must give the same answer, so the tolerance cannot rest on one side
        // alone.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, RoundingRoundsHalfToEvenAndSignOfZeroIsPositive)
{
    struct Case {
        float in;
        // A half goes to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2, -1.5 to -2.
        int round, floor, ceil;
    } cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2}, {2.5f, 2, 2, 3},     {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {2.4f, 2, 2, 3}, {-2.6f, -3, -3, -2}, {3.0f, 3, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, InterpolationClampsWhereTheEngineClamps)
{
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
    // Reversed ends still work: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);  // no division by zero
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // One unit is left, so a step of 3 stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, RepeatPingPongAndAngles)
{
    // PingPong has a period of twice the length. With length 3, t = 4 gives 6 - 4 = 2; t = -1
    // wraps to 5 and gives 6 - 5 = 1, while Repeat wraps it to 2.
    struct Case {
        float t, length, repeat, pingPong;
    } cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f, 2.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
        {7.0f, 3.0f, 1.0f, 1.0f}, {-1.0f, 3.0f, 2.0f, 1.0f}, {6.0f, 3.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }

    // The shortest signed turn; a half turn comes out as +180, from 0 to 180 as from -90 to 90.
    struct AngleCase {
        float current, target, delta;
    } angles[] = {
        {10.0f, 30.0f, 20.0f},  {350.0f, 10.0f, 20.0f},        {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f}, {0.0f, 720.0f + 90.0f, 90.0f}, {-90.0f, 90.0f, 180.0f},
    };
    for (const auto& c : angles) EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    // Lerping across 0/360 goes the short way round.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    // Heads up towards 370, the nearest copy of 10.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot)
{
    // SmoothDamp updates this through a reference and needs it back in the next call; it is set to
    // 0 before each new motion.
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 90.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // maxSpeed caps the step.
    velocity = 0.0f;
    float capped = 0.0f;
    // Ten steps of 0.1 make one second, so at 5 a second the value can reach 5 at most.
    for (int frame = 0; frame < 10; ++frame) {
        capped = Mathf::SmoothDamp(capped, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
    }
    EXPECT_LE(capped, 5.0f + 1e-3f);

    // Angles take the short way past 360.
    velocity = 0.0f;
    float angle = 350.0f;
    for (int frame = 0; frame < 200; ++frame) {
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-2f);
    // The delta check alone would also pass at 10; ending above 350 shows it climbed through 360
    // to about 370.
    EXPECT_GT(angle, 350.0f);
}

TEST(Mathf, PerlinNoiseIsDeterministicBoundedAndSmooth)
{
    float minSeen = 1.0f, maxSeen = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        // Covers x from -50 to about 296, so negative coordinates are tested too.
        float x = i * 0.173f - 50.0f;
        float y = i * 0.071f + 3.0f;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        // A tiny step moves the value only a little.
        EXPECT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), n, 0.01f);
        minSeen = std::min(minSeen, n);
        maxSeen = std::max(maxSeen, n);
    }
    // It actually varies rather than sitting at 0.5.
    EXPECT_LT(minSeen, 0.3f);
    EXPECT_GT(maxSeen, 0.7f);
}

TEST(Mathf, PowersOfTwo)
{
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 95 and 97 lie on either side of 96, the midpoint between 64 and 128.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(95), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(97), 128);
}
