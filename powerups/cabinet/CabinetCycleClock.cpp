#include "powerups/cabinet/CabinetCycleClock.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"

namespace orvex::Cabinet {

void CabinetCycleClock::SetBPM(float bpm)
{
    if (!std::isfinite(bpm) || bpm <= 0.0f) return;
    const float beat = 60.0f / bpm;
    float cycle = beat * targetBeatsPerCycle;
    // A tempo so slow its beat overflows, or a cycle of no beats, cannot be
    // folded into range either: the tempo before stays.
    if (!std::isfinite(cycle) || !(cycle > 0.0f)) return;
    // A float's whole range is under 300 halvings: the bound stops only limits that cannot be met (a maximum of 0).
    constexpr int MAX_STEPS = 300;
    for (int i = 0; i < MAX_STEPS && cycle > maxSecondsPerCycle; ++i) cycle *= 0.5f;
    for (int i = 0; i < MAX_STEPS && cycle < minSecondsPerCycle; ++i) cycle *= 2.0f;
    if (!std::isfinite(cycle) || !(cycle > 0.0f)) return;
    songBPM = bpm;
    secondsPerBeat = beat;
    secondsPerCycle = cycle;
}

float CabinetCycleClock::DelayToNextBeat(float songTime, float bpm)
{
    const double ms = static_cast<double>(songTime) * 1000.0;
    const double beats = std::ceil(ms / 1000.0 / 60.0 * bpm);
    return static_cast<float>((beats * (60000.0 / bpm) - ms) * 0.001);
}

void CabinetCycleClock::Activate(float songTime)
{
    active = true;
    StopCoroutine(cycleRoutine);
    cycleRoutine = StartCoroutine(Cycle(DelayToNextBeat(songTime, songBPM)));
}

engine::Routine CabinetCycleClock::Cycle(float delay)
{
    const float now = engine::Time::time();
    start = now + delay;
    while (start < now && secondsPerCycle > 0.0f) start += secondsPerCycle;
    while (engine::Time::time() < start) co_await engine::NextFrame{};
    if (!active) co_return;
    start = engine::Time::time();
    end = start + secondsPerCycle;
    for (;;) {
        const float t = engine::Time::time();
        if (t > end) {
            if (!active) co_return;
            CycleElapsed();
            start = t;
            end = t + secondsPerCycle;
        }
        Progress(secondsPerCycle > 0.0f ? (t - start) / secondsPerCycle : 0.0f);
        co_await engine::NextFrame{};
    }
}

void CabinetCycleClock::OnDisable() { StopCoroutine(cycleRoutine); }

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetCycleClock);
