// The generated tutorial on a stage: its phases on the driver's play time,
// failures and repeats, its voice lines, the song's loops and the ways out.
#include "StageFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "notes/Game_Note.h"
#include "play/TutorialManager.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"

#include <algorithm>
#include <set>

namespace orvex::testing {
namespace {

using Voice = tutorial::Voice;

// Sets up the tutorial before any stage loads and follows it through its driver and spoken lines.
// A test that wants another type or tempo calls Tutorial again before Start, since the loaded
// stage takes its settings from there.
class TutorialTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        Tutorial(0, 120);
    }
    static void Tutorial(int type, float bpm)
    {
        // Mode and type are written both to the static state and to the stage's inputs, and the
        // two have to agree.
        InfoProviderStatics::TutorialMode = true;
        InfoProviderStatics::TutorialType = static_cast<InfoProviderStatics::TType>(type);
        inputs().TutorialMode = true;
        inputs().TutorialType = type;
        inputs().SongBPMFloat = bpm;
        inputs().UsingBeatMeasure = true;
        // The tutorial's song is 128 beats long and loops.
        inputs().tutorialClip = SilentClip(60.0f / bpm * 128);
    }
    TutorialManager* Start()
    {
        driver = LoadStage();
        EXPECT_TRUE(StepUntil([&] { return driver->isPlaying; }));
        // No one plays: the misses count nothing, so the phases pass.
        driver->outcomes.OnComboBreak = [](const HitMiss&) {};
        TutorialManager* t = TutorialManager::s_instance;
        EXPECT_NE(t, nullptr);
        // The hook is set once the stage is playing, so spoken holds only lines started after
        // that. The null check is needed because EXPECT_NE reports a failure but lets the function
        // go on.
        if (t) t->onVoice = [this](Voice v) { spoken.push_back(v); };
        return t;
    }
    bool StepToPlayTime(float seconds)
    {
        // The limit of 14400 steps makes a stopped clock fail the test instead of hanging it.
        return StepUntil([&] { return driver->PlayTime() >= seconds; }, 72 * 200);
    }
    // Gathers the ids of the notes in the current phase, so that two builds of a phase can be
    // compared.
    static std::set<std::string> NoteIds(const TutorialManager& t)
    {
        std::set<std::string> ids;
        for (const auto& [key, list] : t.workingTrack)
            for (const Note& note : list) ids.insert(note.Id());
        return ids;
    }

    // Stays null until Start has loaded a stage.
    GameControlManager* driver = nullptr;
    std::vector<Voice> spoken;
};

TEST_F(TutorialTest, NothingIsBuiltBeforeFourSecondsThenEachPhaseFollowsTheLast)
{
    TutorialManager* t = Start();
    ASSERT_TRUE(t && t->initialized);
    EXPECT_TRUE(driver->tutorialMode);
    EXPECT_FLOAT_EQ(t->msPerLoop, 64000);
    // Stops just short of 4 s to show that no phase has begun; a few more steps must then bring
    // phase 0.
    ASSERT_TRUE(StepUntil([&] { return driver->PlayTime() >= 3.95f; }));
    EXPECT_EQ(t->currentPhase, -1);
    // For example, at 4010 ms and 120 beats a minute the song is at beat 8.02, or bar 2.005. That
    // rounds up to bar 3, which is beat 12, and the bar of rest makes the start beat 16.
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 0; }, 10));
    // Phase 0 begins on the bar after the play time, plus a bar of rest.
    EXPECT_FLOAT_EQ(t->startBeat, std::ceil(120 * t->tutorialPlayTime / 60000 * 0.25f) * 4 + 4);
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 2; }, 72 * 30));
    // Left singles, built into the track.
    EXPECT_EQ(t->workingTrack.size(), 4u);
    EXPECT_EQ(driver->trackController->TotalNotes(), 4);
    for (const auto& [key, list] : t->workingTrack) EXPECT_EQ(list.front().Type, Note::NoteType::LeftHanded);
    EXPECT_EQ(t->m_TutorialTextPrimary->text(), LocalisedText::GetString("tutorialLeftHandSingle"));
}

TEST_F(TutorialTest, AFailedPhaseRepeatsWithNewNotesAndNoPraiseOrDelay)
{
    TutorialManager* t = Start();
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 3; }, 72 * 60));
    const std::set<std::string> first = NoteIds(*t);
    ASSERT_EQ(first.size(), 4u);
    // Called by hand, because the empty handler set in Start keeps real misses from failing the
    // phase.
    t->FailPhase();
    EXPECT_TRUE(t->phaseFailed);
    EXPECT_EQ(t->m_TutorialTextSecondary->text(), LocalisedText::GetString("tutorialErrorNormalMiss"));
    // Saved now, because the repeat sets a new end time and the wait below needs the old one.
    const float endOfRun = t->phaseEndTime;
    // Cleared so that praise given on the repeat would show up in the check below.
    t->m_TutorialTextIncentive->setText("");
    ASSERT_TRUE(StepUntil([&] { return t->tutorialPlayTime >= endOfRun; }, 72 * 20));
    EXPECT_EQ(t->currentPhase, 3) << "the phase plays again";
    EXPECT_FALSE(t->phaseFailed);
    // No id from the first run may return, which shows that the notes were generated again and not
    // reused.
    for (const std::string& id : NoteIds(*t)) EXPECT_EQ(first.count(id), 0u) << id;
    // No praise on a repeat; the phase keeps its push past the bar after the rest.
    EXPECT_EQ(t->m_TutorialTextIncentive->text(), "");
    EXPECT_FLOAT_EQ(std::fmod(t->startBeat, 4.0f), t->timing.beatsForIncentive);
    EXPECT_TRUE(t->failedLastPhase == false) << "cleared once the repeat is built";
}

TEST_F(TutorialTest, MissedNotesFailThePhaseWhichPlaysAgainAndSpeaksItsErrorOncePerRun)
{
    TutorialManager* t = Start();
    // Removes the empty handler from Start, so misses reach the tutorial again.
    driver->outcomes.OnComboBreak = nullptr;  // the misses count
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 2; }, 72 * 60));
    // The id counter rises as notes are generated. If it has risen while the phase is still 2, the
    // phase was built a second time.
    const int firstIds = t->nextIDNum();
    ASSERT_TRUE(StepUntil([&] { return t->nextIDNum() > firstIds; }, 72 * 30)) << "built again";
    EXPECT_EQ(t->currentPhase, 2);
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), Voice::AimCenterNoteError), 1) << "four misses, one line";
    EXPECT_FALSE(driver->isOnGameOver) << "the tutorial never fails out";
}

TEST_F(TutorialTest, OneErrorLineARunQueuedBehindALineStillPlaying)
{
    TutorialManager* t = Start();
    // Waits for silence as well, so the line played below starts at once and the error has to
    // queue behind it.
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 2 && !t->voiceActive; }, 72 * 60));
    // Pushes the end far away, because a new run would allow another error line.
    t->phaseEndTime = 1e9f;  // the phase goes on while the lines play
    spoken.clear();
    t->PlayVoice(Voice::NormalNotesLeft, 0);
    EXPECT_TRUE(t->voiceActive);
    // The wrong-hand message picks the colour error line for the first failure. The second failure
    // finds the default message again, so it changes the text but adds no line.
    t->SetFailMessage(TutorialFail::WrongHand);
    t->FailPhase();
    t->FailPhase();  // a second error in the same run only changes the text
    ASSERT_TRUE(StepUntil([&] { return spoken.size() == 2 && !t->voiceActive; }, 72 * 10));
    EXPECT_EQ(spoken, (std::vector<Voice>{Voice::NormalNotesLeft, Voice::MatchNoteColorError}));
    EXPECT_EQ(t->m_TutorialTextSecondary->text(), LocalisedText::GetString("tutorialErrorNormalMiss"))
        << "the message goes back to the default after each failure";
    // The song came back to its volume after the lines.
    EXPECT_FLOAT_EQ(driver->trackController->Song()->volume(), driver->trackController->TargetVolumen());
}

TEST_F(TutorialTest, TheSongsLoopsAddToThePlayTime)
{
    // Has to come before Start to replace the 120 beats a minute from SetUp. At 40 s of play one
    // loop of 32 s is over and about 8 s of the next have run.
    Tutorial(0, 240);  // 128 beats in 32 s
    Start();
    ASSERT_TRUE(StepToPlayTime(40));
    EXPECT_EQ(driver->loopCount, 1);
    EXPECT_LT(driver->loopPlayTime, 9);
    EXPECT_NEAR(driver->PlayTime(), driver->loopPlayTime + 32, 0.01f);
}

TEST_F(TutorialTest, TheLastPhaseEndsTheCourseFadesTheSongAndReturnsToTheMenu)
{
    TutorialManager* t = Start();
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 0; }, 72 * 10));
    // Jumps to the last phase and lets it end now, so the finish can be tested without playing the
    // whole course.
    t->currentPhase = 15;  // the finale has been played
    t->phaseEndTime = driver->PlayTimeMS();
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 16; }, 5));
    EXPECT_TRUE(InfoProviderStatics::TutorialMode);
    ASSERT_TRUE(StepUntil([&] { return !InfoProviderStatics::TutorialMode; }, 72 * 20));
    EXPECT_TRUE(InfoProviderStatics::ExitingTutorial);
    EXPECT_FALSE(driver->tutorialMode);
    engine::AudioSource* song = driver->trackController->Song();
    // The song is still audible when the tutorial mode ends, so the fade must happen in the frames
    // stepped next.
    EXPECT_GT(song->volume(), 0);
    engine::Runtime::StepFrames(75, FRAME);
    EXPECT_FLOAT_EQ(song->volume(), 0) << "faded over 1 s";
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "1.Room"; }, 72 * 20));
}

TEST_F(TutorialTest, ARestartKeepsTheTutorialAndLeavingEndsIt)
{
    TutorialManager* t = Start();
    driver->RestartGame();
    EXPECT_TRUE(t->restartingGame);
    ASSERT_TRUE(StepUntil(
        [&] {
            // The instance may be null while the stage reloads, or still be the old driver, so the
            // wait asks for a different one that is already playing.
            return GameControlManager::s_instance && GameControlManager::s_instance != driver &&
                   GameControlManager::s_instance->isPlaying;
        },
        72 * 20));
    EXPECT_TRUE(InfoProviderStatics::TutorialMode) << "the reloaded stage plays the tutorial again";
    // The old pointer belongs to the stage that was replaced, so the new driver has to be taken
    // before anything else is called on it.
    driver = GameControlManager::s_instance;
    EXPECT_TRUE(driver->tutorialMode);

    // Leaving through the pause menu, unlike a restart, must clear the mode and put the type back
    // to Basic.
    driver->M_pauseMenu_GameExit();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "1.Room"; }, 72 * 20));
    EXPECT_FALSE(InfoProviderStatics::TutorialMode);
    EXPECT_EQ(InfoProviderStatics::TutorialType, InfoProviderStatics::TType::Basic);
}

TEST_F(TutorialTest, DrillsPraiseEveryPassedPhaseFromTheThird)
{
    Tutorial(1, 120);
    TutorialManager* t = Start();
    // Phases count from 0, so phase 2 is the third. Reaching it brings no praise yet; passing it
    // does, and that shows on entering phase 3.
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 2; }, 72 * 60));
    EXPECT_EQ(t->m_TutorialTextIncentive->text(), "");
    ASSERT_TRUE(StepUntil([&] { return t->currentPhase == 3; }, 72 * 60));
    const std::string praise = t->m_TutorialTextIncentive->text();
    // Which of the three words is chosen is not fixed, so any of them passes, but an empty text
    // does not.
    EXPECT_TRUE(praise == LocalisedText::GetString("tutorialIncentiveGood") ||
                praise == LocalisedText::GetString("tutorialIncentiveGreat") ||
                praise == LocalisedText::GetString("tutorialIncentivePerfect"))
        << praise;
    EXPECT_TRUE(t->m_RhythmTarget->parent()->parent()->gameObject()->activeSelf()) << "the drill's board shows";
}

}  // namespace
}  // namespace orvex::testing
