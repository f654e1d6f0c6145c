/*
 * Drives tweens with hand-fed time steps and checks the values they set, the order of their
 * callbacks and the state of their handles. The tweens live in the static Tweens, which the
 * fixture resets around each test; Step feeds it time, and the tweens write back through setter
 * lambdas into the fixture or into locals of the test. Most expectations are linear fractions
 * worked out by hand, because FloatTo replaces the default ease. Such locals must live as long as
 * the tween still gets updates.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::Reset(); }
    void TearDown() override { Tweens::Reset(); }

    // Feeds the same time as scaled and unscaled, so SetUpdate makes no difference here; a test
    // that needs the two clocks apart calls Tweens::Update itself.
    static void Step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) Tweens::Update(dt, dt);
    }

    // Linear easing makes the value after a step a plain fraction of the way: 0.5 s of a 1 s tween
    // to 10 reads 5. The start value is read through the getter when the tween starts, not when it
    // is made here.
    Tween FloatTo(float end, float duration)
    {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Records the callbacks of `t` into `log`, one letter each.
    void Record(Tween& t)
    {
        t.OnStart([this] { log += 'S'; })
            .OnStepComplete([this] { log += 'L'; })
            .OnComplete([this] { log += 'C'; })
            .OnKill([this] { log += 'K'; });
    }

    float value = 0.0f;
    std::string log;
};

TEST_F(TweenTest, StartsOnTheNextUpdateFromTheValueFoundAfterItsDelay)
{
    Tween t = FloatTo(10.0f, 1.0f).SetDelay(0.5f);
    EXPECT_EQ(value, 0.0f);
    Step(0.25f);
    value = 2.0f;  // moved during the delay: the tween starts from here
    // The two quarter steps use up the delay exactly. From 2 to 10, half the duration then gives 2
    // + 8 × 0.5 = 6.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Completion kills the tween by default, so the handle is no longer active.
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LeftoverDelayTimeCountsTowardsTheTween)
{
    FloatTo(10.0f, 1.0f).SetDelay(0.3f);
    Step(0.5f);
    // 0.5 s less the 0.3 s delay leaves 0.2 s of a 1 s tween: 2 of 10.
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, CallbacksFireInOrderAndCompleteOnlyOnce)
{
    Tween t = FloatTo(1.0f, 1.0f).SetDelay(0.5f);
    Record(t);
    int updates = 0;
    t.OnUpdate([&] { ++updates; });
    Step(0.2f, 2);
    EXPECT_EQ(log, "");  // the start waits for the delay
    Step(0.2f);
    EXPECT_EQ(log, "S");
    Step(0.5f, 10);
    EXPECT_EQ(log, "SLCK");
    EXPECT_EQ(updates, 3);  // 0.1 past the delay, 0.6, then the end
    // The tween is already dead, so neither call may add a letter to the log.
    t.Kill();
    t.Complete();
    EXPECT_EQ(log, "SLCK");
}

TEST_F(TweenTest, KillStopsWhereItIsAndNeverCompletes)
{
    Tween t = FloatTo(10.0f, 1.0f);
    Record(t);
    Step(0.5f);
    t.Kill();
    // No L and no C: the loop was cut short.
    EXPECT_EQ(log, "SK");
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(1.0f, 3);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(log, "SK");
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresCompleteThenKill)
{
    Tween t = FloatTo(10.0f, 1.0f).SetDelay(5.0f);
    Record(t);
    Step(0.1f);
    // The tween is still in its delay. Completing it skips the rest of the delay, yet the start
    // callback still comes before the others.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(log, "SLCK");
}

TEST_F(TweenTest, CompletingATwoLoopYoyoFlashEndsBackAtTheStart)
{
    // A light flash: there and back, then the completion paints it black.
    Tween t = FloatTo(1.0f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([this] { value = -1.0f; });
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Two yoyo loops end at 0, and the callback then writes -1. Reading -1 shows that the callback
    // runs after the final value is set; the other way round, 0 would remain.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, -1.0f);
}

TEST_F(TweenTest, LoopTypesShapeEachLoop)
{
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each 0.5 s step of a 1 s tween 0 -> 10
    } cases[] = {
        {LoopType::Restart, {5.0f, 0.0f, 5.0f, 0.0f, 5.0f, 10.0f}},
        {LoopType::Yoyo, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f}},
        {LoopType::Incremental, {5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Keeps a tween left over by a failed case from writing into the next one, or into its
        // `steps` after that has gone out of scope.
        Tweens::Reset();
        value = 0.0f;
        int steps = 0;
        FloatTo(10.0f, 1.0f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        // Exact comparison works because steps of 0.5 add up without rounding.
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    }
}

TEST_F(TweenTest, IntegerCounterRepeatsWithAStepCallbackEachSecond)
{
    // The resume countdown: 0 -> 1 over 1 s, three repetitions; the text
    // counts down on every repetition and play resumes on completion.
    int counter = 0;
    int shown = 3;
    std::vector<int> texts;
    bool resumed = false;
    Tweens::To([&] { return counter; }, [&](int v) { counter = v; }, 1, 1.0f)
        .SetLoops(3)
        .OnStepComplete([&] { texts.push_back(--shown); })
        .OnComplete([&] { resumed = true; });
    // 4.5 s in all, well past the three seconds of loops, so rounding in the sum of the 0.1 steps
    // cannot hide the last callback.
    for (int frame = 0; frame < 45; ++frame) Step(0.1f);
    EXPECT_EQ(texts, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(resumed);
}

TEST_F(TweenTest, AFrameSpanningSeveralLoopsFiresEveryStep)
{
    int steps = 0;
    bool complete = false;
    FloatTo(1.0f, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; }).OnComplete([&] { complete = true; });
    // 0.35 s holds three whole loops of 0.1 s. The next step is long enough for ten, but two are
    // left.
    Step(0.35f);
    EXPECT_EQ(steps, 3);
    Step(1.0f);
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(complete);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete)
{
    bool complete = false;
    Tween t = FloatTo(1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { complete = true; });
    // 0.125 adds up without rounding: 800 steps are 100 s, which is 500 loops of 0.2 s.
    Step(0.125f, 800);
    EXPECT_FALSE(complete);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 500);
    EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenTest, TimeScalesMultiply)
{
    Tween a = FloatTo(10.0f, 1.0f).SetTimeScale(2.0f);
    float b = 0.0f;
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::timeScale = 0.5f;
    Step(0.2f);
    EXPECT_FLOAT_EQ(value, 2.0f);  // 0.2 × 0.5 × 2
    EXPECT_FLOAT_EQ(b, 1.0f);      // 0.2 × 0.5
    a.SetTimeScale(0.0f);          // the practice speed can change mid-tween
    // A new scale applies to the time from now on: the value stays at 2 instead of being worked
    // out again for the whole elapsed time.
    Step(0.2f);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, IndependentUpdateRunsOnUnscaledTime)
{
    float scaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // With SetUpdate(true) the tween takes the second argument of Update, the unscaled time; the
    // other tween takes the first.
    FloatTo(1.0f, 1.0f).SetUpdate(true);
    Tweens::Update(0.0f, 0.5f);  // the game is paused: scaled time stands still
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, PausePlayRestartRewindAndGoto)
{
    // Without auto-kill the handle outlives completion, which Restart and Rewind below depend on.
    Tween t = FloatTo(10.0f, 1.0f).SetAutoKill(false);
    Step(0.5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);

    // Goto moves to a time and leaves the tween paused unless its second argument is true. From
    // 0.4 s, playing on for 0.1 s gives 5.
    t.Goto(0.2f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.4f, true);
    Step(0.1f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    Step(1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // auto-kill off: it stays for a replay
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, RestartFromACompletionCallbackKeepsTheTweenAlive)
{
    int completions = 0;
    // Declared before it is assigned because the callback captures it by reference and needs the
    // finished handle when it runs.
    Tween t;
    t = FloatTo(1.0f, 1.0f).OnComplete([&] {
        if (++completions < 3) t.Restart();
    });
    // Five seconds for three runs of one second. The third completion does not restart, so the
    // default auto-kill applies again.
    Step(0.5f, 10);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ByTargetCallsTouchOnlyThatTarget)
{
    int a = 0;
    int b = 0;
    float other = 0.0f;
    // The addresses of `a` and `b` serve as identities; the tweens change other variables.
    Tween first = FloatTo(1.0f, 1.0f).SetTarget(&a);
    Tween second = FloatTo(1.0f, 1.0f).SetTarget(&a);
    Tween third = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&b);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Pause(&a), 2);
    // A paused tween does not count as tweening unless the second argument asks for paused ones
    // too. The calls by target return how many tweens they touched.
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&a, true));
    EXPECT_EQ(Tweens::Play(&a), 2);
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(Tweens::Complete(&b), 1);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, KillAllFromInsideACallbackStopsEveryOtherTweenThatFrame)
{
    float b = 0.0f;
    // Made first, so it is updated first: its completion comes while the victim still waits for
    // its turn in the same update.
    Tween killer = FloatTo(1.0f, 0.1f).OnComplete([] { Tweens::KillAll(); });
    Tween victim = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.2f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(b, 0.0f);  // killed before its turn in the same frame
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsOnTheNextFrame)
{
    float b = 0.0f;
    FloatTo(1.0f, 0.1f).OnComplete([&] {
        Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    // The outer tween ends in this step. The new one gets none of its time, so the 0.5 s step that
    // follows brings it to exactly half.
    Step(0.1f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, ALinkedTweenDiesQuietlyWithItsObject)
{
    bool alive = true;
    int sets = 0;
    Tween t = Tweens::To([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1.0f).SetLink([&] { return alive; });
    Record(t);
    Step(0.1f);
    alive = false;
    // Taken after the object is gone, so the next step must not call the setter even once.
    const int before = sets;
    Step(0.1f);
    EXPECT_EQ(sets, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, "S");  // no completion, no kill callback into a destroyed object
}

TEST_F(TweenTest, FromRelativeAndExplicitStart)
{
    value = 4.0f;
    // Swaps the ends: the value jumps to 10 and travels back to the 4 it had at the call, passing
    // 7 halfway.
    Tweens::From([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(value, 10.0f);  // jumps at once
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);

    // A relative end is added to the value at the start: 4 + 3 = 7.
    FloatTo(3.0f, 1.0f).SetRelative();
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 7.0f);

    Tweens::FromTo([this] { return value; }, [this](float v) { value = v; }, 100.0f, 200.0f, 1.0f)
        .SetEase(Ease::Linear);
    // A quarter of the way from 100 to 200; the current value of 7 plays no part.
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 125.0f);
}

TEST_F(TweenTest, VectorAndRotationTweens)
{
    Vector3 position(1.0f, 2.0f, 3.0f);
    Tweens::To([&] { return position; }, [&](const Vector3& v) { position = v; }, Vector3(3.0f, 2.0f, -1.0f), 1.0f)
        .SetEase(Ease::Linear);
    Quaternion rotation = Quaternion::identity;
    Tweens::To([&] { return rotation; }, [&](const Quaternion& q) { rotation = q; },
               Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(position.z, 1.0f, 1e-5f);
    // Half of the 90 degree turn is 45. The wide tolerance, 0.1 degrees, allows for the poor
    // precision of small angles between quaternions.
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.1f);
}

TEST_F(TweenTest, CustomEaseAndCurveEase)
{
    // The function maps progress to a share of the change: 0.5 cubed is 0.125, and 0.125 of 10 is
    // 1.25.
    FloatTo(10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.25f);

    float b = 0.0f;
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    Step(0.25f);
    EXPECT_FLOAT_EQ(b, 7.5f);
}

TEST_F(TweenTest, ZeroDurationTweenSetsTheEndOnTheFirstUpdate)
{
    Tween t = FloatTo(3.0f, 0.0f);
    Record(t);
    // Making the tween sets nothing, even with no duration; the first update runs the whole
    // sequence of callbacks at once.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.016f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(log, "SLCK");

    // An endless zero-length tween plays once instead of looping forever in a frame.
    Tween endless = FloatTo(5.0f, 0.0f).SetLoops(-1);
    Step(0.016f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay)
{
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // 0.4 s is short of the delay. The next step passes it, and the four after that must not call
    // again.
    Step(0.2f, 2);
    EXPECT_EQ(calls, 0);
    Step(0.2f, 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AThrowingCallbackDoesNotStopTheOtherTweens)
{
    float b = 0.0f;
    // Made first, so it throws before the other tween's turn in that update. The other still gets
    // both its steps, and the final count shows that the thrower is removed as well.
    FloatTo(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.2f).SetEase(Ease::Linear);
    Step(0.1f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ADefaultHandleIsSafeToUse)
{
    // A default handle refers to no tween. The setters still return a handle, so a chain of calls
    // works and has no effect.
    Tween none;
    none.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] {});
    none.Play();
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_FALSE(none);
}

}  // namespace
}  // namespace engine
