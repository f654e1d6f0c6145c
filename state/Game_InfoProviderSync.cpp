// The room host's start of a song: the final count-down event once every
// player in the game has loaded the stage.
#include "engine/services/RoomService.h"
#include "state/Game_InfoProvider.h"
#include "state/SessionPlayerState.h"

#include <exception>

namespace orvex {

void Game_InfoProvider::CheckForSongStartSync(bool abortSyncCheck)
{
    try {
        engine::RoomService& rooms = engine::RoomService::Instance();
        if (!rooms.inRoom() || !rooms.isMasterClient()) return;
        if (!abortSyncCheck) {
            for (const SessionPlayerState* player : SessionPlayerState::All())
                if (player->inGame && !player->readyForSync) return;
        }
        // Every player starts when it sees the event; the time it carries is
        // kept for a start at one moment.
        rooms.RaiseEvent(FinalSyncCountdown, rooms.time() + 3.0, engine::ReceiverGroup::All, true);
    } catch (const std::exception& e) {
        WriteToLogFile(std::string("There was a error while checking for song start sync: ") + e.what());
    }
}

}  // namespace orvex
