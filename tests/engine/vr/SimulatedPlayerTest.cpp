/*
 * Checks scripted controller and head motion at three levels: a script sampled straight into an
 * XRDevice, a player whose clock feeds a script or a callback on Step, and a script read from JSON
 * text. Sampling tests call Apply with the sample time and an earlier time, then read the raw
 * device input without a Commit. The button test also commits after Step, because the pressed,
 * down and up states live on the committed controller state. The tests share no state.
 */
#include <gtest/gtest.h>

#include "engine/vr/SimulatedPlayer.h"
#include "engine/vr/XRDevice.h"

namespace engine {
namespace {

// Sets just the time, so a channel the caller leaves alone stays unkeyed and sampling skips it.
SimulatedKeyframe Key(double t)
{
    SimulatedKeyframe k;
    k.time = t;
    return k;
}

// Over one second the right hand goes from x 0 to 2, yaw 0 to 90 and trigger 0 to 1, so time t
// expects 2t, 90t and t.
SimulatedScript TwoKeyScript()
{
    SimulatedScript script;
    SimulatedKeyframe a = Key(0.0);
    a.hand(HandSide::Right).position = Vector3(0, 1, 0);
    a.hand(HandSide::Right).rotation = Quaternion::identity;
    a.hand(HandSide::Right).trigger = 0.0f;
    a.headPosition = Vector3(0, 1.5f, 0);
    SimulatedKeyframe b = Key(1.0);
    b.hand(HandSide::Right).position = Vector3(2, 1, 0);
    b.hand(HandSide::Right).rotation = Quaternion::Euler(0, 90, 0);
    b.hand(HandSide::Right).trigger = 1.0f;
    // Added out of order on purpose: keys are kept sorted by time.
    script.Add(b).Add(a);
    return script;
}

TEST(SimulatedScriptSampling, ChannelsInterpolateBetweenKeysAndHoldOutside)
{
    const SimulatedScript script = TwoKeyScript();
    struct Case {
        double t;
        float x;
        float yaw;
        float trigger;
    };
    // The first and last rows lie outside the keyed range 0 to 1 and expect the nearest key's
    // value.
    const Case cases[] = {
        {-0.5, 0.0f, 0.0f, 0.0f}, {0.0, 0.0f, 0.0f, 0.0f},  {0.25, 0.5f, 22.5f, 0.25f},
        {0.5, 1.0f, 45.0f, 0.5f}, {1.0, 2.0f, 90.0f, 1.0f}, {3.0, 2.0f, 90.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // A fresh device per row, so a value left by the row before cannot hide a channel that
        // Apply failed to write.
        XRDevice device;
        script.Apply(c.t, c.t - 0.01, device);
        const ControllerInput& in = device.input(HandSide::Right);
        EXPECT_NEAR(in.pose.position.x, c.x, 1e-4f) << c.t;
        EXPECT_NEAR(in.pose.rotation.eulerAngles().y, c.yaw, 1e-2f) << c.t;
        EXPECT_NEAR(in.trigger, c.trigger, 1e-4f) << c.t;
        // The head is keyed once: it holds that value everywhere.
        EXPECT_EQ(device.headInput.pose.position, Vector3(0, 1.5f, 0));
    }
}

TEST(SimulatedScriptSampling, ChannelsNoKeySetsAreLeftAlone)
{
    SimulatedScript script;
    SimulatedKeyframe k = Key(0.0);
    k.hand(HandSide::Right).position = Vector3(1, 1, 1);
    script.Add(k);
    XRDevice device;
    const Vector3 left = device.input(HandSide::Left).pose.position;
    // Grip has no key although the same hand's position has one; Apply must not overwrite it with
    // a default.
    device.input(HandSide::Right).grip = 0.7f;
    script.Apply(0.5, 0.4, device);
    EXPECT_EQ(device.input(HandSide::Left).pose.position, left);
    EXPECT_FLOAT_EQ(device.input(HandSide::Right).grip, 0.7f);
}

TEST(SimulatedScriptSampling, KeyedSparseChannelInterpolatesAcrossKeysThatSkipIt)
{
    SimulatedScript script;
    SimulatedKeyframe a = Key(0.0);
    a.hand(HandSide::Left).grip = 0.0f;
    SimulatedKeyframe mid = Key(0.5);
    mid.hand(HandSide::Right).trigger = 1.0f;  // says nothing about the left grip
    SimulatedKeyframe b = Key(2.0);
    b.hand(HandSide::Left).grip = 1.0f;
    script.Add(a).Add(mid).Add(b);
    XRDevice device;
    // Left grip is keyed at 0 and 2, so time 1 is halfway and gives 0.5. If the key at 0.5 counted
    // as grip 0, the result would be 0.5 / 1.5, a third.
    script.Apply(1.0, 0.9, device);
    EXPECT_NEAR(device.input(HandSide::Left).grip, 0.5f, 1e-5f);
}

TEST(SimulatedPlayerButtons, ButtonsStepAndAPressBetweenFramesIsDelivered)
{
    SimulatedScript script;
    SimulatedKeyframe press = Key(0.10);
    press.hand(HandSide::Right).Button(ControllerButton::Trigger, true);
    SimulatedKeyframe release = Key(0.11);  // inside one 1/30 s frame
    release.hand(HandSide::Right).Button(ControllerButton::Trigger, false);
    SimulatedKeyframe hold = Key(0.5);
    hold.hand(HandSide::Left).Button(ControllerButton::Grip, true);
    script.Add(press).Add(release).Add(hold);

    SimulatedPlayer player;
    player.Play(script);
    XRDevice device;
    const float dt = 1.0f / 30.0f;
    int downs = 0, ups = 0, frames = 0, gripHeldFrames = 0;
    for (int f = 0; f < 30; ++f) {
        player.Step(device, dt);
        // Step writes the input and Commit turns it into down, up and pressed; read before Commit,
        // the states would be a frame old.
        device.Commit(f, player.time(), dt);
        const ControllerState& right = device.controller(HandSide::Right);
        downs += right.IsDown(ControllerButton::Trigger);
        ups += right.IsUp(ControllerButton::Trigger);
        frames += right.IsPressed(ControllerButton::Trigger);
        gripHeldFrames += device.controller(HandSide::Left).IsPressed(ControllerButton::Grip);
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(frames, 1);
    // Grip goes down at 0.5 s and has no release key, so it is held for about the last 15 of the
    // 30 frames.
    EXPECT_GT(gripHeldFrames, 10);
    EXPECT_TRUE(player.finished());
}

TEST(SimulatedPlayerClock, StartsAtZeroOnTheFirstFrameAndDrivesCallbacks)
{
    SimulatedPlayer player;
    std::vector<std::pair<double, float>> calls;
    player.Drive([&](XRDevice& device, double time, float dt) {
        calls.emplace_back(time, dt);
        device.input(HandSide::Right).pose.position = Vector3(static_cast<float>(time), 0, 0);
    });
    XRDevice device;
    for (int f = 0; f < 3; ++f) player.Step(device, 0.5f);
    // Must end the test on a wrong count, as the checks below index up to calls[2].
    ASSERT_EQ(calls.size(), 3u);
    // The first Step reports time 0 and dt 0; later ones advance the clock first, so three Steps
    // of 0.5 give 0, 0.5 and 1.
    EXPECT_DOUBLE_EQ(calls[0].first, 0.0);
    EXPECT_FLOAT_EQ(calls[0].second, 0.0f);
    EXPECT_DOUBLE_EQ(calls[2].first, 1.0);
    EXPECT_FLOAT_EQ(calls[2].second, 0.5f);
    EXPECT_EQ(device.input(HandSide::Right).pose.position, Vector3(1, 0, 0));

    player.Stop();
    player.Step(device, 0.5f);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(player.active());
}

TEST(SimulatedScriptText, ReadsTheJsonForm)
{
    // The later key is listed first, so reading has to sort. The quaternion of length 2 must act
    // as identity for the halfway yaw to be 45. Pad and grip appear in one key and hold their
    // value.
    const auto script = SimulatedScript::FromJson(R"({"keys": [
        {"t": 1.0, "right": {"pos": [2, 1, 0], "rot": [0, 90, 0], "buttons": {"trigger": true}}},
        {"t": 0.0, "head": {"pos": [0, 1.6, 0]},
         "right": {"pos": [0, 1, 0], "quat": [0, 0, 0, 2], "pad": [0, 1], "grip": 0.25,
                   "buttons": {"trigger": false, "menu": true}}}
    ]})");
    ASSERT_TRUE(script.ok()) << script.message();
    ASSERT_EQ(script->keys().size(), 2u);
    EXPECT_DOUBLE_EQ(script->duration(), 1.0);
    XRDevice device;
    // The earlier time of -1 places the button changes at 0 between the two times, while the
    // trigger press at 1 is still to come: menu is held, trigger is not.
    script->Apply(0.5, -1.0, device);
    const ControllerInput& in = device.input(HandSide::Right);
    EXPECT_NEAR(in.pose.position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(in.pose.rotation.eulerAngles().y, 45.0f, 1e-2f);
    EXPECT_EQ(in.touchpad, Vector2(0, 1));
    EXPECT_FLOAT_EQ(in.grip, 0.25f);
    EXPECT_TRUE(in.IsHeld(ControllerButton::StartMenu));
    EXPECT_FALSE(in.IsHeld(ControllerButton::Trigger));
    EXPECT_NEAR(device.headInput.pose.position.y, 1.6f, 1e-5f);
}

TEST(SimulatedScriptText, RejectsMalformedScriptsWithTheReason)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    // The reasons are fragments of the real messages, so rewording a message breaks this table.
    // Key numbers count from 0: the bad "pos" in the second key is reported as key 1.
    const Case cases[] = {
        {"not json", "not valid JSON"},
        {R"({"frames": []})", "\"keys\""},
        {R"({"keys": [{"head": {}}]})", "key 0: needs a number \"t\""},
        {R"({"keys": [{"t": 0}, {"t": 1, "left": {"pos": [1, 2]}}]})", "key 1: \"pos\""},
        {R"({"keys": [{"t": 0, "right": {"buttons": {"fire": true}}}]})", "unknown button \"fire\""},
        {R"({"keys": [{"t": 0, "right": {"buttons": {"one": 1}}}]})", "true or false"},
    };
    for (const Case& c : cases) {
        const auto script = SimulatedScript::FromJson(c.text);
        ASSERT_FALSE(script.ok()) << c.text;
        EXPECT_EQ(script.kind(), ErrorKind::Parse);
        EXPECT_NE(script.message().find(c.reason), std::string::npos) << script.message();
    }
}

}  // namespace
}  // namespace engine
