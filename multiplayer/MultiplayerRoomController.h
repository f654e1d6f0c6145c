#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

// The menu's room controller. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class MultiplayerRoomController : public engine::Behaviour {
public:
    static inline MultiplayerRoomController* Instance = nullptr;

protected:
    void Awake() override
    {
        Instance = this;
        engine::SceneSingletons::Register(&Instance);
    }
    void OnDestroy() override
    {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace orvex
