/*
 * Plays spin events frame by frame and checks the angles they leave. An event waits in the queue
 * until CheckSpinQueue sees its time; StartSpinEvent then fixes the target magnitude, from which
 * yaw and emitter angle follow, and tweens carry the angles there as the engine steps. A second,
 * delayed yaw repeats the turn 3.5 s later. Walls copy the yaw when PlaceSpinObjects is called,
 * and a practice jump rebuilds angles and queue through RefillQueue.
 */
#include "modes/SpinPlayback.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using orvex::SpinEvent;
using SpinControl::SpinPlayback;

constexpr double FRAME = 1.0 / 100.0;

class SpinPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override
    {
        // Destroyed while the engine is still up, because the playback holds tweens that run in
        // it.
        spin.reset();
        engine::ResetEngine();
    }

    // Spin amount FULL unless a test sets the bounds and steps itself.
    SpinPlayback& Make(float bound = 12, float step = 30)
    {
        // Destroys the playback made before, so a reference from an earlier Make must not be used
        // afterwards.
        spin = std::make_unique<SpinPlayback>();
        spin->spinModeEnabled = true;
        spin->minSpinMagnitude = -bound;
        spin->maxSpinMagnitude = bound;
        spin->spinIntervalDegrees = step;
        return *spin;
    }
    // Adding 0.5 rounds to the nearest frame; a quotient just under a whole number would otherwise
    // lose one.
    static void Run(double seconds) { engine::Runtime::StepFrames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }

    std::unique_ptr<SpinPlayback> spin;
};

TEST_F(SpinPlaybackTest, TargetsFollowDirectionMirrorAndBounds)
{
    // The target counts steps: 2 x 30 gives a yaw of 60, and the emitter turns by -6 times that,
    // -360. A step past the bound is taken the other way instead of being cut short: from 3 with
    // bound 3, adding 1 would give 4, so the target becomes 3 - 1 = 2.
    struct Case {
        float bound, step, start;
        bool clockwise, mirror;
        float magnitude, target, yaw;
    } cases[] = {
        {12, 30, 0, true, false, 2, 2, 60},    {12, 30, 0, true, true, 2, -2, -60},  // mirror turns the other way
        {12, 30, 0, false, true, 1, 1, 30},    {3, 15, 3, true, false, 1, 2, 30},    // QUARTER at its bound: reversed
        {3, 30, 2, true, false, 2, 0, 0},                                            // HALF: 2 + 2 > 3 goes back to 0
        {3, 15, -3, false, false, 1, -2, -30},
    };
    for (const Case& c : cases) {
        SpinPlayback& s = Make(c.bound, c.step);
        s.targetSpinMagnitude = c.start;
        // The arguments are tilt, clockwise, magnitude, duration in milliseconds and mirror.
        s.StartSpinEvent(false, c.clockwise, c.magnitude, 2000, c.mirror);
        EXPECT_FLOAT_EQ(s.targetSpinMagnitude, c.target) << c.start << " " << c.magnitude;
        EXPECT_FLOAT_EQ(s.targetSpinOverride, c.yaw);
        EXPECT_FLOAT_EQ(s.targetEmitterSpin, c.yaw * -6);
    }
}

TEST_F(SpinPlaybackTest, ATurnEasesToItsTargetAndTheDelayedTurnFollows)
{
    SpinPlayback& s = Make();
    s.EnqueueSpinEvent({true, 1000, 3, false, 2000, false, false, false});
    // One millisecond early leaves the event queued; at its exact time it is taken out and
    // started.
    s.CheckSpinQueue(999, false);
    EXPECT_EQ(s.spinQueue.size(), 1u);
    s.CheckSpinQueue(1000, false);
    EXPECT_TRUE(s.spinQueue.empty());
    Run(1.0);
    EXPECT_NEAR(s.spinOverride, 45, 2);  // half way at half the time (in-out)
    Run(1.1);
    // 2.1 s have passed, so the 2 s turn has ended at 3 x 30 = 90 while the delayed yaw has not
    // begun.
    EXPECT_FLOAT_EQ(s.spinOverride, 90);
    EXPECT_FLOAT_EQ(s.emitterSpin, -540);
    EXPECT_FLOAT_EQ(s.delayedSpinOverride, 0);
    Run(3.5);  // 3.5 s after the turn began the delayed one starts
    EXPECT_GT(s.delayedSpinOverride, 0);
    Run(2.0);
    EXPECT_FLOAT_EQ(s.delayedSpinOverride, 90);
}

TEST_F(SpinPlaybackTest, APlusTiltGoesOutInTheFirstHalfAndBack)
{
    SpinPlayback& s = Make();
    s.spinModeVerticalEnabled = true;
    s.maxVerticalSpin = 30;
    s.StartSpinEvent(true, true, 3, 4000, false);
    // A tilting turn covers six steps, 180 degrees, for magnitude 3 here as well as for 2 in the
    // next test.
    EXPECT_FLOAT_EQ(s.targetSpinMagnitude, 6);
    EXPECT_FLOAT_EQ(s.targetSpinOverride, 180);
    EXPECT_FLOAT_EQ(s.targetSpinOverrideVertical, -22);  // 22.5 to even
    // Just past half of the 4 s, where the tilt is furthest out. At 4.07 s it is back at 0 while
    // the yaw stays.
    Run(2.02);
    EXPECT_NEAR(s.spinOverrideVertical, -22, 0.1);
    Run(2.05);
    EXPECT_FLOAT_EQ(s.spinOverrideVertical, 0);
    EXPECT_FLOAT_EQ(s.spinOverride, 180);
}

TEST_F(SpinPlaybackTest, DurationZeroMovesEveryAngleAtOnce)
{
    SpinPlayback& s = Make();
    s.spinModeVerticalEnabled = true;
    s.maxVerticalSpin = 30;
    // With no duration the delayed yaw does not wait its 3.5 s, and the tilt, which would go out
    // and come back, simply ends at 0.
    s.StartSpinEvent(true, false, 2, 0, false);
    EXPECT_FLOAT_EQ(s.spinOverride, -180);
    EXPECT_FLOAT_EQ(s.delayedSpinOverride, -180);
    EXPECT_FLOAT_EQ(s.emitterSpin, 1080);
    EXPECT_FLOAT_EQ(s.spinOverrideVertical, 0);
    EXPECT_FLOAT_EQ(s.targetSpinOverrideVertical, 0);
    EXPECT_FALSE(s.spinTween.IsActive());
}

TEST_F(SpinPlaybackTest, APauseKeepsTheTimeLeftOfTheTurn)
{
    SpinPlayback& s = Make();
    s.StartSpinEvent(false, true, 2, 4000, false);
    Run(1.0);
    s.PauseSpinTweens();
    // 1 s of 4 has passed. The 3 s left are kept, so after resuming 2.5 s are too few, and 3.1 s
    // reach 2 x 30 = 60.
    EXPECT_NEAR(s.spinTweenPauseDelay, 3.0, 0.02);
    const float paused = s.spinOverride;
    Run(10.0);
    EXPECT_FLOAT_EQ(s.spinOverride, paused);
    s.UnpauseSpinTweens();
    Run(2.5);
    EXPECT_LT(s.spinOverride, 60);
    Run(0.6);
    EXPECT_FLOAT_EQ(s.spinOverride, 60);
    // Outside a turn a pause remembers nothing.
    s.PauseSpinTweens();
    EXPECT_FLOAT_EQ(s.spinTweenPauseDelay, 0);
}

TEST_F(SpinPlaybackTest, GameOverReturnsToRestOneSecondPerStep)
{
    for (float start : {90.0f, 0.0f}) {
        SpinPlayback& s = Make();
        // Duration 0 puts the playback at the starting angle at once.
        s.StartSpinEvent(false, true, start / 30, 0, false);
        // A turn under way when the game ends must not pull the track back out.
        s.StartSpinEvent(false, true, 2, 2000, false);
        // Written after the second turn has started, so that the way back begins at exactly 90 or
        // 0.
        s.spinOverride = start;
        s.emitterSpin = start * -6;
        s.ReturnEmitter();
        // 90 degrees are three steps of 30 and take 3 s; a track already at rest is given one
        // second.
        const float seconds = start == 0 ? 1.0f : 3.0f;
        Run(seconds - 0.3);
        if (start != 0) {
            EXPECT_GT(s.spinOverride, 0);
        }
        Run(0.4);
        EXPECT_FLOAT_EQ(s.spinOverride, 0) << start;
        EXPECT_FLOAT_EQ(s.emitterSpin, 0);
        // Longer than the 2 s turn that was under way, which would show by now if it were still
        // running.
        Run(3.0);
        EXPECT_FLOAT_EQ(s.spinOverride, 0) << start;
        spin.reset();
    }
}

TEST_F(SpinPlaybackTest, AWallTurnsWithTheTrackUntilItsFinalSpinTime)
{
    SpinPlayback& s = Make();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetLocalPosition(engine::Vector3(0, 0, 20));
    // The wall stops following the track 3500 ms before its own time, at 10000 - 3500 = 6500 ms.
    s.AddWallToSpinList(wall->transform(), 10000);  // released 10 s before its time
    s.StartSpinEvent(false, true, 1, 0, false);
    double t = 0;
    // PlaceSpinObjects is called by hand after the step, so the wall sees the yaw of the same
    // frame, with the time in milliseconds.
    auto frame = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) {
            engine::Runtime::Step(FRAME);
            t += FRAME;
            s.PlaceSpinObjects(static_cast<float>(t * 1000));
        }
    };
    frame(6.4);
    EXPECT_FLOAT_EQ(s.spinListWalls[0].spin, 30);
    // 20 x sin 30 = 10: the wall is swung round the origin at its distance of 20.
    EXPECT_NEAR(wall->transform()->position().x, 20 * std::sin(30 * 3.14159265f / 180), 1e-3);
    frame(0.2);  // past 6.5 s
    EXPECT_TRUE(s.spinListWalls[0].finalSpinSet);
    // The track goes on to 90 degrees, while the wall keeps the 30 it had when it was fixed.
    s.StartSpinEvent(false, true, 2, 0, false);
    frame(1.0);
    EXPECT_FLOAT_EQ(s.spinListWalls[0].spin, 30);
    // A wall lent back to the pool leaves the list.
    wall->SetActive(false);
    // One frame is enough, since an inactive wall is dropped when the objects are next placed.
    frame(0.01);
    EXPECT_TRUE(s.spinListWalls.empty());
}

TEST_F(SpinPlaybackTest, PracticeRunsTheTurnsAtThePlaySpeed)
{
    SpinPlayback& s = Make();
    // Set before the turn starts. At pitch 0.5 the 1 s turn needs 2 s, so 1.1 s bring it to 0.55
    // of its time; at speed 2 the remaining 0.45 then takes 0.225 s.
    s.practiceMode = true;
    s.songPitch = [] { return 0.5f; };
    s.StartSpinEvent(false, true, 1, 1000, false);
    Run(1.1);
    EXPECT_LT(s.spinOverride, 30) << "half speed: half way after the turn's own second";
    s.SetSpinTweenSpeed(2.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(s.spinOverride, 30);
    // Outside practice the speed stays.
    SpinPlayback& plain = Make();
    plain.StartSpinEvent(false, true, 1, 1000, false);
    // At a quarter of the speed the turn would need 4 s, yet it is done after 1.05 s.
    plain.SetSpinTweenSpeed(0.25f);
    Run(1.05);
    EXPECT_FLOAT_EQ(plain.spinOverride, 30);
}

TEST_F(SpinPlaybackTest, APracticeJumpAppliesEarlierEventsAtOnce)
{
    SpinPlayback& s = Make();
    s.practiceMode = true;
    s.EnqueueSpinEvent({true, 1000, 2, false, 2000, false, false, false});
    s.EnqueueSpinEvent({false, 8000, 1, false, 2000, false, false, false});
    s.EnqueueSpinEvent({true, 20000, 3, false, 2000, false, false, false});
    s.EnqueueSpinEvent({true, 40000, 3, false, 2000, false, false, false});
    // Cleared first because the refill applies the earlier events on top of the current angles:
    // two steps clockwise and one back leave 1 x 30 = 30.
    s.ResetAngles();
    // The event at 20000 lies between the two times and is queued. The one at 40000 lies beyond
    // them and stays out, while spinQueueFull still holds the four.
    s.RefillQueue(10000, 30000, false);
    EXPECT_FLOAT_EQ(s.spinOverride, 30);
    EXPECT_FLOAT_EQ(s.delayedSpinOverride, 30);
    ASSERT_EQ(s.spinQueue.size(), 1u);
    EXPECT_FLOAT_EQ(s.spinQueue.front().time, 20000);
    EXPECT_EQ(s.spinQueueFull.size(), 4u);
}

}  // namespace
