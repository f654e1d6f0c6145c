#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "state/RoomEvents.h"

namespace orvex {

void SongSelectionManager::OnEvent(const engine::RoomEvent& event)
{
    if (event.code != TryLevelStart) return;
    // Any member can raise the code; only the host's start counts, or anyone
    // could start every player's counter and mark the room as playing.
    const engine::Room* room = engine::RoomService::Instance().currentRoom();
    if (!room || event.sender != room->masterClientId) return;
    const std::string name = selectedGameTrack ? selectedGameTrack->m_name : std::string();
    const int seconds = selectedGameTrack ? static_cast<int>(selectedGameTrack->DurationOnSeconds) : 0;
    RoomEvents::ReceiveTryLevelStart(name, seconds);
}

}  // namespace orvex
