#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The pause and settings menu. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class Game_PauseMenu : public engine::Behaviour {
public:
    static inline Game_PauseMenu* s_instance = nullptr;

protected:
    void Awake() override { engine::SceneSingletons::Register(&s_instance); }
};

}  // namespace orvex
