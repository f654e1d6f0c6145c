/*
 * Steps the engine in frames of chosen length and checks when a frame-rate watcher opens a
 * low-rate period, raises its event and closes the period again. The fixture resets the engine
 * around each test, and its factory wires the watcher's event to a list of engine times, so a test
 * can read both how often and when it fired. Because time moves only through the stepped frames,
 * limits can be checked to a single frame. The last test uses the same fixture for a profiler
 * helper that switches static logging state with its enabled flag.
 */
#include "shell/Util_FramesLoadChecker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "shell/ProfilerLogHelper.h"

namespace {

using orvex::Util_FramesLoadChecker;

class FramesLoadCheckerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override
    {
        engine::ResetEngine();
        // The profiler's state is static and not part of the engine, so it is cleared separately.
        orvex::Utils::Profiler::Reset();
    }

    // The listener captures the fixture and appends to its one list, so the events of every
    // watcher made in a test end up together.
    Util_FramesLoadChecker* make(float target, bool editor = false)
    {
        auto* c = engine::GameObject::Create("[FPS]")->AddComponent<Util_FramesLoadChecker>();
        c->m_targetFPS = target;
        c->isEditor = editor;
        c->FramesLoad.Add([this] { events.push_back(engine::Time::time()); });
        return c;
    }

    std::vector<float> events;
};

// 1/64 s frames add up exactly, so a window of 33 frames measures exactly 64 fps.
constexpr double kFrame64 = 1.0 / 64.0;

TEST_F(FramesLoadCheckerTest, ThresholdsAreInclusiveBelowAndExclusiveAbove)
{
    // Target 74: 64 fps is exactly target − 10 and starts a period.
    auto* low = make(74);
    // The window closes once more than 0.5 s has passed, so frame 33 closes it: 33 frames in 33/64
    // s is 64 fps.
    engine::Runtime::StepFrames(32, kFrame64);  // 0.5 s exactly: not yet a window
    EXPECT_FALSE(low->lowRatePeriodRunning());
    engine::Runtime::StepFrames(1, kFrame64);
    EXPECT_TRUE(low->lowRatePeriodRunning());
    engine::Object::DestroyImmediate(low->gameObject());

    // Target 69: 64 fps is exactly target − 5, which does not end a running period.
    auto* mid = make(69);
    // At 69 the start limit would be 59 and 64 fps would open nothing, so the target is raised
    // until the period runs.
    mid->m_targetFPS = 74;
    engine::Runtime::StepFrames(33, kFrame64);
    ASSERT_TRUE(mid->lowRatePeriodRunning());
    mid->m_targetFPS = 69;
    engine::Runtime::StepFrames(33, kFrame64);
    EXPECT_TRUE(mid->lowRatePeriodRunning());
    mid->m_targetFPS = 68;  // now 64 is above target − 5
    engine::Runtime::StepFrames(33, kFrame64);
    EXPECT_FALSE(mid->lowRatePeriodRunning());
    EXPECT_TRUE(events.empty());
}

TEST_F(FramesLoadCheckerTest, LowRateRaisesTheEventAboutEveryThreeAndAHalfSeconds)
{
    make(90);
    // 20 s leave room for events near 3.5, 7, 10.5, 14 and 17.5 s, hence at least five.
    engine::Runtime::StepFrames(60 * 20, 1.0 / 60.0);
    ASSERT_GE(events.size(), 5u);
    EXPECT_NEAR(events[0], 0.5f + 3.0f, 0.1f);
    for (std::size_t i = 1; i < events.size(); ++i) EXPECT_NEAR(events[i] - events[i - 1], 3.5f, 0.1f);
}

TEST_F(FramesLoadCheckerTest, RecoveringRateEndsThePeriodAndEditorModeChecksNothing)
{
    auto* c = make(90);
    engine::Runtime::StepFrames(60, 1.0 / 60.0);  // 1 s low
    EXPECT_TRUE(c->lowRatePeriodRunning());
    // 90 fps is above 90 − 5, so the period ends well before its 3 s are up.
    engine::Runtime::StepFrames(90 * 5, 1.0 / 90.0);
    EXPECT_FALSE(c->lowRatePeriodRunning());
    EXPECT_TRUE(events.empty());

    engine::Object::DestroyImmediate(c->gameObject());
    auto* editor = make(90, /*editor*/ true);
    // Outside editor mode, 10 s at this rate would raise events near 3.5 and 7 s.
    engine::Runtime::StepFrames(60 * 10, 1.0 / 60.0);
    EXPECT_FALSE(editor->lowRatePeriodRunning());
    EXPECT_TRUE(events.empty());
}

TEST_F(FramesLoadCheckerTest, ProfilerLogRunsWhileEnabled)
{
    engine::Application::Settings s;
    s.persistentDataPath = "/nonexistent/orvex-data";  // only joined into a path, never written
    engine::Application::Configure(s);
    auto* helper = engine::GameObject::Create("[Profiler]")->AddComponent<orvex::Utils::ProfilerLogHelper>();
    EXPECT_EQ(helper->PathToUse, "/nonexistent/orvex-data/ProfilerLog");
    EXPECT_EQ(orvex::Utils::Profiler::logFile, helper->PathToUse);
    EXPECT_TRUE(orvex::Utils::Profiler::enabled);
    EXPECT_TRUE(orvex::Utils::Profiler::enableBinaryLog);
    helper->SetEnabled(false);
    EXPECT_FALSE(orvex::Utils::Profiler::enabled);
    EXPECT_EQ(orvex::Utils::Profiler::logFile, "");
}

}  // namespace
