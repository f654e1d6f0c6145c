#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The pooled hit effects of the notes. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Util_NoteHitEffectsStack : public engine::Behaviour {
public:
    static inline Util_NoteHitEffectsStack* s_instance = nullptr;
};

}  // namespace orvex
