#pragma once

#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace orvex {
class Game_Note;
}

namespace orvex::Spiral {

// The latest rail of a note type in spiral play, which later single notes of
// that type within its span snap onto. Made from the rail's smoothed line,
// whose points it keeps moved by the rail's start position. It keeps them as
// a copy: the line's own points stay in the line's space, where the line and
// whoever follows the rail read them.
struct SpiralRailInfoForSnapping {
    engine::Handle<Game_Note> Note;
    float StartTime = 0;
    std::vector<engine::Vector3> SmoothedPoints;
    float EndTime = 0;

    SpiralRailInfoForSnapping() = default;
    SpiralRailInfoForSnapping(Game_Note* note, float startTime, engine::Vector3 startPosition,
                              std::vector<engine::Vector3> smoothedPoints, float endTime);
};

// Where a note at `point` lies on a rail's points (ascending z): the last
// point when the note is at the rail's end, else x and y interpolated by z
// between the two points around it. A note before the first point takes the
// first, one beyond the last takes the last.
engine::Vector3 GetRailSnappedPosition(engine::Vector3 point, const std::vector<engine::Vector3>& railPositions);

}  // namespace orvex::Spiral
