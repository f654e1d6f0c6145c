/*
 * Checks how the stage manager wires its parts together at Init and where it puts them as the
 * notes advance and the track spins. The fixture creates one transform for each part and assigns
 * it to the manager, but leaves Init to the tests, so they can change settings or take a part away
 * first. One test follows a complete stage through Init, a frame, position updates and a spin. The
 * other removes one part at a time and expects a log message and a disabled manager.
 */
#include "modes/spiral/SpiralModeManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "modes/SpiralTestDriver.h"
#include "modes/spiral/PipeRotationByHeadset.h"

namespace {

using engine::Vector3;
using orvex::Spiral::PipeRotationByHeadset;
using orvex::Spiral::SpiralModeManager;

engine::Transform* Object(const char* name, Vector3 at = Vector3::zero)
{
    auto* t = engine::GameObject::Create(name)->transform();
    t->SetPosition(at);
    return t;
}

// The stage's parts, authored for a pipe of radius 5 (the table's is 10).
class SpiralModeManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        // The missing-part test logs on purpose. LogCapture still receives those messages with the
        // console off.
        engine::Log::SetConsoleEnabled(false);
        driver.Register();
        manager = engine::GameObject::Create("[Spiral Stage]")->AddComponent<SpiralModeManager>();
        manager->stageRotator = engine::GameObject::Create("Rotator")->AddComponent<PipeRotationByHeadset>();
        manager->headsetFollower = Object("Follower", Vector3(0, 1.7f, 0));
        // The authored axis lies one radius, 5, below the origin. Fitting the stage to the table's
        // pipe has to move it to -10.
        manager->stagePositionTransform = Object("Stage Position", Vector3(0, -5, 0));
        manager->stageRotationTransform = Object("Stage Rotation");
        manager->stageScaleWrap = Object("Stage Scale");
        manager->gameElementsPositionWrap = Object("Elements Position");
        manager->gameElementsSpiralWrap = Object("Elements Spiral");
        manager->gameElementsSpiralWrapPlayer = Object("Elements Player");
        manager->extrasPositionWrap = Object("Extras Position");
        manager->extrasSpiralWrap = Object("Extras Spiral");
        manager->extrasSpiralWrapPlayer = Object("Extras Player");
        manager->spiralObstacleHolder = Object("Obstacles", Vector3(1, 2, 3));
        manager->emitterArrowHolder = Object("Arrows");
        manager->emitterSpiralWrap = Object("Emitter");
    }
    void TearDown() override { engine::ResetEngine(); }

    spiraltest::FakeSpiralDriver driver;
    SpiralModeManager* manager = nullptr;
};

TEST_F(SpiralModeManagerTest, InitHandsTheRotatedPartsToThePipeAndTheFirstFrameFitsTheStageToThePipe)
{
    manager->geometryResetDistance = 40;
    manager->Init(&driver);
    EXPECT_TRUE(manager->SpinModeEnabled());
    // The notes' anchor is on the pipe's axis, one table radius below the origin.
    EXPECT_EQ(manager->NotesAnchor(), Vector3(0, -10, 0));
    EXPECT_EQ(manager->stageRotator->transform()->parent(), manager->headsetFollower);
    EXPECT_EQ(manager->stageRotator->stageRotationTransform, manager->stageRotationTransform);
    EXPECT_EQ(manager->extrasPositionWrap->parent(), manager->extrasSpiralWrapPlayer);
    // Init alone doesn't fit the stage; the frame does. The scale is 10 / 5 = 2 across the pipe,
    // while z stays 1 so that lengths along the track are unchanged.
    engine::Runtime::Step(0.02);
    EXPECT_EQ(manager->stagePositionTransform->position(), Vector3(0, -10, 0));
    EXPECT_EQ(manager->stageScaleWrap->localScale(), Vector3(2, 2, 1));

    // The holders follow the notes; the stage repeats every 40 m.
    manager->UpdatePositions(Vector3(0, 0, -95));
    EXPECT_EQ(manager->spiralObstacleHolder->position(), Vector3(1, 2, -95));
    // -95 leaves a remainder of -15 after two whole repeats of 40.
    EXPECT_FLOAT_EQ(manager->stagePositionTransform->position().z, -15);
    // With distance and factor both zero there is no repeat, and the stage takes the notes' full
    // depth.
    manager->geometryResetDistance = 0;
    manager->geometryResetFactor = 0;
    manager->UpdatePositions(Vector3(0, 0, -95));
    EXPECT_FLOAT_EQ(manager->stagePositionTransform->position().z, -95);

    // The emitter rolls with the spin about the pipe's axis.
    manager->HandleSpirals(90);
    // The emitter starts at the origin, 10 above the axis at y = -10. A quarter turn carries that
    // offset from (0, 10) to (-10, 0), which gives (-10, -10).
    EXPECT_EQ(manager->emitterSpiralWrap->position(), Vector3(-10, -10, 0));
}

TEST_F(SpiralModeManagerTest, AMissingPartIsLoggedAndTheManagerStaysOff)
{
    struct Case {
        // A pointer to member lets one loop clear and restore a different field for each case.
        engine::Transform* SpiralModeManager::*part;
        const char* said;
    } cases[] = {
        {&SpiralModeManager::headsetFollower, "SpiralModeManager can't find stageRotator or headsetFollower!"},
        {&SpiralModeManager::extrasSpiralWrapPlayer, "SpiralModeManager can't find rotation transforms!"},
        {&SpiralModeManager::stagePositionTransform, "SpiralModeManager can't find stagePositionTransform!"},
    };
    for (const Case& c : cases) {
        // The capture is made anew for each case, so a message from an earlier case can't satisfy
        // this one.
        engine::LogCapture log;
        engine::Transform* kept = manager->*c.part;
        manager->*c.part = nullptr;
        // The case before left the manager disabled. Unless it is enabled again, the check below
        // would pass even if Init did nothing.
        manager->SetEnabled(true);
        manager->Init(&driver);
        EXPECT_TRUE(log.Contains(engine::LogType::Log, c.said)) << c.said;
        EXPECT_FALSE(manager->enabled());
        EXPECT_FALSE(manager->SpinModeEnabled());
        // Restored so that the next case lacks just its own part.
        manager->*c.part = kept;
    }
}

}  // namespace
