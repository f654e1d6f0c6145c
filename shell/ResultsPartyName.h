#pragma once

namespace engine {
class GameObject;
}

namespace orvex {

class Game_ScoreSceneController;

// The party name keyboard of the results scene under `root`: its anchor, its
// backdrop and, on the backdrop, the buttons of the last party names.
void BuildPartyNameKeyboard(engine::GameObject* root, Game_ScoreSceneController& controller);

}  // namespace orvex
