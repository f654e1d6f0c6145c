/*
 * Checks keyframe curves at three levels: the value between two keys, the value outside the keys,
 * and the key list itself under edits. Each test builds its own curve and shares nothing with the
 * others. Evaluation is compared with numbers worked out by hand from the cubic Hermite form. The
 * edit tests go by the indices that AddKey and MoveKey return, then read the keys back to see
 * order and tangents.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Slopes are per unit of time, so the segment's length of 2 must scale them. Without that factor
// the value at t = 0.5 would be 0.765625 instead of 0.90625.
TEST(AnimationCurveTest, HermiteSegmentMatchesHandComputedValues)
{
    // (0, 0) leaving with slope 1, (2, 4) arriving flat.
    AnimationCurve curve{Keyframe(0.0f, 0.0f, 0.0f, 1.0f), Keyframe(2.0f, 4.0f, 0.0f, 0.0f)};
    struct Case {
        float t, expected;
    } cases[] = {
        {0.0f, 0.0f},
        // s = 0.25: h10·dt·m0 + h01·v1 = 0.140625·2 + 0.15625·4
        {0.5f, 0.90625f},
        // s = 0.5: 0.125·2 + 0.5·4
        {1.0f, 2.25f},
        {2.0f, 4.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << c.t;
}

TEST(AnimationCurveTest, ConstructorsShapeTheirSegment)
{
    // The segment starts at time 1, not 0, so the start time has to be taken off first: the slope
    // is (6 - 2) / (3 - 1) = 2, and t = 1.5 gives 2 + 0.5 * 2 = 3.
    AnimationCurve linear = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(2.5f), 5.0f, 1e-5f);

    AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 7.0f);
    EXPECT_FLOAT_EQ(constant.Evaluate(0.3f), 7.0f);

    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);  // smoothstep: 3s² − 2s³

    // With no keys the answer is 0, and with a single key it is that key's value, even far before
    // its time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve{Keyframe(2.0f, 5.0f)}.Evaluate(-10.0f), 5.0f);
}

TEST(AnimationCurveTest, WrapModesBeforeAndAfterTheKeys)
{
    // Value equals time on this line, so each expected number is simply the time after wrapping:
    // 2.5 loops to 0.5 and is mirrored to 1.5 by PingPong.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    struct Case {
        CurveWrapMode mode;
        float before, after;  // at -0.5 and 2.5
    } cases[] = {
        {CurveWrapMode::Clamp, 0.0f, 2.0f},
        {CurveWrapMode::Loop, 1.5f, 0.5f},
        {CurveWrapMode::PingPong, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(-0.5f), c.before, 1e-5f) << static_cast<int>(c.mode);
        EXPECT_NEAR(curve.Evaluate(2.5f), c.after, 1e-5f) << static_cast<int>(c.mode);
    }
}

TEST(AnimationCurveTest, AnInfiniteTangentMakesAStep)
{
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope put into the Hermite sum would give an infinite result, so the segment has
    // to hold its left value, 1, right up to the next key.
    AnimationCurve curve{Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 3.0f, 0.0f, 0.0f)};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAndUniqueThroughEdits)
{
    AnimationCurve curve;
    // AddKey returns the index where the key landed. Time 0 goes in before time 1 and so gets
    // index 0 as well, while a second key at time 1 is refused with -1 and leaves the list as it
    // was.
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 2);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    EXPECT_EQ(curve.length(), 3);

    // Moving key 0 past the others re-sorts it.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_FLOAT_EQ(curve[2].time, 3.0f);
    EXPECT_FLOAT_EQ(curve[0].time, 1.0f);
    // Onto another key's time: the old time is kept, the value taken.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(1.0f, 31.0f)), 2);
    EXPECT_FLOAT_EQ(curve[2].time, 3.0f);
    EXPECT_FLOAT_EQ(curve[2].value, 31.0f);
    EXPECT_EQ(curve.MoveKey(7, Keyframe(5.0f, 0.0f)), -1);

    // Key 0 is the one at time 1, so times 2 and 3 remain. Indices outside the list are ignored.
    curve.RemoveKey(0);
    curve.RemoveKey(-1);
    curve.RemoveKey(9);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve[0].time, 2.0f);
}

TEST(AnimationCurveTest, SmoothTangentsBlendTheNeighbouringSlopes)
{
    // Slopes: 2 into the middle key, -1 out of it.
    AnimationCurve curve{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 2.0f), Keyframe(3.0f, 0.0f)};
    // The weight runs from -1 (outgoing slope) to 1 (incoming slope) and is clamped, so 5 acts as
    // 1. At 0 the result is the mean, (2 - 1) / 2 = 0.5. An end key has one neighbour and takes
    // that slope alone.
    struct Case {
        int index;
        float weight, tangent;
    } cases[] = {
        {1, 0.0f, 0.5f}, {1, 1.0f, 2.0f}, {1, -1.0f, -1.0f}, {1, 5.0f, 2.0f}, {0, 0.0f, 2.0f}, {2, 0.0f, -1.0f},
    };
    for (const Case& c : cases) {
        curve.SmoothTangents(c.index, c.weight);
        EXPECT_FLOAT_EQ(curve[c.index].inTangent, c.tangent) << c.index << " " << c.weight;
        EXPECT_FLOAT_EQ(curve[c.index].outTangent, c.tangent);
    }
}

TEST(AnimationCurveTest, AutoKeysFollowEditsAndPassThroughEveryPoint)
{
    // A rail smoothed through points at integer parameters.
    const float ys[] = {0.0f, 1.0f, 4.0f, 9.0f};
    AnimationCurve curve;
    for (int i = 0; i < 4; ++i) curve.AddKey(static_cast<float>(i), ys[i]);
    // Tangents shape the curve between keys but not at them, so smoothing must leave these values
    // exact.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(curve.Evaluate(static_cast<float>(i)), ys[i], 1e-5f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);  // mean of 1 and 3
    // The new key becomes the right neighbour of key 1, with slope (2 - 1) / 0.5 = 2, so that
    // key's tangents must be worked out again.
    curve.AddKey(1.5f, 2.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1.5f);  // mean of 1 and 2 now
    // A free key keeps its tangents through edits.
    curve.MoveKey(0, Keyframe(0.0f, 0.0f, 7.0f, 7.0f));
    curve.AddKey(3.5f, 12.0f);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 7.0f);
}

}  // namespace
}  // namespace engine
