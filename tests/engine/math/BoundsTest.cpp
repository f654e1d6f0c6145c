/*
 * Checks an axis-aligned box built from centre and full size: containment, overlap, growth,
 * nearest point and ray entry.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "engine/math/Bounds.h"

using engine::Bounds;
using engine::Ray;
using engine::Vector3;

TEST(Bounds, ContainmentIntersectionAndGrowth)
{
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(1, 2, 3));
    EXPECT_TRUE(b.Contains({1, 2, 3}));  // edges are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));

    // Only the high x side moves, from 1 to 5; the other sides already take the point in.
    b.Encapsulate(Vector3{5, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, -2, -3));
    EXPECT_EQ(b.max(), Vector3(5, 2, 3));
    EXPECT_EQ(b.ClosestPoint({10, 10, 0}), Vector3(5, 2, 0));
    // The nearest point is (5,0,0), 2 away, and the result is squared.
    EXPECT_FLOAT_EQ(b.SqrDistance({7, 0, 0}), 4.0f);
}

TEST(Bounds, IntersectRayReportsEntryDistance)
{
    Bounds b({0, 0, 5}, {2, 2, 2});
    float d = -1;
    // The box spans z 4 to 6, so the ray enters at 4.
    ASSERT_TRUE(b.IntersectRay(Ray({0, 0, 0}, Vector3::forward), d));
    EXPECT_FLOAT_EQ(d, 4.0f);
    ASSERT_TRUE(b.IntersectRay(Ray({0, 0, 5}, Vector3::up), d));
    EXPECT_FLOAT_EQ(d, 0.0f);  // from inside
    EXPECT_FALSE(b.IntersectRay(Ray({0, 0, 0}, Vector3::back)));
    EXPECT_FALSE(b.IntersectRay(Ray({3, 0, 0}, Vector3::forward)));  // parallel, outside the slab
}
