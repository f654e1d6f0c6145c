#pragma once

namespace orvex {

class Game_ObstacleEmiter;

// The wall templates of our stages, given to a pool before it wakes.
//
// Each wall is a root (the pooled object, with its WallCacheItem) whose
// first child "Body" is what the pool turns; under it "Collider" is a box
// trigger tagged "WallObstacles" with the wall's body renderer, and "Border"
// the rim. A box's cross-section is its wall's outline as the cosmetic-wall
// test draws it about the standing height, once the driver has placed the
// wall (crouches lifted by 0.2, squares and triangles lowered by the centre
// offset), so the test and the head agree on which walls can touch.
// Walls are WALL_DEPTH deep along the track.
void MakeWallTemplates(Game_ObstacleEmiter& pool);

inline constexpr float WALL_DEPTH = 1.5f;

}  // namespace orvex
