/*
 * Checks where things are placed and how body movements are measured: obstacles shifted for seated
 * play, the rig moved by the room settings and the floor calibration, and jumps, crouches and
 * slides scored from the head's position. The obstacle test calls a static function and needs no
 * stage. The others load one through the fixture, with the settings written before the load and
 * the head pose set on the simulated device.
 */
#include "StageFixture.h"

#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "notes/Game_Note.h"
#include "state/InfoProviderSession.h"
#include "state/PauseMenuView.h"

namespace orvex::testing {
namespace {

using K = GameControlManager::ObstacleKind;

// The sign of a coordinate plus its kind's offset decides the direction: x moves by h and y by v,
// away from the line. For the first row 0.3 - 0.54 is negative, so x drops by 0.2 to 0.1. On the
// line itself a coordinate stays, except that a centre wall on both lines is lifted by twice v.
// The depth is not touched.
TEST(SeatedObstacleTest, WallsMoveAwayFromTheirKindsCentre)
{
    const float h = 0.2f, v = 0.1f;
    struct Case {
        K kind;
        engine::Vector3 in, out;
    };
    const Case cases[] = {
        {K::WALL_LEFT, {0.3f, 0.5f, 7}, {0.1f, 0.6f, 7}},             // x + (-0.54) < 0: further left
        {K::WALL_RIGHT, {-0.3f, -0.2f, 7}, {-0.1f, -0.3f, 7}},        // x + 0.552 > 0
        {K::WALL_CENTER, {0, 0, 3}, {0, 0.2f, 3}},                    // on both lines: x stays, lifted by 2 V
        {K::CROUCH, {0, 0, 3}, {0, 0.1f, 3}},                         // y + 0.833 > 0; x on the line stays
        {K::JUMP, {0, 0, 3}, {0, 0, 3}},                              // on the line, not a centre wall
        {K::TRIANGLE, {0.1f, 0.2f, 1}, {0.3f, 0.1f, 1}},              // y - 0.6388 < 0
        {K::WALL_DIAG_LEFT, {0.339f, -0.3f, 1}, {0.339f, -0.3f, 1}},  // on both its lines: stays
    };
    for (const Case& c : cases) {
        engine::Vector3 got = GameControlManager::SeatedObstaclePosition(static_cast<int>(c.kind), c.in, h, v);
        EXPECT_NEAR(got.x, c.out.x, 1e-6f) << static_cast<int>(c.kind);
        EXPECT_NEAR(got.y, c.out.y, 1e-6f) << static_cast<int>(c.kind);
        EXPECT_EQ(got.z, c.out.z);
    }
}

using PlacementTest = StageTest;

// The rig moves against the adjustment: 0.5 becomes -0.5, and a turn of 30 degrees becomes -30,
// which reads as 330.
TEST_F(PlacementTest, RoomAdjustmentMovesTheRigAndOffsetsComeFromTheSettings)
{
    inputs().RoomAdjustX = 0.5f;
    inputs().RoomAdjustY = 0.1f;
    inputs().RoomAdjustZ = -1;
    inputs().RoomAdjustRotation = 30;
    inputs().LatencyOffset = 42.9f;
    inputs().GripScale = 1.2f;
    inputs().TopOffset = 0.4f;
    inputs().CenterOffset = 0.05f;
    GameControlManager* driver = LoadStage();
    engine::Transform* rig = driver->roomAdjustSimulator->transform();
    EXPECT_EQ(rig->position(), engine::Vector3(-0.5f, -0.1f, 1));
    EXPECT_NEAR(rig->eulerAngles().y, 330, 1e-3f);
    EXPECT_EQ(driver->latencyOffset, 42) << "whole milliseconds";
    EXPECT_FLOAT_EQ(driver->gripScale, 1.2f);
    EXPECT_EQ(driver->eyeTopOffset, 0) << "not used in play";
    // Saved height 1.7 with auto height off: placed at once, 0.3 m below, plus the centre offset.
    EXPECT_NEAR(driver->m_trackObject->transform()->position().y, 1.7f - 0.3f + 0.05f, 1e-5f);
    // The depth comes from the time, 2 seconds times 20, and replaces the 9 that was passed in.
    // The other two coordinates are kept.
    EXPECT_EQ(driver->CalcObstPosition(2000, engine::Vector3(1, 2, 9)), engine::Vector3(1, 2, 40));
}

// Each measure is called once per frame and gives its verdict on the last of a fixed number of
// calls. A movement that is big enough, and for a slide in the right direction, scores 500. One
// that is not neither scores nor sets MovementCompleted.
TEST_F(PlacementTest, AMovementMeasuredOverFortyFiveFramesScoresFiveHundredWhenItWasBigEnough)
{
    using CS = Game_Note::ContactState;
    using T = Note::NoteType;
    struct Case {
        const char* what;
        // A pointer to the measuring method lets one loop run the three different measures.
        void (GameControlManager::*measure)();
        engine::Vector3 head;  // where the head stays while it is measured
        T slide;
        bool scored;
        CS state;
    };
    // The head heights are relative to the standing height of 1.7: 1.85 is a jump of 0.15 and 1.4
    // a crouch of 0.3. For slides the x position counts, and a positive x is a left slide. The
    // state is compared only in rows that score.
    const Case cases[] = {
        {"a jump of 0.15 m", &GameControlManager::GetJumpHeightMedian, {0, 1.85f, 0}, T::NoHand, true, CS::Safe},
        {"a jump of 0.05 m", &GameControlManager::GetJumpHeightMedian, {0, 1.75f, 0}, T::NoHand, false, CS::Safe},
        {"a crouch of 0.3 m", &GameControlManager::GetCrouchHeightMedian, {0, 1.4f, 0}, T::NoHand, true, CS::Perfect},
        {"a left slide of 0.35 m",
         &GameControlManager::GetSlideMedian,
         {0.35f, 1.7f, 0},
         T::LeftHanded,
         true,
         CS::Perfect},
        {"a right slide the wrong way",
         &GameControlManager::GetSlideMedian,
         {0.35f, 1.7f, 0},
         T::RightHanded,
         false,
         CS::Perfect},
        {"a diagonal slide of 0.2 m",
         &GameControlManager::GetSlideMedian,
         {-0.2f, 1.7f, 0},
         T::OneHandSpecial,
         true,
         CS::Perfect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameControlManager* d = LoadStage();
        // The standing height is measured first, on the same frame count.
        ASSERT_TRUE(StepUntil([&] { return !d->calcHeightMedia; }));
        std::vector<HitResult> scored;
        d->outcomes.OnScore = [&](const HitResult& hit) { scored.push_back(hit); };
        d->standingHeightMedia = 1.7f;
        d->standingXPosMedia = 0;
        d->currentSlideType = static_cast<int>(c.slide);
        // The counter is shared with the measurement of the standing height, so it must start from
        // zero for the loop below to complete exactly one measurement.
        d->currentCalc = 0;
        engine::XR::device().headInput.pose.position = c.head;
        // One frame carries the new head pose into the stage. The measuring calls after it step no
        // frames, so the pose stays the same throughout.
        engine::Runtime::Step(FRAME);
        for (unsigned frame = 0; frame < GameControlManager::HEIGHT_CALC_MIN_FRAMES; ++frame) (d->*c.measure)();
        EXPECT_EQ(d->MovementCompleted, c.scored ? 1 : 0);
        ASSERT_EQ(scored.size(), c.scored ? 1u : 0u);
        if (c.scored) {
            EXPECT_EQ(scored[0].points, 500);
            EXPECT_EQ(scored[0].quality, c.state);
        }
        // A slide is used up by its measurement, whether it scored or not.
        if (c.measure == &GameControlManager::GetSlideMedian) {
            EXPECT_EQ(d->currentSlideType, static_cast<int>(T::NoHand));
        }
        // The next case loads a new stage that measures the standing height again, so the head
        // goes back to it first.
        engine::XR::device().headInput.pose.position = engine::Vector3(0, 1.7f, 0);
    }
}

// The calibration replaces only the rig's height and keeps its x and z. The measured distance is
// also stored in the session.
TEST_F(PlacementTest, TheFloorCalibrationStandsTheRigOnTheMeasuredFloorAndAsksForARestart)
{
    GameControlManager* d = LoadStage();
    engine::Transform* rig = d->roomAdjustSimulator->transform();
    const engine::Vector3 before = rig->localPosition();
    // The flag is static and may still be set from earlier, so it is cleared to show that the
    // calibration sets it.
    PauseMenuView::ReestartRequired = false;
    d->OnFloorCalibrationComplete(0.25f);
    EXPECT_EQ(rig->localPosition(), engine::Vector3(before.x, 0.25f, before.z));
    EXPECT_FLOAT_EQ(orvex::InfoProviderSession::Current()->AproxFloorDistance, 0.25f);
    EXPECT_TRUE(PauseMenuView::ReestartRequired);
}

}  // namespace
}  // namespace orvex::testing
