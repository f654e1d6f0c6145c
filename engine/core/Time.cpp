/*
 * Advances a set of clocks, all held in one static state, by the frame times handed to it.
 * BeginFrame comes first and adds the capped, scaled time to an accumulator; TakeFixedSteps then
 * turns that into whole steps, and each step belongs between BeginFixedStep and EndFixedStep. That
 * pair flips the flag under which deltaTime and time answer with the fixed values. Sums are kept
 * as doubles and narrowed to float on reading.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace engine {

namespace {

constexpr int kSmoothFrames = 8;
// Float sums of frame times drift by a few ulps; a fixed step that is due
// within this margin still runs.
constexpr double kStepEpsilon = 1e-7;

struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    // Scaled time not yet used up by fixed steps; the remainder carries over to the next frame.
    double accumulator = 0.0;
    std::int64_t frameCount = 0;
    bool inFixed = false;
    // A ring: historyNext is the entry to overwrite, and historyCount stops growing at
    // kSmoothFrames.
    std::array<double, kSmoothFrames> history{};
    int historyCount = 0;
    int historyNext = 0;

    bool wallSet = false;
    Time::TimePoint wallBase{};
    double wallRealtimeAtSet = 0.0;
    int wallOffsetMinutes = 0;
};

TimeState& state()
{
    static TimeState s;
    return s;
}

int hostOffsetMinutes()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so 19800 becomes 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

float Time::deltaTime()
{
    auto& s = state();
    return static_cast<float>(s.inFixed ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }

float Time::smoothDeltaTime()
{
    auto& s = state();
    if (s.historyCount == 0) return static_cast<float>(s.deltaTime);
    double sum = 0.0;
    // Until the ring is full the filled entries are the first historyCount ones, and a sum does
    // not care where the ring starts.
    for (int i = 0; i < s.historyCount; ++i) sum += s.history[i];
    return static_cast<float>(sum / s.historyCount);
}

float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
// The lower bound keeps the loop in TakeFixedSteps finite: a step of 0 would never drain the
// accumulator.
void Time::SetFixedDeltaTime(float seconds) { state().fixedDeltaTime = std::max(1e-4, double(seconds)); }
float Time::maximumDeltaTime() { return static_cast<float>(state().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(1e-4, double(seconds)); }
float Time::timeScale() { return static_cast<float>(state().timeScale); }
void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0, double(scale)); }

float Time::time()
{
    auto& s = state();
    return static_cast<float>(s.inFixed ? s.fixedTime : s.time);
}
double Time::timeAsDouble()
{
    auto& s = state();
    return s.inFixed ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
double Time::realtimeSinceStartupAsDouble() { return state().realtime; }
std::int64_t Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixed; }

Time::TimePoint Time::UtcNow()
{
    auto& s = state();
    if (!s.wallSet) return std::chrono::system_clock::now();
    // Measured on realtime, so timeScale has no effect. Set at realtime 5 and read at 7.5, the
    // clock shows the base plus 2.5 s.
    auto elapsed = std::chrono::duration<double>(s.realtime - s.wallRealtimeAtSet);
    return s.wallBase + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

Time::TimePoint Time::LocalNow() { return UtcNow() + std::chrono::minutes(utcOffsetMinutes()); }

int Time::utcOffsetMinutes()
{
    auto& s = state();
    return s.wallSet ? s.wallOffsetMinutes : hostOffsetMinutes();
}

void Time::SetWallClock(TimePoint utc, int offsetMinutes)
{
    auto& s = state();
    s.wallSet = true;
    s.wallBase = utc;
    s.wallRealtimeAtSet = s.realtime;
    s.wallOffsetMinutes = offsetMinutes;
}

void Time::ClearWallClock() { state().wallSet = false; }

// This also drops a set wall clock and any time still owed to fixed steps.
void Time::Reset() { state() = TimeState{}; }

namespace detail {

void TimeDriver::BeginFrame(double unscaledSeconds)
{
    auto& s = state();
    unscaledSeconds = std::max(0.0, unscaledSeconds);
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledSeconds;
    // The cap applies before the scale: a 0.5 s frame with a cap of 1/3 and scale 2 gives about
    // 0.667 s, while the unscaled clocks still move by 0.5.
    s.deltaTime = std::min(unscaledSeconds, s.maximumDeltaTime) * s.timeScale;
    s.unscaledTime += unscaledSeconds;
    s.realtime += unscaledSeconds;
    s.time += s.deltaTime;
    s.accumulator += s.deltaTime;
    s.history[s.historyNext] = s.deltaTime;
    s.historyNext = (s.historyNext + 1) % kSmoothFrames;
    s.historyCount = std::min(s.historyCount + 1, kSmoothFrames);
}

int TimeDriver::TakeFixedSteps()
{
    auto& s = state();
    int steps = 0;
    // With 0.05 in the accumulator and a step of 0.02, two steps are taken and 0.01 stays for
    // later frames.
    while (s.accumulator + kStepEpsilon >= s.fixedDeltaTime) {
        s.accumulator -= s.fixedDeltaTime;
        ++steps;
    }
    // A step taken within the margin leaves a tiny negative rest, which is dropped.
    if (s.accumulator < 0.0) s.accumulator = 0.0;
    return steps;
}

void TimeDriver::BeginFixedStep()
{
    auto& s = state();
    // The clock moves before the step runs, so the first step after a reset reads 0.02, not 0.
    s.fixedTime += s.fixedDeltaTime;
    s.inFixed = true;
}

void TimeDriver::EndFixedStep() { state().inFixed = false; }

}  // namespace detail

}  // namespace engine
