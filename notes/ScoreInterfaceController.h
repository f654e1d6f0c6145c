#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The in-play score display. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class ScoreInterfaceController : public engine::Behaviour {
public:
    static inline ScoreInterfaceController* s_instance = nullptr;
};

}  // namespace orvex
