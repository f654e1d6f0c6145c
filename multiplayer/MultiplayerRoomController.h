#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "state/RoomEvents.h"

#include <vector>

namespace orvex {

class MultiplayerPlayerItem;
class OrvexSessionPlayer;

// The menu's room controller. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class MultiplayerRoomController : public engine::Behaviour {
public:
    static inline MultiplayerRoomController* Instance = nullptr;

    // The power-ups this room plays with, as the host chose them.
    PowerupSwitches selectedPowerups;

    // The room's players as the list shows them (non-hosts first, by wins).
    std::vector<engine::Handle<OrvexSessionPlayer>> filterPlayers;
    // The host's settings show instead of the wins field.
    bool showOwnerSettings = false;

    // Session players neither set as ready nor the host.
    int TotalNotReady() const;
    // Event 8 with the power-up mode and switches, to the whole room.
    void SendSelectedPowerupsEvent();

    // --- host rules, asked for by the player rows and the per-player panel ---
    void BanPlayer(MultiplayerPlayerItem* item);
    void GlobalMute(MultiplayerPlayerItem* item, bool muted);
    // Keeps the row's player as the new host and asks for confirmation;
    // ChangeCurrentRoomHost runs on acceptance.
    void AskChangeHost(MultiplayerPlayerItem* item);
    void ChangeCurrentRoomHost();
    void ShowPlayerSettings(MultiplayerPlayerItem* item);
    void HidePlayerSettings(MultiplayerPlayerItem* item);
    void ToggleHostSettings();
    // The local player's ready flag, flipped, with its button's label.
    void TogglePlayerReadyState();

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
