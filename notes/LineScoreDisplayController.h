#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The score display of a rail. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class LineScoreDisplayController : public engine::Behaviour {
public:
    static inline LineScoreDisplayController* s_instance = nullptr;
};

}  // namespace orvex
