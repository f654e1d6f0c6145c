/*
 * Adds frame time to two running counters and signals or calls out when one reaches its limit.
 */
#include "state/PeriodicShellTasks.h"

#include <cstddef>

namespace orvex {

bool PeriodicShellTasks::TickWaterBreak(int& waterBreakTimer, float deltaTime)
{
    if (waterBreakTimer <= 0) return false;
    if (waterBreakTimer >= static_cast<int>(m_waterBreakTimes.size())) waterBreakTimer = 0;
    lastWaterBreak += deltaTime;
    // Minutes become seconds here: setting 2 is due at 15 * 60 = 900 s.
    if (lastWaterBreak >= m_waterBreakTimes[static_cast<std::size_t>(waterBreakTimer)] * 60.0f) {
        lastWaterBreak = 0.0f;
        return true;
    }
    return false;
}

void PeriodicShellTasks::TickTally(bool doTallyWinners, float deltaTime, const std::function<void()>& tally)
{
    if (!doTallyWinners) return;
    if (lastTally >= TALLY_INTERVAL) {
        // Time past the interval is dropped, not carried over.
        lastTally = 0.0f;
        if (tally) tally();
    }
    lastTally += deltaTime;
}

}  // namespace orvex
