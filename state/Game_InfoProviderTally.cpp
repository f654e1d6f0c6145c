#include "state/Game_InfoProvider.h"

#include "engine/services/RoomService.h"

namespace orvex {

// Outside a room there is nothing to count. The count itself (every room
// player done, one more win for the local player with the top score, the host
// clearing the room's playing flag) belongs to the room code and replaces this.
void Game_InfoProvider::TallyingWinners()
{
    if (!engine::RoomService::Instance().inRoom()) doTallyWinners = false;
}

}  // namespace orvex
