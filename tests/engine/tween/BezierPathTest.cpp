/*
 * Exercises cubic Bezier paths in 3D and 2D through two ways of asking for a point: by path time,
 * where the whole path spans 0 to 1, and by distance travelled. Shapes with known geometry, a
 * straight line and a quarter circle, give the expected numbers. The remaining tests cover closed
 * paths, which wrap where open ones clamp, edits to anchors, and paths too short to have a
 * segment.
 */
#include "engine/tween/BezierPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Compares each component on its own, so the tolerance is per axis and not on the distance between
// the points.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(BezierPathTest, APathThroughAnchorsPassesThroughEachOfThem)
{
    const std::vector<Vector3> anchors = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    BezierPath path = BezierPath::Through(anchors);
    EXPECT_EQ(path.NumSegments(), 3);
    EXPECT_EQ(path.NumAnchors(), 4);
    // Path time is shared equally between segments whatever their length: four anchors make three
    // segments, so anchor i sits at time i / 3.
    for (int i = 0; i < 4; ++i) ExpectNear(path.Evaluate(i / 3.0f), anchors[static_cast<size_t>(i)]);
    // Outside 0..1 an open path holds its ends.
    ExpectNear(path.Evaluate(-1.0f), anchors.front());
    ExpectNear(path.Evaluate(2.0f), anchors.back());
}

TEST(BezierPathTest, AStraightPathIsEvenAndClampedByDistance)
{
    // Distances are clamped to the path as well: -3 answers the start and 30 the end at 10.
    BezierPath path = BezierPath::Through({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(path.length(), 10.0f, 1e-4f);
    ExpectNear(path.PointAtDistance(2.5f), {0, 0, 2.5f});
    ExpectNear(path.Evaluate(0.5f), {0, 0, 5});
    ExpectNear(path.PointAtDistance(-3.0f), {0, 0, 0});
    ExpectNear(path.PointAtDistance(30.0f), {0, 0, 10});
    ExpectNear(path.TangentAtDistance(4.0f), {0, 0, 1});
}

TEST(BezierPathTest, DistanceFollowsTheArcOfACurvedSegment)
{
    // A quarter circle of radius 2 in Bezier form.
    const float k = 0.5522847f * 2.0f;
    // The order is anchor, handle, handle, anchor. A quarter of a circle of radius 2 is pi long.
    // The cubic only approximates the arc, hence the wider tolerance.
    BezierPath path = BezierPath::FromControlPoints({{2, 0, 0}, {2, k, 0}, {k, 2, 0}, {0, 2, 0}});
    const float pi = 3.14159265f;
    EXPECT_NEAR(path.length(), pi, 2e-3f);
    // Half the length lands at 45 degrees; the path time there is 0.5 by symmetry.
    const Vector3 half = path.PointAtDistance(path.length() / 2.0f);
    EXPECT_NEAR(half.x, std::sqrt(2.0f), 2e-3f);
    EXPECT_NEAR(half.y, std::sqrt(2.0f), 2e-3f);
    EXPECT_NEAR(path.TimeAtDistance(path.length() / 2.0f), 0.5f, 1e-3f);
    // A quarter of the way is at 22.5 degrees.
    const Vector3 quarter = path.PointAtDistance(path.length() / 4.0f);
    EXPECT_NEAR(std::atan2(quarter.y, quarter.x), pi / 8.0f, 2e-3f);
    // Tangents come back with length 1, although the handle lies about 1.1 away from its anchor.
    ExpectNear(path.Tangent(0.0f), {0, 1, 0});
    ExpectNear(path.Tangent(1.0f), {-1, 0, 0});
}

TEST(BezierPathTest, AClosedPathWrapsInTimeAndDistance)
{
    // Closing adds a segment from the last anchor back to the first, so four anchors give four
    // segments and time 1 is the start again.
    BezierPath2D loop = BezierPath2D::Through({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
    EXPECT_TRUE(loop.closed());
    EXPECT_EQ(loop.NumSegments(), 4);
    const Vector2 start = loop.Evaluate(0.0f);
    EXPECT_NEAR(Vector2::Distance(loop.Evaluate(1.0f), start), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Distance(loop.Evaluate(1.25f), loop.Evaluate(0.25f)), 0.0f, 1e-4f);
    const float length = loop.length();
    // The straight sides alone add up to 16, so 12 is a loose lower bound.
    EXPECT_GT(length, 12.0f);
    EXPECT_NEAR(Vector2::Distance(loop.PointAtDistance(length + 1.0f), loop.PointAtDistance(1.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Distance(loop.PointAtDistance(-1.0f), loop.PointAtDistance(length - 1.0f)), 0.0f, 1e-3f);
}

TEST(BezierPathTest, MovingAnAnchorCarriesItsHandlesAndTheLength)
{
    BezierPath path = BezierPath::Through({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    // Anchors sit at every third control point, so index 5 is the handle leading into anchor 2. It
    // began at 10 - 5/3 and must shift by the same 10 as its anchor.
    path.SetAnchor(2, {0, 0, 20});
    ExpectNear(path.Evaluate(1.0f), {0, 0, 20});
    ExpectNear(path.controlPoints()[5], {0, 0, 10 - 5.0f / 3.0f + 10.0f});
    path.AutoSetHandles();
    EXPECT_NEAR(path.length(), 20.0f, 1e-3f);

    // Bad indices change nothing.
    path.SetAnchor(7, {1, 1, 1});
    path.SetHandle(-1, 0, {1, 1, 1});
    EXPECT_NEAR(path.length(), 20.0f, 1e-3f);
}

// A path of n segments needs 3n + 1 control points, so three points make none. A lone anchor still
// answers with its own position, and an empty path gives zeros.
TEST(BezierPathTest, DegeneratePathsAnswerSafely)
{
    BezierPath empty;
    ExpectNear(empty.Evaluate(0.5f), {0, 0, 0});
    EXPECT_FLOAT_EQ(empty.length(), 0.0f);
    ExpectNear(empty.TangentAtDistance(1.0f), {0, 0, 0});

    BezierPath single = BezierPath::Through({{1, 2, 3}});
    ExpectNear(single.PointAtDistance(5.0f), {1, 2, 3});
    // Points that make no whole segment are dropped.
    EXPECT_EQ(BezierPath::FromControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}).NumSegments(), 0);
}

}  // namespace
}  // namespace engine
