#pragma once

#include <array>
#include <functional>

namespace orvex {

// The timers that must not stop at a scene change: the water-break reminder
// and the multiplayer winner tally. Fed the frame time once a frame, after
// all updates, by the process-wide state object, which lives through every
// scene, so the time counts in menus and in play alike.
class PeriodicShellTasks {
public:
    // Minutes between reminders, indexed by the water-break setting (0 off).
    static constexpr std::array<float, 6> m_waterBreakTimes{0, 10, 15, 30, 45, 60};
    static constexpr float TALLY_INTERVAL = 2.0f;

    // Seconds since the last reminder. Kept while the reminder is off, so
    // turning it on again goes on from where it stopped.
    float lastWaterBreak = 0.0f;
    // Seconds since the last tally.
    float lastTally = 0.0f;

    // Counts towards the next reminder while `waterBreakTimer` is above 0 and
    // returns true in the frame it is due. A setting past the table (a
    // hand-edited file) is switched off and raises the reminder once.
    bool TickWaterBreak(int& waterBreakTimer, float deltaTime);

    // While `doTallyWinners` is set: runs `tally` once `lastTally` has reached
    // TALLY_INTERVAL, then counts the frame, so the first tally comes 2 s after
    // the flag is set and then one every 2 s.
    void TickTally(bool doTallyWinners, float deltaTime, const std::function<void()>& tally);
};

}  // namespace orvex
