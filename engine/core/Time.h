#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The engine's clocks. The runtime advances them once per frame from the frame
// time given to Runtime::Step, so headless runs and tests are deterministic;
// "real" time is the sum of the unscaled frame times, not the host's clock.
//
// Inside FixedUpdate and the physics step, deltaTime() reads fixedDeltaTime()
// and time() reads fixedTime(), as game code there expects.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Mean of the scaled frame times of the last frames.
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled frame times are capped here so a long hitch runs a bounded number
    // of fixed steps.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    // 0 stops scaled time and FixedUpdate; negative values are taken as 0.
    static void SetTimeScale(float scale);

    // Scaled and unscaled time at the start of this frame.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float fixedTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    // Frames begun so far: 1 during the first frame.
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    // Wall clock. Without a set value it is the host's clock; once set it starts
    // at the value and moves on with real (frame) time, so throttles and time
    // stamps in tests are exact.
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint UtcNow();
    // Local wall time expressed as a time point whose UTC reading is the local
    // reading (format it as UTC to get the local text).
    static TimePoint LocalNow();
    static int utcOffsetMinutes();
    static void SetWallClock(TimePoint utc, int utcOffsetMinutes = 0);
    static void ClearWallClock();

    // Everything back to a fresh start (frame 0, scale 1, fixed step 0.02 s).
    static void Reset();
};

namespace detail {
// Driven by the runtime only.
struct TimeDriver {
    static void BeginFrame(double unscaledSeconds);
    // Returns the number of fixed steps this frame owes.
    static int TakeFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();
};
}  // namespace detail

}  // namespace engine
