#include "selection/menu/SongSelectionManager.h"
#include "selection/menu/SongSelectionRooms.h"

#include "charts/Game_Track_Kelvo.h"
#include "state/RoomEvents.h"

namespace orvex {

void SongSelectionRooms::OnEvent(const engine::RoomEvent& event)
{
    if (event.code != SongSelectionManager::TryLevelStart) return;
    // Any member can raise the code; only the host's start counts, or anyone
    // could start every player's counter and mark the room as playing.
    const engine::Room* room = engine::RoomService::Instance().currentRoom();
    if (!room || event.sender != room->masterClientId) return;
    const std::string name = g.selectedGameTrack ? g.selectedGameTrack->m_name : std::string();
    const int seconds = g.selectedGameTrack ? static_cast<int>(g.selectedGameTrack->DurationOnSeconds) : 0;
    RoomEvents::ReceiveTryLevelStart(name, seconds);
}

void SongSelectionManager::OnEvent(const engine::RoomEvent& event) { m_rooms->OnEvent(event); }

}  // namespace orvex
