/*
 * Tests spiral play, where turn events roll the game elements about the axis of a pipe instead of
 * turning a flat track. Each test writes its chart, loads the spiral stage and, where it needs
 * notes or events, steps the engine until the chart is loaded or the song plays. The driver links
 * the parts: its spin queue holds the events, its track controller places notes and rails by them,
 * and its spiral manager owns the pipe rotator and the guide obstacles. The last test loads the
 * flat stage to see the mode fall back.
 */
#include <cmath>
#include <map>

#include "StageFixture.h"
#include "engine/audio/AudioSource.h"
#include "modes/spiral/PipeRotationByHeadset.h"
#include "modes/spiral/SpiralModeManager.h"
#include "modes/spiral/SpiralObstaclesManager.h"
#include "notes/Game_Note.h"
#include "play/SpinCalculatorComponent.h"
#include "shell/SpiralStageScene.h"
#include "state/ModifierSelection.h"
#include "state/SpiralConfig.h"

namespace orvex::testing {
namespace {

// Depth runs at 20 units a second, so 10000 ms gives z 200. Rail points written by hand have to
// keep to the same scale: z 240 is 12 s.
Note Single(float ms, float x, Note::NoteType type = Note::NoteType::RightHanded)
{
    return Note(x, 0, ms / 1000 * 20, "n", -1, type);
}

// The angle of a point about the pipe's axis, in degrees.
float RollOf(float x, float y, const engine::Vector3& axis) { return std::atan2(y - axis.y, x - axis.x) * 57.2957795f; }

// An intensity is chosen for every test, including the one on the flat stage, which relies on it
// to see the value dropped.
class SpiralPlayTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        ModifierSelection::SetSpiralUnlockLevel(4);
        ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::Mild);
    }
    // Write the chart before calling this. The scene is there on return but the chart is not yet
    // loaded, so callers step the engine until IsChartLoaded before they look at notes.
    GameControlManager* LoadSpiralStage()
    {
        engine::SceneManager::LoadSceneNow(SPIRAL_STAGE_SCENE);
        return GameControlManager::s_instance;
    }
};

TEST_F(SpiralPlayTest, TheSpiralStageWiresItsManagerAndPipeIntoTheDriver)
{
    // A series of notes from 10 s, so the chart has spiral events.
    for (int i = 0; i < 40; ++i)
        normalNotes()[10000.0f + 250.0f * i] = {Single(10000.0f + 250.0f * i, -0.3f + 0.015f * i)};
    GameControlManager* driver = LoadSpiralStage();
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); }));
    EXPECT_TRUE(driver->spiralMode);
    EXPECT_TRUE(driver->SpinModeEnabled());
    Spiral::SpiralModeManager* manager = driver->spiralManager;
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->SpinModeEnabled());
    // The elements roll about an axis along z that runs 10 below the origin, in steps of 15
    // degrees, half the step of flat spin play.
    EXPECT_EQ(driver->spin.notesAnchor, engine::Vector3(0, -10, 0));
    EXPECT_EQ(driver->spin.spinAxis, engine::Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(driver->spin.spinIntervalDegrees, 15);
    ASSERT_NE(manager->stageRotator, nullptr);
    EXPECT_EQ(manager->stageRotator->transform()->parent(), manager->headsetFollower);
    // The notes of a spiral chart come from the spiral pass.
    EXPECT_FLOAT_EQ(driver->trackController->TotalNotes(), 40);
    ASSERT_FALSE(driver->spin.spinQueue.empty());
    // Guide obstacles are pooled once the events are known: 7 types x 50.
    Spiral::SpiralObstaclesManager* obstacles = manager->obstaclesManager;
    ASSERT_NE(obstacles, nullptr);
    std::size_t pooled = 0;
    // Counts what is waiting in the pool over all types, so the sum holds only while no obstacle
    // has been taken out yet.
    for (const auto& [type, queue] : obstacles->obstaclePool) pooled += queue.size();
    EXPECT_EQ(pooled, 350u);
    EXPECT_FLOAT_EQ(manager->stageRotator->songEndTime, driver->trackController->SpiralEndSeconds());
    // The pipe angle turns the game elements about the pipe's axis.
    manager->stageRotator->ForcePipeRotation(20);
    EXPECT_NEAR(manager->gameElementsSpiralWrapPlayer->localEulerAngles().z, 20, 1e-3f);
}

TEST_F(SpiralPlayTest, ARailPointTurnsByTheRollTheEventsAddBetweenItsHeadsReleaseAndItsOwn)
{
    // A straight rail from 10 s to 14 s; one clockwise event of two steps
    // from 7 s to 9 s. Released 3.5 s ahead: the head at 6.5 s (before the
    // event), the point at 12 s at 8.5 s (three quarters through it, eased to
    // 87.5 %), the last at 10.5 s (after it).
    Note rail = Single(10000, 0);
    // At 20 units a second the points at z 200, 240 and 280 are the rail's times of 10, 12 and 14
    // s.
    rail.Segments = std::vector<Note::Point>{{0, 0, 200}, {0, 0, 240}, {0, 0, 280}};
    normalNotes()[10000] = {rail};
    GameControlManager* driver = LoadSpiralStage();
    ASSERT_NE(driver, nullptr);
    // Only this event: the chart's own generator stays out.
    engine::Object::FindObjectOfType<SpinCalculatorComponent>(true)->gameObject()->SetActive(false);
    SpinEvent turn;
    turn.clockwise = true;
    turn.time = 7000;
    turn.duration = 2000;
    turn.magnitude = 2;
    // Pushed before the engine steps on, because the rail's node positions are worked out from the
    // queue while the chart loads. An event added later would leave the rail straight.
    driver->spin.spinQueue.push_front(turn);
    ASSERT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); }));
    Game_Note* note = nullptr;
    for (Game_Note* n : engine::Object::FindObjectsOfType<Game_Note>(true))
        if (n->IsRail()) note = n;
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->SpiralNodePositions);
    const std::vector<Note::Point>& nodes = *note->SpiralNodePositions;
    ASSERT_EQ(nodes.size(), 3u);
    // The head is released at 6.5 s, before the event begins at 7 s, so no roll has built up by
    // then.
    EXPECT_FLOAT_EQ(note->PredictedRailStartAngle, 0);
    const engine::Vector3 axis = driver->spiralPipeCentre;
    // Later points are compared with the head's angle, so the place of the rail on the pipe
    // cancels out and only the added roll is left.
    const float head = RollOf(nodes[0][0], nodes[0][1], axis);
    // The point released at 8.5 s is 1.5 s into the 2 s event. Easing in and out turns 0.75 into 1
    // - 2 x 0.25 x 0.25 = 0.875, so 26.25 of the 30 degrees are reached.
    EXPECT_NEAR(RollOf(nodes[1][0], nodes[1][1], axis) - head, 15 * 2 * 0.875f, 0.01f);
    EXPECT_NEAR(RollOf(nodes[2][0], nodes[2][1], axis) - head, 30, 0.01f);
    // Turning keeps each point's distance across the track, never inside the least radius.
    for (const Note::Point& p : nodes)
        EXPECT_GE(std::hypot(p[0] - axis.x, p[1] - axis.y), driver->spiralLeastRadius - 1e-3f);
}

TEST_F(SpiralPlayTest, NotesArePulledTowardsTheCentreAndASingleNoteWithinARailOfItsHandRidesOnIt)
{
    // The pull grows with the distance from the centre, hands shifted to their side.
    GameControlManager* driver = LoadSpiralStage();
    ASSERT_NE(driver, nullptr);
    TrackController& track = *driver->trackController;
    // The distance from the centre once the right hand's shift of 0.1945 is taken off, about
    // 0.3035. The pull is its fifth power times 1.3, some 0.0033, so 0.5 becomes about 0.4967.
    const float a = 0.5f - 0.001999974f - 0.1945f;
    EXPECT_NEAR(track.GetSpiralScaledPositionX(Note::NoteType::RightHanded, 0.5f), 0.5f - a * std::pow(a, 4.0f) * 1.3f,
                1e-6f);
    // This type has no hand shift, so at the centre itself the distance is 0 and the position
    // stays as it is.
    EXPECT_FLOAT_EQ(track.GetSpiralScaledPositionX(Note::NoteType::OneHandSpecial, 0.001999974f), 0.001999974f);
    // Height has no hand shift. The distance is negative below the centre, so the power takes -b
    // while the factor b keeps the sign, and the note is pulled up from -0.6 to about -0.498.
    const float b = -0.6f - 0.00120002f;
    EXPECT_NEAR(track.GetSpiralScaledPositionY(-0.6f), -0.6f - b * std::pow(-b, 4.0f) * 1.3f, 1e-6f);

    engine::ResetEngine();
    SetUp();
    // The rail belongs to the right hand and runs from 10 s to 12 s. The three single notes each
    // test one condition: same hand inside the span, other hand inside the span, and same hand
    // after the end.
    Note rail = Single(10000, 0.2f);
    rail.Segments = std::vector<Note::Point>{{0.2f, 0, 200}, {0.2f, 0.1f, 240}};
    normalNotes()[10000] = {rail};
    normalNotes()[11000] = {Single(11000, -0.4f)};
    normalNotes()[11500] = {Single(11500, 0.1f, Note::NoteType::LeftHanded)};
    normalNotes()[13000] = {Single(13000, -0.4f)};
    driver = LoadSpiralStage();
    ASSERT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); }));
    Game_Note* railNote = nullptr;
    // Keyed by time in milliseconds. Looking up a missing key would insert a null pointer, so the
    // size is asserted before the entries are used.
    std::map<float, Game_Note*> singles;
    for (Game_Note* n : engine::Object::FindObjectsOfType<Game_Note>(true)) {
        if (n->IsRail())
            railNote = n;
        else
            singles[n->NoteTimeOnMS] = n;
    }
    ASSERT_NE(railNote, nullptr);
    ASSERT_EQ(singles.size(), 3u);
    // Within the rail's span: snapped onto its line and riding on it.
    Game_Note* within = singles[11000];
    EXPECT_TRUE(within->isOnOtherRail);
    EXPECT_EQ(within->transform()->parent(), railNote->transform());
    // Compared with the rail's actual place rather than 0.2, since the rail has itself been pulled
    // towards the centre.
    EXPECT_NEAR(within->transform()->position().x, railNote->transform()->position().x, 0.05f);
    // The other hand's note and a note after the rail's end keep their places.
    EXPECT_FALSE(singles[11500]->isOnOtherRail);
    EXPECT_FALSE(singles[13000]->isOnOtherRail);
}

TEST_F(SpiralPlayTest, LeaningTheHeadTurnsThePipeAndBeyondTwoMetresOpensThePauseMenu)
{
    // The first note is due at 20 s and the test ends soon after 9.5 s, so no miss can disturb the
    // play.
    for (int i = 0; i < 10; ++i) normalNotes()[20000.0f + 500.0f * i] = {Single(20000.0f + 500.0f * i, 0)};
    GameControlManager* driver = LoadSpiralStage();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying && driver->SongIsPlaying(); }));
    Spiral::PipeRotationByHeadset* pipe = driver->spiralManager->stageRotator;
    // Past the song's first 16 beats the dead zone is its own size.
    ASSERT_TRUE(StepUntil([&] { return driver->PlayTime() > 9; }, 72 * 15));
    engine::XR::device().headInput.pose.position = engine::Vector3(0.5f, 1.7f, 0);
    // The condition is never true, so this simply runs 36 frames, half a second, for the pipe to
    // answer the lean.
    StepUntil([] { return false; }, 36);
    EXPECT_GT(pipe->pipeAngle, 1);
    EXPECT_NEAR(pipe->offset, 0.5f, 1e-3f);
    EXPECT_FALSE(driver->IsPaused());
    // A lean of 2.5 m to the other side is past the limit whatever its sign. Two frames are run so
    // that a second pause for the same lean would show in the count.
    engine::XR::device().headInput.pose.position = engine::Vector3(-2.5f, 1.7f, 0);
    StepUntil([] { return false; }, 2);
    EXPECT_TRUE(driver->IsPaused());
    EXPECT_EQ(pipe->pausesForLean, 1);
}

TEST_F(SpiralPlayTest, APracticeJumpSetsThePipeToTheTurnTheEarlierEventsReached)
{
    GameControlManager* driver = LoadSpiralStage();
    ASSERT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); }));
    SpinEvent turn;
    turn.clockwise = true;
    turn.time = 1000;
    turn.duration = 2000;
    turn.magnitude = 2;
    driver->spin.spinQueueFull = {turn};
    // The event ends at 1000 + 2000 = 3000 ms, before the new start at 5000, so its whole turn of
    // 2 x 15 = 30 degrees is applied.
    driver->spin.RefillQueue(5000, 60000, false);
    EXPECT_FLOAT_EQ(driver->spin.spinOverride, 30);
    // The pipe turns against the sign of the spin. Euler angles are read from 0 to 360, so -30
    // appears below as 330.
    EXPECT_FLOAT_EQ(driver->spiralManager->PipeAngle(), -30);
    EXPECT_NEAR(driver->spiralManager->gameElementsSpiralWrapPlayer->localEulerAngles().z, 330, 1e-3f);
}

TEST_F(SpiralPlayTest, ANoteThePipeBringsPastThePlayerOffToTheSideStillCountsAsMissed)
{
    normalNotes()[12000] = {Single(12000, 0)};
    GameControlManager* driver = LoadSpiralStage();
    int misses = 0;
    // Set before the song plays, so that the count covers the whole run.
    driver->outcomes.OnComboBreak = [&](const HitMiss&) { ++misses; };
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying && driver->SongIsPlaying(); }));
    // Rolled 30 degrees, the note passes some 5.7 m beside the player.
    driver->spiralManager->stageRotator->ForcePipeRotation(30);
    // Runs 1.5 s past the note's time, so it is well behind the player. Exactly one miss is then
    // expected, neither none nor a second one.
    ASSERT_TRUE(StepUntil([&] { return driver->PlayTime() > 13.5f; }, 72 * 20));
    EXPECT_EQ(misses, 1);
}

TEST_F(SpiralPlayTest, TheSongEndsForThePipeWithTheLatestRailNotTheMostRecentOne)
{
    Note longRail = Single(10000, 0);
    // This rail ends at 600 / 20 = 30 s. The short one starts later, at 12 s, but ends at 260 / 20
    // = 13 s, so taking the end from the rail that started last would give 13.
    longRail.Segments = std::vector<Note::Point>{{0, 0, 200}, {0, 0, 600}};
    Note shortRail = Single(12000, 0.2f, Note::NoteType::LeftHanded);
    shortRail.Segments = std::vector<Note::Point>{{0.2f, 0, 240}, {0.2f, 0, 260}};
    normalNotes()[10000] = {longRail};
    normalNotes()[12000] = {shortRail};
    GameControlManager* driver = LoadSpiralStage();
    ASSERT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); }));
    EXPECT_NEAR(driver->trackController->SpiralEndSeconds(), 30, 0.01f);
    // The rotator and the guide obstacles each keep their own copy of the end time, so both must
    // have received it.
    EXPECT_NEAR(driver->spiralManager->stageRotator->songEndTime, 30, 0.01f);
    EXPECT_NEAR(driver->spiralManager->obstaclesManager->songEndTime, 30, 0.01f);
}

TEST_F(SpiralPlayTest, WallsThatComeDueWhileThePipeTurnsAreLeftOff)
{
    GameControlManager* driver = LoadSpiralStage();
    ASSERT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); }));
    driver->MinObsclesDistFilter = 0;
    Slide wall;
    wall.time = 20000;
    // The pipe counts as turning while the target differs from the current angle, here 15 against
    // 0.
    driver->spin.targetSpinOverride = 15;
    driver->slideQueue.push_back(wall);
    driver->CheckSlideQueue(15000);
    // The wall is taken off the queue without being placed. It is dropped for good and does not
    // appear once the turn is over.
    EXPECT_TRUE(driver->slideQueue.empty());
    EXPECT_EQ(driver->wallsPlaced, 0);
    // Now the angle has reached its target, so the same wall at the same time is placed.
    driver->spin.spinOverride = 15;
    driver->slideQueue.push_back(wall);
    driver->CheckSlideQueue(15000);
    EXPECT_EQ(driver->wallsPlaced, 1);
}

TEST_F(SpiralPlayTest, TheGuideObstaclesListenToTheSongWithoutStartingItAgain)
{
    // A note every 0.4 s for 28 s: the pipe turns, and guide obstacles come
    // with the turns all through the song.
    for (int i = 0; i < 70; ++i) {
        // The times run from 2 s to 2000 + 400 x 69 = 29600 ms, past the 25 s that are stepped
        // through below.
        const float ms = 2000.0f + 400.0f * static_cast<float>(i);
        normalNotes()[ms] = {
            Single(ms, i % 2 ? -0.3f : 0.3f, i % 2 ? Note::NoteType::LeftHanded : Note::NoteType::RightHanded)};
    }
    GameControlManager* driver = LoadSpiralStage();
    driver->outcomes.OnComboBreak = [](const HitMiss&) {};  // nobody plays: the misses must not fail out
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying && driver->SongIsPlaying(); }));
    engine::AudioSource* song = driver->trackController->Song();
    Spiral::SpiralObstaclesManager* obstacles = driver->spiralManager->obstaclesManager;
    ASSERT_NE(obstacles, nullptr);
    // Obstacles may already be out when the song begins, so only the growth from here on shows
    // that some came during it.
    const int spawnedAtStart = obstacles->spawned;
    float lastAudio = song->time(), lastClock = driver->PlayTime();
    for (int frame = 0; frame < 72 * 25; ++frame) {
        engine::Runtime::Step(FRAME);
        // Equal times are allowed, as a clock may stand still for a frame; only a step back means
        // the song was started again.
        ASSERT_GE(song->time(), lastAudio) << "the song went back at " << lastAudio << " s";
        ASSERT_GE(driver->PlayTime(), lastClock) << "the clock went back at " << lastClock << " s";
        EXPECT_LT(std::fabs(song->time() - driver->PlayTime()), 0.5f) << "at " << lastClock << " s";
        lastAudio = song->time();
        lastClock = driver->PlayTime();
    }
    EXPECT_GT(obstacles->spawned, spawnedAtStart) << "obstacles came during the song";
    // A clock that stood still would pass the comparisons in the loop, so this makes sure that the
    // song really ran.
    EXPECT_GT(lastClock, 25);
}

TEST_F(SpiralPlayTest, WithoutSpiralManagerTheStagePlaysFlatAndDropsTheIntensity)
{
    GameControlManager* driver = LoadStage();
    ASSERT_NE(driver, nullptr);
    EXPECT_FALSE(driver->spiralMode);
    // The flag is forced on although the flat stage has no spiral manager. SetUpSpiral then has to
    // clear it and reset the stored intensity, which the fixture had set to Mild.
    driver->currentStageIsSpiral = true;
    driver->SetUpSpiral();
    EXPECT_FALSE(driver->spiralMode);
    EXPECT_FALSE(driver->currentStageIsSpiral);
    EXPECT_EQ(ModifierSelection::CurrentSpiralIntensity(), SpiralIntensity::None);
}

}  // namespace
}  // namespace orvex::testing
