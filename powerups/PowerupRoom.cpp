/*
 * Answers the power-ups' questions about the room from two sources: the room service knows the
 * connection, the actors and their names, while the session states hold scores and who is playing.
 * Players joins the two by actor number.
 */
#include "powerups/PowerupRoom.h"

#include "engine/services/RoomService.h"
#include "state/Game_InfoProvider.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {
engine::RoomService& Rooms() { return engine::RoomService::Instance(); }
}  // namespace

bool SessionPowerupRoom::ConnectedAndInRoom() const { return Rooms().isConnected() && Rooms().inRoom(); }

int SessionPowerupRoom::LocalActor() const { return Rooms().localPlayer().actorNumber; }

bool SessionPowerupRoom::HasLocalPlayer() const { return SessionPlayerState::Local() != nullptr; }

bool SessionPowerupRoom::LocalCurrentlyPlaying() const
{
    const SessionPlayerState* me = SessionPlayerState::Local();
    return me && me->currentlyPlaying;
}

// A player with no session state yet is left out, and without a room the list is empty.
std::vector<PowerupRoomPlayer> SessionPowerupRoom::Players() const
{
    std::vector<PowerupRoomPlayer> out;
    const engine::Room* room = Rooms().currentRoom();
    if (!room) return out;
    const auto sessions = SessionPlayerState::All();
    for (const auto& [actor, player] : room->players) {
        for (const SessionPlayerState* s : sessions) {
            if (!s || s->OwnerActorNumber() != actor) continue;
            out.push_back({actor, player.nickName, s->StatsScore(), s->currentlyPlaying});
            // One entry per actor, even if two session states name the same owner.
            break;
        }
    }
    return out;
}

bool SessionPowerupRoom::RaisePowerupEvent(const nlohmann::json& items)
{
    // The sender gets its own event back too.
    return Rooms().RaiseEvent(Game_InfoProvider::PowerupActivated, items, engine::ReceiverGroup::All, true);
}

}  // namespace orvex
