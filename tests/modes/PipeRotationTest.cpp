/*
 * Steps a PipeRotationByHeadset at a fixed 72 frames a second and checks how a sideways head
 * position turns the pipe. The rotator's own transform serves as the head, and a fake driver
 * supplies the play time, the pause state and the spin whose negative is the target angle. In a
 * frame, the lean beyond the dead zone becomes a limited turn of pipeAngle, which then shows as
 * the stage's roll and on the indicator. Tests therefore set tuning tables, driver and lean first,
 * step, and read the result last.
 */
#include "modes/spiral/PipeRotationByHeadset.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Graphic.h"
#include "modes/SpiralTestDriver.h"
#include "modes/spiral/SpiralCentralityIndicator.h"
#include "state/SpiralConfig.h"

namespace {

using orvex::SpiralConfig;
using orvex::Spiral::PipeRotationByHeadset;
using orvex::Spiral::SpiralCentralityIndicator;

// Run(72) is thus one second and Run(288) four, and a limit of 90 degrees a second allows 90 / 72
// = 1.25 degrees a frame.
constexpr double FRAME = 1.0 / 72.0;

// Without the settings object the table's first entry (Mild) is read; a test
// that needs other tuning writes that entry, and the engine reset restores it.
class PipeRotationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        // Registered before a frame runs, because a rotator that finds no driver removes itself.
        driver.Register();
        stage = engine::GameObject::Create("Stage Rotation")->transform();
        auto* object = engine::GameObject::Create("Pipe Rotator");
        rotator = object->AddComponent<PipeRotationByHeadset>();
        indicator = engine::GameObject::Create("Indicator")->AddComponent<SpiralCentralityIndicator>();
        indicator->playerPoint = engine::GameObject::Create("Point")->transform();
        indicator->arcLeft = engine::GameObject::Create("Arc Left")->AddComponent<engine::Image>();
        indicator->arcRight = engine::GameObject::Create("Arc Right")->AddComponent<engine::Image>();
        rotator->centralityIndicator = indicator;
        rotator->stageRotationTransform = stage;
        // Puts the song's end far away, so that the widening after the end stays out of tests that
        // do not ask for it.
        rotator->SetEndTime(1000);
    }
    void TearDown() override { engine::ResetEngine(); }

    void Lean(float x) { rotator->transform()->SetPosition(engine::Vector3(x, 1.7f, 0)); }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
    // Angles read back between 0 and 360: the pointer tilted to -45 is found at 315 below. Compare
    // this with pipeAngle only while that is not negative.
    float StageRoll() const { return stage->localEulerAngles().z; }

    spiraltest::FakeSpiralDriver driver;
    engine::Transform* stage = nullptr;
    PipeRotationByHeadset* rotator = nullptr;
    SpiralCentralityIndicator* indicator = nullptr;
};

TEST_F(PipeRotationTest, HeadAtTheDeadZoneEdgeDoesNotTurnAndJustBeyondTurnsTowardsTheLean)
{
    // Far from the target, so the dead zone is its baseline 0.08 m (Mild).
    driver.delayedSpin = -100;
    Lean(0.5f);
    Run(1);
    // Guards the premise of the test: close to the target the magnet takes part, and the dead zone
    // need not be 0.08 m.
    ASSERT_GT(rotator->angleFromTarget, 10);
    const float before = rotator->pipeAngle;
    // Exactly on the edge counts as inside, so five frames leave the angle as it was. The 0.1 m
    // that follows is 0.02 m outside and turns within one frame.
    Lean(0.08f);
    Run(5);
    EXPECT_FLOAT_EQ(rotator->deadZone, 0.08f);
    EXPECT_FLOAT_EQ(rotator->pipeAngle, before);
    Lean(0.1f);
    Run(1);
    EXPECT_GT(rotator->pipeAngle, before);
    Lean(-0.1f);
    const float right = rotator->pipeAngle;
    Run(1);
    EXPECT_LT(rotator->pipeAngle, right);
}

TEST_F(PipeRotationTest, WorkedExampleTurnsAboutSixteenDegreesASecond)
{
    // Styled's tuning, head 0.36 m to the right, well inside the song.
    SpiralConfig::PipeRotationSpeedArray[0] = 100;
    SpiralConfig::PipeRotationDeadZoneArray[0] = 0.06f;
    SpiralConfig::PipeRotationMaximumArray[0] = 100;
    driver.delayedSpin = -170;
    Lean(0.36f);
    Run(72);
    // The head is 0.36 - 0.06 = 0.30 m past the dead zone. The expected 0.2282 degrees a frame
    // times 72 frames is 16.43, which equals 100 x 0.30 to the power of 1.5, so doubling the
    // overshoot more than doubles the turn.
    EXPECT_NEAR(rotator->pipeAngle, 16.4f, 0.1f);
    EXPECT_NEAR(rotator->pipeAngleChange, 0.2282f, 0.001f);
    EXPECT_FLOAT_EQ(StageRoll(), rotator->pipeAngle);
    // The pointer tilts the full 45 degrees to the negative side; the arcs show the dead zone.
    EXPECT_NEAR(indicator->playerPoint->localEulerAngles().z, 315, 0.01f);
    // The fill amount takes the number of metres unchanged, so 0.06 m fills 0.06 of the image.
    EXPECT_FLOAT_EQ(indicator->arcLeft->fillAmount(), 0.06f);
    EXPECT_FLOAT_EQ(indicator->arcRight->fillAmount(), 0.06f);
    // A wide dead zone fills them only up to their cap.
    indicator->SetDeadzone(0.9f);
    EXPECT_FLOAT_EQ(indicator->arcLeft->fillAmount(), 0.125f);
}

TEST_F(PipeRotationTest, DeadZoneWidensAtTheSongsStartAndAfterItsEnd)
{
    // The magnet's own effect on the dead zone is switched off, which leaves the time ramp to be
    // checked by itself.
    SpiralConfig::MagnetEnabledDeadzoneArray[0] = false;
    Lean(0);
    // 8 beats at 120 BPM: 4 s.
    struct Case {
        // The factor falls by 10 in 8 s: 11 at the start, 1 + 10 x 4 / 8 = 6 half way, 1 from 8 s
        // on. In metres that is 0.88, 0.48 and 0.08.
        float playTime, factor;
    } cases[] = {{0, 11}, {4, 6}, {8, 1}, {500, 1}};
    for (const Case& c : cases) {
        driver.playTime = c.playTime;
        Run(1);
        EXPECT_NEAR(rotator->deadZone, 0.08f * c.factor, 1e-5f) << c.playTime;
    }
    // After the end it grows by the ramp every 8 beats of play.
    rotator->SetEndTime(10);
    driver.playTime = 20;
    // 288 frames are 4 s, one span of 8 beats, so the factor gains 10 and the dead zone reaches
    // 0.88 m.
    Run(288);
    EXPECT_NEAR(rotator->deadZone, 0.08f * (1 + 10 * 4.0f / 4.0f), 1e-3f);
}

TEST_F(PipeRotationTest, LeaningBeyondTwoMetresPausesInsteadOfTurningAgainAfterResume)
{
    driver.delayedSpin = -90;
    // Beyond the limit the frame asks the driver for a pause through the counted start call, and
    // the angle stays at 0.
    Lean(2.2f);
    Run(1);
    EXPECT_EQ(driver.startGameCalls, 1);
    EXPECT_FLOAT_EQ(rotator->pipeAngle, 0);
    // While the game is paused, further frames make no second request.
    Run(10);
    EXPECT_EQ(driver.startGameCalls, 1);
    // Resumes with the head still out of range, which asks for a pause again in the next frame.
    driver.paused = false;
    Run(1);
    EXPECT_EQ(driver.startGameCalls, 2);
    EXPECT_FLOAT_EQ(rotator->pipeAngle, 0);
}

TEST_F(PipeRotationTest, ForceRotationCopiesTheTargetAndLeavesTheIndicator)
{
    SpiralConfig::ForceRotationArray[0] = true;
    const engine::Quaternion pointer = indicator->playerPoint->localRotation();
    Lean(1.0f);
    // Both signs are tried: 30 gives -30 and -45 gives 45. The lean of 1 m neither turns the pipe
    // nor moves the pointer.
    for (float spin : {30.0f, -45.0f}) {
        driver.delayedSpin = spin;
        Run(1);
        EXPECT_FLOAT_EQ(rotator->pipeAngle, -spin);
    }
    EXPECT_EQ(indicator->playerPoint->localRotation(), pointer);
    EXPECT_EQ(driver.startGameCalls, 0);
}

TEST_F(PipeRotationTest, MagnetComparesMagnitudesAndUnwrapsTheAngle)
{
    // Target +10, pipe at -10: the magnitudes match, the turn runs at 75 %.
    driver.delayedSpin = -10;
    // As plain angles the two lie 20 degrees apart; compared by size, the distance is 10 - 10 = 0.
    rotator->pipeAngle = -10;
    Lean(0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(rotator->angleFromTarget, 0);
    EXPECT_FLOAT_EQ(rotator->magnetScale, 0.75f);
    // More than 180 degrees off: one step of 360 brings it within reach.
    rotator->pipeAngle = 350;
    driver.delayedSpin = 0;
    Run(1);
    // 350 - 360 = -10, and the rightward turn of this frame adds at most 1.25 degrees, so the
    // angle lies between the two bounds.
    EXPECT_LT(rotator->pipeAngle, 0);
    EXPECT_GT(rotator->pipeAngle, -11);
}

TEST_F(PipeRotationTest, TurnNeverExceedsTheMaximumWithOrWithoutTheMagnet)
{
    // A speed this high lets the limit decide the turn. The lean of 1.9 m stays under the 2 m that
    // would pause instead.
    SpiralConfig::PipeRotationSpeedArray[0] = 100000;
    driver.delayedSpin = -170;
    Lean(1.9f);
    for (bool magnet : {true, false}) {
        SpiralConfig::MagnetEnabledArray[0] = magnet;
        // Read anew in each round, because the pipe keeps the turn from the round before.
        const float before = rotator->pipeAngle;
        Run(1);
        EXPECT_NEAR(rotator->pipeAngle - before, 90 * FRAME, 1e-4f) << magnet;
    }
}

TEST_F(PipeRotationTest, PausedPipeKeepsItsLookUntilAStepShowsIt)
{
    Run(1);
    driver.paused = true;
    // During a pause the new angle is stored but the stage keeps its old roll; PipeRotation then
    // carries it over.
    rotator->ForcePipeRotation(40);
    EXPECT_FLOAT_EQ(rotator->pipeAngle, 40);
    EXPECT_FLOAT_EQ(StageRoll(), 0);
    driver.paused = false;
    rotator->PipeRotation(rotator->pipeAngle);
    EXPECT_FLOAT_EQ(StageRoll(), 40);
    // -370 + 360 = -10: the result stays negative instead of becoming 350.
    EXPECT_FLOAT_EQ(PipeRotationByHeadset::ClampAngle(-370), -10);
}

TEST_F(PipeRotationTest, WithoutADriverTheRotatorRemovesItself)
{
    // The reset also drops the driver registered in SetUp, and the fixture's stage, rotator and
    // indicator pointers must not be used after it.
    engine::ResetEngine();
    auto* lone = engine::GameObject::Create("Lone")->AddComponent<PipeRotationByHeadset>();
    // The handle turns null once the component is destroyed, which the raw pointer could not show.
    engine::Handle<PipeRotationByHeadset> handle(lone);
    Run(2);
    EXPECT_TRUE(handle == nullptr);
}

}  // namespace
