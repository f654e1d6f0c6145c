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
    // The highest score above 0; of equal scores the lowest actor number.
    // Not the first slot: each player's table starts with its own session
    // player, so on a tie every player would name itself the winner.
    SessionPlayerState* top = nullptr;
    for (const auto& slot : SessionPlayers) {
        SessionPlayerState* player = slot.get();
        if (!player || player->StatsScore() <= 0) continue;
        if (!top || player->StatsScore() > top->StatsScore() ||
            (player->StatsScore() == top->StatsScore() && player->OwnerActorNumber() < top->OwnerActorNumber()))
            top = player;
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
