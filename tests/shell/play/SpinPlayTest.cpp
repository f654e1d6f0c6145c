/*
 * Tests turning play on the flat track: events generated from the chart set a yaw, which released
 * notes, walls, the emitter ring, the score display and the pause menu take up. The fixture writes
 * a chart, then a test that needs turns selects a rotation mode and calls BuildTrack, in that
 * order, to get the driver. Its spin member holds the event queue and the current yaw. Several
 * tests then start events and set the clock by hand instead of letting the song run. Event and
 * queue times are in milliseconds, while playTime is in seconds.
 */
#include <cmath>

#include "StageFixture.h"
#include "engine/ui/Slider.h"
#include "notes/Game_Note.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/NoteEnablerController.h"
#include "play/SpinCalculatorComponent.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/practice/PracticePanelController.h"

namespace orvex::testing {
namespace {

using Kind = Game_ObstacleEmiter::ObstacleType;

// Depth follows time at 20 units a second, so a note at 8000 ms lies at z 160.
Note At(float ms, float x) { return Note(x, 0, ms / 1000 * 20, "n", -1, Note::NoteType::RightHanded); }

// The stage's trigger marker of that name, active or not.
engine::GameObject* Marker(const std::string& name)
{
    // Several objects carry this component, so the name tells them apart. Without the true
    // argument a hidden marker would come back as null, and could not be told from one that does
    // not exist.
    for (auto* marker : engine::Object::FindObjectsOfType<NoteEnablerController>(true))
        if (marker->gameObject()->name() == name) return marker->gameObject();
    return nullptr;
}

engine::GameObject* Generator()
{
    // Inactive objects are searched too, because outside spin play the generator exists but is
    // switched off. Null means there is none at all.
    auto* c = engine::Object::FindObjectOfType<SpinCalculatorComponent>(true);
    return c ? c->gameObject() : nullptr;
}

// The yaw of a point about the vertical axis through the world origin, seen from above.
float YawOf(const engine::Vector3& p) { return std::atan2(p.x, p.z) * 57.2957795f; }

// SetUp only writes the chart. No track exists until a test calls BuildTrack, which leaves room to
// choose the rotation or practice mode in between.
class SpinPlayTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // A close series moving right from 8 s: one clockwise turn of one step at 4.5 s.
        for (int i = 0; i <= 12; ++i)
            normalNotes()[8000.0f + 150.0f * i] = {At(8000.0f + 150.0f * i, -0.3f + 0.05f * i)};
        // This lone note adds no turn: the practice test starts at 10 s and finds the queue empty.
        normalNotes()[20000] = {At(20000, 0)};
    }
};

// Both halves look at the same chart, so the difference in queue and markers comes from the
// rotation mode alone.
TEST_F(SpinPlayTest, TheChartsTurnsAreQueuedOnlyInSpinPlay)
{
    GameControlManager* plain = BuildTrack();
    EXPECT_FALSE(plain->SpinModeEnabled());
    EXPECT_TRUE(plain->spin.spinQueue.empty());
    ASSERT_NE(Generator(), nullptr);
    EXPECT_FALSE(Generator()->activeSelf());
    ASSERT_NE(Marker("Track Trigger Marker Spin"), nullptr);
    EXPECT_FALSE(Marker("Track Trigger Marker Spin")->activeSelf());
    EXPECT_TRUE(Marker("Track Trigger Marker")->activeSelf());

    // The framework calls SetUp once per test, so after the reset it is called by hand to write
    // the chart again. Pointers from the first track must not be used past this point.
    engine::ResetEngine();
    SetUp();
    orvex::ModifierSelection::SetRotationModeEnabled(RotationMode::FULL);
    GameControlManager* driver = BuildTrack();
    ASSERT_TRUE(driver->SpinModeEnabled());
    // A turn is a whole number of steps of 30 degrees, so the limit of 12 steps is one full
    // circle.
    EXPECT_FLOAT_EQ(driver->spin.spinIntervalDegrees, 30);
    EXPECT_FLOAT_EQ(driver->spin.maxSpinMagnitude, 12);
    ASSERT_FALSE(driver->spin.spinQueue.empty());
    const SpinEvent& first = driver->spin.spinQueue.front();
    EXPECT_FLOAT_EQ(first.time, 4500);
    EXPECT_TRUE(first.clockwise);
    // Notes come at the player from any side now: the spin marker replaces the plain one.
    EXPECT_TRUE(Generator()->activeSelf());
    EXPECT_TRUE(Marker("Track Trigger Marker Spin")->activeSelf());
    EXPECT_FALSE(Marker("Track Trigger Marker")->activeSelf());
}

TEST_F(SpinPlayTest, TheEmitterShowsOnlyInSpinPlayAndHidesWithTheNotesWhilePaused)
{
    GameControlManager* plain = BuildTrack();
    // The ring object exists in plain play as well; only its active state tells the two modes
    // apart.
    ASSERT_NE(plain->spawnRingRotationWrap, nullptr);
    EXPECT_FALSE(plain->spawnRingRotationWrap->gameObject()->activeInHierarchy()) << "notes come straight: no ring";

    engine::ResetEngine();
    SetUp();
    orvex::ModifierSelection::SetRotationModeEnabled(RotationMode::FULL);
    GameControlManager* driver = BuildTrack();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    engine::GameObject* ring = driver->spawnRingRotationWrap->gameObject();
    engine::GameObject* trail = driver->spawnRingTrailRotationWrap->gameObject();
    EXPECT_TRUE(ring->activeInHierarchy());
    // The same call pauses a running game and resumes a paused one, so the test has to wait for
    // isPlaying first. Otherwise the two calls would swap their meaning.
    driver->StartGame(false);
    EXPECT_FALSE(ring->activeSelf()) << "paused: hidden with the notes";
    EXPECT_FALSE(trail->activeSelf());
    driver->StartGame(false);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_TRUE(trail->activeSelf());
}

// The clock is set by hand here, so each step must set playTime, start the event and move the play
// area in the order shown.
TEST_F(SpinPlayTest, NotesKeepTheTurnOfTheirReleaseAndWallsFollowUntilTheirFinalTime)
{
    orvex::ModifierSelection::SetRotationModeEnabled(RotationMode::FULL);
    GameControlManager* driver = BuildTrack();
    driver->spin.StartSpinEvent(false, true, 1, 0, false);  // yaw 30 at once
    driver->playTime = 4.5f;
    // The series starts at 8000 ms and notes are released 3.5 s ahead, so 4500 is the moment its
    // first note comes out and takes the yaw of 30.
    driver->CheckNotesQueue(4500);
    Game_Note* note = driver->spin.spinListNotes.at(0);
    EXPECT_FLOAT_EQ(note->spin, 30);
    driver->DoMovePlayArea(4.5f);
    const float released = YawOf(note->transform()->position());
    // The tolerance leaves room for the note's own sideways place: its x of -0.3 puts it slightly
    // off the track's centre line.
    EXPECT_NEAR(released, 30, 1.5f);

    // With a time of 12000 ms this wall follows the track until 12 - 3.5 = 8.5 s. Placing it also
    // enters it in the driver's wall list.
    engine::Transform* wall = Game_ObstacleEmiter::GetNext(Kind::CROUCH, engine::Vector3(0, 0, 300), 12000, 0);
    ASSERT_EQ(driver->spin.spinListWalls.size(), 1u);
    EXPECT_NEAR(YawOf(wall->position()), 30, 0.5f);

    // Turns add up: two more steps of 30 on top of the first 30 give 90.
    driver->spin.StartSpinEvent(false, true, 2, 0, false);  // yaw 90
    driver->playTime = 5.0f;
    driver->DoMovePlayArea(5.0f);
    EXPECT_NEAR(YawOf(note->transform()->position()), released, 1.5f) << "the note keeps its turn";
    EXPECT_NEAR(YawOf(wall->position()), 90, 0.5f) << "the wall follows until 3.5 s before its time";
    driver->playTime = 8.5f;
    // This move at 8.5 s must come before the turn back, as it settles the wall at 90. The next
    // one, at 8.6 s, then finds the wall no longer following.
    driver->DoMovePlayArea(8.5f);
    driver->spin.StartSpinEvent(false, false, 3, 0, false);  // back to 0
    driver->DoMovePlayArea(8.6f);
    EXPECT_NEAR(YawOf(wall->position()), 90, 0.5f) << "and then keeps it";

    // A note disabled leaves the list.
    note->DoDisableNote();
    EXPECT_TRUE(driver->spin.spinListNotes.empty());
}

TEST_F(SpinPlayTest, APracticeJumpGivesTheTrackTheTurnOfTheEarlierEventsAndALoopStartsAtRest)
{
    orvex::ModifierSelection::SetRotationModeEnabled(RotationMode::FULL);
    inputs().PracticeMode = true;
    GameControlManager* driver = BuildTrack();
    ASSERT_EQ(driver->spin.spinQueueFull.size(), driver->spin.spinQueue.size());
    ASSERT_FALSE(driver->spin.spinQueueFull.empty());
    // The event at 4500 ms lies before the new start, so it is not queued but applied without a
    // tween: one step of 30 degrees.
    driver->RefreshQueues(10000, 30000);
    EXPECT_FLOAT_EQ(driver->spin.spinOverride, 30) << "the turn at 4.5 s, applied at once";
    EXPECT_TRUE(driver->spin.spinQueue.empty());
    // Back at time 0 the event at 4.5 s lies ahead again, so the yaw returns to 0 and the event
    // goes back into the queue.
    driver->playTime = 0;
    driver->SetLoopTime(20);
    EXPECT_FLOAT_EQ(driver->spin.spinOverride, 0);
    EXPECT_FLOAT_EQ(driver->spin.targetSpinMagnitude, 0);
    ASSERT_FALSE(driver->spin.spinQueue.empty()) << "the loop's span queued again";
}

TEST_F(SpinPlayTest, TheEmitterItsTrailAndTheScoreDisplayFollowTheYawInPlay)
{
    orvex::ModifierSelection::SetRotationModeEnabled(RotationMode::FULL);
    GameControlManager* driver = BuildTrack();
    ASSERT_NE(driver->spawnRingRotationWrap, nullptr);
    ASSERT_NE(driver->scoreDisplayObject, nullptr);
    driver->spin.StartSpinEvent(false, true, 2, 0, false);  // yaw 60, emitter roll -360
    driver->FollowSpin();
    EXPECT_NEAR(YawOf(driver->spawnRingRotationWrap->forward()), 0, 0.01f) << "only while playing";
    // FollowSpin leaves the ring alone until play is under way, so these flags are set by hand in
    // place of a running song.
    driver->isPlaying = true;
    driver->stageInitializationComplete = true;
    // A roll of -360 would read the same as no roll. With -45 the angle reads 360 - 45 = 315,
    // which shows that the ring rolls while its trail takes only the yaw.
    driver->spin.emitterSpin = -45;
    driver->FollowSpin();
    EXPECT_NEAR(YawOf(driver->spawnRingRotationWrap->forward()), 60, 0.01f);
    EXPECT_NEAR(driver->spawnRingRotationWrap->eulerAngles().z, 315, 0.01f);
    EXPECT_NEAR(YawOf(driver->spawnRingTrailRotationWrap->forward()), 60, 0.01f);
    EXPECT_NEAR(driver->spawnRingTrailRotationWrap->eulerAngles().z, 0, 0.01f);
    EXPECT_NEAR(YawOf(driver->scoreDisplayObject->transform()->forward()), 60, 0.01f);
    driver->isPlaying = false;
}

TEST_F(SpinPlayTest, ThePauseMenuTurnsToFaceThePlayerAndTheTurnWaits)
{
    orvex::ModifierSelection::SetRotationModeEnabled(RotationMode::HALF);
    GameControlManager* driver = BuildTrack();
    driver->spin.StartSpinEvent(false, true, 3, 4000, false);  // to 90 over 4 s
    // The 72 frames make up one second, so the pause falls inside the turn with 3 of its 4 seconds
    // left.
    for (int i = 0; i < 72; ++i) engine::Runtime::Step(FRAME);
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    // Taken before Pause, because pausing is what turns the menu. Comparing the two directions
    // leaves out whatever way it faced at first.
    const engine::Vector3 before = menu->transform()->forward();
    menu->Pause(false, -1);
    const float yaw = driver->spin.spinOverride;
    EXPECT_GT(yaw, 0);
    EXPECT_NEAR(driver->spin.spinTweenPauseDelay, 3, 0.05f);
    EXPECT_NEAR(YawOf(menu->transform()->forward()) - YawOf(before), yaw, 0.5f);
    // Another second of frames passes while paused; a tween still running would move the yaw on
    // from the stored value.
    for (int i = 0; i < 72; ++i) engine::Runtime::Step(FRAME);
    EXPECT_FLOAT_EQ(driver->spin.spinOverride, yaw);
}

// The practice page of the pause menu carries the practice panel, its resume
// slider at the song's time, or at the practice start after a failed run.
TEST_F(SpinPlayTest, ThePracticePauseOpensThePanelAtTheSongsTime)
{
    orvex::CurrentSongState::Current()->DurationOnSeconds = 60;
    orvex::InfoProviderSettings::SetPracticeMode(true);
    orvex::InfoProviderSettings::SetPracticeTimeToStart(20);
    GameControlManager* driver = BuildTrack();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    auto* panel = menu->gameObject()->GetComponentInChildren<Util::Controller::PracticePanelController>(true);
    ASSERT_NE(panel, nullptr);
    // In the first round the slider takes the song's time with the fraction dropped, 33.7 giving
    // 33. In the second the failed run makes it take the practice start, 20, though the clock
    // still says 33.7.
    for (bool failed : {false, true}) {
        driver->playTime = 33.7f;
        driver->justFailedPractice = failed;
        menu->Pause(false, -1);
        ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
        EXPECT_EQ(panel->ActiveTime(), failed ? 20 : 33) << failed;
        menu->UnPause();
        for (int i = 0; i < 30; ++i) engine::Runtime::Step(FRAME);
    }
}

}  // namespace
}  // namespace orvex::testing
