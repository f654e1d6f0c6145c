#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class GameControlManager;

// What spin play adds to a stage: the spin event generator on its own child
// of the track, the note emitter ring with its trail and ghost particles
// (they turn with the track), and the trigger marker of spin play, which
// fails the notes that have passed through the space about the player
// whatever way the track has turned.
void MakeStageSpinParts(engine::GameObject* track, GameControlManager* driver);

}  // namespace orvex
