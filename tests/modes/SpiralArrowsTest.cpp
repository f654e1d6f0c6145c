/*
 * Steps a simulated engine to check how arrow rings are emitted and how the scale pulser keeps to
 * the beat. The fixture resets the engine around each test and registers a fake driver whose flags
 * stand for the state of play. Ring tests call Build, switch spawning with Activate and
 * StopSpawning, let frames pass through Run, and then read the manager's counters. The pulser test
 * needs no manager: it puts the component on a bare object and samples its scale frame by frame.
 */
#include "modes/spiral/SpiralArrowManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "modes/SpiralTestDriver.h"
#include "modes/spiral/SpiralArrow.h"
#include "modes/spiral/TempoBasedScalePulser.h"

namespace {

using orvex::Spiral::SpiralArrow;
using orvex::Spiral::SpiralArrowManager;
using orvex::Utils::TempoBasedScalePulser;

constexpr double FRAME = 1.0 / 100.0;

class SpiralArrowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        driver.Register();
    }
    void TearDown() override { engine::ResetEngine(); }

    SpiralArrowManager& Build()
    {
        auto* arrow = engine::GameObject::CreateTemplate("Arrow");
        auto* logic = arrow->AddComponent<SpiralArrow>();
        auto* wrap = engine::GameObject::CreateChild(arrow, "Wrap");
        wrap->AddComponent<TempoBasedScalePulser>();
        wrap->SetActive(false);
        logic->wrap = wrap;
        auto* object = engine::GameObject::Create("Arrows");
        // The object stays inactive until the template and holder are assigned, so start-up code
        // that runs on activation finds both. The pool is then full as soon as Build returns, with
        // no frame stepped.
        object->SetActive(false);
        manager = object->AddComponent<SpiralArrowManager>();
        manager->spiralArrowTemplate = arrow;
        manager->emitterArrowHolder = engine::GameObject::Create("Holder")->transform();
        object->SetActive(true);
        return *manager;
    }
    // Adding 0.5 rounds to the nearest frame, since the cast truncates: 0.3 / 0.01 comes out just
    // under 30 and would otherwise give 29 frames.
    static void Run(double seconds) { engine::Runtime::StepFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }

    spiraltest::FakeSpiralDriver driver;
    SpiralArrowManager* manager = nullptr;
};

TEST_F(SpiralArrowsTest, RingsOfFiveAndThreeAlternateAcrossEventsFromAPoolOf210)
{
    Build();
    ASSERT_EQ(manager->arrowQueue.size(), 210u);
    manager->Activate();
    // The first ring leaves inside Activate itself, before a frame is stepped.
    EXPECT_EQ(manager->arrowsSpawned, 5);
    Run(0.3);
    EXPECT_EQ(manager->ringsEmitted, 2);
    EXPECT_EQ(manager->arrowsSpawned, 8);
    manager->StopSpawning();
    Run(1);
    EXPECT_EQ(manager->ringsEmitted, 2);
    // The next event goes on with a five-arrow ring.
    manager->Activate();
    // 8 + 5: the alternation is kept through the stop, so the event does not begin its own count
    // of rings.
    EXPECT_EQ(manager->arrowsSpawned, 13);
}

TEST_F(SpiralArrowsTest, ANewEventSoonAfterTheLastRingWaitsForTheSpacing)
{
    Build();
    manager->Activate();
    const float first = engine::Time::time();
    manager->StopSpawning();
    Run(0.1);
    manager->Activate();
    // Only 0.1 s has passed since the first ring, so this Activate emits nothing at once. The loop
    // goes one frame at a time to read the clock on the frame where the second ring appears.
    EXPECT_EQ(manager->ringsEmitted, 1);
    while (manager->ringsEmitted == 1) Run(FRAME);
    EXPECT_NEAR(engine::Time::time() - first, 0.2f, 0.02f);
}

TEST_F(SpiralArrowsTest, PausedNoRingIsEmittedAndArrowsKeepTheirLifetime)
{
    Build();
    manager->Activate();
    SpiralArrow* arrow = manager->nextArrow;
    Run(1);
    driver.paused = true;
    const int rings = manager->ringsEmitted;
    const float left = arrow->lifeLeft;
    Run(3);
    EXPECT_EQ(manager->ringsEmitted, rings);
    EXPECT_FLOAT_EQ(arrow->lifeLeft, left);
    EXPECT_TRUE(arrow->Showing());
    driver.paused = false;
    manager->StopSpawning();
    // One second was used up before the pause, and the three paused seconds don't count, so the
    // arrow must run out within these four.
    Run(4);
    EXPECT_FALSE(arrow->Showing());
}

TEST_F(SpiralArrowsTest, PulseLastsHalfASecondAt120AndFirstPeaksOnTheNextBeat)
{
    auto* object = engine::GameObject::Create("Pulsing");
    auto* pulser = object->AddComponent<TempoBasedScalePulser>();
    EXPECT_FLOAT_EQ(pulser->secondsPerPulse, 0.5f);
    EXPECT_FLOAT_EQ(pulser->secondsToPeak, 0.05f);
    // A beat shorter than half a second is stretched over several: at 240 BPM two beats of 0.25 s
    // make 0.5, and at 400 BPM four beats of 0.15 s make 0.6. At 60 and 30 BPM the pulse is one
    // beat.
    struct Case {
        float bpm, pulse;
    } cases[] = {{60, 1}, {240, 0.5f}, {30, 2}, {400, 0.6f}};
    for (const Case& c : cases) {
        pulser->SetBPM(c.bpm);
        EXPECT_FLOAT_EQ(pulser->secondsPerPulse, c.pulse) << c.bpm;
    }
    pulser->SetBPM(120);
    // Beats at 120 BPM fall every 0.5 s, so 1.0 is on a beat and waits 0, while 10.3 waits for
    // 10.5.
    EXPECT_FLOAT_EQ(pulser->WaitToNextBeat(1.0f), 0);
    EXPECT_NEAR(pulser->WaitToNextBeat(10.3f), 0.2f, 1e-4f);

    Run(0.5);
    const float activated = engine::Time::time();
    pulser->Activate(10.3f);
    float peakAt = -1, best = 0;
    // Forty frames cover 0.4 s, enough for the peak due at 0.2 s but not for the next one, half a
    // second later. The strict comparison keeps the first frame that reaches the highest scale.
    for (int i = 0; i < 40; ++i) {
        Run(FRAME);
        if (pulser->currentScale > best) {
            best = pulser->currentScale;
            peakAt = engine::Time::time();
        }
    }
    EXPECT_NEAR(best, 1.5f, 0.05f);
    EXPECT_NEAR(peakAt - activated, 0.2f, 0.015f);
    pulser->Deactivate();
    Run(1);
    EXPECT_EQ(object->transform()->localScale(), engine::Vector3(1, 1, 1));
}

}  // namespace
