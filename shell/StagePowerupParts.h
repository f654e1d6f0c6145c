#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

class Game_ScoreManager;

// What a room play with power-ups shows on the stage: the platform that
// holds the collected power-up, its shield, the effects with their sounds
// and sparks, the HUD beside the score, the power-up template the host
// notes carry and the drone swarm. Built only while power-up mode is on,
// so any other play's stage is what it always was.
void MakeStagePowerupParts(engine::GameObject* platform, engine::GameObject* headCollider, Game_ScoreManager& score);

}  // namespace orvex
