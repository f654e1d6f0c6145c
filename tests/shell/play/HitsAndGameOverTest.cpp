/*
 * Plays a short stage and drives its controller by direct calls for hits, misses, wall contacts
 * and song end, then checks score, fail counts, life bar, menus and analytics. A test sets its
 * inputs first, because Play() loads the stage from them, starts the song and attaches the score
 * and life displays. Calls such as OnScore and OnComboBreak take effect at once on some state,
 * while the combo break, slow motion and fades need Runtime::Step before they show. Analytics
 * events and the score totals are static, so the fixture clears them around every test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "notes/Game_MainDisplay.h"
#include "notes/Game_ScoreManager.h"
#include "notes/LifeBarHelper.h"
#include "notes/ScoreInterfaceController.h"
#include "notes/Util_AnimationEventHandler.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "shell/play/StageFixture.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"

namespace orvex::testing {
namespace {

using CS = Game_Note::ContactState;

// A playing stage with a score manager and a life bar beside the driver.
class HitsTest : public StageTest {
protected:
    void SetUp() override
    {
        // The stage is set up first and the statics are cleared after it, so the test starts with
        // no events and no totals even if setting up wrote some.
        StageTest::SetUp();
        engine::Analytics::Reset();
        Game_ScoreManager::ResetStatics();
    }
    void TearDown() override
    {
        // Same order as in SetUp: the stage goes down first, so whatever it still writes to the
        // statics is cleared too. Some tests call TearDown and SetUp by hand to get a second fresh
        // stage, so the pair must stay repeatable within one test.
        StageTest::TearDown();
        engine::Analytics::Reset();
        Game_ScoreManager::ResetStatics();
    }
    GameControlManager* Play()
    {
        // Notes must be in place before LoadStage. This gives ten, one a second from 1000 to 10000
        // ms, and the song-end test relies on that total.
        for (int t = 1000; t <= 10000; t += 1000) normalNotes()[t] = {At(static_cast<float>(t))};
        GameControlManager* d = LoadStage();
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and cannot be
        // used in a function that returns one. If play never starts, the test is marked failed but
        // runs on.
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        auto* hud = engine::GameObject::Create("Score");
        score = hud->AddComponent<Game_ScoreManager>();
        // The references are wired by hand before the first step, since Start runs in that step
        // and reads the track through the controller.
        score->m_gameController = d;
        combo = hud->AddComponent<engine::Text>();
        score->m_comboTextField = combo;
        lifeBar = engine::GameObject::Create("Life")->AddComponent<LifeBarHelper>();
        engine::Runtime::Step(FRAME);  // Start: the score manager takes the track and resets
        return d;
    }
    // The third argument grows by 20 per second of song time: a note at 1000 ms gets 20, one at
    // 10000 ms gets 200.
    static Note At(float ms) { return Note(0, 0, ms / 1000 * 20, "n", -1, Note::NoteType::RightHanded); }
    // A perfect hit of `points`.
    static HitResult Hit(int points, bool isCombo = true, HitHand hand = HitHand::None)
    {
        HitResult hit;
        hit.points = points;
        hit.isCombo = isCombo;
        hit.hand = hand;
        return hit;
    }
    // Gives the events recorded so far, so call it again after each action instead of keeping an
    // old result. Other event names are left out.
    static std::vector<engine::AnalyticsEvent> Results()
    {
        return engine::Analytics::Instance().EventsNamed("song_play_result");
    }
    // An event without a play_result gives an empty string, which then fails the comparison in the
    // test. A play_result that holds another type than a string throws from std::get.
    static std::string ResultOf(const engine::AnalyticsEvent& e)
    {
        for (const auto& [name, value] : e.values)
            if (name == "play_result") return std::get<std::string>(value.value());
        return {};
    }
    // Sends the misses back to back with no frame between them, so anything checked right after
    // comes from the miss calls themselves and not from a per-frame update.
    void Fail(GameControlManager* d, int times = 1)
    {
        for (int i = 0; i < times; ++i) d->OnComboBreak(HitMiss{false, false, -1, true});
    }

    // Plain pointers that Play() fills in and replaces on each call. They are null before it and
    // must not be used after TearDown until Play() has run again.
    Game_ScoreManager* score = nullptr;
    engine::Text* combo = nullptr;
    LifeBarHelper* lifeBar = nullptr;
};

TEST_F(HitsTest, HealingNeedsAStreakOfSixAndHealsBothCountsWithoutAClamp)
{
    GameControlManager* d = Play();
    d->TotalFailNotes = 1;
    d->TotalFailWalls = 0.5f;
    // The streak is judged on the combo before the hit is added: these six hits see 0 to 5, and
    // the seventh is the first to see 6.
    for (int i = 0; i < 6; ++i) d->OnScore(Hit(100));
    EXPECT_FLOAT_EQ(d->TotalFailNotes, 1) << "the hit taking the combo from 5 to 6 does not heal";
    d->OnScore(Hit(100));
    EXPECT_NEAR(d->TotalFailNotes, 0.15f, 1e-5);
    EXPECT_NEAR(d->TotalFailWalls, -0.35f, 1e-5) << "Normal heals 0.85 a hit, below 0 too";
    d->OnScore(Hit(100));
    // Each count heals only while it is above 0. The notes go from 0.15 to -0.7, but the walls
    // already stand at -0.35 and stay there. On the next hit both are below 0, so neither moves.
    EXPECT_NEAR(d->TotalFailNotes, -0.7f, 1e-5);
    EXPECT_NEAR(d->TotalFailWalls, -0.35f, 1e-5);
    d->OnScore(Hit(100));
    EXPECT_NEAR(d->TotalFailNotes, -0.7f, 1e-5);
    EXPECT_FLOAT_EQ(LifeBarHelper::GetScalePercent(0), 1.0f) << "a count below 0 shows a full bar";
}

TEST_F(HitsTest, SuddenDeathAndOneMissNeverHealAndFailOnTheFirstMiss)
{
    for (auto mode : {"sudden death", "one-miss"}) {
        SCOPED_TRACE(mode);
        if (std::string(mode) == "sudden death")
            inputs().modifiers.SuddenDeath = 1;
        else
            inputs().modifiers.TamselMode = true;
        GameControlManager* d = Play();
        // With one fail allowed, the single miss below is already enough to end the run.
        EXPECT_FLOAT_EQ(d->GetMaxFailsAllowed(), 1);
        Fail(d);
        EXPECT_TRUE(d->isOnGameOver);
        // A fresh stage and fresh inputs for the next mode, so the first mode's modifier is not
        // still set in the second pass. The last SetUp leaves a stage for the TearDown that the
        // test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(HitsTest, SixthFailFailsOutOnceThenSlowMotionOpensTheGameOverMenu)
{
    inputs().name = "Song";
    inputs().author = "Band";
    GameControlManager* d = Play();
    Fail(d, 5);
    EXPECT_FALSE(d->isOnGameOver);
    EXPECT_TRUE(Results().empty());
    // Normal allows six fails, so five leave (6 - 5) / 6 of the bar.
    EXPECT_FLOAT_EQ(LifeBarHelper::GetScalePercent(1), 1.0f / 6.0f);
    EXPECT_TRUE(lifeBar->animating) << "life at a sixth blinks";
    Fail(d);
    EXPECT_TRUE(d->isOnGameOver);
    EXPECT_FALSE(d->trackController->isPlaying());
    EXPECT_TRUE(d->areNotesHide);
    // ASSERT stops the test here if there is no event, because indexing the empty list on the next
    // line would be undefined behaviour.
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(Results()[0].values, (engine::AnalyticsValues{{"song_name", "Song by Band"},
                                                            {"practice_mode", false},
                                                            {"difficulty", "Normal"},
                                                            {"IsCustomSong", false},
                                                            {"play_result", "game over"}}));
    EXPECT_FALSE(d->SongFinishedCorrectly);

    // Walls still count after failing out; the fail-out steps do not repeat.
    d->lastWallHitCheck = 1;
    d->OnMovementCheck(nullptr, true);
    EXPECT_FLOAT_EQ(d->TotalFailWalls, 1);
    EXPECT_EQ(d->failOutCount, 1);
    EXPECT_EQ(Results().size(), 1u);

    engine::AudioSource* song = d->trackController->Song();
    EXPECT_TRUE(d->isInSlowMotion);
    // The slow motion moves on with stepped frames. The first 80 are enough to reach the pause
    // menu, and the next 80 let it finish and bring the song's pitch back to its default.
    for (int i = 0; i < 80; ++i) engine::Runtime::Step(FRAME);
    EXPECT_TRUE(d->IsPaused()) << "the slow motion ends in the game-over pause menu";
    EXPECT_FALSE(d->isPlaying);
    for (int i = 0; i < 80; ++i) engine::Runtime::Step(FRAME);
    EXPECT_FALSE(d->isInSlowMotion);
    EXPECT_FLOAT_EQ(song->pitch(), d->defaultPitch);
}

TEST_F(HitsTest, NoFailBailsOutOnceHalvingTheScoreAndTheSongGoesOn)
{
    inputs().modifiers.NotLoseMode = true;
    GameControlManager* d = Play();
    d->OnScore(Hit(1001, false));
    EXPECT_EQ(score->currentScore, 1001) << "no-fail costs nothing until it saves the player";
    Fail(d, 6);
    EXPECT_TRUE(d->bailedOut);
    EXPECT_FALSE(d->isOnGameOver);
    EXPECT_TRUE(d->isPlaying);
    // Half of 1001 is 500.5, rounded down to 500. The total in the packet is halved along with the
    // shown score, so the two still agree.
    EXPECT_EQ(score->currentScore, 500);
    EXPECT_EQ(Game_ScoreManager::CurrentPlayTotals.totalPerfectPoints, 500);
    EXPECT_TRUE(orvex::CurrentSongState::Current()->WasBailedOut);
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(ResultOf(Results()[0]), "No fail mode bailed out");
    // The allowance drops to 1 after the bail-out, yet the three misses further down neither end
    // the run nor send a second event.
    EXPECT_FLOAT_EQ(d->GetMaxFailsAllowed(), 1);

    // The bars are created only after the bail-out, so the swap checked below has to come from a
    // later miss and not from the bail-out itself.
    score->m_LivesBar = engine::GameObject::Create("bar");
    score->m_LivesBarInfinite = engine::GameObject::Create("endless");
    score->m_LivesBarInfinite->SetActive(false);
    Fail(d, 3);
    EXPECT_EQ(Results().size(), 1u);
    EXPECT_FALSE(d->isOnGameOver);
    EXPECT_FALSE(score->m_LivesBar->activeSelf()) << "after a bail-out the endless bar replaces the life bar";
    EXPECT_TRUE(score->m_LivesBarInfinite->activeSelf());
    // The next hit is computed from the whole packet with the no-fail factor.
    d->OnScore(Hit(1, false));
    // 1001 + 1 is 1002, and half of that is 501. Halving the new point alone and rounding down
    // would leave the score at 500.
    EXPECT_EQ(score->currentScore, 501);
}

TEST_F(HitsTest, PracticeFailResetsCountsScoreAndPacketIntoThePauseMenu)
{
    inputs().PracticeMode = true;
    GameControlManager* d = Play();
    d->OnScore(Hit(700));
    engine::Runtime::Step(FRAME);
    Fail(d, 6);
    EXPECT_FALSE(d->isOnGameOver);
    EXPECT_TRUE(d->justFailedPractice);
    EXPECT_TRUE(inputs().PracticeFlagForJump);
    // The sixth miss clears the counts within its own call, so the practice run can continue from
    // the pause menu with a full allowance.
    EXPECT_FLOAT_EQ(d->TotalFailNotes + d->TotalFailWalls, 0);
    EXPECT_TRUE(d->IsPaused());
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_EQ(ResultOf(Results()[0]), "game over");
    EXPECT_EQ(score->currentScore, 0);
    EXPECT_EQ(Game_ScoreManager::CurrentPlayTotals.totalPerfectPoints, 0);
    // Without the packet reset the old total would come back with the next hit.
    d->OnScore(Hit(100));
    EXPECT_EQ(score->currentScore, 100);
    // A second failed run resets again: the fail-out latch does not hold practice resets.
    Fail(d, 6);
    EXPECT_EQ(Results().size(), 2u);
    EXPECT_FLOAT_EQ(d->TotalFailNotes, 0);
    // Stays at 0 after two failed runs because practice resets do not count as fail-outs. That is
    // why the second run can report again, while a normal fail-out reports once.
    EXPECT_EQ(d->failOutCount, 0);
}

TEST_F(HitsTest, WallContactsCountOnceInACoolDownThatEveryAcceptedContactRestarts)
{
    GameControlManager* d = Play();
    // `elapsed` is the frame time the per-frame loop adds before each contact.
    struct Step {
        float elapsed;
        bool fails;
        float wallFails;
    };
    const Step steps[] = {
        {0.5f, true, 1},    // accepted
        {0.1f, true, 1},    // 0.1 s after it: ignored
        {0.05f, true, 1},   // 0.15 s: still ignored, the window is inclusive
        {0.01f, false, 1},  // 0.16 s: accepted but not failing, restarts the window
        {0.1f, true, 1},    // 0.1 s after that: ignored
        {0.1f, true, 2},    // 0.2 s: counts
    };
    d->lastWallHitCheck = 0;
    for (const Step& s : steps) {
        // The controller compares this sum with the window and sets it back to 0 on an accepted
        // contact only. Row four passes because 0.1 + 0.05 + 0.01 is 0.16. Had that non-failing
        // contact not restarted the window, row five would stand at 0.26 and count as a second
        // fail.
        d->lastWallHitCheck += s.elapsed;
        d->OnMovementCheck(nullptr, s.fails);
        EXPECT_FLOAT_EQ(d->TotalFailWalls, s.wallFails) << "after " << s.elapsed;
    }
    EXPECT_FLOAT_EQ(d->TotalFailNotes, 0) << "walls leave the note fails and the combo alone";
}

TEST_F(HitsTest, AHitAndAMissInOneFrameKeepTheHitsMultiplier)
{
    GameControlManager* d = Play();
    // Both counters are set together so that they agree before the hit, which then raises the
    // combo from 19 to 20, where the multiplier becomes 2.
    score->shadowCurrentCombo = score->currentCombo = 19;
    d->OnScore(Hit(100));
    Fail(d);
    EXPECT_EQ(score->currentScore, 200) << "the 20th hit scores at ×2";
    EXPECT_EQ(score->currentCombo, 20) << "the break waits for the end of the frame";
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(score->currentCombo, 0);
    EXPECT_EQ(score->maxCombo, 20);
    EXPECT_EQ(combo->text(), "0");
}

TEST_F(HitsTest, PlatformFlashTakesTheHittingHandsColour)
{
    GameControlManager* d = Play();
    d->m_defaultIndicatorColorRight = engine::Color::red;
    d->m_defaultIndicatorColorLeft = engine::Color::blue;
    d->OnScore(Hit(10, true, HitHand::Right));
    EXPECT_EQ(d->lastPlatformFlashColor, engine::Color::red);
    // A hit with no hand given falls to the left colour.
    d->OnScore(Hit(10));
    EXPECT_EQ(d->lastPlatformFlashColor, engine::Color::blue);
}

TEST_F(HitsTest, SongEndShowsTheEndTextOnceAndFadesThreeSecondsLater)
{
    struct Case {
        float completed;
        int text;
    };
    // The text depends on the share of the ten notes completed: 9 is 90% and gives text 0, 9.5 is
    // 95% and gives 1, and 10 is all of them and gives 2.
    for (const Case& c : {Case{9, 0}, Case{9.5f, 1}, Case{10, 2}}) {
        SCOPED_TRACE(c.completed);
        GameControlManager* d = Play();
        ASSERT_FLOAT_EQ(d->trackController->TotalNotes(), 10);
        score->notesCompleted = c.completed;
        d->GameOver();
        d->GameOver();
        EXPECT_EQ(score->lastEndText, c.text);
        EXPECT_TRUE(d->SongFinishedCorrectly);
        EXPECT_EQ(d->theTargetSceneToLoad, "3.GameEnd");
        // Three seconds are 216 frames at 72 a second. Checking after 212 and again after 220
        // leaves four frames of slack on either side for rounding and for the order of updates.
        for (int i = 0; i < 72 * 3 - 4; ++i) engine::Runtime::Step(FRAME);
        EXPECT_FALSE(d->onLoadOperation);
        for (int i = 0; i < 8; ++i) engine::Runtime::Step(FRAME);
        EXPECT_TRUE(d->onLoadOperation);
        TearDown();
        SetUp();
    }
}

TEST_F(HitsTest, ImmersionModeHidesEveryDisplayElementDuringPlay)
{
    Play();
    auto* hud = engine::GameObject::Create("HUD")->AddComponent<ScoreInterfaceController>();
    hud->ScoreObject = engine::GameObject::Create("score");
    hud->HealthBarObject = engine::GameObject::Create("health");
    orvex::InfoProviderLiveSettings::Current()->ImmersionMode = true;
    hud->RefreshDisplayedInterface();
    EXPECT_FALSE(hud->ScoreObject->activeSelf());
    EXPECT_FALSE(hud->HealthBarObject->activeSelf());
    orvex::InfoProviderLiveSettings::Current()->ImmersionMode = false;
    hud->RefreshDisplayedInterface();
    EXPECT_TRUE(hud->ScoreObject->activeSelf());
    // Leaving immersion hands the health bar back to the player's own setting, so the expected
    // value is read from there instead of being fixed to true.
    EXPECT_EQ(hud->HealthBarObject->activeSelf(), orvex::InfoProviderSettings::DisplayHealthBar());
}

TEST_F(HitsTest, ActiveModifiersReportFromTheDriverAndTheSettings)
{
    // The settings' choices as the stage took them when it set up.
    inputs().modifiers.SuddenDeath = 2;
    inputs().modifiers.ColliderSizeTest = 1;
    GameControlManager* d = Play();
    // Drops events sent while the stage was loading, so the three counted below come from
    // GetActiveModifers alone.
    engine::Analytics::Instance().Clear();
    d->notePunchThreshold = 3;
    d->m_AllowObstacles = false;
    std::vector<std::string> labels = d->GetActiveModifers();
    // The SuddenDeath choice adds no label and no event here. It shows up only in usingEnergy, as
    // 2.
    EXPECT_EQ(labels, (std::vector<std::string>{"Punch Mode - Intense", "Obstacles - OFF", "Collider Size - Medium"}));
    auto events = engine::Analytics::Instance().EventsNamed("set_moddifier");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].values, (engine::AnalyticsValues{{"force", "intense"}}));
    EXPECT_EQ(d->usingBoxing, 3);
    EXPECT_EQ(d->usingEnergy, 2);
    EXPECT_EQ(d->usingObstacles, 1);
    EXPECT_EQ(d->usingCollSize, 1);
    d->DisableModsForTutorial();
    EXPECT_EQ(d->usingBoxing + d->usingEnergy + d->usingObstacles + d->usingCollSize, 0);
    EXPECT_TRUE(d->m_AllowObstacles);
}

TEST_F(HitsTest, ForcedGameOverRunsOnceWithoutAnEvent)
{
    GameControlManager* d = Play();
    d->ForceGameOver();
    d->ForceGameOver();
    EXPECT_TRUE(d->isOnGameOver);
    EXPECT_EQ(d->failOutCount, 1);
    EXPECT_FALSE(d->trackController->isPlaying());
    // Unlike a fail-out by misses, the forced one sends no result, and it sets the same latch, so
    // the six misses below add neither an event nor a second fail-out.
    EXPECT_TRUE(Results().empty());
    // Later contacts are not reported either.
    Fail(d, 6);
    EXPECT_TRUE(Results().empty());
    EXPECT_EQ(d->failOutCount, 1);
}

TEST_F(HitsTest, FinishedSpiralSongUnlocksTheNextIntensity)
{
    GameControlManager* d = Play();
    d->spiralMode = true;
    // The level and the intensity are static, so the test sets both itself and does not depend on
    // what an earlier test left.
    orvex::ModifierSelection::SetSpiralUnlockLevel(2);
    orvex::ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::Styled);
    d->GameOver();
    EXPECT_EQ(orvex::ModifierSelection::SpiralUnlockLevel(), 3);
    orvex::ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::Mild);
    // Clears the latch that makes GameOver run once. With it still set, the second call could do
    // nothing and the level would stay at 3 without the easier song being judged.
    d->onGameOver = false;
    d->GameOver();
    EXPECT_EQ(orvex::ModifierSelection::SpiralUnlockLevel(), 3) << "an easier song never lowers the level";
}

TEST_F(HitsTest, SongNamePanelAndAnimationEventsReachTheirTargets)
{
    inputs().name = "Song";
    inputs().author = "Band";
    GameControlManager* d = Play();
    auto* panel = engine::GameObject::Create("Panel");
    auto* display = panel->AddComponent<Game_MainDisplay>();
    display->m_gameManager = d;
    display->m_trackName = panel->AddComponent<engine::Text>();
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(display->m_trackName->text(), "Song by Band");

    auto* relay = panel->AddComponent<Util_AnimationEventHandler>();
    score->isMultiplierChanging = true;
    // The relay is given no reference to the score manager, yet clears its flag, so it finds the
    // manager on its own.
    relay->OnAnimationEnd();
    EXPECT_FALSE(score->isMultiplierChanging);
    // Removes the manager at once and not at the end of the frame, so the next relay calls really
    // run without one. The score pointer must not be used after this.
    engine::GameObject::DestroyImmediate(score->gameObject());
    relay->OnAnimationEnd();  // no score manager: nothing happens
    relay->OnSpecialScoreAniEnd();
}

TEST_F(HitsTest, RewardShowsOncePerRiseToSixAndHidesWhenTheMultiplierDrops)
{
    GameControlManager* d = Play();
    score->m_comboToScoreMultiplier = {1, 2, 3, 4, 6};
    score->multiplier6XEffects = engine::GameObject::Create("x6");
    score->multiplier6XEffects->SetActive(false);
    // The multiplier reaches 6 at a combo of 100. The first hit makes 99 and shows nothing, the
    // second makes 100 and shows the reward, and the third makes 101 and must not show it again.
    score->shadowCurrentCombo = score->currentCombo = 98;
    d->OnScore(Hit(10));
    EXPECT_FALSE(d->wasRewardPlayed);
    d->OnScore(Hit(10));
    EXPECT_TRUE(d->wasRewardPlayed);
    EXPECT_TRUE(score->multiplier6XEffects->activeSelf());
    score->multiplier6XEffects->SetActive(false);
    d->OnScore(Hit(10));
    EXPECT_FALSE(score->multiplier6XEffects->activeSelf()) << "once per rise";
    Fail(d);
    // The break takes effect at the end of the frame. Without this step the next hit would still
    // count on the old combo at ×6, and the reward flag would not be cleared.
    engine::Runtime::Step(FRAME);
    d->OnScore(Hit(10));
    EXPECT_FALSE(d->wasRewardPlayed);
}

TEST_F(HitsTest, PracticeLoopAtTheSongsEndRestartsInsteadOfEnding)
{
    inputs().PracticeMode = true;
    inputs().PracticeLoopEnabled = true;
    GameControlManager* d = Play();
    d->LoopForSongEnd();
    EXPECT_FALSE(d->isPlaying);
    EXPECT_FALSE(d->trackController->isPlaying());
    EXPECT_TRUE(d->scoreUploadDisabled);
    EXPECT_FALSE(d->onGameOver);
    EXPECT_FALSE(d->SongFinishedCorrectly);
    EXPECT_TRUE(d->onLoadOperation) << "the stage restarts for the loop";

    // Without the loop the song ends (a fresh stage: the restart above has
    // latched the way out).
    TearDown();
    SetUp();
    // SetUp has given new inputs, so practice mode is chosen again and the loop option is left out
    // on purpose.
    inputs().PracticeMode = true;
    d = Play();
    d->LoopForSongEnd();
    EXPECT_TRUE(d->onGameOver);
    EXPECT_TRUE(d->SongFinishedCorrectly);
}

}  // namespace
}  // namespace orvex::testing
