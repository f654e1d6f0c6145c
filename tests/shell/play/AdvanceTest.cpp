/*
 * Checks how the stage driver advances a song: which notes, walls and light events leave their
 * queues at a given song time, and how practice jumps and loops fill those queues again. Many
 * tests call one queue check directly with a time in milliseconds, which makes the exact limits
 * visible; others step whole frames until the driver reaches a state. Notes and inputs have to be
 * set before Build, since that is when the track is made from them. Hit and fail results go into
 * counters instead of the driver's own handling.
 */
#include <algorithm>
#include <cmath>

#include "StageFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "notes/Game_Note.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/NoteEnabler.h"
#include "notes/NoteEnablerController.h"
#include "notes/SpinObstacle.h"
#include "stages/Util_StageInteractions.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;
using Kind = Game_ObstacleEmiter::ObstacleType;

// The third argument is the time in seconds multiplied by 20, so At(5000) passes 100.
Note At(float ms, NT type = NT::RightHanded) { return Note(0, 0, ms / 1000 * 20, "n", -1, type); }

// Without a position the record keeps an empty one, which is a different case from a position of
// zero.
Crouch CrouchAt(float ms, std::optional<Point3> position = std::nullopt)
{
    Crouch c;
    c.time = ms;
    c.position = position;
    return c;
}

Slide SlideAt(float ms, NT type, float rotation = 0)
{
    Slide s;
    s.time = ms;
    s.slideType = type;
    s.zRotation = rotation;
    return s;
}

// Counts what the notes hand to the driver's hit and fail handling.
struct Outcomes {
    std::vector<std::pair<int, int>> scores;  // points, contact state
    int fails = 0, gameOvers = 0, loops = 0, resets = 0;
    // The callbacks keep a pointer to this object, so it must outlive the driver's use of them and
    // must not move. Assigning fresh values to it is fine, as the address stays the same.
    void Hook(GameControlManager* driver)
    {
        driver->outcomes.OnScore = [this](const HitResult& hit) {
            scores.emplace_back(hit.points, static_cast<int>(hit.quality));
        };
        driver->outcomes.OnComboBreak = [this](const HitMiss&) { ++fails; };
        driver->outcomes.GameOver = [this] { ++gameOvers; };
        driver->outcomes.LoopForSongEnd = [this] { ++loops; };
        driver->outcomes.ResetFailsAndScore = [this] { ++resets; };
    }
};

class AdvanceTest : public StageTest {
protected:
    // The hooks go in after the track is built, so only what happens from then on is counted.
    GameControlManager* Build()
    {
        GameControlManager* driver = BuildTrack();
        outcomes.Hook(driver);
        return driver;
    }
    Outcomes outcomes;
};

// The queue gives up at most one note per call, and a note is due 3500 ms before its time: the
// ones at 5000 go live at 1500. Notes inside the first 2 s are already live after the build, but
// still take their turn in the queue.
TEST_F(AdvanceTest, OneNoteAFrameFromItsTimeLessTheLeadTime)
{
    // Entered out of order on purpose: the pool must come out sorted by time, with the two notes
    // of the same moment next to each other.
    normalNotes()[5000] = {At(5000), At(5000, NT::LeftHanded)};
    normalNotes()[2000] = {At(2000)};
    normalNotes()[2000.5f] = {At(2000.5f)};
    GameControlManager* driver = Build();
    ASSERT_EQ(driver->notesPool.size(), 4u);
    Game_Note* at2000 = driver->notesPool[0];
    Game_Note* late = driver->notesPool[1];
    // Notes due within the first 2 s are live from the start.
    EXPECT_TRUE(at2000->NoteIsActive());
    EXPECT_FALSE(late->NoteIsActive());
    EXPECT_FALSE(late->gameObject()->activeSelf());

    driver->CheckNotesQueue(0);  // the 2000 ms note leaves the queue, already live
    EXPECT_FALSE(late->NoteIsActive());
    // The 2000.5 ms note missed the live-from-the-start range by half a millisecond. It is still
    // within the 3500 ms lead at time 0, so the queue releases it on its first turn.
    driver->CheckNotesQueue(0);
    EXPECT_TRUE(late->NoteIsActive());
    ASSERT_EQ(driver->notesPool.size(), 2u);
    Game_Note* first = driver->notesPool[0];
    Game_Note* second = driver->notesPool[1];
    driver->CheckNotesQueue(1499.9f);
    EXPECT_FALSE(first->NoteIsActive());
    driver->CheckNotesQueue(1500);
    EXPECT_TRUE(first->NoteIsActive());
    EXPECT_FALSE(second->NoteIsActive()) << "only one note a frame";
    driver->CheckNotesQueue(1500);
    EXPECT_TRUE(second->NoteIsActive());
    // A released note moves to the holder that travels with the track and joins the active list;
    // both are needed for it to approach the player.
    EXPECT_EQ(first->transform()->parent(), driver->trackController->noteHolder.get());
    EXPECT_NE(std::find(driver->activeListNotes.begin(), driver->activeListNotes.end(), second),
              driver->activeListNotes.end());
}

TEST_F(AdvanceTest, FrameLoopMovesTheHoldersAndReleasesNotesWhilePlaying)
{
    normalNotes()[6000] = {At(6000)};
    GameControlManager* driver = Build();
    Game_Note* note = driver->notesPool.front();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    ASSERT_TRUE(StepUntil([&] { return note->NoteIsActive(); }, 72 * 5));
    EXPECT_GE(driver->PlayTimeMS(), 6000 - GameControlManager::SHOW_NOTES_THRESHOLD);
    // The 100 ms margin covers the frame in which the note is noticed, as releases happen only on
    // frame steps.
    EXPECT_LT(driver->PlayTimeMS(), 6000 - GameControlManager::SHOW_NOTES_THRESHOLD + 100);
    const float z = driver->m_trackNotesObject->transform()->localPosition().z;
    // The holders move towards the player by speed times play time. Notes and walls must have the
    // same offset, or walls would drift away from the music.
    EXPECT_NEAR(z, -driver->SpeedLevel() * driver->PlayTime(), 1e-3f);
    EXPECT_FLOAT_EQ(driver->m_trackWallsObject->transform()->localPosition().z, z);
}

TEST_F(AdvanceTest, NoteReleasedBehindTheHeadScoresPerfectWithoutAnOrb)
{
    normalNotes()[5000] = {At(5000)};
    GameControlManager* driver = Build();
    Game_Note* note = driver->notesPool.front();
    // The holder moves first, by 8 s of track, so the 5 s note is already 3 s behind when the
    // queue releases it.
    driver->DoMovePlayArea(8);  // the track has moved past the note
    driver->CheckNotesQueue(8000);
    ASSERT_EQ(outcomes.scores.size(), 1u);
    EXPECT_EQ(outcomes.scores[0], std::make_pair(1000, static_cast<int>(Game_Note::ContactState::Perfect)));
    EXPECT_EQ(outcomes.fails, 0);
    EXPECT_FALSE(note->NoteIsActive());
    EXPECT_FALSE(note->gameObject()->activeSelf());
    // The note goes to the holder for disabled notes and never stays live, while the player still
    // gets the full 1000 points and no fail.
    EXPECT_EQ(note->transform()->parent(), driver->trackController->DisabledTrackNotesHolder());
}

// A wall passes three tests before it is placed: it is due 10 s ahead, it is far enough in time
// from the last release of its own kind, and it is not too late. A record that fails the spacing
// or lateness test is used up all the same.
TEST_F(AdvanceTest, WallsArePlacedTenSecondsEarlyAtTheirKindsHeightAndSpacing)
{
    GameControlManager* driver = Build();
    driver->MinObsclesDistFilter = 500;
    const float speed = driver->SpeedLevel();
    const float h = driver->savedHeight;
    auto* pool = Game_ObstacleEmiter::s_instance;
    ASSERT_NE(pool, nullptr);

    // Taken 10 s early, but the song time is less than the spacing past the
    // kind's last release (0): dropped.
    driver->crouchQueue = {CrouchAt(10300, Point3{0.1f, 0.2f, 0})};
    // 10300 less the 10 s lead is 300, so the record is due, but 300 is under the spacing of 500.
    driver->CheckCrouchQueue(300);
    EXPECT_TRUE(driver->crouchQueue.empty());
    EXPECT_TRUE(pool->lent(Kind::CROUCH).empty());

    driver->crouchQueue = {CrouchAt(12000, Point3{0.1f, 0.2f, 0}), CrouchAt(12100)};
    driver->CheckCrouchQueue(1999);
    EXPECT_EQ(driver->crouchQueue.size(), 2u) << "not yet 10 s before";
    driver->CheckCrouchQueue(2000);
    ASSERT_EQ(pool->lent(Kind::CROUCH).size(), 1u);
    engine::Vector3 p = pool->lent(Kind::CROUCH).back()->transform()->localPosition();
    EXPECT_NEAR(p.x, 0.1f, 1e-5f);
    // The height is the record's own y plus the player's saved height plus a fixed 0.2 for
    // crouches. Slides, further down, get no such extra.
    EXPECT_NEAR(p.y, 0.2f + h + 0.2f, 1e-5f);
    EXPECT_NEAR(p.z, 12000.0f / 1000 * speed, 1e-4f);
    // The second crouch has been due since 2100, so it is the spacing alone that stops it: 2200
    // less 2000 is 200, under 500.
    driver->CheckCrouchQueue(2200);  // 200 ms after the last crouch: too close
    EXPECT_EQ(pool->lent(Kind::CROUCH).size(), 1u);

    struct Case {
        NT slideType;
        Kind kind;
        float rotation;
    };
    const Case slides[] = {{NT::RightHanded, Kind::WALL_RIGHT, 10},
                           {NT::LeftHanded, Kind::WALL_LEFT, 0},
                           {NT::OneHandSpecial, Kind::WALL_DIAG_RIGHT, 0},
                           {NT::SeparateHandSpecial, Kind::WALL_DIAG_LEFT, 0},
                           {NT::NoHand, Kind::WALL_CENTER, 0},
                           {NT::SquareObstacle, Kind::SQUARE, 0},
                           {NT::TriangleObstacle, Kind::TRIANGLE, 0}};
    // Slides of different kinds in consecutive frames do not limit each other.
    float m = 3000;
    // Song time grows by only 1 ms per kind, far below the spacing of 500. All seven walls can
    // appear only because the last release is remembered for each kind separately.
    for (const Case& c : slides) {
        driver->slideQueue = {SlideAt(m + 1000, c.slideType, c.rotation)};
        driver->CheckSlideQueue(m);
        ASSERT_EQ(pool->lent(c.kind).size(), 1u) << static_cast<int>(c.kind);
        engine::Transform* wall = pool->lent(c.kind).back()->transform();
        EXPECT_NEAR(wall->localPosition().y, h, 1e-5f);
        EXPECT_NEAR(wall->localPosition().x, 0, 1e-5f) << "no position: x = y = 0";
        // The rotation is on the child, so the wall's own transform keeps its place and heading on
        // the track.
        EXPECT_NEAR(wall->GetChild(0)->localEulerAngles().z, c.rotation, 1e-3f) << "the body turns";
        m += 1;
    }
    // A second right slide 100 ms after the first keeps only the first; a
    // third one 3.5 s late is dropped although it is far enough apart.
    driver->slideQueue = {SlideAt(4100, NT::RightHanded), SlideAt(100, NT::RightHanded)};
    // The last right wall was released at 3000. At 3100 the gap is 100 and the spacing rejects the
    // record; at 3600 the gap of 600 is enough, but the record for 100 is 3500 ms late.
    driver->CheckSlideQueue(3100);
    driver->CheckSlideQueue(3600);
    EXPECT_EQ(pool->lent(Kind::WALL_RIGHT).size(), 1u);

    driver->squareQueue = {Square{9000, Point3{0, 1, 0}, 45}};
    driver->CheckSquareQueue(5000);
    // One of the two is the square from the slide list above; both queues draw on the same kind.
    ASSERT_EQ(pool->lent(Kind::SQUARE).size(), 2u);
    EXPECT_NEAR(pool->lent(Kind::SQUARE).back()->transform()->localPosition().y, 1 + h - driver->shadownCenterOffset,
                1e-5f);
}

TEST_F(AdvanceTest, WithCosmeticWallsHiddenWallsThatMissTheBodyAreLeftOff)
{
    GameControlManager* driver = Build();
    // Without spacing, the 100 ms between these slides cannot be the reason why one is left out.
    driver->MinObsclesDistFilter = 0;
    driver->wallHelper = std::make_unique<SpinControl::SpinWallHelper>();
    auto* pool = Game_ObstacleEmiter::s_instance;
    Slide aside = SlideAt(11000, NT::RightHanded), across = SlideAt(11100, NT::RightHanded),
          bare = SlideAt(11200, NT::RightHanded);
    aside.position = Point3{2, 0, 0};
    across.position = Point3{0, 0, 0};
    driver->slideQueue = {aside, across, bare};
    // A record whose time has long passed, which the check stage would normally take. It is still
    // there afterwards, and that shows the call ended at the rejected wall.
    driver->slideQueueCheck = {SlideAt(0, NT::RightHanded)};
    driver->CheckSlideQueue(1000);
    EXPECT_TRUE(pool->lent(Kind::WALL_RIGHT).empty()) << "the wall 2 m aside is cosmetic";
    EXPECT_EQ(driver->slideQueueCheck.size(), 1u) << "and its frame's check stage is skipped";
    // Emptied by hand so that the leftover record plays no part in the next two calls.
    driver->slideQueueCheck.clear();
    driver->CheckSlideQueue(1100);
    driver->CheckSlideQueue(1200);
    EXPECT_EQ(pool->lent(Kind::WALL_RIGHT).size(), 2u) << "one across the body, one without a position (never tested)";
}

// Each placed wall is also noted in a second queue, which hands it back to the pool once the song
// reaches its time. The limit is exact: the crouch at 11000 is still lent at 10999 and returned at
// 11000.
TEST_F(AdvanceTest, PlacedWallsAreRecycledWhenTheirTimeHasPassed)
{
    GameControlManager* driver = Build();
    // Small enough for both crouches, which are released 500 ms apart.
    driver->MinObsclesDistFilter = 50;
    auto* pool = Game_ObstacleEmiter::s_instance;
    driver->crouchQueue = {CrouchAt(11000), CrouchAt(11500)};
    driver->CheckCrouchQueue(1000);
    driver->CheckCrouchQueue(1500);
    ASSERT_EQ(pool->lent(Kind::CROUCH).size(), 2u);
    engine::Transform* oldest = pool->lent(Kind::CROUCH).front();
    EXPECT_EQ(driver->activeListWalls.size(), 2u);
    driver->CheckCrouchQueue(10999);
    EXPECT_EQ(pool->lent(Kind::CROUCH).size(), 2u);
    driver->CheckCrouchQueue(11000);
    ASSERT_EQ(pool->lent(Kind::CROUCH).size(), 1u);
    // Back in the free queue, yet still where it was outside spin play.
    EXPECT_EQ(pool->free(Kind::CROUCH).back(), oldest);
    EXPECT_TRUE(oldest->gameObject()->activeSelf());
    // More than 5 s late: the record is taken but no wall comes back.
    driver->CheckCrouchQueue(16600);
    // The second crouch is 5100 ms late here, so its wall stays lent although its record is gone.
    EXPECT_EQ(pool->lent(Kind::CROUCH).size(), 1u);
    EXPECT_TRUE(driver->crouchQueueCheck.empty());
}

TEST_F(AdvanceTest, EffectsAndLightsFollowFlashSettingLatenessAndSpecialSections)
{
    GameControlManager* driver = Build();
    auto* state = orvex::InfoProviderSession::Current();
    // Each call takes one entry from the front: the one at 1000, then the one at 2000, which is 3
    // s late and still flashes, and the one at 9000 on time.
    driver->effectsStack = {1000, 2000, 9000};
    driver->CheckEffectsQueue(5000);  // 4 s late: dropped
    EXPECT_FALSE(state->DoOhGlowFlash);
    driver->CheckEffectsQueue(5000);
    EXPECT_TRUE(state->DoOhGlowFlash);
    // The driver only raises this flag, so it is lowered by hand; otherwise the check after the
    // next call would read the old flash.
    state->DoOhGlowFlash = false;
    driver->isOnSpecialMode = true;
    driver->CheckEffectsQueue(9000);
    EXPECT_FALSE(state->DoOhGlowFlash) << "consumed without a flash during a section";
    EXPECT_TRUE(driver->effectsStack.empty());

    // A light event flashes every stage light, in the section's colour during one.
    ASSERT_NE(Util_StageInteractions::s_instance, nullptr);
    // One floor light stands for the others. Its shared material is read because that is the
    // object the colour tween runs on.
    const auto light = Util_StageInteractions::s_instance->rendererLevel2Floor.at(0)->sharedMaterial();
    driver->m_OneHandSpecialIndicatorColor = engine::Color(1, 0.5f, 0, 1);
    driver->lightsStack = {1000, 4500};
    driver->CheckLightsQueue(4500);
    EXPECT_FALSE(engine::Tweens::IsTweening(light.get())) << "3.5 s late: dropped";
    driver->CheckLightsQueue(4500);
    EXPECT_TRUE(engine::Tweens::IsTweening(light.get()));
    // Stops in the middle of the fade. Brightness at that point depends on the tween, but scaling
    // the colour (1, 0.5, 0) leaves green at half of red and blue at 0, so the ratio is what gets
    // compared.
    for (int i = 0; i < 7; ++i) engine::Runtime::Step(FRAME);
    EXPECT_NE(light->GetColor("_Color"), engine::Color::black);
    const engine::Color now = light->GetColor("_Color");
    EXPECT_GT(now.r, 0);
    EXPECT_NEAR(now.g / now.r, 0.5f, 1e-3f) << "on its way to the one-hand special colour";
    EXPECT_EQ(now.b, 0);

    // With flashing lights off the frame leaves both queues alone.
    orvex::InfoProviderSettings::SetAllowFlashLights(false);
    // Entries at time 0 are already due, so if they remain after 0.1 s of play it is because of
    // the setting.
    driver->effectsStack = {0};
    driver->lightsStack = {0};
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying && driver->PlayTime() > 0.1f; }));
    EXPECT_EQ(driver->effectsStack.size(), 1u);
    EXPECT_EQ(driver->lightsStack.size(), 1u);
}

TEST_F(AdvanceTest, SongOverEndsTheSongTwoSecondsLaterOrLoopsInPractice)
{
    for (bool practiceLoop : {false, true}) {
        // Each pass needs a stage of its own, so the fixture is set up and torn down inside the
        // loop.
        SetUp();
        inputs().source = SilentClip(1);
        inputs().DurationOnSeconds = 1;
        inputs().PracticeMode = practiceLoop;
        inputs().PracticeLoopEnabled = practiceLoop;
        inputs().PracticeTimeToLoop = 100;  // beyond the song: the song-over check decides
        GameControlManager* driver = Build();
        // Only the song-over check: the end marker passing the marker is another way out.
        engine::Object::FindObjectOfType<NoteEnablerController>()->m_targetTag.clear();
        ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
        ASSERT_TRUE(StepUntil([&] { return driver->trackController->SongProgressOnSeconds() <= 0; }));
        // 1.9 s is just before the two second mark and the 0.2 s below goes past it, so the delay
        // is bounded from both sides.
        engine::Runtime::StepFrames(static_cast<int>(1.9 / FRAME), FRAME);
        EXPECT_EQ(outcomes.gameOvers + outcomes.loops, 0);
        engine::Runtime::StepFrames(static_cast<int>(0.2 / FRAME), FRAME);
        // Asks only for more than zero, so the test does not depend on how often the driver
        // reports the end.
        EXPECT_GT(practiceLoop ? outcomes.loops : outcomes.gameOvers, 0);
        EXPECT_EQ(practiceLoop ? outcomes.gameOvers : outcomes.loops, 0);
        TearDown();
        // Cleared for the next pass, which expects both counters to start at zero.
        outcomes = {};
    }
}

class PracticeTest : public AdvanceTest {
protected:
    void SetUp() override
    {
        // The inputs are changed after the base has set them up, and before a test calls Build.
        AdvanceTest::SetUp();
        inputs().PracticeMode = true;
        for (float ms : {1000.0f, 5000.0f, 9000.0f, 20000.0f}) normalNotes()[ms] = {At(ms)};
    }
};

TEST_F(PracticeTest, JumpRefillsTheQueuesAndTheTotalIsTheRefilledNotes)
{
    GameControlManager* driver = Build();
    // The full lists are the source from which a jump refills the working queues. This track has
    // no walls or effects, so they are written by hand.
    driver->crouchQueueFull = {CrouchAt(3000), CrouchAt(12000)};
    driver->effectsStackFull = {4000, 15000};
    ASSERT_EQ(driver->trackController->TotalNotes(), 4);
    // Pointers are kept from before the jump to show that the same note objects are used again and
    // not made anew.
    const std::vector<Game_Note*> notes(driver->notesPoolFull.begin(), driver->notesPoolFull.end());
    const int cachedBefore = static_cast<int>(driver->enablerCache.size());
    EXPECT_EQ(cachedBefore, 4);

    driver->JumpToTime(4);  // refill from (2 + 4) s to the end of the song + 1 s
    ASSERT_EQ(driver->notesPool.size(), 2u);
    EXPECT_EQ(driver->notesPool[0], notes[2]);
    EXPECT_EQ(driver->notesPool[1], notes[3]);
    EXPECT_EQ(driver->trackController->TotalNotes(), 2) << "a jump must not leave a zero total";
    EXPECT_FALSE(notes[0]->gameObject()->activeSelf());
    EXPECT_FALSE(notes[1]->NoteIsActive());
    // The refill starts at 6 s for walls and effects as well: the crouch at 3000 and the effect at
    // 4000 stay out.
    EXPECT_EQ(driver->crouchQueue.size(), 1u);
    EXPECT_EQ(driver->crouchQueue.front().time, 12000);
    EXPECT_EQ(driver->effectsStack.size(), 1u);
    EXPECT_EQ(driver->enablerCache.size(), 2u) << "caches emptied, the refilled notes cached again";
    EXPECT_EQ(outcomes.resets, 1);
    // A run with a jump no longer counts as a full play, so its score must not be uploaded.
    EXPECT_TRUE(driver->scoreUploadDisabled);
    EXPECT_FALSE(inputs().PracticeFlagForJump);
    EXPECT_FLOAT_EQ(driver->trackController->Song()->time(), 4);
}

TEST_F(PracticeTest, SpiralPlayRefillsNotesOnlyFromFourSecondsAfterAJumpPastTwoSeconds)
{
    GameControlManager* driver = Build();
    driver->spiralMode = true;
    driver->JumpToTime(4);  // refill from 6 s: notes from 10 s
    // The bound of 10 s also shuts out the note at 9 s, which a normal jump to 4 s would bring
    // back.
    ASSERT_EQ(driver->notesPool.size(), 1u);
    EXPECT_FLOAT_EQ(driver->notesPool[0]->NoteTimeOnMS, 20000);
    // Called directly with a start of 1000 ms. Nothing is added to it, so all four notes return,
    // including the one exactly on the bound.
    driver->RefreshQueues(1000, 30000);  // a target of 2 s or less keeps its own bound
    EXPECT_EQ(driver->notesPool.size(), 4u);
}

TEST_F(PracticeTest, JumpStartsTheFailCountsOver)
{
    GameControlManager* driver = Build();
    // Removes the counters that Build hooked in. With them in place the reset would only be
    // counted and these totals would keep their values.
    driver->outcomes = {};  // the driver's own fail handling
    driver->TotalFailNotes = 3;
    driver->TotalFailWalls = 2;
    driver->totalEventsCompleted = 4;
    driver->JumpToTime(4);
    EXPECT_FLOAT_EQ(driver->TotalFailNotes, 0);
    EXPECT_FLOAT_EQ(driver->TotalFailWalls, 0);
    EXPECT_EQ(driver->totalEventsCompleted, 0);
}

// The limit is the end marker's time cut to whole seconds, here 21. A target of 21 or 26 restarts
// the song at 0, while 20 is still taken as given.
TEST_F(PracticeTest, JumpToOrPastTheEndMarkersWholeSecondsGoesToTheStart)
{
    GameControlManager* driver = Build();
    const int end = static_cast<int>(driver->trackController->EndMarkerSeconds());
    ASSERT_EQ(end, 21);
    for (int target : {end, end + 5}) {
        driver->JumpToTime(target);
        EXPECT_FLOAT_EQ(driver->trackController->Song()->time(), 0) << target;
        // From 2 s on: the note at 1 s stays out.
        EXPECT_EQ(driver->notesPool.size(), 3u) << target;
    }
    driver->JumpToTime(end - 1);
    EXPECT_FLOAT_EQ(driver->trackController->Song()->time(), static_cast<float>(end - 1));
}

TEST_F(PracticeTest, ReArmedNoteIsEnlargedOnlyOnce)
{
    inputs().CurrentDifficulty = TrackDifficulty::Hard;
    inputs().playDifficulty = TrackDifficulty::Hard;
    // Hard uses the same list as Normal, so the notes written by the fixture are the ones played
    // at this difficulty.
    inputs().beats->Hard = inputs().beats->Normal;
    GameControlManager* driver = Build();
    Game_Note* note = driver->notesPoolFull.back();
    ASSERT_NE(note->ColliderObject, nullptr);
    const float once = note->ColliderObject->transform()->localScale().x;
    // A jump to 5 refills from 7 s, so the note at 20 s is armed again all three times. If each
    // arming enlarged the collider, the scale would grow with every jump.
    for (int i = 0; i < 3; ++i) driver->JumpToTime(5);
    EXPECT_FLOAT_EQ(note->ColliderObject->transform()->localScale().x, once);
    EXPECT_TRUE(note->ColliderEnlarged);
}

// The loop end works in stages: the fade begins and the pause button is locked, the music runs on
// for two seconds, and only then is the stage loaded again with the jump flag set.
TEST_F(PracticeTest, LoopEndFadesTheMusicForTwoSecondsAndRestartsAtTheLoopStart)
{
    inputs().PracticeLoopEnabled = true;
    inputs().PracticeTimeToLoop = 2;
    GameControlManager* driver = Build();
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    ASSERT_TRUE(StepUntil([&] { return driver->fadingForLoop; }));
    EXPECT_GE(driver->trackController->CurrentPlayTime(), 2);
    EXPECT_FALSE(driver->canUsePaseButton);
    auto* song = driver->trackController->Song();
    // Halfway through the fade: the music must still be audible and nothing may have been
    // reloaded.
    engine::Runtime::StepFrames(static_cast<int>(1.0 / FRAME), FRAME);
    EXPECT_GT(song->volume(), 0.1f);
    EXPECT_FALSE(driver->onLoadOperation) << "no restart before the fade ends";
    EXPECT_FALSE(inputs().PracticeFlagForJump);
    EXPECT_TRUE(song->isPlaying());
    ASSERT_TRUE(StepUntil([&] { return driver->onLoadOperation; }, static_cast<int>(1.5 / FRAME)));
    EXPECT_FALSE(song->isPlaying());
    EXPECT_TRUE(inputs().PracticeFlagForJump) << "the reloaded stage jumps back";
    // The reload replaces the driver, so the pointer from Build is not used from here on. The
    // current instance is looked up again in every step, and it may be null in between.
    ASSERT_TRUE(
        StepUntil([] { return GameControlManager::s_instance && !GameControlManager::s_instance->onLoadOperation; }));
    EXPECT_EQ(ActiveScene(), DEFAULT_STAGE_SCENE);
}

// Only objects on the note holder are removed. The note at 1 s is there because it was live from
// the start; the one at 9 s still waits elsewhere and keeps its place in the queue.
TEST_F(AdvanceTest, RemovingOldNoteObjectsLeavesNoQueueHoldingThem)
{
    normalNotes()[1000] = {At(1000)};  // live at once, on the note holder
    normalNotes()[9000] = {At(9000)};  // still waiting
    GameControlManager* driver = Build();
    driver->RemoveOldNoteObjects();
    // A frame has to pass before the removed objects are really gone and the child count drops.
    engine::Runtime::Step(FRAME);
    ASSERT_EQ(driver->notesPool.size(), 1u);
    EXPECT_FLOAT_EQ(driver->notesPool.front()->NoteTimeOnMS, 9000);
    EXPECT_TRUE(driver->activeListNotes.empty());
    EXPECT_EQ(driver->m_trackNotesObject->transform()->childCount(), 0) << "the end marker goes too";
    EXPECT_EQ(driver->trackEndMarker, nullptr);
}

TEST_F(AdvanceTest, CachesKeepTheFirstEntryAndAnswerNullForUnknownKeys)
{
    GameControlManager* driver = Build();
    auto* a = engine::GameObject::Create("a")->AddComponent<NoteEnabler>();
    auto* b = engine::GameObject::Create("b")->AddComponent<NoteEnabler>();
    driver->SaveToCache(7, a);
    driver->SaveToCache(7, b);
    EXPECT_EQ(driver->GetEnablerFromCache(7), a);
    EXPECT_EQ(driver->GetEnablerFromCache(8), nullptr);
    // The same key in the other two caches finds nothing, as each cache is separate.
    EXPECT_EQ(driver->GetEndPointFromCache(7), nullptr);
    EXPECT_EQ(driver->GetContactPointFromCache(7), nullptr);

    // Keys that come out of order (a jump refills older notes) still land in
    // their place, and the first one saved for a key still stays.
    auto* c = engine::GameObject::Create("c")->AddComponent<NoteEnabler>();
    driver->SaveToCache(3, b);
    driver->SaveToCache(5, c);
    driver->SaveToCache(3, c);
    driver->SaveToCache(1, a);
    driver->SaveToCache(9, b);
    // The keys were saved in the order 7, 3, 5, 1, 9. The lookups cover every saved key, gaps
    // between them, and a key below the first and above the last.
    for (auto [key, part] : {std::pair<int, NoteEnabler*>{1, a},
                             {3, b},
                             {5, c},
                             {7, a},
                             {9, b},
                             {2, nullptr},
                             {4, nullptr},
                             {6, nullptr},
                             {10, nullptr},
                             {0, nullptr}})
        EXPECT_EQ(driver->GetEnablerFromCache(key), part) << "key " << key;
    // Seven saves leave five entries: the second ones for 7 and 3 added nothing.
    EXPECT_EQ(driver->enablerCache.size(), 5u);
}

TEST_F(PracticeTest, LoopTimeRefillsFromTheStartOffsetToTheLoopEnd)
{
    inputs().PracticeTimeToStart = 2;
    GameControlManager* driver = Build();
    // One slide before the 4 s start, one inside the loop and one after its end, so both bounds
    // are tested.
    driver->slideQueueFull = {SlideAt(3000, NT::LeftHanded), SlideAt(7000, NT::LeftHanded),
                              SlideAt(12000, NT::LeftHanded)};
    driver->SetLoopTime(10);  // from (2 + 2) s to 10 s
    // Of the notes at 1, 5, 9 and 20 s, two lie between 4 s and 10 s.
    ASSERT_EQ(driver->notesPool.size(), 2u);
    EXPECT_FLOAT_EQ(driver->notesPool[0]->NoteTimeOnMS, 5000);
    EXPECT_FLOAT_EQ(driver->notesPool[1]->NoteTimeOnMS, 9000);
    ASSERT_EQ(driver->slideQueue.size(), 1u);
    EXPECT_FLOAT_EQ(driver->slideQueue.front().time, 7000);
    EXPECT_FLOAT_EQ(driver->loopTimeSeconds, 10);
    EXPECT_TRUE(driver->scoreUploadDisabled);
}

TEST_F(AdvanceTest, SmallServicesOfTheDriver)
{
    GameControlManager* driver = Build();
    EXPECT_EQ(driver->ZorbitsParent(), driver->ZorbitsParent()) << "made once";
    EXPECT_EQ(driver->ZorbitsParent()->name(), "Zorbits Parent");
    EXPECT_EQ(driver->PowerupAttackParent()->name(), "Powerup Attack Parent");
    EXPECT_FLOAT_EQ(driver->LinesQuality(), 0.8f);

    struct Case {
        bool practice;
        float speed, asked, pitch;
    };
    // The result is held between 0.5 and 2.5: 3 is cut down and 0.2 raised. In practice the asked
    // pitch is also multiplied by the play speed, so 1.5 at half speed gives 0.75.
    for (Case c : {Case{false, 1, 3, 2.5f}, Case{false, 1, 0.2f, 0.5f}, Case{true, 0.5f, 1.5f, 0.75f}}) {
        inputs().PracticeMode = c.practice;
        inputs().PracticePlaySpeed = c.speed;
        driver->SetPitch(c.asked);
        EXPECT_FLOAT_EQ(driver->trackController->Song()->pitch(), c.pitch) << c.asked;
    }

    std::vector<engine::GameObject*> objects;
    // Every object is handed in twice, yet the stack holds 12: an object already waiting is not
    // added again.
    for (int i = 0; i < 12; ++i) {
        objects.push_back(engine::GameObject::Create("gc"));
        driver->AddToGCStack(objects.back());
        driver->AddToGCStack(objects.back());
    }
    EXPECT_EQ(driver->gcStack.size(), 12u);
    // The check runs after each frame for a little over 1.6 s. In that time it takes 10 of the 12
    // objects and leaves 2.
    for (int i = 0; i < static_cast<int>(1.6 / FRAME) + 1; ++i) {
        engine::Runtime::Step(FRAME);
        driver->CheckGCStack();
    }
    EXPECT_EQ(driver->gcStack.size(), 2u);
    // The objects taken are switched off and can still be read, which is what lets the test count
    // them.
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(), [](auto* o) { return !o->activeSelf(); }), 10);
}

}  // namespace
}  // namespace orvex::testing
