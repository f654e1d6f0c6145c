/*
 * Tests the step from raw device input to committed state, with no engine or rig around it. A test
 * changes a hand's or the head's input and commits a numbered frame; Commit compares it with the
 * frame before to give button edges, axis changes and velocities. Recentering, haptic records,
 * refresh rates and a missing headset are then checked on the same class. Frame numbers and times
 * must move forward together, so the helpers derive the time from the frame counter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/vr/XRDevice.h"

namespace engine {
namespace {

// Frames last 10 ms, so a move of 0.02 m between two commits reads as 2 m/s.
constexpr float kDt = 0.01f;

// Commits one frame after `drive` changed the device input.
void Tick(XRDevice& device, int& frame)
{
    ++frame;
    device.Commit(frame, frame * kDt, kDt);
}

// Lets drive change the right hand's input, then commits, so the state read afterwards belongs to
// that input. Poses and axes stay set between calls, so an empty drive stands for a frame in which
// nothing moved.
template <class F>
void Frame(XRDevice& device, int& frame, F drive)
{
    drive(device.input(HandSide::Right));
    ++frame;
    device.Commit(frame, frame * kDt, kDt);
}

// What a button should read in one frame: pressed lasts as long as it is held, while down and up
// mark the frame of the change.
struct Edge {
    bool pressed, down, up;
};

TEST(XRDeviceButtons, DownAndUpLastExactlyOneFrame)
{
    // held per frame -> expected state of the trigger in that frame
    const std::vector<std::pair<bool, Edge>> frames = {
        {false, {false, false, false}}, {true, {true, true, false}},   {true, {true, false, false}},
        {true, {true, false, false}},   {false, {false, false, true}}, {false, {false, false, false}},
        {true, {true, true, false}},    {false, {false, false, true}},
    };
    XRDevice device;
    int frame = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        Frame(device, frame, [&](ControllerInput& in) { in.SetHeld(ControllerButton::Trigger, frames[i].first); });
        const ButtonState& b = device.controller(HandSide::Right).button(ControllerButton::Trigger);
        EXPECT_EQ(b.pressed, frames[i].second.pressed) << "frame " << i;
        EXPECT_EQ(b.down, frames[i].second.down) << "frame " << i;
        EXPECT_EQ(b.up, frames[i].second.up) << "frame " << i;
    }
    // Input went to the right hand alone; the left one must not mirror it.
    EXPECT_FALSE(device.controller(HandSide::Left).IsPressed(ControllerButton::Trigger));
}

TEST(XRDeviceButtons, PressReleasedBeforeTheFrameIsStillSeenOnce)
{
    XRDevice device;
    int frame = 0;
    // By the time of the commit the button is already released. The press is still delivered in
    // this frame and the release is put off to the next, which gives down, then up, then nothing.
    Frame(device, frame, [](ControllerInput& in) {
        in.Press(ControllerButton::ButtonOne);
        in.Release(ControllerButton::ButtonOne);
    });
    EXPECT_TRUE(device.controller(HandSide::Right).IsDown(ControllerButton::ButtonOne));
    Frame(device, frame, [](ControllerInput&) {});
    EXPECT_TRUE(device.controller(HandSide::Right).IsUp(ControllerButton::ButtonOne));
    Frame(device, frame, [](ControllerInput&) {});
    const ButtonState& b = device.controller(HandSide::Right).button(ControllerButton::ButtonOne);
    EXPECT_FALSE(b.pressed || b.down || b.up);
}

TEST(XRDeviceButtons, AnalogTriggerAndGripPressAtTheThreshold)
{
    struct Case {
        float analog;
        bool pressed;
    };
    // The threshold of 0.5 itself counts as pressed. Each row gets a new device, so no row depends
    // on the button state of the one before.
    const Case cases[] = {{0.0f, false}, {0.49f, false}, {0.5f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        XRDevice device;
        int frame = 0;
        Frame(device, frame, [&](ControllerInput& in) {
            in.trigger = c.analog;
            in.grip = c.analog;
        });
        const ControllerState& st = device.controller(HandSide::Right);
        EXPECT_EQ(st.IsPressed(ControllerButton::Trigger), c.pressed) << c.analog;
        EXPECT_EQ(st.IsPressed(ControllerButton::Grip), c.pressed) << c.analog;
        EXPECT_FLOAT_EQ(st.trigger, c.analog);
    }
    // A digital press reads as a full pull.
    XRDevice device;
    int frame = 0;
    Frame(device, frame, [](ControllerInput& in) { in.Press(ControllerButton::Grip); });
    EXPECT_FLOAT_EQ(device.controller(HandSide::Right).grip, 1.0f);
}

TEST(XRDeviceButtons, DisconnectingReleasesHeldButtons)
{
    XRDevice device;
    int frame = 0;
    Frame(device, frame, [](ControllerInput& in) { in.Press(ControllerButton::Grip); });
    // Release is not called here. Losing the connection must raise the up edge by itself, or a
    // listener waiting for the release would keep waiting.
    Frame(device, frame, [](ControllerInput& in) { in.connected = false; });
    const ControllerState& st = device.controller(HandSide::Right);
    EXPECT_FALSE(st.connected);
    EXPECT_TRUE(st.IsUp(ControllerButton::Grip));
    EXPECT_FALSE(st.IsPressed(ControllerButton::Grip));
}

TEST(XRDeviceAxes, TouchpadAngleIsClockwiseFromTheTop)
{
    struct Case {
        Vector2 axis;
        float angle;
    };
    // The results match atan2(x, y) in degrees with 360 added to negatives: (-0.5, 0.5) gives -45
    // and so 315. A centred axis has no direction and reads 0.
    const Case cases[] = {
        {{0, 1}, 0.0f}, {{1, 0}, 90.0f}, {{0, -1}, 180.0f}, {{-1, 0}, 270.0f}, {{-0.5f, 0.5f}, 315.0f}, {{0, 0}, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(TouchpadAngle(c.axis), c.angle, 1e-3f) << c.axis.x << "," << c.axis.y;
}

TEST(XRDeviceAxes, AxisChangedOnlyInTheFrameItMoves)
{
    XRDevice device;
    int frame = 0;
    Frame(device, frame, [](ControllerInput& in) { in.touchpad = Vector2(0.5f, 0.0f); });
    EXPECT_TRUE(device.controller(HandSide::Right).touchpadAxisChanged);
    EXPECT_FALSE(device.controller(HandSide::Right).thumbstickAxisChanged);
    // The axis still rests at 0.5, so the changed flag drops while the angle keeps its value of
    // 90.
    Frame(device, frame, [](ControllerInput&) {});
    EXPECT_FALSE(device.controller(HandSide::Right).touchpadAxisChanged);
    EXPECT_FLOAT_EQ(device.controller(HandSide::Right).touchpadAngle, 90.0f);
}

TEST(XRDeviceMotion, VelocityFollowsThePoseChangePerFrame)
{
    XRDevice device;
    int frame = 0;
    Frame(device, frame, [](ControllerInput& in) { in.pose.position = Vector3(0, 1, 0); });
    // First frame has nothing to difference against.
    EXPECT_EQ(device.controller(HandSide::Right).velocity, Vector3::zero);

    Frame(device, frame, [](ControllerInput& in) {
        in.pose.position = Vector3(0.02f, 1, 0);
        in.pose.rotation = Quaternion::AngleAxis(0.9f, Vector3::up);
    });
    const ControllerState& st = device.controller(HandSide::Right);
    EXPECT_NEAR(st.velocity.x, 2.0f, 1e-3f);
    EXPECT_NEAR(st.velocity.y, 0.0f, 1e-4f);
    // 0.9 degrees in 10 ms is 90 degrees per second about +Y.
    EXPECT_NEAR(st.angularVelocity.y, 90.0f * Mathf::Deg2Rad, 1e-2f);
    EXPECT_NEAR(st.angularVelocity.x, 0.0f, 1e-4f);

    // A velocity the driver sets wins for that frame only.
    Frame(device, frame, [](ControllerInput& in) { in.velocity = Vector3(0, 0, 5); });
    EXPECT_EQ(device.controller(HandSide::Right).velocity, Vector3(0, 0, 5));
    // The hand has not moved since, so once the driver's value is spent, the pose difference gives
    // zero again.
    Frame(device, frame, [](ControllerInput&) {});
    EXPECT_EQ(device.controller(HandSide::Right).velocity, Vector3::zero);

    // A paused frame (no time) must not divide by zero.
    device.input(HandSide::Right).pose.position = Vector3(1, 1, 1);
    ++frame;
    device.Commit(frame, frame * kDt, 0.0f);
    EXPECT_EQ(device.controller(HandSide::Right).velocity, Vector3::zero);
}

TEST(XRDeviceMotion, RecenterMovesTheOriginUnderTheHeadWithoutAVelocityJump)
{
    XRDevice device;
    int frame = 0;
    device.headInput.pose = Pose{Vector3(1, 1.6f, 2), Quaternion::Euler(10, 90, 0)};
    device.input(HandSide::Right).pose.position = Vector3(1, 1.2f, 2.5f);  // 0.5 m along world +Z
    // Two commits of the same poses bring the velocity to zero first, so one seen after
    // recentering could come from the recentering alone.
    Tick(device, frame);
    Tick(device, frame);

    device.Recenter();
    EXPECT_EQ(device.recenterCount(), 1);
    Tick(device, frame);
    // Floor origin: height kept, x/z and heading reset, pitch kept.
    EXPECT_EQ(device.head().pose.position, Vector3(0, 1.6f, 0));
    EXPECT_NEAR(device.head().pose.rotation.eulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(device.head().pose.rotation.eulerAngles().x, 10.0f, 1e-3f);
    // The hand was 0.5 m along world +Z, which is now the player's left.
    EXPECT_EQ(device.controller(HandSide::Right).pose.position, Vector3(-0.5f, 1.2f, 0));
    EXPECT_EQ(device.head().velocity, Vector3::zero);
    EXPECT_EQ(device.controller(HandSide::Right).velocity, Vector3::zero);

    // With the origin at eye level the height is reset too, so the head ends at zero on all three
    // axes.
    device.info.trackingOrigin = TrackingOrigin::EyeLevel;
    device.Recenter();
    Tick(device, frame);
    EXPECT_EQ(device.head().pose.position, Vector3::zero);
}

TEST(XRDeviceHaptics, PulseIsRecordedOnTheRightHandOnly)
{
    XRDevice device;
    // The pulse takes its frame number and its start from the last commit: frame 7, at 0.07 s.
    device.Commit(7, 0.07, kDt);
    device.TriggerHapticPulse(HandSide::Right, 0.6f, 0.1f, 0.05f);
    device.TriggerHapticPulse(HandSide::Right, 0.0f, 0.1f, 0.05f);  // no strength: nothing

    ASSERT_EQ(device.haptics(HandSide::Right).size(), 1u);
    EXPECT_TRUE(device.haptics(HandSide::Left).empty());
    const HapticPulse& p = device.haptics(HandSide::Right)[0];
    EXPECT_EQ(p.kind, HapticPulse::Kind::Pulse);
    EXPECT_FLOAT_EQ(p.strength, 0.6f);
    EXPECT_FLOAT_EQ(p.duration, 0.1f);
    EXPECT_FLOAT_EQ(p.interval, 0.05f);
    EXPECT_EQ(p.frame, 7);
    EXPECT_FLOAT_EQ(device.CurrentVibration(HandSide::Right), 0.6f);
    EXPECT_FLOAT_EQ(device.CurrentVibration(HandSide::Left), 0.0f);
    // Started at 0.07 s and lasting 0.1 s, the pulse ends at 0.17 s, so at 0.2 s nothing vibrates.
    device.Commit(20, 0.2, kDt);  // past the 0.1 s duration
    EXPECT_FLOAT_EQ(device.CurrentVibration(HandSide::Right), 0.0f);
}

TEST(XRDeviceHaptics, RuntimeVibrationFollowsTheControllerMaskUntilStopped)
{
    XRDevice device;
    // The second value, 0.8, is the strength read back below. A negative duration marks a
    // vibration without an end: it still runs at 5 s, until a zero strength stops it.
    device.SetControllerVibration(1.0f, 0.8f, ControllerMask::RTouch);
    EXPECT_TRUE(device.haptics(HandSide::Left).empty());
    ASSERT_EQ(device.haptics(HandSide::Right).size(), 1u);
    EXPECT_LT(device.haptics(HandSide::Right)[0].duration, 0.0f);
    device.Commit(1, 5.0, kDt);
    EXPECT_FLOAT_EQ(device.CurrentVibration(HandSide::Right), 0.8f);
    // A stop is recorded as well, unlike a haptic pulse of zero strength, which is dropped. The
    // Touch mask covers both hands, so the left list grows to one entry although that hand was not
    // vibrating.
    device.SetControllerVibration(0.0f, 0.0f, ControllerMask::Touch);
    EXPECT_FLOAT_EQ(device.CurrentVibration(HandSide::Right), 0.0f);
    EXPECT_EQ(device.haptics(HandSide::Left).size(), 1u);
}

TEST(XRDeviceInfo, RefreshRateMustBeOneTheHeadsetOffers)
{
    XRDevice device;
    device.info.availableRefreshRates = {60.0f, 72.0f, 90.0f};
    device.SetRefreshRate(90.0f);
    EXPECT_FLOAT_EQ(device.info.refreshRate, 90.0f);
    // The rate has to be checked before it is stored, so a refused one leaves 90 in place.
    EXPECT_THROW(device.SetRefreshRate(144.0f), std::invalid_argument);
    EXPECT_FLOAT_EQ(device.info.refreshRate, 90.0f);
}

TEST(XRDeviceInfo, MissingHeadsetIsNotTracked)
{
    XRDevice device;
    device.info.present = false;
    // The tracked flag follows info.present at the commit, so the test commits before it reads the
    // head.
    device.Commit(1, 0.01, kDt);
    EXPECT_FALSE(device.head().tracked);
}

}  // namespace
}  // namespace engine
