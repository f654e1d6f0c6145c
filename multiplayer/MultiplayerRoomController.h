#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "state/RoomEvents.h"

namespace orvex {

// The menu's room controller. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class MultiplayerRoomController : public engine::Behaviour {
public:
    static inline MultiplayerRoomController* Instance = nullptr;

    // The power-ups this room plays with, as the host chose them.
    PowerupSwitches selectedPowerups;

    // Session players neither set as ready nor the host.
    int TotalNotReady() const;
    // Event 8 with the power-up mode and switches, to the whole room.
    void SendSelectedPowerupsEvent();

protected:
    void Awake() override
    {
        Instance = this;
        engine::SceneSingletons::Register(&Instance);
        HookMenu();
    }
    void OnDestroy() override
    {
        if (Instance == this) Instance = nullptr;
    }

private:
    // The menu's room keys reach whichever controller the scene has.
    static void HookMenu();
};

}  // namespace orvex
