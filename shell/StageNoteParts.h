#pragma once

#include <array>

namespace engine {
class GameObject;
}

namespace orvex {

class GameControlManager;
class Game_ControllIndicator;

// The stage's score and orb parts beside the driver: the main-screen score
// canvas with the song-name panel, the relays of the score display's
// animation ends, the perfect window on the track ahead of the hands, the
// line between the orbs, the note colliders on the controllers and the back
// collider behind the player.
void MakeStageNoteParts(GameControlManager& driver, const std::array<Game_ControllIndicator*, 2>& orbs);

// A note template's direction arrow: a frame and a pointer on a point that
// turns to the note's direction, shown when directional notes are on.
void AddDirectionArrow(engine::GameObject* noteTemplate);

}  // namespace orvex
