#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex::Cabinet {

// The score and multiplier of a cabinet run, on its own object (the score
// display), and the last-run texts of the title screen. The best score since
// the process started is Game_InfoProvider::CabinetSessionHighScore.
class CabinetScoreUI : public engine::Behaviour {
public:
    engine::Handle<engine::Text> scoreField;
    engine::Handle<engine::Text> multiplierField;
    engine::Handle<engine::GameObject> splashScoreWrap;
    engine::Handle<engine::Text> lastScoreField;
    engine::Handle<engine::Text> sessionHighField;
    int score = 0;
    int multiplier = 1;

    void StartGame();
    // Once per baton-tip explosion with the enemies it killed (0 adds 0).
    void GetPoints(int points);
    // Once per collected bonus; only StartGame resets the multiplier.
    void GetMultiplier(int multi);
    void GameOver();
};

}  // namespace orvex::Cabinet
