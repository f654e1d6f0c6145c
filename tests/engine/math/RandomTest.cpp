/*
 * Checks that random sequences can be replayed from a seed or a saved state, and that results stay
 * within their bounds. Every generator here starts from a fixed seed, so the statistical checks
 * give the same verdict on each run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "MathTestSupport.h"
#include "engine/math/Random.h"

using engine::Random;
using engine::RandomGenerator;

TEST(Random, SameSeedGivesTheSameSequence)
{
    RandomGenerator a(42), b(42), c(43);
    std::vector<int> first, second, other;
    for (int i = 0; i < 50; ++i) {
        first.push_back(a.Range(0, 1000));
        second.push_back(b.Range(0, 1000));
        other.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);

    // Reseeding and restoring a saved state both replay.
    a.InitState(42);
    EXPECT_EQ(a.Range(0, 1000), first[0]);
    // The state is saved before the draw, so restoring it must bring back exactly that draw.
    auto saved = a.state();
    float next = a.value();
    a.setState(saved);
    EXPECT_EQ(a.value(), next);
}

TEST(Random, GlobalGeneratorReseedsForTestsAndIsSeparateFromInstances)
{
    Random::InitState(7);
    float x = Random::value();
    // The order of the two draws matters: after reseeding they are repeated in the same order to
    // get the same values.
    int y = Random::Range(0, 100);
    RandomGenerator instance(7);
    EXPECT_EQ(instance.value(), x);  // same algorithm, own state
    Random::InitState(7);
    EXPECT_EQ(Random::value(), x);
    EXPECT_EQ(Random::Range(0, 100), y);
}

TEST(Random, IntegerRangeExcludesTheTopAndReachesEveryOtherValue)
{
    RandomGenerator rng(1);
    std::set<int> seen;
    // With seven possible values, 2000 draws make it practically impossible for an even generator
    // to miss one.
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    // This span is 2^32 - 1, which does not fit in an int, so the width has to be computed in a
    // wider or unsigned type.
    int wide = rng.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeStaysInsideBothEnds)
{
    RandomGenerator rng(2);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = rng.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = rng.Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        // Unlike the integer form, reversed float bounds still span the interval between them.
        float reversed = rng.Range(3.0f, -3.0f);
        ASSERT_GE(reversed, -3.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    // Reaching close to both ends shows that the values spread over the whole interval.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, GeometricSamplesHaveTheirShapes)
{
    RandomGenerator rng(3);
    for (int i = 0; i < 500; ++i) {
        // The small allowance covers rounding in the length, not points outside the sphere.
        ASSERT_LE(rng.insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(rng.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(rng.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        engine::Quaternion q = rng.rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}
