#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The stage list's data source. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class StagesProvider : public engine::Behaviour {
public:
    static inline StagesProvider* s_instance = nullptr;
};

}  // namespace orvex
