#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The chat-bot shell. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
// Only its pause hooks act: they hold and release the drone swarm around
// the pause menu.
class TwitchBot : public engine::Behaviour {
public:
    static inline TwitchBot* s_instance = nullptr;

    static void PauseMenuStart();
    static void PauseMenuEnd();
    // A drone was removed; the bot does nothing with it.
    static void InvaderDestoryed() {}

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
