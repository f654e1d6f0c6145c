#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The chat-bot shell. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class TwitchBot : public engine::Behaviour {
public:
    static inline TwitchBot* s_instance = nullptr;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
