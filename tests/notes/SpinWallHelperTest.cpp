#include <gtest/gtest.h>

#include "notes/SpinWallHelper.h"

namespace {

using orvex::Crouch;
using orvex::Note;
using orvex::Point3;
using orvex::Slide;
using orvex::Square;
using SpinControl::SpinWallHelper;
using SpinControl::WallRect;

Slide SlideAt(Note::NoteType type, float x, float y, float rotation = 0)
{
    Slide s;
    s.slideType = type;
    s.position = Point3{x, y, 0};
    s.zRotation = rotation;
    return s;
}

TEST(SpinWallHelper, WallsThatMissThePlayAreaAreCosmetic)
{
    const SpinWallHelper helper;
    struct Case {
        const char* what;
        bool cosmetic;
        bool actual;
    };
    const Case cases[] = {
        {"crouch at 0: 0.066 .. 1.6 reaches into the square", false, helper.IsCosmetic(Crouch{0, Point3{0, 0, 0}})},
        {"crouch at 0.7: its lower edge 0.766 is above the square", true,
         helper.IsCosmetic(Crouch{0, Point3{0, 0.7f, 0}})},
        {"square at x 1.6: 0.85 .. 2.35 misses", true, helper.IsCosmetic(Square{0, Point3{1.6f, 0, 0}})},
        // Touching edges: the edge test counts a point on the line as inner,
        // so which way the edges run decides.
        {"square at x 1.5 touches along x = 0.75", false, helper.IsCosmetic(Square{0, Point3{1.5f, 0, 0}})},
        {"square at y 1.5 touches along y = 0.75", true, helper.IsCosmetic(Square{0, Point3{0, 1.5f, 0}})},
        {"right slide at 0: -0.01 .. 1.102", false, helper.IsCosmetic(SlideAt(Note::NoteType::RightHanded, 0, 0))},
        {"right slide at x 2 misses", true, helper.IsCosmetic(SlideAt(Note::NoteType::RightHanded, 2, 0))},
        {"left slide at x -2 misses", true, helper.IsCosmetic(SlideAt(Note::NoteType::LeftHanded, -2, 0))},
        {"centre slide at x 1.1 misses", true, helper.IsCosmetic(SlideAt(Note::NoteType::NoHand, 1.1f, 0))},
        {"a square without a position sits at 0", false, helper.IsCosmetic(Square{})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.cosmetic) << c.what;
}

TEST(SpinWallHelper, SlidesTurnByMinusTheirRotationAboutTheirPosition)
{
    // A right slide at (0.5, 0), turned by 90: its outline turns by -90.
    const WallRect r = SpinWallHelper::GetWallVertices(SlideAt(Note::NoteType::RightHanded, 0.5f, 0, 90));
    EXPECT_NEAR(r.va.x, 0.5f + 0.91f, 1e-5f);  // (-0.01, 0.91) turned by -90 is (0.91, 0.01)
    EXPECT_NEAR(r.va.y, 0.01f, 1e-5f);
    EXPECT_NEAR(r.vc.x, 0.5f - 1.324f, 1e-5f);
    EXPECT_NEAR(r.vc.y, -1.102f, 1e-5f);
    // Lying across, a slide that missed the square to the side now crosses it.
    EXPECT_TRUE(SpinWallHelper().IsCosmetic(SlideAt(Note::NoteType::RightHanded, 1, 0)));
    EXPECT_FALSE(SpinWallHelper().IsCosmetic(SlideAt(Note::NoteType::RightHanded, 1, 0, 90)));
    // Squares ignore their rotation.
    Square turned{0, Point3{0, 1.5f, 0}, 45};
    EXPECT_TRUE(SpinWallHelper().IsCosmetic(turned));
}

TEST(SpinWallHelper, TheEdgeTestSeparatesOnlyWhenEveryPointIsOutside)
{
    using engine::Vector2;
    // Edge along y = 0 from x 0 to 1, inner side up.
    const Vector2 a(0, 0), b(1, 0), inner(0, 1);
    EXPECT_TRUE(SpinWallHelper::TestAxisSeparation(a, b, inner,
                                                   {Vector2(0, -1), Vector2(1, -1), Vector2(2, -2), Vector2(0, -3)}));
    EXPECT_FALSE(SpinWallHelper::TestAxisSeparation(a, b, inner,
                                                    {Vector2(0, -1), Vector2(1, -1), Vector2(2, 0), Vector2(0, -3)}))
        << "a point on the line counts as inner";
    // Outlines sharing nothing but lying apart on a diagonal are still found apart.
    const WallRect left(-2, -1, -1, -1, -1, -2, -2, -2), right(1, 2, 2, 2, 2, 1, 1, 1);
    EXPECT_FALSE(SpinWallHelper::AreRectanglesOverlapping(left, right));
    EXPECT_TRUE(SpinWallHelper::AreRectanglesOverlapping(right, WallRect(0, 3, 3, 3, 3, 0, 0, 0)));
}

}  // namespace
