// The pause controls of a stage: the hold of button two, the quick press,
// the pause menu's resume and its count-down, the game-over page, the
// pointer, and the sounds asked of the hit-sound player meanwhile.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "notes/Game_Note.h"
#include "notes/Game_ScoreManager.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "rig/Util_HitSFXSource.h"
#include "shell/play/StageFixture.h"
#include "stages/Game_TileManager.h"
#include "state/DisplayAndAudioOptions.h"
#include "ui/pause/Game_PauseMenu.h"

namespace orvex::testing {
namespace {

using engine::ControllerButton;
using engine::HandSide;

// The tests count time in frames, 72 to the second, and press buttons on the simulated
// controllers. Calling StartGame(false) on the driver opens the pause directly where the button
// itself is not under test.
class PauseTest : public StageTest {
protected:
    // A playing stage; the notes at `noteTimes` (ms) are right-hand notes
    // the test does not touch.
    GameControlManager* Play(std::vector<float> noteTimes = {58000})
    {
        // The depth is again 20 per second: 58000 ms gives 1160. The default time is far enough
        // away that the note is not missed while a test runs.
        for (float t : noteTimes) normalNotes()[t] = {Note(0.45f, 0, t / 50, "n", -1, Note::NoteType::RightHanded)};
        GameControlManager* d = LoadStage();
        // Waiting for isPlaying alone is not enough, because a button pressed before
        // canUsePaseButton is set would not pause.
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying && d->canUsePaseButton; }));
        return d;
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(FRAME);
    }
    // Steps one frame so that the driver sees the new state. That frame counts towards the hold,
    // and the button stays down until it is released by a second call.
    static void Hold(HandSide hand, ControllerButton button, bool held)
    {
        engine::XR::device().input(hand).SetHeld(button, held);
        Frames(1);
    }
    static Game_PauseMenu* Menu() { return Game_PauseMenu::s_instance; }
};

// Progress is shown and counted only while the button is down. Letting go early clears the timer,
// the wrap and the indicator, and either hand can start the next hold.
TEST_F(PauseTest, HoldingButtonTwoPausesAfterTheHoldTimeAndAShortHoldStartsOver)
{
    GameControlManager* d = Play();
    d->m_pauseButtonHold = 1;
    Hold(HandSide::Right, ControllerButton::ButtonTwo, true);
    Frames(36);  // half the hold
    EXPECT_TRUE(d->isPlaying);
    EXPECT_TRUE(d->pauseHoldWrap->activeSelf()) << "the hold shows its progress";
    EXPECT_GT(d->pauseHoldIndicator->localScale().x, 0.4f);
    Hold(HandSide::Right, ControllerButton::ButtonTwo, false);
    EXPECT_FLOAT_EQ(d->lastPausePress, 0);
    EXPECT_FALSE(d->pauseHoldWrap->activeSelf());
    EXPECT_EQ(d->pauseHoldIndicator->localScale().x, 0);

    // The next hold starts from zero: half the hold again is not enough.
    Hold(HandSide::Left, ControllerButton::ButtonTwo, true);
    // With the frame in Hold() this makes 37 of the 72 frames needed. Added to the 37 of the first
    // hold it would be 74, so a timer that was not cleared would pause here.
    Frames(36);
    EXPECT_TRUE(d->isPlaying);
    // Now 77 frames in one hold, past the full second.
    Frames(40);
    EXPECT_FALSE(d->isPlaying);
    // The flag is already set while the menu is open, before any count-down runs, so it does not
    // tell the two apart.
    EXPECT_TRUE(d->isCounterDown);
    EXPECT_TRUE(d->IsPaused());
    EXPECT_EQ(Menu()->currentPanel, 0);
    EXPECT_TRUE(d->areNotesHide);
    EXPECT_FALSE(d->trackController->Song()->isPlaying());
    EXPECT_TRUE(d->selectedPointer->IsOn()) << "the pointer is there to use the menu";
    EXPECT_FALSE(d->pauseHoldWrap->activeSelf());
}

TEST_F(PauseTest, AHoldTimeOfZeroPausesInTheFirstFrame)
{
    GameControlManager* d = Play();
    d->m_pauseButtonHold = 0;
    Hold(HandSide::Right, ControllerButton::ButtonTwo, true);
    EXPECT_TRUE(d->IsPaused());
}

// Near the end of the song a hold of button two is ignored in normal play, while the tutorial and
// a practice loop still accept it. The menu button is not subject to this limit.
TEST_F(PauseTest, InTheLastFiveSecondsOnlyTheMenuButtonPausesOutsideTutorialAndPracticeLoops)
{
    struct Case {
        const char* what;
        bool tutorial, practiceLoop;
        bool holdPauses;
    };
    const Case cases[] = {
        {"normal play", false, false, false}, {"tutorial", true, false, true}, {"practice loop", false, true, true}};
    for (const Case& c : cases) {
        inputs().PracticeMode = c.practiceLoop;
        inputs().PracticeLoopEnabled = c.practiceLoop;
        inputs().PracticeTimeToLoop = 59;
        GameControlManager* d = Play();
        d->tutorialMode = c.tutorial;
        // A hold time of zero leaves the remaining song time as the only thing that can prevent
        // the pause.
        d->m_pauseButtonHold = 0;
        // Four seconds of song left.
        d->trackController->TrackDuration = d->PlayTime() + 4;
        // Gives the driver a frame with the shortened track before the button goes down.
        Frames(1);
        Hold(HandSide::Right, ControllerButton::ButtonTwo, true);
        Frames(3);
        EXPECT_EQ(d->IsPaused(), c.holdPauses) << c.what;
        Hold(HandSide::Right, ControllerButton::ButtonTwo, false);
        if (!c.holdPauses) {
            Hold(HandSide::Left, ControllerButton::StartMenu, true);
            EXPECT_TRUE(d->IsPaused()) << "the menu button pauses at once";
            Hold(HandSide::Left, ControllerButton::StartMenu, false);
        }
        // A test body gets only one SetUp from the framework, so the engine is reset and the
        // fixture set up again by hand. Without it the next case would load on top of a stage that
        // is already paused.
        engine::ResetEngine();
        StageTest::SetUp();
    }
}

// From page 1 the menu button goes back to page 0. On page 0 further presses of either button do
// nothing, so a player cannot resume by accident and skip the menu.
TEST_F(PauseTest, WhilePausedTheButtonsOnlyBringTheMenuBackToItsFirstPage)
{
    GameControlManager* d = Play();
    d->StartGame(false);
    Menu()->ChangeSelectedPanel(1);
    Hold(HandSide::Left, ControllerButton::StartMenu, true);
    Hold(HandSide::Left, ControllerButton::StartMenu, false);
    EXPECT_EQ(Menu()->currentPanel, 0);
    for (ControllerButton b : {ControllerButton::StartMenu, ControllerButton::ButtonTwo}) {
        Hold(HandSide::Left, b, true);
        Hold(HandSide::Left, b, false);
    }
    EXPECT_TRUE(d->IsPaused()) << "the menu's Resume is the way back";
    EXPECT_FALSE(d->isPlaying);
}

// Resume closes the menu and shows the notes at once, but the song and the play state wait for the
// count. The pause button is disabled until then, so the count-down cannot be interrupted by
// another pause.
TEST_F(PauseTest, ResumeCountsDownThreeTwoOneZeroWithThreeClipsAndPlaysThreeSecondsLater)
{
    GameControlManager* d = Play();
    d->StartGame(false);
    const float pausedAt = d->PlayTime();
    engine::AudioSource* specials = d->m_SpecialsAudioSource;
    ASSERT_NE(specials, nullptr);
    Menu()->resumeButton->onClick.Invoke();
    EXPECT_FALSE(d->IsPaused()) << "the menu closes";
    EXPECT_TRUE(d->m_trackNotesObject->activeSelf()) << "the notes show again";
    EXPECT_TRUE(d->m_CounterDownWrap->activeSelf());
    EXPECT_FALSE(d->canUsePaseButton);
    // The 3 is already on screen when Resume returns, so it is the first entry and no clip is
    // counted for it. The changes to 2, 1 and 0 account for the three clips.
    std::vector<std::string> shown{d->m_CounterField->text()};
    int clips = 0;
    // Three seconds are 216 frames, and two more give room for rounding.
    for (int frame = 1; frame <= 72 * 3 + 2; ++frame) {
        Frames(1);
        if (d->m_CounterField->text() != shown.back()) {
            shown.push_back(d->m_CounterField->text());
            // Each step restarts the count clip on the specials source.
            clips += specials->clip() == d->m_CounterClip && specials->isPlaying() && specials->time() < 0.05f;
        }
        // Play must not begin before frame 215, so this is checked in each of the first 214
        // frames.
        if (frame < 72 * 3 - 1) {
            ASSERT_FALSE(d->isPlaying) << "frame " << frame;
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(clips, 3);
    EXPECT_TRUE(d->isPlaying);
    EXPECT_FALSE(d->isCounterDown);
    EXPECT_TRUE(d->canUsePaseButton);
    EXPECT_FALSE(d->m_CounterDownWrap->activeSelf());
    EXPECT_TRUE(d->trackController->Song()->isPlaying());
    EXPECT_NEAR(d->PlayTime(), pausedAt, 0.1f) << "the song goes on where it stopped";
    // The pointer is checked one frame after play has begun.
    Frames(1);
    EXPECT_FALSE(d->selectedPointer->IsOn()) << "no pointer in play";
}

// The floor's position is compared in four phases: playing, paused, counting down and playing
// again. Its z falls as it slides, so a smaller value means movement.
TEST_F(PauseTest, TheFloorStandsStillWhilePausedAndCountingDownAndSlidesWithTheSong)
{
    GameControlManager* d = Play();
    ASSERT_NE(d->m_tileManager, nullptr);
    engine::Transform* floor = d->m_tileManager->transform();
    auto z = [floor] { return floor->position().z; };
    float before = z();
    Frames(36);
    EXPECT_LT(z(), before) << "slides while the song plays";
    d->StartGame(false);
    before = z();
    Frames(72);
    EXPECT_FLOAT_EQ(z(), before) << "paused";
    Menu()->resumeButton->onClick.Invoke();
    // 212 of the 216 frames, so the count is still running when the position is read.
    Frames(72 * 3 - 4);
    EXPECT_FLOAT_EQ(z(), before) << "counting down";
    // 220 frames in all, which takes the stage past the end of the count.
    Frames(8);
    ASSERT_TRUE(d->isPlaying);
    Frames(36);
    EXPECT_LT(z(), before) << "slides again once the song goes on";
}

// Resume handles the pending jump first and clears its flag, then starts the usual count-down. The
// song therefore continues at 20 seconds or later instead of where it was paused.
TEST_F(PauseTest, APracticeJumpPendingFromARestartIsServedAtTheResume)
{
    inputs().PracticeMode = true;
    inputs().PracticeTimeToStart = 20;
    GameControlManager* d = Play();
    d->StartGame(false);
    // Raised after the stage was paused, so that Resume is what finds it.
    PlayInputs::Current().PracticeFlagForJump = true;
    Menu()->resumeButton->onClick.Invoke();
    EXPECT_FALSE(PlayInputs::Current().PracticeFlagForJump) << "served";
    EXPECT_TRUE(d->isCounterDown) << "then the count-down";
    Frames(72 * 3 + 2);
    EXPECT_TRUE(d->isPlaying);
    EXPECT_GE(d->PlayTime(), 20.0f) << "the song goes on from the practice start";
    EXPECT_FLOAT_EQ(d->m_pauseButtonHold, inputs().PauseButtonDelayValue) << "practice's quick hold ends at the resume";
}

TEST_F(PauseTest, LosingInputFocusPauses)
{
    GameControlManager* d = Play();
    // No frame is stepped before the check, so the pause must happen within this call.
    engine::XR::SetInputFocus(false);
    EXPECT_TRUE(d->IsPaused());
    EXPECT_FALSE(d->isPlaying);
    engine::XR::SetInputFocus(true);
    Frames(2);
    EXPECT_TRUE(d->IsPaused()) << "focus back: still the menu's choice";
}

// Four seconds without the pointer are not enough. The next 74 frames bring the total to 362, just
// past the 360 of five seconds.
TEST_F(PauseTest, AnIdlePointerComesBackAfterFiveSecondsWhileTheGameWaits)
{
    GameControlManager* d = Play();
    d->StartGame(false);
    // Pausing turns the pointer on, so it has to be switched off by hand to start the wait.
    d->selectedPointer->ForceOff();
    Frames(72 * 4);
    EXPECT_FALSE(d->selectedPointer->IsOn());
    Frames(72 + 2);
    EXPECT_TRUE(d->selectedPointer->IsOn());
}

// The game-over page takes the place of page 0 without an index of its own: currentPanel is 0
// while the panel of page 0 is hidden. Code that looks at the index alone cannot tell them apart.
TEST_F(PauseTest, FailingOutOpensTheGameOverPageWhichOnlyRestartsOrExits)
{
    GameControlManager* d = Play();
    for (int i = 0; i < 6; ++i) d->OnComboBreak(HitMiss{false, false, -1, true});
    ASSERT_TRUE(d->isOnGameOver);
    ASSERT_TRUE(StepUntil([&] { return d->IsPaused(); }, 72 * 3)) << "after the slow motion";
    EXPECT_EQ(Menu()->currentPanel, 0) << "the game over shows in place of page 0";
    EXPECT_TRUE(Menu()->m_gameOverPanel->activeSelf());
    EXPECT_FALSE(Menu()->m_menuPanels[0]->gameObject()->activeSelf());
    // No way back to play: no first page, no closing, no resume.
    Menu()->UnPause();
    Menu()->ChangeSelectedPanel(0);
    Hold(HandSide::Left, ControllerButton::StartMenu, true);
    Frames(72);
    EXPECT_TRUE(d->IsPaused());
    EXPECT_EQ(Menu()->currentPanel, 0);
    EXPECT_TRUE(Menu()->m_gameOverPanel->activeSelf());
    EXPECT_TRUE(d->selectedPointer->IsOn());
    // The exit button is what still works, and it marks the move as the user's own action.
    Menu()->gameOverExitButton->onClick.Invoke();
    EXPECT_TRUE(d->onLoadOperation) << "on the way to the menu room";
    EXPECT_TRUE(d->isUserDirectAction);
}

TEST_F(PauseTest, MissesAndTheRewardReachTheHitSoundPlayerButNotWhilePausedOrAfterFailingOut)
{
    DisplayAndAudioOptions::SetMissNoteParticle(0);  // the sound plays without an effect too
    // The note at 2000 ms passes untouched and gives the one expected miss. The note at 58000 ms
    // stays in the pool and serves for the direct effect calls below.
    GameControlManager* d = Play({2000, 58000});
    ASSERT_TRUE(StepUntil([&] { return !Util_HitSFXSource::calls.failSFX.empty(); }, 72 * 4));
    EXPECT_EQ(Util_HitSFXSource::calls.failSFX, std::vector<int>{0}) << "a right-hand note's miss";

    Game_Note* note = d->notesPool.empty() ? nullptr : d->notesPool.front();
    ASSERT_NE(note, nullptr);
    d->StartGame(false);
    // Calls the effect directly, as no note can run past while the stage stands still. The number
    // of recorded sounds must stay at 1.
    Util_NoteHitEffectsStack::InstantiateFailEffect(*note);
    EXPECT_EQ(Util_HitSFXSource::calls.failSFX.size(), 1u) << "paused";
    d->isOnGameOver = true;
    d->StartGame(false);  // closes nothing: game over
    Util_NoteHitEffectsStack::InstantiateFailEffect(*note);
    EXPECT_EQ(Util_HitSFXSource::calls.failSFX.size(), 1u) << "failed out";
}

// The reward is asked for once, when the multiplier reaches 6, and its clip goes to the same audio
// source that plays the count-down.
TEST_F(PauseTest, TheSixTimesRewardPlaysTheRewardClipOnTheSpecialsSource)
{
    GameControlManager* d = Play();
    auto* hud = engine::GameObject::Create("Score");
    auto* score = hud->AddComponent<Game_ScoreManager>();
    score->m_gameController = d;
    score->m_comboToScoreMultiplier = {1, 2, 3, 4, 6};  // a stage whose top multiplier is 6
    Frames(1);
    HitResult hit;
    hit.points = 1000;
    hit.isCombo = true;
    // Stops at the first hit that reaches 6, so the single reward call is not mixed with later
    // ones. The limit of 110 keeps the loop finite if the multiplier does not rise.
    for (int i = 0; i < 110 && score->TotalMultiplier() < 6; ++i) d->OnScore(hit);
    ASSERT_EQ(score->TotalMultiplier(), 6);
    EXPECT_EQ(Util_HitSFXSource::calls.rewardClip, 1);
    ASSERT_NE(Util_HitSFXSource::RewardClip(), nullptr);
    EXPECT_EQ(d->m_SpecialsAudioSource->clip(), Util_HitSFXSource::RewardClip());
    EXPECT_TRUE(d->m_SpecialsAudioSource->isPlaying());
}

}  // namespace
}  // namespace orvex::testing
