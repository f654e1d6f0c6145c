// What the stage sets up for the play besides the track: the modifier report
// and its counters, the score display and its life bar, and the listener's
// volume after the scene before faded it out.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "engine/util/Json.h"
#include "notes/Game_ScoreManager.h"
#include "notes/LifeBarHelper.h"
#include "notes/LineScoreDisplayController.h"
#include "notes/ScoreInterfaceController.h"
#include "play/GameControlManager.h"
#include "play/SongEndChain.h"
#include "shell/play/StageFixture.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/UserSongStats.h"

namespace orvex::testing {
namespace {

// The analytics events, the score statics and the song-end statics outlive a scene, so they are
// reset both before and after each test. Otherwise an event or score from one play would be
// counted in the next test.
class StageSetUpTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        engine::Analytics::Reset();
        Game_ScoreManager::ResetStatics();
        SongEndChain::ResetStatics();
        // The hub is built with a single object. The base set-up has registered the hub scenes
        // before this line, so the order of the two calls matters.
        engine::SceneManager::RegisterScene(SongEndChain::HUB_SCENE, [] { engine::GameObject::Create("[Hub]"); });
    }
    void TearDown() override
    {
        // The base teardown runs first, so anything it still writes to these statics is wiped by
        // the resets below.
        StageTest::TearDown();
        engine::Analytics::Reset();
        Game_ScoreManager::ResetStatics();
        SongEndChain::ResetStatics();
    }
    // A stage with `notes` right-hand notes a second apart, playing.
    GameControlManager* Play(int notes)
    {
        // Notes from an earlier call are dropped, so a test that plays twice gets exactly the
        // count it asked for. Keys are milliseconds and the third argument grows by 20 per second:
        // note 3 has key 3000 and value 60.
        normalNotes().clear();
        for (int i = 1; i <= notes; ++i)
            normalNotes()[i * 1000] = {Note(0, 0, i * 20.0f, "n", -1, Note::NoteType::RightHanded)};
        GameControlManager* d = LoadStage();
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed wait is
        // recorded here and the test carries on with the driver.
        EXPECT_TRUE(StepUntil([&] { return d->isPlaying; }));
        return d;
    }
    static bool ReachedHub()
    {
        // Twelve simulated seconds at 72 frames each bound the wait. The result is false if the
        // hub is still not the active scene by then.
        return StepUntil([] { return ActiveScene() == SongEndChain::HUB_SCENE; }, 72 * 12);
    }
    static std::vector<engine::AnalyticsValues> ModifierEvents()
    {
        std::vector<engine::AnalyticsValues> out;
        // The name has to match the sent event letter for letter, or the list stays empty. The
        // values keep the order of the events.
        for (const engine::AnalyticsEvent& e : engine::Analytics::Instance().EventsNamed("set_moddifier"))
            out.push_back(e.values);
        return out;
    }
};

TEST_F(StageSetUpTest, TheModifiersAreReportedOnceAsTheStageSetsUpAndReachTheFinishedPlaysRecord)
{
    // The modifiers are set before the stage loads, because the report and the counters are made
    // while it sets up.
    PlayModifiers& mods = inputs().modifiers;
    mods.SuddenDeath = 1;
    mods.Obstacles = false;
    mods.NoteSize = 2;
    mods.MirrorMode = true;
    GameControlManager* d = Play(2);
    // Mirror mode is switched on too but adds no event; it shows only in the counter below.
    EXPECT_EQ(ModifierEvents(), (std::vector<engine::AnalyticsValues>{
                                    {{"note_size", "big"}}, {{"obstacles", "off"}}, {{"sudden_death", "on"}}}));
    EXPECT_EQ(d->usingEnergy, 1);
    // The counter marks the modifier as used, so obstacles switched off give 1, not 0.
    EXPECT_EQ(d->usingObstacles, 1);
    EXPECT_EQ(d->usingNoteSize, 2);
    EXPECT_EQ(d->usingMirror, 1);

    // The finished play's record is read only after the hub is reached, when the end chain has
    // filled it.
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    const ScoreUser& row = orvex::InfoProviderStatics::PartyScoreTemp;
    EXPECT_EQ(row.usingOnelife, 1);
    EXPECT_EQ(row.usingObstacles, 1);
    EXPECT_EQ(row.usingNotesize, 2);
    EXPECT_EQ(row.usingMirror, 1);
    EXPECT_EQ(ModifierEvents().size(), 3u) << "not again at the end";
}

TEST_F(StageSetUpTest, APlayAfterAForcePlayFilesNoForceOfItsOwn)
{
    // What an earlier force play in this run left behind.
    orvex::InfoProviderStatics::PunchIntesityThreshold = 2.2f;
    // Both leftovers are non-zero, so a play that copied either one into its record would not file
    // the 0 expected below.
    orvex::InfoProviderStatics::PuchForceAverage = 2.2f;
    orvex::CurrentSongState::Current()->TrackName = "Glass Road";
    orvex::CurrentSongState::Current()->Author = "Ana";
    GameControlManager* d = Play(1);
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    UserSongStats stats;
    ASSERT_TRUE(engine::json::read(readFile(dir / "data" / "songstats.bin"), stats));
    EXPECT_EQ(stats.GetStats(orvex::CurrentSongState::SongStatKey("Glass Road", "Ana", false)).PunchIntesityAVG, 0.0f);
}

TEST_F(StageSetUpTest, TheStagesScoreDisplayFollowsTheDisplaySettingsAndItsLifeBarTheMisses)
{
    // Immersion mode as the settings hold it when the stage sets up.
    for (bool immersion : {true, false}) {
        SCOPED_TRACE(immersion ? "immersion" : "normal");
        // Set before the play starts, since the display takes the mode over when the stage sets
        // up.
        orvex::InfoProviderLiveSettings::Current()->ImmersionMode = immersion;
        GameControlManager* d = Play(3);
        ScoreInterfaceController* display = ScoreInterfaceController::s_instance;
        ASSERT_NE(display, nullptr);
        ASSERT_NE(LineScoreDisplayController::s_instance, nullptr);
        EXPECT_EQ(display->ScoreObject->activeSelf(), !immersion);
        // The life bar needs two conditions: immersion mode off and the health bar setting on.
        EXPECT_EQ(display->HealthBarObject->activeSelf(),
                  !immersion && orvex::InfoProviderSettings::DisplayHealthBar());
        EXPECT_FALSE(display->SpiralCentimeterObject->activeSelf());

        // Nobody touches the notes: each one passing counts a fail the bar shows.
        ASSERT_NE(LifeBarHelper::s_instance, nullptr);
        EXPECT_EQ(LifeBarHelper::GetScalePercent(0), 1.0f);
        // Three notes are laid out and two misses are awaited, so the check does not depend on the
        // last note passing.
        ASSERT_TRUE(StepUntil([&] { return d->TotalFailNotes >= 2; }, 72 * 8));
        EXPECT_LT(LifeBarHelper::GetScalePercent(0), 1.0f);
        // The bar shows the share of misses still left: if 10 were allowed, 2 misses would leave
        // 0.8. The mask's x scale must carry the same number.
        EXPECT_FLOAT_EQ(LifeBarHelper::GetScalePercent(0), 1 - d->TotalFailNotes / d->GetMaxFailsAllowed());
        EXPECT_FLOAT_EQ(LifeBarHelper::s_instance->leftMaskScaler->localScale().x, LifeBarHelper::GetScalePercent(0));
        // Each round needs a fresh engine and stage. The set-up after the last round leaves a live
        // fixture for the teardown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(StageSetUpTest, SuddenDeathStartsTheLifeBarBlinking)
{
    inputs().modifiers.SuddenDeath = 1;
    Play(1);
    EXPECT_TRUE(LifeBarHelper::s_instance->animating);
}

TEST_F(StageSetUpTest, TheNextStageIsHeardAgainAfterTheFirstOneFadedTheListenerOut)
{
    GameControlManager* d = Play(1);
    d->GameOver();
    ASSERT_TRUE(ReachedHub());
    // The listener's volume is still 0 when the next stage loads, so that stage has to raise it
    // again itself. It gets two seconds for this.
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);

    Play(1);
    ASSERT_TRUE(StepUntil([] { return engine::AudioListener::volume() == 1.0f; }, 72 * 2));
}

}  // namespace
}  // namespace orvex::testing
