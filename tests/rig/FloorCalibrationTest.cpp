/*
 * Runs the floor calibration controller and its settings panel on a simulator rig, with frames
 * stepped by hand so that the two-second arming wait can be timed. Tests set hand poses and
 * buttons on the XR device, step the runtime, then read the controller's fields and the distances
 * its completion event added to a shared list. The panel fixture extends the controller's, so both
 * run together there. Triggers are expected to measure only while the controller is armed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "rig/calibration/FloorCalibrationController.h"
#include "rig/calibration/PSVRCalibraionSettingPanel.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

namespace {

using engine::ControllerButton;
using engine::HandSide;
using orvex::Game_InfoProvider;
using orvex::PSVR::PSVRCalibraionSettingPanel;
using Util::Controller::FloorCalibrationController;
// A fraction with a power of two below, so frame times add up without rounding: 128 frames are
// exactly 2 s.
constexpr double FRAME = 1.0 / 64.0;

// A simulator rig and the floor calibration beside it, listened to.
class FloorCalibrationTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Game_InfoProvider::Create();
        engine::XRRig::Create("Simulator");
        floor = engine::GameObject::Create("[Floor]")->AddComponent<FloorCalibrationController>();
        floor->FloorCalibrationComplete.Add([this](float d) { measured.push_back(d); });
    }
    // Rounds to the nearest whole frame: 1.9 s is 121.6 frames and becomes 122, 0.2 s is 12.8 and
    // becomes 13.
    static void Seconds(double s) { engine::Runtime::StepFrames(static_cast<int>(s / FRAME + 0.5), FRAME); }
    static engine::ControllerInput& Hand(HandSide side) { return engine::XR::device().input(side); }
    // Steps one frame so that the change is seen. To press both triggers in the same frame, set
    // the first through Hand and only the second through this.
    static void Trigger(HandSide side, bool down)
    {
        Hand(side).SetHeld(ControllerButton::Trigger, down);
        engine::Runtime::Step(FRAME);
    }
    // The hands differ only in x, so their distance is the argument. The checks bracket the wait:
    // 122 frames are 1.906 s, and 13 more make 2.109 s. The controller must be disarmed on entry,
    // or the first check fails.
    void ArmWithHandsApart(float apart)
    {
        Hand(HandSide::Left).pose.position = engine::Vector3(0, 1, 0);
        Hand(HandSide::Right).pose.position = engine::Vector3(apart, 1, 0);
        floor->SetupCallibration();
        Seconds(1.9);
        ASSERT_FALSE(floor->floorCalibrationEnabled) << "armed only after 2 s";
        Seconds(0.2);
        ASSERT_TRUE(floor->floorCalibrationEnabled);
    }

    FloorCalibrationController* floor = nullptr;
    std::vector<float> measured;
};

TEST_F(FloorCalibrationTest, BothTriggersTogetherMeasureTheControllersDistanceLessATenthOnce)
{
    struct Case {
        float apart, expected;
    };
    // 1.1 loses a tenth and gives 1.0; 0.05 is expected back unchanged, where taking a tenth off
    // would give -0.05.
    for (const Case c : {Case{1.1f, 1.0f}, Case{0.05f, 0.05f}}) {
        SCOPED_TRACE(c.apart);
        measured.clear();
        ArmWithHandsApart(c.apart);
        Hand(HandSide::Left).SetHeld(ControllerButton::Trigger, true);
        Trigger(HandSide::Right, true);
        Seconds(0.5);  // held: still one measurement
        ASSERT_EQ(measured.size(), 1u);
        EXPECT_NEAR(measured[0], c.expected, 1e-5f);
        EXPECT_NEAR(floor->aproxFloorDistance, c.expected, 1e-5f);

        Trigger(HandSide::Left, false);
        Trigger(HandSide::Right, false);
        Hand(HandSide::Left).SetHeld(ControllerButton::Trigger, true);
        Trigger(HandSide::Right, true);
        EXPECT_EQ(measured.size(), 2u) << "released and pressed again: a new measurement";
        Trigger(HandSide::Left, false);
        Trigger(HandSide::Right, false);
        // Disarms for the next round, whose arming check expects an unarmed controller.
        floor->RemoveCallibration();
    }
}

TEST_F(FloorCalibrationTest, OneTriggerThenTheOtherMeasuresNothing)
{
    ArmWithHandsApart(1.1f);
    Trigger(HandSide::Left, true);
    Trigger(HandSide::Left, false);
    Trigger(HandSide::Right, true);
    Seconds(0.5);
    EXPECT_TRUE(measured.empty());

    floor->RemoveCallibration();  // disarmed: both together do nothing either
    // The right trigger is still held from above, so this press does bring both together; only the
    // disarming keeps the list empty.
    Trigger(HandSide::Left, true);
    Seconds(0.2);
    EXPECT_TRUE(measured.empty());
    EXPECT_FALSE(floor->floorCalibrationEnabled);
}

TEST_F(FloorCalibrationTest, ButtonTwoMovesTheSimulatorAndConsoleRoomAdjustBackHalfAMetre)
{
    engine::Transform* simulator = engine::GameObject::Create("adjustSim")->transform();
    engine::Transform* console = engine::GameObject::Create("adjustPS")->transform();
    engine::Transform* oculus = engine::GameObject::Create("adjustOculus")->transform();
    simulator->SetPosition(engine::Vector3(1, 2, 3));
    floor->roomAdjustSimulator = simulator;
    floor->roomAdjustPSVR = console;
    floor->roomAdjustOculus = oculus;
    ArmWithHandsApart(1.0f);
    Hand(HandSide::Right).SetHeld(ControllerButton::ButtonTwo, true);
    engine::Runtime::Step(FRAME);
    // One frame with the button held takes 0.5 off z: 3 becomes 2.5 and 0 becomes -0.5.
    EXPECT_EQ(simulator->position(), engine::Vector3(1, 2, 2.5f));
    EXPECT_EQ(console->position(), engine::Vector3(0, 0, -0.5f));
    EXPECT_EQ(oculus->position(), engine::Vector3(0, 0, 0));
}

TEST_F(FloorCalibrationTest, ASecondArmWhileTheWaitRunsIsIgnoredAndAnAnnounceRepeatsTheDistance)
{
    // The second call comes 64 frames after this one. At the check 134 frames, about 2.09 s, have
    // passed since the first call but only 1.09 s since the second, so a restarted wait would
    // still be running.
    floor->SetupCallibration();
    Seconds(1.0);
    floor->SetupCallibration();
    Seconds(1.1);
    EXPECT_TRUE(floor->floorCalibrationEnabled) << "the first wait's 2 s";
    floor->aproxFloorDistance = 0.7f;
    floor->AdjustFloor();
    EXPECT_EQ(measured, std::vector<float>{0.7f});
}

// The panel with its three views and the two parts of the set-up view.
class FloorPanelTest : public FloorCalibrationTest {
protected:
    // The panel's object stays inactive while its fields are filled, so a test opens the panel by
    // activating it, with the views in place. The loop walks the addresses of the pointer fields
    // and gives each its own object.
    void SetUp() override
    {
        FloorCalibrationTest::SetUp();
        panelObject = engine::GameObject::Create("Panel");
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<PSVRCalibraionSettingPanel>();
        for (engine::GameObject** view :
             {&panel->CalibrationSetupPanel, &panel->CalibrationSuccessPanel, &panel->FirstCalibrationSuccessPanel,
              &panel->calibrationWaitPreloader, &panel->calibrationCopy})
            *view = engine::GameObject::Create("view");
        panel->calibrationScaleLabelPS4 = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    }
    // Reads the view's own flag. The views are not children of the panel's object, so closing must
    // switch them off one by one.
    static bool Shown(engine::GameObject* view) { return view->activeSelf(); }

    engine::GameObject* panelObject = nullptr;
    PSVRCalibraionSettingPanel* panel = nullptr;
};

TEST_F(FloorPanelTest, WithoutAKnownDistanceTheSetUpViewArmsAndAMeasurementShowsTheFirstSuccess)
{
    panelObject->SetActive(true);
    EXPECT_TRUE(panel->isFirstCalibration);
    EXPECT_TRUE(Shown(panel->CalibrationSetupPanel));
    EXPECT_TRUE(Shown(panel->calibrationWaitPreloader));
    EXPECT_FALSE(Shown(panel->calibrationCopy));
    EXPECT_FALSE(Shown(panel->CalibrationSuccessPanel));
    Seconds(2.1);
    EXPECT_FALSE(Shown(panel->calibrationWaitPreloader));
    EXPECT_TRUE(Shown(panel->calibrationCopy));
    ASSERT_TRUE(floor->floorCalibrationEnabled);

    Hand(HandSide::Left).SetHeld(ControllerButton::Trigger, true);
    Trigger(HandSide::Right, true);
    EXPECT_EQ(measured.size(), 1u);
    EXPECT_FALSE(Shown(panel->CalibrationSetupPanel));
    EXPECT_TRUE(Shown(panel->FirstCalibrationSuccessPanel));
    EXPECT_FALSE(Shown(panel->CalibrationSuccessPanel));
    EXPECT_FALSE(floor->floorCalibrationEnabled) << "the success view disarms";
    EXPECT_EQ(panel->calibrationScaleLabelPS4->text(),
              Game_InfoProvider::GetString("gridScale_" + std::to_string(Game_InfoProvider::GridScale())));
}

TEST_F(FloorPanelTest, AKnownDistanceOpensTheSuccessViewWithoutArming)
{
    Game_InfoProvider::s_instance->AproxFloorDistance = 1.2f;
    panelObject->SetActive(true);
    EXPECT_FALSE(panel->isFirstCalibration);
    EXPECT_TRUE(Shown(panel->CalibrationSuccessPanel));
    EXPECT_FALSE(Shown(panel->FirstCalibrationSuccessPanel));
    EXPECT_FALSE(Shown(panel->CalibrationSetupPanel));
    // Longer than the 2 s wait, so a wait started on opening would have armed the controller by
    // now.
    Seconds(2.5);
    EXPECT_FALSE(floor->floorCalibrationEnabled);

    panelObject->SetActive(false);  // closing hides every view
    EXPECT_FALSE(Shown(panel->CalibrationSuccessPanel));
    EXPECT_FALSE(Shown(panel->CalibrationSetupPanel));
}

TEST_F(FloorPanelTest, ClosingWhileArmedDisarmsAndStopsListening)
{
    panelObject->SetActive(true);
    Seconds(2.1);
    panelObject->SetActive(false);
    EXPECT_FALSE(floor->floorCalibrationEnabled);
    floor->AdjustFloor();  // an announce no longer reaches the closed panel
    EXPECT_FALSE(Shown(panel->FirstCalibrationSuccessPanel));
}

}  // namespace
