#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class GameControlManager;

// What the generated tutorial adds to a stage: its manager on the track, the
// three texts it shows, the target boards of the two drills with their hit
// marks, a voice source and one clip for each of its lines. The manager
// switches itself off when the stage is not playing a tutorial.
void MakeStageTutorialParts(engine::GameObject* track, GameControlManager* driver);

}  // namespace orvex
