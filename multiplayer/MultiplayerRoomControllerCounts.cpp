/*
 * Counts the non-null entries of SessionPlayers that are neither the session master nor set as
 * ready; without an info instance it gives 0, and without a master no player is exempt.
 */
#include "multiplayer/MultiplayerRoomController.h"

#include "state/Game_InfoProvider.h"
#include "state/SessionPlayerState.h"

namespace orvex {

int MultiplayerRoomController::TotalNotReady() const
{
    const Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return 0;
    const SessionPlayerState* host = info->GetCurrentSessionMaster();
    int total = 0;
    for (const auto& slot : info->SessionPlayers) {
        const SessionPlayerState* player = slot.get();
        if (player && player != host && !player->isSetAsReady) ++total;
    }
    return total;
}

}  // namespace orvex
