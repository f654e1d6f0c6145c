/*
 * Builds a rail's points in the space the notes use and finds where a note at a given depth sits
 * on them, by searching along z.
 */
#include "modes/spiral/SpiralRailInfoForSnapping.h"

#include <cmath>
#include <utility>

#include "notes/Game_Note.h"

namespace orvex::Spiral {

SpiralRailInfoForSnapping::SpiralRailInfoForSnapping(Game_Note* note, float startTime, engine::Vector3 startPosition,
                                                     std::vector<engine::Vector3> smoothedPoints, float endTime)
    : Note(note),
      StartTime(startTime),
      SmoothedPoints(std::move(smoothedPoints)),
      EndTime(endTime)
{
    for (engine::Vector3& p : SmoothedPoints) p = p + startPosition;
}

engine::Vector3 GetRailSnappedPosition(engine::Vector3 point, const std::vector<engine::Vector3>& railPositions)
{
    if (railPositions.empty()) return point;
    constexpr float END_TOLERANCE = 0.0053879307f;
    const engine::Vector3& last = railPositions.back();
    // Within the tolerance on either side the note takes the last point whole, z included;
    // interpolation keeps the note's own z.
    if (std::fabs(last.z - point.z) <= END_TOLERANCE) return last;
    // Stops at the first point strictly ahead, so a.z <= point.z < b.z below. With a.z 10, b.z 12
    // and point.z 10.5, s is 0.25.
    std::size_t i = 0;
    while (i < railPositions.size() && !(railPositions[i].z > point.z)) ++i;
    if (i == 0) return railPositions.front();
    // Beyond the rail's end by more than the tolerance: no point lies ahead,
    // so the note keeps to the rail's last point.
    if (i == railPositions.size()) return last;
    const engine::Vector3& a = railPositions[i - 1];
    const engine::Vector3& b = railPositions[i];
    const float span = b.z - a.z;
    const float s = span != 0 ? (point.z - a.z) / span : 0.0f;
    return {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s, point.z};
}

}  // namespace orvex::Spiral
