#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// The party-mode name keyboard of the results scene. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class PartyModeKeyboard : public engine::Behaviour {
public:
    static inline PartyModeKeyboard* s_instance = nullptr;
};

}  // namespace orvex
