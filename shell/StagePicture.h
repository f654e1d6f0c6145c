#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class Game_ObstacleEmiter;
class TrackController;

// The shapes the stage's cameras draw: the track's surface under the notes,
// a round body for each note template in its kind's colour, a box for each wall template's body
// and a flat slab for each floor tile. Rails draw as their lines; the lights
// stay undrawn (they colour the scenery's materials, not shapes of their own).
void DressStagePicture(engine::GameObject* track, const TrackController& notes, const Game_ObstacleEmiter& walls);

}  // namespace orvex
