/*
 * Drives a state machine by triggers, Play and Update, then reads back its state, parameters and
 * event counts. CellAnimator builds the same three states for each test, so nothing carries over
 * between tests. Time advances only by the seconds handed to Update; no scene or frame loop takes
 * part.
 */
#include "engine/render/AnimatorStateMachine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A cell's look: Normal <-> Hover on triggers, and a timed "Out" that returns to Normal.
AnimatorStateMachine CellAnimator()
{
    AnimatorStateMachine m;
    m.AddState("Normal");
    m.AddState("Hover");
    m.AddState("Out", 0.5f, "Normal");
    m.AddTransition("Normal", "Hover", "Hover");
    m.AddTransition("Hover", "Normal", "Normal");
    // The empty source name makes this apply from any state: "Out" is reached from Hover in one
    // test and from Normal in another.
    m.AddTransition("", "Out", "Out");
    return m;
}

TEST(AnimatorStateMachine, TriggerMovesTheStateAndIsConsumed)
{
    AnimatorStateMachine m = CellAnimator();
    EXPECT_EQ(m.currentState(), "Normal");
    m.SetTrigger("Hover");
    EXPECT_EQ(m.currentState(), "Hover");
    EXPECT_FALSE(m.GetTrigger("Hover"));
    m.SetTrigger("Out");  // any-state transition
    EXPECT_EQ(m.currentState(), "Out");
}

TEST(AnimatorStateMachine, UnusedTriggerWaitsForAStateThatTakesIt)
{
    AnimatorStateMachine m = CellAnimator();
    m.SetTrigger("Normal");  // Normal has no transition on "Normal"
    EXPECT_EQ(m.currentState(), "Normal");
    EXPECT_TRUE(m.GetTrigger("Normal"));
    m.Play("Hover");  // now the pending trigger applies
    EXPECT_EQ(m.currentState(), "Normal");
    EXPECT_FALSE(m.GetTrigger("Normal"));

    m.SetTrigger("Normal");
    // Withdraws the pending trigger; otherwise Play("Hover") would fall straight back to Normal,
    // as it did above.
    m.ResetTrigger("Normal");
    m.Play("Hover");
    EXPECT_EQ(m.currentState(), "Hover");
}

TEST(AnimatorStateMachine, TimedStateEndsIntoItsNextStateFiringEvents)
{
    AnimatorStateMachine m = CellAnimator();
    int refreshed = 0, completed = 0, entered = 0;
    m.AddStateEvent("Out", 0.0f, [&] { ++entered; });
    // Event times are fractions of the state's length: 0.5 of 0.5 s is 0.25 s, which falls between
    // the updates ending at 0.2 s and 0.3 s.
    m.AddStateEvent("Out", 0.5f, [&] { ++refreshed; });
    m.AddStateEvent("Out", 1.0f, [&] { ++completed; });

    m.SetTrigger("Out");
    EXPECT_EQ(entered, 1);
    m.Update(0.2f);
    EXPECT_EQ(m.currentState(), "Out");
    EXPECT_NEAR(m.normalizedTime(), 0.4f, 1e-6f);
    EXPECT_EQ(refreshed, 0);
    m.Update(0.1f);
    EXPECT_EQ(refreshed, 1);
    // This step runs to 0.6 s, past the 0.5 s length, and the event at 1.0 must still fire.
    m.Update(0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m.currentState(), "Normal");
    m.Update(1.0f);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(completed, 1);
}

TEST(AnimatorStateMachine, ParametersDefaultAndRebindClears)
{
    AnimatorStateMachine m = CellAnimator();
    EXPECT_FALSE(m.GetBool("open"));
    EXPECT_EQ(m.GetInteger("page"), 0);
    EXPECT_FLOAT_EQ(m.GetFloat("speed"), 0.0f);
    m.SetBool("open", true);
    m.SetInteger("page", 2);
    m.SetFloat("speed", 1.5f);
    m.Play("Hover");
    EXPECT_TRUE(m.GetBool("open"));
    EXPECT_EQ(m.GetInteger("page"), 2);
    EXPECT_FLOAT_EQ(m.GetFloat("speed"), 1.5f);
    // Rebind clears the parameters and also leaves Hover for the starting state, whereas Play
    // above kept the parameters.
    m.Rebind();
    EXPECT_FALSE(m.GetBool("open"));
    EXPECT_EQ(m.currentState(), "Normal");
}

}  // namespace
}  // namespace engine
