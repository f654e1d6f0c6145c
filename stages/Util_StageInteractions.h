#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The stage's reactions to hits, music and score. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Util_StageInteractions : public engine::Behaviour {
public:
    static inline Util_StageInteractions* s_instance = nullptr;
};

}  // namespace orvex
