/*
 * Tests the beat clock and the parts that read it: the blinker, the baton's indicator and the
 * score. Time moves only when Run steps the engine by fixed frames, so expected times can be
 * worked out as frame counts. Progress and accuracy are read through static calls that find the
 * clock in the scene; with no active clock they read 0 and 3. Several tests write beatProgress by
 * hand on a clock with no cycle running, which holds a chosen point of the beat. The session's
 * best score is static, so it is reset around each test along with the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "powerups/cabinet/CabinetBaton.h"
#include "powerups/cabinet/CabinetBeatBox.h"
#include "powerups/cabinet/CabinetBlinker.h"
#include "powerups/cabinet/CabinetScoreUI.h"
#include "state/InfoProviderStatics.h"

namespace {

using namespace orvex::Cabinet;
// A power of two, so the step is exact in binary: 16 frames are 0.25 s and 64 frames are 1 s.
constexpr double FRAME = 1.0 / 64.0;

class CabinetClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        orvex::InfoProviderStatics::ResetStatics();
    }
    void TearDown() override
    {
        engine::ResetEngine();
        orvex::InfoProviderStatics::ResetStatics();
    }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }

    static CabinetBeatBox* MakeBeatBox()
    {
        auto* box = engine::GameObject::Create("BeatBox")->AddComponent<CabinetBeatBox>();
        Run(1);
        return box;
    }

    // A score display with its two fields and the title screen's last-run texts.
    struct Score {
        CabinetScoreUI* ui;
        engine::Text *score, *multiplier, *last, *best;
    };
    static Score MakeScore()
    {
        auto* object = engine::GameObject::Create("Score");
        auto* ui = object->AddComponent<CabinetScoreUI>();
        auto text = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); };
        Score s{ui, text("score"), text("multiplier"), text("last"), text("best")};
        ui->scoreField = s.score;
        ui->multiplierField = s.multiplier;
        ui->lastScoreField = s.last;
        ui->sessionHighField = s.best;
        ui->splashScoreWrap = engine::GameObject::Create("LastRun");
        return s;
    }
};

TEST_F(CabinetClockTest, TempoFoldsIntoTheCycleRangeAndBadTemposKeepThePreviousOne)
{
    CabinetBeatBox* box = MakeBeatBox();
    EXPECT_NEAR(box->secondsPerCycle, 0.4138f, 1e-4f);  // 145 BPM when created
    struct Case {
        float bpm, cycle;
    };
    // A beat lasts 60 / BPM seconds and is doubled or halved until it fits the limits. 600 BPM
    // gives 0.1 s, then 0.2, then 0.4; 20 BPM gives 3 s, then 1.5. 30 BPM gives exactly 2 s and
    // stays, so the upper limit itself is allowed. songBPM keeps the tempo as given, not the
    // folded one.
    for (const Case& c : {Case{145, 0.4138f}, Case{20, 1.5f}, Case{600, 0.4f}, Case{60, 1.0f}, Case{30, 2.0f}}) {
        box->SetBPM(c.bpm);
        EXPECT_NEAR(box->secondsPerCycle, c.cycle, 1e-4f) << c.bpm;
        EXPECT_EQ(box->songBPM, c.bpm);
    }
    box->SetBPM(120);
    // Each of these must leave both the tempo and the cycle at the values for 120 BPM. 1e-40 is
    // positive and finite, but 60 divided by it is beyond a float's range.
    for (float bad :
         {0.0f, -90.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e-40f}) {
        box->SetBPM(bad);
        EXPECT_EQ(box->songBPM, 120.0f) << bad;
        EXPECT_NEAR(box->secondsPerCycle, 0.5f, 1e-6f) << bad;
    }
    // Limits no cycle can meet end the folding too, and change nothing.
    box->maxSecondsPerCycle = 0.0f;
    box->SetBPM(90);
    EXPECT_EQ(box->songBPM, 120.0f);
    box->maxSecondsPerCycle = 2.0f;
    // Song times are in milliseconds: at 120 BPM a beat is 500 ms, so 1500 ms is measure 3, and
    // back.
    EXPECT_NEAR(box->GetBeatMeasureByTime(1500), 3.0f, 1e-5f);
    EXPECT_NEAR(box->GetTimeByMeasure(3), 1500.0f, 1e-3f);
}

TEST_F(CabinetClockTest, TheFirstCycleWaitsForTheNextWholeBeatOfTheSong)
{
    // At 120 BPM beats fall every 0.5 s, so from 1.2 s the next is at 1.5 s, 0.3 s away. A song
    // time exactly on a beat gives no wait instead of a whole beat.
    struct Case {
        float songTime, bpm, delay;
    };
    for (const Case& c : {Case{1.0f, 120, 0.0f}, Case{1.2f, 120, 0.3f}, Case{0.0f, 145, 0.0f}, Case{0.1f, 60, 0.9f},
                          Case{2.95f, 120, 0.05f}})
        EXPECT_NEAR(CabinetCycleClock::DelayToNextBeat(c.songTime, c.bpm), c.delay, 1e-4f)
            << c.songTime << " at " << c.bpm;

    // Activated 0.3 s before a beat, the clock starts its cycle then and runs through it frame by frame.
    CabinetBeatBox* box = MakeBeatBox();
    box->SetBPM(120);
    const float activatedAt = engine::Time::time();
    box->Activate(1.2f);
    Run(16);  // 0.25 s: still waiting
    EXPECT_FLOAT_EQ(CabinetBeatBox::BeatProgress(), 0.0f);
    // Now 0.375 s have passed. The cycle can begin only on a frame, so its start may lie up to one
    // frame after the beat. The next 16 frames bring the progress to a little over 0.6, short of
    // the next beat, so it hasn't wrapped.
    Run(8);  // past the beat
    EXPECT_NEAR(box->start, activatedAt + 0.3f, FRAME + 1e-4);
    Run(16);
    EXPECT_NEAR(CabinetBeatBox::BeatProgress(), (engine::Time::time() - box->start) / 0.5f, 1e-5f);
    EXPECT_GT(CabinetBeatBox::BeatProgress(), 0.4f);
    box->Deactivate();
    EXPECT_FLOAT_EQ(CabinetBeatBox::BeatProgress(), 0.0f);
}

TEST_F(CabinetClockTest, AccuracyIsHighestOnTheBeatAndWhileTheClockIsOff)
{
    struct Case {
        float progress;
        int accuracy;
    };
    // Accuracy depends on the distance to the nearest beat, before or after it: 0.1 and 0.9 both
    // give 3, 0.3 and 0.7 both give 2. The middle of the cycle gives 1, and 0.35 already belongs
    // to it.
    for (const Case& c : {Case{0.0f, 3}, Case{0.1f, 3}, Case{0.9f, 3}, Case{0.3f, 2}, Case{0.7f, 2}, Case{0.5f, 1},
                          Case{0.35f, 1}, Case{0.2f, 2}})
        EXPECT_EQ(CabinetBeatBox::AccuracyAt(c.progress), c.accuracy) << c.progress;

    EXPECT_EQ(CabinetBeatBox::BeatAccuracy(), 3);  // no clock at all
    CabinetBeatBox* box = MakeBeatBox();
    box->beatProgress = 0.5f;
    EXPECT_EQ(CabinetBeatBox::BeatAccuracy(), 3);  // inactive: progress reads 0
    box->active = true;
    EXPECT_EQ(CabinetBeatBox::BeatAccuracy(), 1);
}

TEST_F(CabinetClockTest, TheBlinkerTogglesItsTargetEveryFourTenthsOfASecond)
{
    auto* target = engine::GameObject::Create("PressStart");
    auto* blinker = engine::GameObject::Create("Blinker")->AddComponent<CabinetBlinker>();
    blinker->target = target;
    std::vector<float> toggles;
    bool shown = target->activeSelf();
    // 160 frames are 2.5 s, and 2.5 / 0.4 is 6.25, hence six toggles. Each is noticed on a frame,
    // so the gaps may be off by one frame.
    for (int i = 0; i < 160; ++i) {  // 2.5 s
        Run(1);
        if (target->activeSelf() != shown) {
            shown = target->activeSelf();
            toggles.push_back(engine::Time::time());
        }
    }
    EXPECT_NEAR(blinker->secondsPerCycle, 0.4f, 1e-6f);
    ASSERT_EQ(toggles.size(), 6u);
    for (size_t i = 1; i < toggles.size(); ++i) EXPECT_NEAR(toggles[i] - toggles[i - 1], 0.4f, FRAME + 1e-4) << i;

    // Deactivated, it stops blinking; enabled again, it starts over.
    blinker->Deactivate();
    const bool held = target->activeSelf();
    Run(64);
    EXPECT_EQ(target->activeSelf(), held);
    blinker->SetEnabled(false);
    blinker->SetEnabled(true);
    // 32 frames are 0.5 s, enough for one toggle at 0.4 s but not a second at 0.8 s, so the target
    // must differ from its held state.
    Run(32);
    EXPECT_NE(target->activeSelf(), held);
}

TEST_F(CabinetClockTest, TheBatonIndicatorClosesInOnTheNextBeat)
{
    auto* object = engine::GameObject::Create("Indicator");
    // Kept inactive until the sprite has its colour and the indicator is attached, so both are in
    // place when the object is first enabled. The indicator changes only alpha; the green value
    // checked below must survive.
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(1.0f, 0.5f, 0.25f, 1.0f);
    auto* indicator = object->AddComponent<CabinetBatonBeatIndicator>();
    object->SetActive(true);
    Run(1);
    // No clock: large and clear, as the curves stand at 0.
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);

    CabinetBeatBox* box = MakeBeatBox();
    box->active = true;
    // At 0.9 the eased value is 2^-1 = 0.5: alpha is 0.5 and the scale, which shrinks from 1 to
    // 0.175, is 0.5875.
    struct Case {
        float progress, alpha, scale;
    };
    // Exponential ease-in: 2^(10 (p - 1)) of the way.
    for (const Case& c : {Case{0.9f, 0.5f, 1.0f - 0.825f * 0.5f}, Case{0.5f, 0.03125f, 1.0f - 0.825f * 0.03125f},
                          Case{1.0f, 1.0f, 0.175f}}) {
        box->beatProgress = c.progress;  // no cycle runs: the progress stays where it is set
        Run(1);
        EXPECT_NEAR(indicator->currentAlpha, c.alpha, 2e-2f) << c.progress;
        EXPECT_NEAR(indicator->currentScale, c.scale, 2e-2f) << c.progress;
    }
}

TEST_F(CabinetClockTest, ScoresWeighKillsByMultiplierAndBeatAndTheBestOutlivesRuns)
{
    EXPECT_EQ(orvex::InfoProviderStatics::CabinetSessionHighScore, 0);
    Score s = MakeScore();
    s.ui->StartGame();
    EXPECT_EQ(s.score->text(), "Score: 0");
    EXPECT_EQ(s.multiplier->text(), "x 1");
    s.ui->GetMultiplier(1);
    s.ui->GetMultiplier(1);
    s.ui->GetMultiplier(1);
    EXPECT_EQ(s.multiplier->text(), "x 4");
    // Points are kill value times multiplier times accuracy: 2 * 4 * 3 = 24. Between beats
    // accuracy is 1, so the later kill adds 1 * 4 * 1 = 4 and makes 28.
    s.ui->GetPoints(2);  // no clock running: on a beat
    EXPECT_EQ(s.ui->score, 24);
    s.ui->GetPoints(0);
    EXPECT_EQ(s.score->text(), "Score: 24");

    CabinetBeatBox* box = MakeBeatBox();
    box->active = true;
    box->beatProgress = 0.5f;  // between beats
    s.ui->GetPoints(1);
    EXPECT_EQ(s.ui->score, 28);
    s.ui->GameOver();
    EXPECT_FALSE(s.ui->gameObject()->activeSelf());
    EXPECT_EQ(s.last->text(), "28");
    EXPECT_EQ(s.best->text(), "28");

    // A weaker run keeps the best; the multiplier starts again at 1.
    s.ui->StartGame();
    EXPECT_EQ(s.multiplier->text(), "x 1");
    // The clock still stands between beats and the multiplier is back at 1, so this run scores 3 *
    // 1 * 1.
    s.ui->GetPoints(3);
    s.ui->GameOver();
    EXPECT_EQ(s.last->text(), "3");
    EXPECT_EQ(s.best->text(), "28");

    // The best is the process's: a scene change keeps it, only a new process starts again at 0.
    engine::SceneManager::RegisterScene("Elsewhere", [] { engine::GameObject::Create("Other"); });
    engine::SceneManager::LoadSceneNow("Elsewhere");
    Run(1);
    EXPECT_EQ(orvex::InfoProviderStatics::CabinetSessionHighScore, 28);
    orvex::InfoProviderStatics::ResetStatics();
    EXPECT_EQ(orvex::InfoProviderStatics::CabinetSessionHighScore, 0);
}

}  // namespace
