/*
 * Runs the whole engine around a rig and checks what the rest of a program sees through XR, the
 * controller events and the behaviours. Tests write tracking poses and buttons into the device,
 * and Frame carries them through the rig's transforms to events and Update. Set-up changes, focus,
 * recentering, simulated input, haptics and teleporting are driven by direct calls and checked
 * through counters and logs. A test that needs a different rig, or none at first, resets the
 * engine again.
 */
#include "VrFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/vr/Teleporter.h"

using namespace engine;
using namespace vrtest;

namespace {

// Copies what a behaviour sees from inside Update. Reading the same values after the frame could
// not tell whether the hands were posed before or after the behaviours ran.
class Recorder : public Behaviour {
public:
    std::vector<std::string> log;
    std::vector<bool> focus;
    Vector3 rightSeenInUpdate;
    bool triggerSeenInUpdate = false;

protected:
    void Update() override
    {
        rightSeenInUpdate = XR::controllerObject(HandSide::Right)->transform()->position();
        triggerSeenInUpdate = XR::controller(HandSide::Right).IsDown(ControllerButton::Trigger);
    }
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};

class XRRigTest : public VrTest {};

TEST_F(XRRigTest, HandsFollowTrackingPosesThroughTheRigAndUpdateSeesThisFrame)
{
    auto* probe = GameObject::Create("probe")->AddComponent<Recorder>();
    rig->transform()->SetPosition(Vector3(0, 0, -3.83f));  // room adjust moves the whole rig
    rig->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Right().pose = Pose{Vector3(0.3f, 1.2f, 0.5f), Quaternion::Euler(0, 90, 0)};
    Right().Press(ControllerButton::Trigger);
    XR::device().headInput.pose.position = Vector3(0, 1.6f, 0);
    Frame();

    Transform* right = rig->controller(HandSide::Right);
    EXPECT_EQ(right->localPosition(), Vector3(0.3f, 1.2f, 0.5f));
    // The half turn makes (0.3, 1.2, 0.5) into (-0.3, 1.2, -0.5), and the rig's z of -3.83 brings
    // it to -4.33. The yaws add up: 180 + 90 = 270.
    EXPECT_EQ(right->position(), Vector3(-0.3f, 1.2f, -4.33f));
    EXPECT_NEAR(right->eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(XR::headsetTransform()->position(), Vector3(0, 1.6f, -3.83f));
    // These match only if poses and buttons are applied ahead of Update; otherwise the probe would
    // hold the state from before this frame.
    EXPECT_EQ(probe->rightSeenInUpdate, right->position());
    EXPECT_TRUE(probe->triggerSeenInUpdate);
}

TEST_F(XRRigTest, ControllerEventsFireOncePerEdgeOnTheirOwnHand)
{
    std::vector<std::string> log;
    // Builds a handler that logs the hand, the event and the pressure times ten cut to a whole
    // number: a trigger at 0.8 reads 8, a digital press 10.
    auto record = [&log](const char* what) {
        return [&log, what](VRControllerEvents& c, const ControllerInteractionEventArgs& e) {
            log.push_back(std::string(c.hand == HandSide::Left ? "L." : "R.") + what + ":" +
                          std::to_string(static_cast<int>(e.buttonPressure * 10)));
        };
    };
    VRControllerEvents* right = Events(HandSide::Right);
    VRControllerEvents* left = Events(HandSide::Left);
    right->TriggerPressed.Add(record("TriggerPressed"));
    right->TriggerReleased.Add(record("TriggerReleased"));
    right->GripPressed.Add(record("GripPressed"));
    left->ButtonTwoPressed.Add(record("ButtonTwoPressed"));
    left->ButtonTwoReleased.Add(record("ButtonTwoReleased"));
    left->StartMenuPressed.Add(record("StartMenuPressed"));

    Right().trigger = 0.8f;
    Left().Press(ControllerButton::ButtonTwo);
    Frame();
    Frame();  // held: no new events
    // Falling to 0.2 counts as a release, and the event carries the pressure that is left, logged
    // as 2.
    Right().trigger = 0.2f;
    Left().Release(ControllerButton::ButtonTwo);
    Left().Press(ControllerButton::StartMenu);
    Frame();
    Frame();

    // The order matters: within a frame the left hand's events come before the right's, and the
    // left hand's button two comes before its start menu.
    EXPECT_EQ(log, (std::vector<std::string>{"L.ButtonTwoPressed:10", "R.TriggerPressed:8", "L.ButtonTwoReleased:0",
                                             "L.StartMenuPressed:10", "R.TriggerReleased:2"}));
}

TEST_F(XRRigTest, TouchpadEventsCarryTheAxisAndItsAngle)
{
    std::vector<std::pair<Vector2, float>> axes;
    int touchStarts = 0, touchEnds = 0;
    VRControllerEvents* right = Events(HandSide::Right);
    right->TouchpadAxisChanged.Add([&](VRControllerEvents&, const ControllerInteractionEventArgs& e) {
        axes.emplace_back(e.touchpadAxis, e.touchpadAngle);
    });
    right->TouchpadTouchStart.Add([&](auto&, auto&) { ++touchStarts; });
    right->TouchpadTouchEnd.Add([&](auto&, auto&) { ++touchEnds; });

    Right().touchpad = Vector2(1, 0);
    // The second frame repeats the same axis and must not raise another change, which leaves three
    // in all: right, down and back to zero.
    Frame(2);
    Right().touchpad = Vector2(0, -1);
    Frame();
    // No touch flag is set in this test: leaving zero starts the touch, and returning to zero ends
    // it.
    Right().touchpad = Vector2::zero;
    Frame();

    ASSERT_EQ(axes.size(), 3u);
    EXPECT_FLOAT_EQ(axes[0].second, 90.0f);
    EXPECT_EQ(axes[1].first, Vector2(0, -1));
    EXPECT_FLOAT_EQ(axes[1].second, 180.0f);
    EXPECT_EQ(touchStarts, 1);
    EXPECT_EQ(touchEnds, 1);
}

TEST_F(XRRigTest, DisabledControllerEventsStaySilent)
{
    int presses = 0;
    VRControllerEvents* right = Events(HandSide::Right);
    right->TriggerPressed.Add([&](auto&, auto&) { ++presses; });
    // Only the component is switched off; the press below still goes into the device.
    right->SetEnabled(false);
    Right().Press(ControllerButton::Trigger);
    Frame();
    EXPECT_EQ(presses, 0);
}

TEST_F(XRRigTest, VelocityIsReportedInWorldSpaceOfTheRig)
{
    rig->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Right().pose.position = Vector3(0, 1, 0);
    Frame();
    Right().pose.position = Vector3(0, 1, 0.1f);  // 0.1 m in one 1/90 s frame: 9 m/s forward
    Frame();
    const Vector3 v = Events(HandSide::Right)->GetVelocity();
    EXPECT_NEAR(v.x, 9.0f, 1e-2f);  // the rig faces +X
    EXPECT_NEAR(v.z, 0.0f, 1e-3f);
    // The device state stays in tracking space, where the move is along z; GetVelocity has the
    // rig's turn applied, which makes it x.
    EXPECT_NEAR(XR::controller(HandSide::Right).velocity.z, 9.0f, 1e-2f);
    // The headset velocity gets the same turn: 1 on tracking z comes out as 1 on world x.
    XR::device().headInput.velocity = Vector3(0, 0, 1);
    Frame();
    EXPECT_NEAR(XR::headsetVelocity().x, 1.0f, 1e-4f);
}

TEST_F(XRRigTest, ARigWithoutAHeadIsAllowedAndSaysSo)
{
    // Starts over, so that the head of the fixture's rig does not count.
    ResetEngine();
    // Passing false leaves out the head but not the hands, and callers must then expect null for
    // the headset transform and camera.
    XRRig* headless = XRRig::Create("[Oculus]", false);
    Frame();
    EXPECT_FALSE(headless->hasHeadset());
    EXPECT_EQ(XR::headsetTransform(), nullptr);
    EXPECT_EQ(headless->headsetCamera(), nullptr);
    EXPECT_NE(XR::controllerObject(HandSide::Left), nullptr);
    EXPECT_EQ(XR::loadedSetup(), "[Oculus]");

    // With a head, the camera is the scene's main camera.
    ResetEngine();
    XRRig* full = XRRig::Create("Simulator");
    EXPECT_EQ(Camera::main(), full->headsetCamera());
    EXPECT_EQ(XR::headsetCamera(), full->headsetCamera());
}

TEST_F(XRRigTest, BehavioursRegisteredForSetupChangesFollowTheLoadedSetup)
{
    auto* follower = GameObject::Create("follower")->AddComponent<Recorder>();
    int changes = 0;
    // The event outlives the test: the handler, which counts into this
    // frame, is removed before the teardown unloads the set-up again.
    auto token = XR::LoadedSetupChanged().Add([&] { ++changes; });
    XR::RegisterToggleOnSetupChange(follower);
    EXPECT_TRUE(follower->enabled());  // the simulator rig's set-up is loaded

    // Deactivating the rig object unloads its set-up and activating it loads the same one again.
    // That makes two changes, and the registered follower is disabled and enabled along with them.
    rig->gameObject()->SetActive(false);
    EXPECT_FALSE(XR::isSetupLoaded());
    EXPECT_FALSE(follower->enabled());
    rig->gameObject()->SetActive(true);
    EXPECT_TRUE(follower->enabled());
    EXPECT_EQ(XR::loadedSetup(), "Simulator");
    EXPECT_EQ(changes, 2);

    // Taken off the list first, so the unload that follows leaves the follower enabled.
    XR::UnregisterToggleOnSetupChange(follower);
    XR::UnloadSetup();
    EXPECT_TRUE(follower->enabled());

    // Registering with no set-up loaded disables at once.
    auto* late = GameObject::Create("late")->AddComponent<Recorder>();
    XR::RegisterToggleOnSetupChange(late);
    EXPECT_FALSE(late->enabled());
    Object::DestroyImmediate(late->gameObject());
    XR::LoadSetup("Simulator");  // a destroyed registration is skipped
    EXPECT_TRUE(XR::isSetupLoaded());
    XR::LoadedSetupChanged().Remove(token);
}

// Registers itself when created, as the game's set-up dependent components do.
class SetupFollower : public Behaviour {
public:
    // Counts how often the behaviour really came on, which shows a brief enable that the final
    // enabled state would hide.
    int enables = 0;

protected:
    void Awake() override { XR::RegisterToggleOnSetupChange(this); }
    void OnEnable() override { ++enables; }
};

TEST_F(XRRigTest, ABehaviourRegisteringInAwakeWaitsForASetup)
{
    // With no set-up loaded, registering in Awake disables the behaviour before its first
    // OnEnable, so the count stays 0 until creating a rig loads one.
    ResetEngine();
    auto* follower = GameObject::Create("follower")->AddComponent<SetupFollower>();
    EXPECT_FALSE(follower->enabled());
    EXPECT_EQ(follower->enables, 0);
    XRRig::Create("Simulator");
    EXPECT_TRUE(follower->enabled());
    EXPECT_EQ(follower->enables, 1);

    // With a set-up already loaded, registering must not cause a second OnEnable on top of the
    // normal one.
    auto* early = GameObject::Create("early")->AddComponent<SetupFollower>();
    EXPECT_TRUE(early->enabled());
    EXPECT_EQ(early->enables, 1);
}

TEST_F(XRRigTest, FocusAndMountEventsFireOnChangeOnlyAndFocusReachesBehaviours)
{
    auto* probe = GameObject::Create("probe")->AddComponent<Recorder>();
    std::vector<std::string> log;
    XR::InputFocusLost().Add([&] { log.push_back("focus lost"); });
    XR::InputFocusAcquired().Add([&] { log.push_back("focus acquired"); });
    XR::HMDUnmounted().Add([&] { log.push_back("unmounted"); });
    XR::HMDMounted().Add([&] { log.push_back("mounted"); });

    XR::SetInputFocus(true);  // already focused: nothing
    XR::SetInputFocus(false);
    XR::SetInputFocus(false);
    XR::SetUserPresent(false);
    XR::SetUserPresent(true);
    XR::SetInputFocus(true);

    // Six calls leave four entries, as setting a state it already has raises nothing. Mounting
    // does not touch the focus, so the probe hears of two changes.
    EXPECT_EQ(log, (std::vector<std::string>{"focus lost", "unmounted", "mounted", "focus acquired"}));
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(XR::hasInputFocus());
}

TEST_F(XRRigTest, RecenterIsCountedRaisedAndShownAtOnce)
{
    int recentered = 0;
    XR::Recentered().Add([&] { ++recentered; });
    XR::device().headInput.pose = Pose{Vector3(0.5f, 1.7f, 0.5f), Quaternion::identity};
    Frame();
    XR::Recenter();
    EXPECT_EQ(recentered, 1);
    EXPECT_EQ(XR::recenterCount(), 1);
    // No frame runs after Recenter, so the call itself has to move the headset transform. The
    // height of 1.7 is kept while x and z go to zero.
    EXPECT_EQ(XR::headsetTransform()->localPosition(), Vector3(0, 1.7f, 0));
}

TEST_F(XRRigTest, SimulatedPlayerRunsInTheInputPhase)
{
    auto* probe = GameObject::Create("probe")->AddComponent<Recorder>();
    SimulatedScript script;
    SimulatedKeyframe a;
    a.time = 0.0;
    a.hand(HandSide::Right).position = Vector3(0, 1, 0);
    SimulatedKeyframe b;
    b.time = 1.0;
    b.hand(HandSide::Right).position = Vector3(0, 1, 9);
    b.hand(HandSide::Right).Button(ControllerButton::Trigger, true);
    script.Add(a).Add(b);
    XR::simulatedPlayer().Play(script);

    // The first frame samples time 0, so frame n reads (n - 1) / 90 s. Halfway through a 9 m move
    // z is 4.5, and 0.1 m per frame gives 9 m/s.
    Frame(46);  // the clock reads 45/90 s in the 46th frame
    EXPECT_NEAR(probe->rightSeenInUpdate.z, 4.5f, 1e-3f);
    EXPECT_NEAR(XR::controller(HandSide::Right).velocity.z, 9.0f, 1e-2f);
    // The clock now reads 91/90 s, just past the key at 1 s that presses the trigger.
    Frame(46);
    EXPECT_TRUE(XR::controller(HandSide::Right).IsPressed(ControllerButton::Trigger));
}

TEST_F(XRRigTest, HapticPulseIsRecordedOnTheRightHandWithItsFrame)
{
    Frame(3);
    XR::TriggerHapticPulse(HandSide::Right, 0.5f, 0.1f, 0.05f);
    ASSERT_EQ(XR::device().haptics(HandSide::Right).size(), 1u);
    // The fixture's reset starts the frame count again, so three frames later the pulse is stamped
    // with 3.
    EXPECT_EQ(XR::device().haptics(HandSide::Right)[0].frame, 3);
    EXPECT_TRUE(XR::device().haptics(HandSide::Left).empty());
    // A reset also empties the haptic records, so one test's pulses do not show up in the next.
    ResetEngine();
    EXPECT_TRUE(XR::device().haptics(HandSide::Right).empty());
}

}  // namespace

namespace {

TEST_F(XRRigTest, TeleportPutsTheHeadsetOverTheDestination)
{
    XR::device().headInput.pose.position = Vector3(0.4f, 1.7f, -0.2f);
    Frame();
    auto* teleporter = GameObject::Create("teleporter")->AddComponent<Teleporter>();
    std::vector<Vector3> landed;
    teleporter->Teleported.Add([&](Teleporter&, const TeleportEventArgs& e) { landed.push_back(e.rigPosition); });

    ASSERT_TRUE(teleporter->ForceTeleport(Vector3(3, 0.5f, 4)));
    // The headset, not the rig origin, ends over the point. The rig makes up for the head's
    // offset, 3 - 0.4 = 2.6 and 4 + 0.2 = 4.2, and the head stays 1.7 above the floor height of
    // 0.5, at 2.2.
    EXPECT_EQ(XR::headsetTransform()->position(), Vector3(3, 2.2f, 4));
    EXPECT_EQ(rig->transform()->position(), Vector3(2.6f, 0.5f, 4.2f));

    // Without compensation the rig origin itself lands on the point, whatever the head's offset in
    // the room.
    teleporter->headsetPositionCompensation = false;
    teleporter->ForceTeleport(Vector3(1, 0, 1));
    EXPECT_EQ(rig->transform()->position(), Vector3(1, 0, 1));
    EXPECT_EQ(landed.size(), 2u);

    // With the rig inactive the teleport must report failure through its return value.
    rig->gameObject()->SetActive(false);
    EXPECT_FALSE(teleporter->ForceTeleport(Vector3::zero));
}

}  // namespace
