/*
 * Steps the engine frame by frame and checks the order of hooks and callbacks, the clocks, and the
 * log. Time moves by the value passed to each step, so the expected sums are exact up to rounding
 * and do not depend on how fast the test runs. The log test is the one that uses several threads.
 */
#include "CoreFixture.h"

#include "engine/core/Time.h"

#include <thread>

using namespace engine;
using namespace coretest;

namespace {

class FrameLoopTest : public CoreTest {};

TEST_F(FrameLoopTest, HooksRunAtTheirPointsOfTheFrame)
{
    // Set equal to the frame time used below, so that the frame holds a single fixed step and the
    // journal a single PhysicsStep line.
    Time::SetFixedDeltaTime(0.02f);
    auto* r = GameObject::Create("A")->AddComponent<Recorder>("a");
    r->onUpdate = [](Recorder&) {};
    Journal().clear();
    // Listed out of frame order, so the order in the journal must come from the loop and not from
    // the order of registration.
    const FramePhase phases[] = {FramePhase::EndOfFrame, FramePhase::PostLateUpdate, FramePhase::PostUpdate,
                                 FramePhase::PreUpdate,  FramePhase::PhysicsStep,    FramePhase::Input,
                                 FramePhase::FrameStart};
    for (FramePhase p : phases) Runtime::AddHook(p, [p] { Journal().push_back(FramePhaseName(p)); });
    // Order within a phase: lower first, then as added.
    Runtime::AddHook(
        FramePhase::Input, [] { Journal().push_back("early input"); }, -1);

    Frame(0.02);
    // Start runs before the first fixed step already.
    EXPECT_EQ(Journal(),
              (Lines{"FrameStart hook", "early input", "Input hook", "a.Start", "PhysicsStep hook", "PreUpdate hook",
                     "a.Update", "PostUpdate hook", "a.LateUpdate", "PostLateUpdate hook", "EndOfFrame hook"}));
}

TEST_F(FrameLoopTest, HookMayRemoveItselfAndTestHooksDoNotSurviveReset)
{
    int once = 0, persistent = 0, test = 0;
    Runtime::HookId self = 0;
    // The id is captured by reference because AddHook returns it only after the lambda exists; it
    // is filled in before the first frame runs the hook.
    self = Runtime::AddHook(FramePhase::PreUpdate, [&] {
        ++once;
        Runtime::RemoveHook(self);
    });
    Runtime::HookId keep = Runtime::AddHook(
        FramePhase::PreUpdate, [&] { ++persistent; }, 0, true);
    Runtime::AddHook(FramePhase::PreUpdate, [&] { ++test; });
    Frame();
    Frame();
    EXPECT_EQ(once, 1);
    ResetEngine();
    Frame();
    // Two frames before the reset and one after it make 3 for the persistent hook, while the
    // ordinary one stops at 2.
    EXPECT_EQ(persistent, 3);
    EXPECT_EQ(test, 2);
    // This hook outlives a reset and refers to a local of this test, so it has to be removed
    // before the function returns.
    Runtime::RemoveHook(keep);
}

TEST_F(FrameLoopTest, ClocksAdvanceFromTheFrameTime)
{
    EXPECT_EQ(Time::frameCount(), 0);
    std::int64_t seenInUpdate = -1;
    float deltaInFixed = -1.0f;
    // Update and FixedUpdate write through these pointers without a check, so both must be set
    // before the first frame.
    struct Probe : Behaviour {
        std::int64_t* frame;
        float* fixedDelta;
        void Update() override { *frame = Time::frameCount(); }
        void FixedUpdate() override { *fixedDelta = Time::deltaTime(); }
    };
    auto* probe = GameObject::Create("P")->AddComponent<Probe>();
    probe->frame = &seenInUpdate;
    probe->fixedDelta = &deltaInFixed;

    Time::SetTimeScale(0.5f);
    // Ninety frames of 1/90 s make 1 s of unscaled time, and 0.5 s of scaled time at half speed.
    for (int i = 0; i < 90; ++i) Frame(1.0 / 90.0);
    EXPECT_EQ(seenInUpdate, 90);
    // Inside FixedUpdate, deltaTime reads as the fixed step; outside it, the checks below find the
    // scaled frame time.
    EXPECT_FLOAT_EQ(deltaInFixed, Time::fixedDeltaTime());
    EXPECT_NEAR(Time::time(), 0.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 0.5 / 90.0, 1e-7);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.5 / 90.0, 1e-7);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 90.0, 1e-7);

    // A long hitch is capped for scaled time only.
    Time::SetTimeScale(1.0f);
    // A frame of 2 s moves scaled time by maximumDeltaTime at most, while the unscaled delta keeps
    // the full 2 s.
    Frame(2.0);
    EXPECT_NEAR(Time::deltaTime(), Time::maximumDeltaTime(), 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0, 1e-6);
}

TEST_F(FrameLoopTest, SetWallClockMovesOnWithFrameTime)
{
    using namespace std::chrono;
    auto base = sys_days{year{2021} / 3 / 4} + hours{23} + minutes{59} + seconds{59};
    // The offset is in minutes: 120 puts local time two hours ahead of UTC. The base lies one
    // second before midnight, so the frames below also carry the clock into the next day.
    Time::SetWallClock(base, 120);
    EXPECT_EQ(Time::UtcNow(), base);
    EXPECT_EQ(Time::LocalNow(), base + hours{2});
    for (int i = 0; i < 4; ++i) Frame(0.25);
    // Four frames of 0.25 s add up to 1000 ms.
    EXPECT_EQ(duration_cast<milliseconds>(Time::UtcNow() - base).count(), 1000);
    Time::ClearWallClock();
    // With the set time cleared, the clock no longer follows the base, so it must read more than a
    // year past it.
    EXPECT_GT(Time::UtcNow(), base + hours{24 * 365});
}

TEST_F(FrameLoopTest, StepInsideAFrameIsRefused)
{
    LogCapture capture;
    auto* r = GameObject::Create("A")->AddComponent<Recorder>("a");
    // The nested step is refused with one error, so neither the update count nor the frame count
    // goes past 1.
    r->onUpdate = [](Recorder&) { Runtime::Step(0.1); };
    Frame();
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(FrameLoopTest, LogReachesCallbacksFromAnyThreadAndCallbacksCannotLoop)
{
    LogCapture capture;
    // A plain int is enough although callbacks run on several threads: only the message "outer",
    // logged after the threads have joined, reaches the increment.
    int reentered = 0;
    Log::AddCallback([&](const std::string& message, const std::string&, LogType) {
        if (message == "outer") {
            ++reentered;
            Log::Info("inner");  // console only: no callback sees it
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) Log::Warning("thread " + std::to_string(t));
        });
    for (auto& th : threads) th.join();
    Log::Info("outer");
    Log::Assert(true, "fine");
    Log::Assert(false, "broken");

    // Four threads with 100 warnings each; a lost message would show as a lower count.
    EXPECT_EQ(capture.Count(LogType::Warning), 400u);
    EXPECT_EQ(reentered, 1);
    EXPECT_FALSE(capture.Contains(LogType::Log, "inner"));
    // The assertion that held logs nothing, so its text must not appear here.
    EXPECT_EQ(capture.messages(LogType::Assert), (Lines{"broken"}));
}

}  // namespace
