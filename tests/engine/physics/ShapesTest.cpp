/*
 * Tests the geometry beneath the colliders, with plain shape values and no scene or engine state.
 * Hand-worked cases place shapes just inside and just outside contact for overlap tests and
 * raycasts, while segment distances and bounds are checked against known numbers. Box against box
 * is also compared with random point sampling, which confirms overlaps by a separate route.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/physics/Shapes.h"

using namespace engine;
using namespace engine::shapes;

namespace {

// Takes full edge lengths and stores half of them, so a size of {2, 2, 2} gives faces at -1 and 1
// on each local axis.
BoxShape Box(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity)
{
    return {center, rotation, size * 0.5f};
}

}  // namespace

TEST(ShapesOverlap, PairsAcrossEveryShapeKind)
{
    // Many rows come in near pairs around the contact limit, and touching counts as overlap: unit
    // spheres 2 apart meet, at 2.1 they do not. The capsule beside the box edge runs along (1.5,
    // 1.5), which is sqrt(0.5) ~ 0.707 from the edge at (1, 1), so radius 0.6 misses and 0.75
    // reaches. The skew capsules have radii adding to 0.2, so a gap of 0.15 overlaps and 0.25 does
    // not.
    struct Case {
        const char* what;
        Shape x, y;
        bool overlap;
    } cases[] = {
        {"spheres apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{2.1f, 0, 0}, 1}, false},
        {"spheres touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}, true},
        {"sphere near box face", SphereShape{{0, 0, 1.4f}, 0.5f}, Box({0, 0, 0}, {2, 2, 2}), true},
        {"sphere off box face", SphereShape{{0, 0, 1.6f}, 0.5f}, Box({0, 0, 0}, {2, 2, 2}), false},
        // The box corner (1, 1, 1) is sqrt(0.75) ~ 0.866 from the sphere's centre.
        {"sphere by box corner, outside", SphereShape{{1.5f, 1.5f, 1.5f}, 0.8f}, Box({0, 0, 0}, {2, 2, 2}), false},
        {"sphere by box corner, inside", SphereShape{{1.5f, 1.5f, 1.5f}, 0.9f}, Box({0, 0, 0}, {2, 2, 2}), true},
        // Turned 45 degrees, the box's corner reaches out to x = sqrt(2).
        {"sphere by turned box", SphereShape{{1.8f, 0, 0}, 0.45f},
         Box({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)), true},
        {"sphere by unturned box", SphereShape{{1.8f, 0, 0}, 0.45f}, Box({0, 0, 0}, {2, 2, 2}), false},
        {"sphere by capsule side", SphereShape{{1.4f, 0.5f, 0}, 0.5f}, CapsuleShape{{0, -1, 0}, {0, 1, 0}, 1}, true},
        {"sphere past capsule end", SphereShape{{0, 2.6f, 0}, 0.5f}, CapsuleShape{{0, -1, 0}, {0, 1, 0}, 1}, false},
        {"boxes overlapping", Box({0, 0, 0}, {2, 2, 2}), Box({1.9f, 0, 0}, {2, 2, 2}), true},
        {"boxes apart", Box({0, 0, 0}, {2, 2, 2}), Box({2.1f, 0, 0}, {2, 2, 2}), false},
        // Axis-aligned bounds overlap but the turned boxes do not: only an edge axis separates them.
        {"boxes separated diagonally", Box({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)),
         Box({1.6f, 0, 1.6f}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)), false},
        {"turned box reaching", Box({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)), Box({2.3f, 0, 0}, {2, 2, 2}),
         true},
        {"capsule through box", CapsuleShape{{-5, 0, 0}, {5, 0, 0}, 0.1f}, Box({0, 0, 0}, {1, 1, 1}), true},
        {"capsule above box", CapsuleShape{{-5, 1.2f, 0}, {5, 1.2f, 0}, 0.15f}, Box({0, 0, 0}, {2, 2, 2}), false},
        {"capsule grazing box", CapsuleShape{{-5, 1.4f, 0}, {5, 1.4f, 0}, 0.5f}, Box({0, 0, 0}, {2, 2, 2}), true},
        {"capsule by box edge", CapsuleShape{{1.5f, 1.5f, -3}, {1.5f, 1.5f, 3}, 0.6f}, Box({0, 0, 0}, {2, 2, 2}),
         false},
        {"capsule at box edge", CapsuleShape{{1.5f, 1.5f, -3}, {1.5f, 1.5f, 3}, 0.75f}, Box({0, 0, 0}, {2, 2, 2}),
         true},
        {"capsules crossing", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.1f},
         CapsuleShape{{0, -1, 0.15f}, {0, 1, 0.15f}, 0.1f}, true},
        {"capsules skew apart", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.1f},
         CapsuleShape{{0, -1, 0.25f}, {0, 1, 0.25f}, 0.1f}, false},
        {"capsules parallel", CapsuleShape{{0, 0, 0}, {0, 2, 0}, 0.5f}, CapsuleShape{{0.9f, 1, 0}, {0.9f, 3, 0}, 0.5f},
         true},
    };
    // Both argument orders are tried because the answer must be the same whichever shape comes
    // first, including for pairs of different kinds.
    for (const auto& c : cases) {
        EXPECT_EQ(Overlap(c.x, c.y), c.overlap) << c.what;
        EXPECT_EQ(Overlap(c.y, c.x), c.overlap) << c.what << " (swapped)";
    }
}

TEST(ShapesOverlap, BoxTestAgreesWithSampledPointsOnRandomPoses)
{
    // Cross-check the separating-axis test against a brute-force search for a
    // point inside both boxes: whenever sampling finds one, SAT must say overlap.
    RandomGenerator rng(11);
    int overlapsFound = 0;
    for (int trial = 0; trial < 200; ++trial) {
        BoxShape a =
            Box({0, 0, 0}, {rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f)}, rng.rotation());
        // The centre falls within 2.5 of the origin, where box a sits. Edges run from 0.5 to 2, so
        // the trials can give both overlapping and separate pairs.
        BoxShape b = Box(rng.insideUnitSphere() * 2.5f,
                         {rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f)}, rng.rotation());
        bool sat = Overlap(a, b);
        bool sampled = false;
        // Sampling stops at the first shared point, since one is enough to prove overlap.
        for (int i = 0; i < 400 && !sampled; ++i) {
            Vector3 local{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
            // Local coordinates from -1 to 1 scaled by the half extents, then rotated and shifted,
            // give a point inside box a. With a half extent of 0.5, for example, local 0.8 becomes
            // 0.4 along that axis.
            Vector3 p = a.center + a.rotation * Vector3::Scale(local, a.halfExtents);
            // A point inside b is its own closest point, so a squared distance near zero means
            // both boxes contain p; the small tolerance absorbs rounding.
            sampled = (ClosestPoint(b, p) - p).sqrMagnitude() < 1e-10f;
        }
        // The check runs one way. Finding a shared point proves overlap, but 400 misses prove
        // nothing, as a thin overlap can slip between samples, so a positive SAT result is then
        // left unjudged.
        if (sampled) {
            ++overlapsFound;
            EXPECT_TRUE(sat) << "trial " << trial;
        }
        // A box whose centre lies inside the other always overlaps it.
        if ((ClosestPoint(a, b.center) - b.center).sqrMagnitude() < 1e-10f) {
            EXPECT_TRUE(sat) << "trial " << trial;
        }
    }
    // The expectations above run only when an overlap turns up, so this makes sure the loop
    // exercised them more than 20 times.
    EXPECT_GT(overlapsFound, 20);
}

TEST(ShapesOverlap, SegmentDistances)
{
    // Results are squared distances. These two segments pass at (1, 0, 0) and (1, 1, 0), 1 apart;
    // the collinear pair below has a gap of 2 and so gives 4.
    EXPECT_FLOAT_EQ(SegmentSegmentSqrDistance({0, 0, 0}, {2, 0, 0}, {1, 1, -1}, {1, 1, 1}), 1.0f);
    EXPECT_FLOAT_EQ(SegmentSegmentSqrDistance({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}), 4.0f);  // collinear
    // Both segments have zero length, which a solver dividing by segment length must handle
    // separately; what remains is the point distance, 3 squared.
    EXPECT_FLOAT_EQ(SegmentSegmentSqrDistance({0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 3, 0}), 9.0f);  // points
    EXPECT_FLOAT_EQ(SegmentSegmentSqrDistance({0, 0, 0}, {0, 2, 0}, {1, 1, 0}, {1, 5, 0}), 1.0f);  // parallel
    // The segment runs along x = 3 and the box face is at x = 1, so the gap of 2 gives 4. The next
    // one runs beside the edge at (1, 1), giving 1 + 1 = 2, and the last passes through the box,
    // giving 0.
    EXPECT_NEAR(SegmentBoxSqrDistance({3, 0, 0}, {3, 5, 0}, Box({0, 0, 0}, {2, 2, 2})), 4.0f, 1e-4f);
    EXPECT_NEAR(SegmentBoxSqrDistance({2, 2, -1}, {2, 2, 1}, Box({0, 0, 0}, {2, 2, 2})), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(SegmentBoxSqrDistance({-3, 0, 0}, {3, 0, 0}, Box({0, 0, 0}, {2, 2, 2})), 0.0f);
}

TEST(ShapesRaycast, FirstEntryPointNormalAndDistance)
{
    // Distance and normal count just in rows that expect a hit. A ray starting inside a shape
    // expects a miss. In the turned box row the front edge is at z = 5 - 1.414 and the face falls
    // back at 45 degrees, so a ray 0.2 to the side travels 0.2 further, to about 3.786.
    struct Case {
        const char* what;
        Shape shape;
        Ray ray;
        bool hit;
        float distance;
        Vector3 normal;
    } cases[] = {
        {"sphere ahead", SphereShape{{0, 0, 5}, 1}, Ray({0, 0, 0}, Vector3::forward), true, 4, Vector3::back},
        {"sphere behind", SphereShape{{0, 0, -5}, 1}, Ray({0, 0, 0}, Vector3::forward), false, 0, {}},
        {"sphere beside", SphereShape{{2, 0, 5}, 1}, Ray({0, 0, 0}, Vector3::forward), false, 0, {}},
        {"inside sphere", SphereShape{{0, 0, 0}, 1}, Ray({0, 0, 0}, Vector3::forward), false, 0, {}},
        {"box ahead", Box({0, 0, 5}, {2, 2, 2}), Ray({0, 0, 0}, Vector3::forward), true, 4, Vector3::back},
        {"box from above", Box({0, 0, 0}, {2, 2, 2}), Ray({0, 10, 0}, Vector3::down), true, 9, Vector3::up},
        // Just left of the front edge of a box turned 45 degrees: its turned -Z face.
        {"turned box", Box({0, 0, 5}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)), Ray({-0.2f, 0, 0}, Vector3::forward),
         true, 5.0f - 1.41421356f + 0.2f, Vector3{-0.70710677f, 0, -0.70710677f}},
        {"inside box", Box({0, 0, 0}, {2, 2, 2}), Ray({0, 0, 0}, Vector3::forward), false, 0, {}},
        {"capsule side", CapsuleShape{{0, -1, 5}, {0, 1, 5}, 0.5f}, Ray({0, 0, 0}, Vector3::forward), true, 4.5f,
         Vector3::back},
        {"capsule end cap", CapsuleShape{{0, 0, 5}, {0, 0, 8}, 0.5f}, Ray({0, 0, 0}, Vector3::forward), true, 4.5f,
         Vector3::back},
        {"capsule from above", CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, Ray({0, 5, 0}, Vector3::down), true, 3.5f,
         Vector3::up},
        {"capsule missed",
         CapsuleShape{{0, -1, 5}, {0, 1, 5}, 0.5f},
         Ray({0.6f, 0, 0}, Vector3::forward),
         false,
         0,
         {}},
    };
    for (const auto& c : cases) {
        ShapeHit hit;
        // An assertion, not an expectation: if hit or miss is wrong, the fields compared below
        // would mean nothing.
        ASSERT_EQ(Raycast(c.ray, c.shape, Mathf::Infinity, hit), c.hit) << c.what;
        if (!c.hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_LT((hit.normal - c.normal).magnitude(), 1e-3f) << c.what;
        // The expected point is worked out from the ray and the expected distance, so it checks
        // that hit.point agrees with hit.distance.
        EXPECT_LT((hit.point - c.ray.GetPoint(c.distance)).magnitude(), 1e-3f) << c.what;
        // Max distance short of the surface misses.
        EXPECT_FALSE(Raycast(c.ray, c.shape, c.distance - 0.01f, hit)) << c.what;
    }
}

TEST(ShapesBounds, EncloseEachShape)
{
    Bounds sphere = BoundsOf(SphereShape{{1, 2, 3}, 2});
    EXPECT_EQ(sphere.min(), Vector3(-1, 0, 1));
    // Turned 45 degrees about y, a half extent of 1 reaches cos 45 + sin 45 = 1.414 along x, while
    // y, the turning axis, stays at 1.
    Bounds turned = BoundsOf(Box({0, 0, 0}, {2, 2, 2}, Quaternion::Euler(0, 45, 0)));
    EXPECT_NEAR(turned.extents.x, 1.41421356f, 1e-4f);
    EXPECT_NEAR(turned.extents.y, 1.0f, 1e-4f);
    // The ends of the axis are at y = -1 and 1, and the radius goes on top: 1 + 0.5 = 1.5.
    Bounds capsule = BoundsOf(CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f});
    EXPECT_EQ(capsule.max(), Vector3(0.5f, 1.5f, 0.5f));
}
