#include "notes/Game_ScoreSceneController.h"

#include "engine/services/RoomService.h"
#include "state/Game_InfoProvider.h"
#include "state/SessionPlayerState.h"

namespace orvex {

void Game_ScoreSceneController::EnterRoomResults()
{
    engine::RoomService& rooms = engine::RoomService::Instance();
    if (!rooms.isConnected() || !rooms.inRoom()) return;
    // The stage's way out held the room's messages; the others' finishes
    // must reach the tally.
    rooms.SetMessageQueueRunning(true);
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    if (SessionPlayerState* me = info->CurrentSessionPlayerState()) me->isSetAsReady = false;
    // Counts at once when everyone is done; else it stays pending and the
    // state object tries again every 2 s.
    info->TallyingWinners();
}

}  // namespace orvex
