#pragma once

#include "stages/FloorTileRow.h"

namespace orvex::Util::Effects {

// The floor tiles of the menu room: the row slides at `m_speed` × 1.5 units
// a second once the song library has loaded, unless the static background
// is on; the menu controller recycles a tile each time a "StageTile"
// collider enters its trigger.
class TileManager : public FloorTileRow {
public:
    TileManager() { m_speed = 20; }

    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int index) { currentIndex = index; }

protected:
    float SlideSpeed() const override;
};

}  // namespace orvex::Util::Effects
