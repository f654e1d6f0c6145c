#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Score, combo, multiplier and life display of the running song. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Game_ScoreManager : public engine::Behaviour {
public:
    static inline Game_ScoreManager* s_instance = nullptr;
};

}  // namespace orvex
