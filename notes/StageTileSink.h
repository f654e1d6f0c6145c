#pragma once

namespace orvex {

// The stage's floor tiles as the track marker on the player's side sees
// them: a tile's collider passing the marker recycles the next tile. The
// stage's tile manager (stages/) is the one kind; find it through
// engine::SceneSingletons::Find<StageTileSink>().
class StageTileSink {
public:
    virtual ~StageTileSink() = default;
    virtual void UpdateTile() = 0;
};

}  // namespace orvex
