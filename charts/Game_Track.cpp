#include "charts/Game_Track.h"
#include "engine/core/CensusEntry.h"

namespace orvex {

void Game_Track::Start() { DelayInitWait = engine::WaitForSeconds{m_waitBeforeCheck}; }

engine::Routine Game_Track::DelayInit()
{
    co_await DelayInitWait;
    // An entry that no achievement gates keeps its own state.
    if (m_achievementUnlocker) m_trackIsActive = m_achievementUnlocker->IsUnlocked();
    Initialize();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_Track);
