// The winner of a room's song: counted by every player for itself once the
// whole room has finished; the others learn of the win through the streamed
// wins.
#include "state/Game_InfoProvider.h"

#include "engine/services/RoomService.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"

#include <exception>

namespace orvex {

SessionPlayerState* Game_InfoProvider::TallyTopScorer() const
{
    // The first of the highest scores above 0 in slot order: an equal score in
    // a later slot does not take the win.
    SessionPlayerState* top = nullptr;
    for (const auto& slot : SessionPlayers) {
        SessionPlayerState* player = slot.get();
        if (!player || player->StatsScore() <= 0) continue;
        if (!top || player->StatsScore() > top->StatsScore()) top = player;
    }
    return top;
}

void Game_InfoProvider::TallyingWinners()
{
    try {
        engine::RoomService& rooms = engine::RoomService::Instance();
        if (!rooms.isConnected() || !rooms.inRoom()) {
            doTallyWinners = false;
            return;
        }
        for (const auto& slot : SessionPlayers) {
            if (slot.get() && slot->inGame) {
                // Someone still plays: the periodic tasks try again.
                doTallyWinners = true;
                return;
            }
        }
        doTallyWinners = false;
        if (SessionPlayerState* top = TallyTopScorer(); top && top->IsLocal()) ++top->wins;
        if (rooms.isMasterClient()) rooms.SetRoomProperties({{RoomKeys::IsPlaying, false}});
        ++talliesDone;
    } catch (const std::exception& e) {
        doTallyWinners = false;
        WriteToLogFile(std::string("There was a error while Tallying the scores ") + e.what());
    }
}

}  // namespace orvex
