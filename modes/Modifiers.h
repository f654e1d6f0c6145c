#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The gameplay modifier panels of the menu. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Modifiers : public engine::Behaviour {
public:
    static inline Modifiers* s_instance = nullptr;
};

}  // namespace orvex
