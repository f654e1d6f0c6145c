/*
 * Tests sequences, which place tweens, intervals and callbacks on one timeline and drive them from
 * a single clock. The fixture steps the static tween manager by hand, and named tweens write their
 * starts and completions to a shared log, so a test can check order as well as values. The cases
 * go from building a timeline, through loops, kills and pauses, to nested sequences and callbacks
 * that kill the sequence running them.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // The manager is static, so tweens left by one test would run on in the next.
    void SetUp() override { Tweens::Reset(); }
    // Runs before the fixture's members are destroyed, so no tween is left holding references to
    // the floats or the log.
    void TearDown() override { Tweens::Reset(); }

    // Passes the same step for both of Update's times, so it makes no difference here which clock
    // a tween follows.
    static void Step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) Tweens::Update(dt, dt);
    }

    // A linear tween of `slot` to `end`, logging its start and completion as
    // "<name>+" and "<name>.".
    Tween Named(float& slot, float end, float duration, char name)
    {
        // The getter and setter hold a reference to slot, which must therefore outlive the tween.
        // The start value is read through the getter later, when the tween begins.
        return Tweens::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { log += std::string(1, name) + "+"; })
            .OnComplete([this, name] { log += std::string(1, name) + "."; });
    }

    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::string log;
};

TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnother)
{
    Sequence s = Tweens::NewSequence();
    s.Append(Named(a, 1.0f, 1.0f, 'a')).Append(Named(b, 1.0f, 1.0f, 'b')).OnComplete([this] { log += "done"; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(log, "a+");
    // At 1.5 this step crosses the border between the tweens: a finishes and the remaining 0.5
    // goes into b in the same update.
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(log, "a+a.b+b.done");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacksPlaceItemsOnTheTimeline)
{
    std::vector<std::string> calls;
    Sequence s = Tweens::NewSequence();
    // Before the last call: c at 0 to 0.25, a at 0.5 to 1.5, b at 0.5 to 1, the callbacks at 1 and
    // at 1.5. AppendCallback goes to the end of the whole timeline, not to the end of the joined
    // b. PrependInterval then moves everything by 1, inserted items included, so the end is 2.5.
    s.AppendInterval(0.5f)
        .Append(Named(a, 1.0f, 1.0f, 'a'))
        .Join(Named(b, 2.0f, 0.5f, 'b'))  // with a, at 0.5
        .AppendCallback([&] { calls.push_back("after a"); })
        .Insert(0.0f, Named(c, 1.0f, 0.25f, 'c'))
        .InsertCallback(1.0f, [&] { calls.push_back("at 1"); })
        .PrependInterval(1.0f);  // everything one second later
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    // c now starts at 1 and is 0.1 into its 0.25, which makes 0.4.
    Step(1.1f);
    EXPECT_NEAR(c, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    Step(0.5f);  // 1.6: a and b started together at 1.5
    EXPECT_NEAR(a, 0.1f, 1e-5f);
    EXPECT_NEAR(b, 0.4f, 1e-5f);
    EXPECT_EQ(calls, std::vector<std::string>{});
    // The callback inserted at 1 was shifted with the rest and fires at 2.
    Step(0.5f);  // 2.1
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"at 1"});
    Step(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 1", "after a"}));
    EXPECT_EQ(log, "c+c.a+b+b.a.");
}

TEST_F(SequenceTest, ABigStepStillRunsEveryNestedTweenAndCallbackInOrder)
{
    Sequence s = Tweens::NewSequence();
    s.Append(Named(a, 1.0f, 0.1f, 'a')).AppendCallback([this] { log += "|"; }).Append(Named(b, 1.0f, 0.1f, 'b'));
    // One update passes the whole 0.2 s timeline. At 0.1 three things meet, and they must run in
    // the order they were appended: a completes, the callback fires, b starts.
    Step(5.0f);
    EXPECT_EQ(log, "a+a.|b+b.");
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenTheSequenceReachesThem)
{
    Sequence s = Tweens::NewSequence();
    s.Append(Named(a, 5.0f, 1.0f, 'a')).Append(Named(a, 10.0f, 1.0f, 'x'));
    // Had the second tween read its start when it was appended, it would run from 0 and stand at 5
    // here.
    Step(1.5f);
    EXPECT_FLOAT_EQ(a, 7.5f);  // the second starts from 5, where the first left it
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheSequenceOnly)
{
    Tween inner = Named(a, 1.0f, 1.0f, 'a');
    Sequence s = Tweens::NewSequence();
    s.Append(inner);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // just the sequence
    // Once appended, the inner tween ignores direct control, and Kill by target does not reach it.
    // The step below shows that it still plays.
    inner.Pause();
    inner.Kill();
    inner.SetTarget(&a);
    EXPECT_EQ(Tweens::Kill(&a), 0);
    Step(0.5f);
    EXPECT_TRUE(inner.IsActive());
    EXPECT_FLOAT_EQ(a, 0.5f);

    // A started tween cannot be added: it keeps running on its own.
    Tween running = Named(b, 1.0f, 1.0f, 'b');
    Step(0.1f);
    Sequence late = Tweens::NewSequence();
    // Two steps of 0.1 bring b to 0.2, so time is counted once per step: the refused tween is not
    // driven by the sequence as well.
    late.Append(running);
    Step(0.1f);
    EXPECT_NEAR(b, 0.2f, 1e-5f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks)
{
    int calls = 0;
    int steps = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Named(a, 1.0f, 1.0f, 'a')).AppendCallback([&] { ++calls; }).SetLoops(3).OnStepComplete([&] { ++steps; });
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(1.0f);  // 1.5: second loop, half way
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Goes from 1.5 to 3.5, over the end of the second and the third loop. Each pass must fire its
    // callback and step completion, even though both fall in one update.
    Step(2.0f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(log, "a+a.a.a.");  // the start fires once, each loop completes its tween
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards)
{
    Sequence s = Tweens::NewSequence();
    // Two passes of 2 s make 4 s. On the way back the timeline position is 4 minus the elapsed
    // time: 2.5 maps to 1.5, inside b, and 3.5 maps to 0.5, inside a.
    s.Append(Named(a, 1.0f, 1.0f, 'a')).Append(Named(b, 1.0f, 1.0f, 'b')).SetLoops(2, LoopType::Yoyo);
    Step(1.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1.0f);  // 2.5: half a second back from the end
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(1.0f);  // 3.5: into a, backwards
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // At 4.5 the way back is over, so a rests at its start value of 0.
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceEndsWhatItHolds)
{
    std::string kills;
    Sequence s = Tweens::NewSequence();
    s.Append(Named(a, 1.0f, 1.0f, 'a').OnKill([&] { kills += 'a'; }))
        .Append(Named(b, 1.0f, 1.0f, 'b').OnKill([&] { kills += 'b'; }))
        .OnKill([&] { kills += 's'; });
    Step(0.5f);
    // The held tweens report their kill first and the sequence last. b reports too although it
    // never started, while nothing completes and a stays where it was.
    s.Kill();
    EXPECT_EQ(kills, "abs");
    EXPECT_EQ(log, "a+");
    EXPECT_FLOAT_EQ(a, 0.5f);
    Step(1.0f, 3);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, KillWithCompletePlaysEverythingToItsEnd)
{
    bool called = false;
    Sequence s = Tweens::NewSequence();
    s.Append(Named(a, 1.0f, 1.0f, 'a')).AppendCallback([&] { called = true; }).Append(Named(b, 3.0f, 1.0f, 'b'));
    Step(0.25f);
    // The rest of the timeline is really played, not just set to its end values: the callback
    // runs, and b logs a start as well as a completion.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_TRUE(called);
    EXPECT_EQ(log, "a+a.b+b.");
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnUnheldSequence)
{
    // No handle is kept: the manager and the sequence are the only owners.
    Tweens::NewSequence()
        .Append(Named(a, 1.0f, 0.5f, 'a').OnUpdate([] {
            // Kills the sequence whose update is calling this function. With no handle outside,
            // the sequence has to stay alive until that call has returned.
            if (Tweens::TotalActiveTweens() > 0) Tweens::KillAll();
        }))
        .Append(Named(b, 1.0f, 0.5f, 'b'));
    // The same from a sequence's own callback, but with completion, so it is asked to finish while
    // it is already being played.
    Tweens::NewSequence().AppendCallback([] { Tweens::KillAll(true); }).Append(Named(c, 1.0f, 0.5f, 'c'));
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    // The kill comes without completion and before b's turn at 0.5, so b never moves.
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, SequencesNestAndScaleTheirTime)
{
    Sequence inner = Tweens::NewSequence();
    inner.Append(Named(a, 1.0f, 1.0f, 'a')).Append(Named(b, 1.0f, 1.0f, 'b'));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(1.0f).Append(inner).SetTimeScale(2.0f).SetDelay(0.5f);
    // Duration is 1 + 2 on the sequence's own timeline, without the delay and before time scaling.
    // At scale 2 the real steps count double: 0.25 uses up the 0.5 delay, 0.5 covers the interval,
    // and 0.25 more is half of a.
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    Step(0.25f);  // the delay runs on scaled time too: done
    Step(0.5f);   // 1.0 on the outer timeline: the interval is over
    EXPECT_FLOAT_EQ(a, 0.0f);
    Step(0.25f);  // 1.5
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Landing exactly on the end is enough to complete both sequences.
    Step(0.75f);  // 3.0: the end
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(log, "a+a.b+b.");
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, PausedSequenceHoldsItsTweens)
{
    Sequence s = Tweens::NewSequence();
    s.Append(Named(a, 1.0f, 1.0f, 'a'));
    Step(0.25f);
    s.Pause();
    // Time that passes during the pause is lost, not caught up: 0.25 + 0.5 gives 0.75 at the end.
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    s.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
}

TEST_F(SequenceTest, ACallbackOnlySequenceFiresAtOnce)
{
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    // The timeline has no length, so the first update, however small, fires both callbacks and
    // completes the sequence.
    s.AppendCallback([&] { ++calls; }).AppendCallback([&] { ++calls; });
    Step(0.016f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine
