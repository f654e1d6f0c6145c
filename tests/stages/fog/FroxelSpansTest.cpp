/*
 * Checks the arithmetic that decides which froxels a light has to be worked out for. Modulo is
 * compared with a plain 64-bit remainder, while SlicesWithin and SpotReach are compared with brute
 * force over sample points. For the last two the rule is one-sided: keeping too much costs time,
 * but leaving out one lit point would cut a hole in the light. The tests therefore demand full
 * cover first and tightness only loosely.
 */
#include "stages/fog/FroxelSpans.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

namespace orvex::testing {
namespace {

using engine::Vector3;
using Nimbra::FroxelLayout;
using Nimbra::Reach;
using Nimbra::SliceSpan;

TEST(ModuloTest, WrapsEveryIntegerAsTheRemainderMadePositiveDoes)
{
    for (const int n : {1, 2, 7, 76, 128, 1000003, INT_MAX}) {
        const Nimbra::Modulo wrap(n);
        for (const int i : {0,   1,         5,          75,      76,      77,          -1,    -2, -75, -76,
                            -77, 123456789, -987654321, INT_MAX, INT_MIN, INT_MIN + 1, n - 1, n,  -n,  -n + 1}) {
            // The sum is done in 64 bits because (i % n) + n can pass INT_MAX when n is large. For
            // i = -77 and n = 76 the remainder is -1, and (-1 + 76) % 76 gives 75.
            const std::int64_t expected = ((static_cast<std::int64_t>(i) % n) + n) % n;
            EXPECT_EQ(wrap(i), expected) << i << " mod " << n;
        }
    }
}

// A 12 x 8 grid of 30 slices seen from a camera off the origin, looking along +Z.
struct Grid {
    FroxelLayout layout;
    std::vector<Vector3> rays;
    static constexpr int W = 12, H = 8;

    explicit Grid(float jitter)
    {
        layout.camera = {1.5f, 2.0f, -3.0f};
        layout.nearPlane = 0.3f;
        layout.range = 36.7f;
        layout.jitter = jitter;
        layout.gridDepth = 30;
        layout.slices = 30;
        const float tanY = 0.577f, tanX = tanY * 16.0f / 9.0f;
        // Row by row, so froxel (i, j) has column index j * W + i; the spans come back in this
        // same order.
        for (int j = 0; j < H; ++j)
            for (int i = 0; i < W; ++i)
                rays.push_back({((i + 0.5f) / W * 2 - 1) * tanX, ((j + 0.5f) / H * 2 - 1) * tanY, 1.0f});
    }
    // A froxel's sample and its distance, in the kernels' own float sums.
    Vector3 Sample(int column, int k) const
    {
        // For slice 0 without jitter this is 0.3 + 36.7 * 0.5 / 30, about 0.91. A jitter of -0.5
        // puts that sample right on the near plane. Summing in another order could round a sample
        // to the other side of a sphere's edge.
        const float depth = layout.nearPlane + layout.range * (k + 0.5f + layout.jitter) / layout.gridDepth;
        return layout.camera + rays[static_cast<size_t>(column)] * depth;
    }
};

TEST(SlicesWithinTest, EveryFroxelASphereReachesLiesInItsColumnsSpanAndFarColumnsHaveNone)
{
    const struct {
        const char* what;
        Reach reach;
        bool reachesSome;
    } cases[] = {
        {"in the middle", {{2, 1, 12}, 8.0f}, true},
        {"small and far, about one column", {{-12.6f, 9.1f, 30}, 2.0f}, true},
        {"about the camera", {{1.5f, 2, -3}, 4.0f}, true},
        {"straddling the near slices", {{1, 2, -1}, 2.5f}, true},
        {"larger than the grid", {{0, 0, 10}, 500.0f}, true},
        {"behind the camera", {{1.5f, 2, -20}, 5.0f}, false},
        {"past the grid", {{0, 0, 80}, 5.0f}, false},
        {"off to the side", {{60, 2, 10}, 5.0f}, false},
    };
    for (const float jitter : {-0.5f, 0.0f, 0.37f}) {
        const Grid grid(jitter);
        for (const auto& c : cases) {
            const std::vector<SliceSpan> spans = Nimbra::SlicesWithin(grid.layout, grid.rays, c.reach);
            ASSERT_EQ(spans.size(), grid.rays.size());
            int reached = 0, kept = 0;
            for (size_t column = 0; column < spans.size(); ++column)
                for (int k = 0; k < grid.layout.slices; ++k) {
                    kept += spans[column].Holds(k) ? 1 : 0;
                    // A sample exactly on the sphere counts as not reached, so a span may leave it
                    // out.
                    if ((grid.Sample(static_cast<int>(column), k) - c.reach.centre).magnitude() >= c.reach.radius)
                        continue;
                    ++reached;
                    EXPECT_TRUE(spans[column].Holds(k))
                        << c.what << ", jitter " << jitter << ": column " << column << " slice " << k << " left out";
                }
            // Guards the table itself: a sphere meant to hit the grid that missed it would make
            // the checks above pass without testing anything.
            EXPECT_EQ(reached > 0, c.reachesSome) << c.what;
            // The spans keep a slice or so more than they must, not the grid.
            if (!c.reachesSome) {
                EXPECT_EQ(kept, 0) << c.what;
            } else if (c.reach.radius < 10.0f) {
                // The bound is three times the reached slices plus three for each of the 96
                // columns. The sphere of radius 500 is exempt, since it rightly keeps the whole
                // grid.
                EXPECT_LT(kept, reached * 3 + Grid::W * Grid::H * 3) << c.what;
            }
        }
    }
}

TEST(SlicesWithinTest, NoReachKeepsNoSliceAndAFigureThatIsNotANumberKeepsThemAll)
{
    const Grid grid(0.0f);
    const auto count = [&](const FroxelLayout& layout, const Reach& reach) {
        int kept = 0;
        // An empty span has hi below lo, and max keeps it from lowering the count.
        for (const SliceSpan& s : Nimbra::SlicesWithin(layout, grid.rays, reach)) kept += std::max(0, s.hi - s.lo + 1);
        return kept;
    };
    const int every = Grid::W * Grid::H * grid.layout.slices;
    EXPECT_EQ(count(grid.layout, {{0, 0, 10}, 0.0f}), 0);
    EXPECT_EQ(count(grid.layout, {{0, 0, 10}, -3.0f}), 0);
    // Comparisons with NaN are false, so a careless cull could drop the light entirely. Such input
    // must fall back to the full 12 * 8 * 30 = 2880 slices, and so must a grid of zero range.
    EXPECT_EQ(count(grid.layout, {{0, 0, 10}, NAN}), every);
    EXPECT_EQ(count(grid.layout, {{0, 0, 10}, INFINITY}), every);
    EXPECT_EQ(count(grid.layout, {{NAN, 0, 10}, 2.0f}), every);
    FroxelLayout flat = grid.layout;
    flat.range = 0.0f;
    EXPECT_EQ(count(flat, {{0, 0, 10}, 2.0f}), every);
}

TEST(SpotReachTest, HoldsEveryPointTheSpotLightsAndIsSmallerForANarrowCone)
{
    const struct {
        Vector3 position, direction;
        float angle, range;  // full angle in degrees
        bool smaller;
    } cases[] = {
        {{0, 2, 12}, {0, -0.342f, 0.940f}, 45.0f, 8.0f, true},
        {{-3, 1, 5}, {1, 0, 0}, 10.0f, 20.0f, true},
        {{0, 0, 0}, {0, 0, 1.2f}, 60.0f, 5.0f, true},  // a direction longer than 1 widens the cone the test sees
        {{0, 0, 0}, {0, 1, 0}, 119.0f, 5.0f, true},
        {{0, 0, 0}, {0, 1, 0}, 121.0f, 5.0f, false},
        {{0, 0, 0}, {0, 0, 0}, 200.0f, 5.0f, false},  // no direction: the whole range
    };
    for (const auto& c : cases) {
        const float cosHalf = std::cos(c.angle * 0.5f * 3.14159265f / 180.0f);
        const Reach reach = Nimbra::SpotReach(c.position, c.direction, cosHalf, c.range);
        // The sphere through a cone's tip and rim has radius range / (2 * cos(half angle)). For a
        // range of 5 that is 4.93 at 119 degrees and 5.08 at 121, so past 120 the range itself is
        // the smaller choice.
        EXPECT_EQ(reach.radius < c.range, c.smaller) << c.angle;
        int lit = 0;
        const int n = 24;
        for (int x = -n; x <= n; ++x)
            for (int y = -n; y <= n; ++y)
                for (int z = -n; z <= n; ++z) {
                    // A lattice of 49 points along each axis spans the cube around the light, so
                    // points outside the range and behind the cone are tried too.
                    const Vector3 p = c.position + Vector3(x, y, z) * (c.range / n);
                    const Vector3 to = p - c.position;
                    const float a =
                        Nimbra::LightFalloff(to.magnitude(), c.range) * Nimbra::ConeFalloff(to, c.direction, cosHalf);
                    // Written as a negation so that a NaN, which fails any comparison, is skipped
                    // as well.
                    if (!(a > 0)) continue;
                    ++lit;
                    EXPECT_LT((p - reach.centre).magnitude(), reach.radius)
                        << c.angle << " at " << x << " " << y << " " << z;
                }
        EXPECT_GT(lit, 0) << c.angle;
    }
}

}  // namespace
}  // namespace orvex::testing
