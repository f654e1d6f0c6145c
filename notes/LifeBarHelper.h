#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The life bar of the running song. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class LifeBarHelper : public engine::Behaviour {
public:
    static inline LifeBarHelper* s_instance = nullptr;
};

}  // namespace orvex
