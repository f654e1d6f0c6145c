#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The beat-timed hit sound player. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Util_HitSFXSource : public engine::Behaviour {
public:
    static inline Util_HitSFXSource* s_instance = nullptr;
};

}  // namespace orvex
