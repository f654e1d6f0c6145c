#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "state/RoomEvents.h"


namespace orvex {

void SongSelectionManager::OnEvent(const engine::RoomEvent& event)
{
    if (event.code != TryLevelStart) return;
    const std::string name = selectedGameTrack ? selectedGameTrack->m_name : std::string();
    const int seconds = selectedGameTrack ? static_cast<int>(selectedGameTrack->DurationOnSeconds) : 0;
    RoomEvents::ReceiveTryLevelStart(name, seconds);
}

}  // namespace orvex
