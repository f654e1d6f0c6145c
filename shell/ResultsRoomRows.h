#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class Game_ScoreSceneController;

// The results scene's rows for a room's players, hidden, and their waiting
// indicator under `parent`, handed to the controller that fills them.
void MakeRoomRows(Game_ScoreSceneController& controller, engine::GameObject* parent);

}  // namespace orvex
