#include "multiplayer/MultiplayerRoomController.h"

#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/OrvexSessionPlayer.h"

namespace orvex {

// The host rules and the panel's own controls; until the panel is whole only
// the ready flag acts.
void MultiplayerRoomController::BanPlayer(MultiplayerPlayerItem*) {}
void MultiplayerRoomController::GlobalMute(MultiplayerPlayerItem*, bool) {}
void MultiplayerRoomController::AskChangeHost(MultiplayerPlayerItem*) {}
void MultiplayerRoomController::ChangeCurrentRoomHost() {}
void MultiplayerRoomController::ShowPlayerSettings(MultiplayerPlayerItem*) {}
void MultiplayerRoomController::HidePlayerSettings(MultiplayerPlayerItem*) {}
void MultiplayerRoomController::ToggleHostSettings() { showOwnerSettings = !showOwnerSettings; }

void MultiplayerRoomController::TogglePlayerReadyState()
{
    if (OrvexSessionPlayer* own = OrvexSessionPlayer::LocalPlayerInstance) own->isSetAsReady = !own->isSetAsReady;
}

}  // namespace orvex
