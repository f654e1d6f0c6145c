#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The results scene. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Game_ScoreSceneController : public engine::Behaviour {
public:
    static inline Game_ScoreSceneController* s_instance = nullptr;
};

}  // namespace orvex
