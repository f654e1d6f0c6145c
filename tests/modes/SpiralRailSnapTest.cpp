#include "modes/spiral/SpiralRailInfoForSnapping.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;
using orvex::Spiral::GetRailSnappedPosition;
using orvex::Spiral::SpiralRailInfoForSnapping;

TEST(SpiralRailSnapTest, ANoteTakesTheRailsPlaceAtItsDepth)
{
    const std::vector<Vector3> rail{{0, 1, 10}, {1, 2, 20}, {3, 2, 30}};
    struct Case {
        Vector3 point, snapped;
    } cases[] = {
        {{9, 9, 15}, {0.5f, 1.5f, 15}},                           // between two points: x and y by depth
        {{9, 9, 25}, {2, 2, 25}},       {{9, 9, 5}, {0, 1, 10}},  // before the rail: its first point
        {{9, 9, 30.005f}, {3, 2, 30}},                            // at the end within the tolerance: the end
        {{9, 9, 31}, {3, 2, 30}},  // beyond the end: the last point, not a division by nothing
        {{9, 9, 10}, {0.0f, 1.0f, 10}},
    };
    for (const Case& c : cases) {
        const Vector3 got = GetRailSnappedPosition(c.point, rail);
        EXPECT_EQ(got, c.snapped) << c.point.z << ": " << got.x << " " << got.y << " " << got.z;
    }
    EXPECT_EQ(GetRailSnappedPosition({1, 2, 3}, {}), Vector3(1, 2, 3));
}

TEST(SpiralRailSnapTest, TheRecordKeepsTheRailsPointsShiftedWithoutTouchingTheLines)
{
    std::vector<Vector3> line{{0, 0, 0}, {0, 1, 2}};
    const SpiralRailInfoForSnapping record(nullptr, 100, Vector3(1, 1, 5), line, 900);
    EXPECT_EQ(record.SmoothedPoints[1], Vector3(1, 2, 7));
    EXPECT_EQ(line[1], Vector3(0, 1, 2));
}

}  // namespace
