#include "charts/Game_Track.h"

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
