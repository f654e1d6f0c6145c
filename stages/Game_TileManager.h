#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The stage's floor tiles. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Game_TileManager : public engine::Behaviour {
public:
    static inline Game_TileManager* s_instance = nullptr;
};

}  // namespace orvex
