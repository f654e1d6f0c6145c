/*
 * Checks how the score manager, the life bar and the HUD switchboard turn play results and
 * settings into what the player sees. Hits go in through UpdateScore and come out in the static
 * CurrentPlayTotals packet, in the manager's counters and, after a runtime step, in its text
 * field. Because the packet and the life value are static, they outlive the components that write
 * them, so the fixture resets the manager's statics on both sides of a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "notes/LifeBarHelper.h"
#include "notes/ScoreInterfaceController.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "support/GameTestFixture.h"

namespace orvex {
namespace {

using CS = Game_Note::ContactState;

class ScoreDisplayTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Game_ScoreManager::ResetStatics();
        InfoProviderStatics::Create();
    }
    void TearDown() override
    {
        // The score statics are cleared last, so that nothing the base teardown still does can
        // leave totals for the next test.
        GameTest::TearDown();
        Game_ScoreManager::ResetStatics();
    }
};

TEST_F(ScoreDisplayTest, SwitchboardFollowsTheDisplaySettings)
{
    auto* hud = engine::GameObject::Create("HUD")->AddComponent<ScoreInterfaceController>();
    std::vector<engine::GameObject*> parts;
    // Looping over pointers to the fields lets one assignment both fill the slot and keep the
    // object in parts.
    for (auto** slot : {&hud->ScoreObject, &hud->MultiplierObject, &hud->ComboObject, &hud->EndOfSpecialObject,
                        &hud->LinesCounter, &hud->HealthBarObject, &hud->ForceBarObject, &hud->TimeObject,
                        &hud->VersusObject, &hud->SpiralCentimeterObject})
        parts.push_back(*slot = engine::GameObject::Create("part"));

    InfoProviderSettings::SetDisplayScoreCounter(false);
    InfoProviderSettings::SetDisplayComboCounter(true);
    InfoProviderSettings::SetDisplaySpiralCentimeter(true);
    hud->RefreshDisplayedInterface();
    EXPECT_FALSE(hud->ScoreObject->activeSelf());
    EXPECT_FALSE(hud->VersusObject->activeSelf()) << "the versus board follows the score setting";
    EXPECT_TRUE(hud->ComboObject->activeSelf());
    // The display setting is on at this point, so the mode alone decides; comparing with the mode
    // keeps the check valid either way.
    EXPECT_EQ(hud->SpiralCentimeterObject->activeSelf(), ModifierSelection::SpiralModeEnabled())
        << "the spiral gauge needs spiral mode";
}

TEST_F(ScoreDisplayTest, LifeBarBlinksFromHalfTheLifeAndClampsAtZero)
{
    auto* object = engine::GameObject::Create("Life");
    auto* left = engine::GameObject::Create("L");
    auto* right = engine::GameObject::Create("R");
    left->transform()->SetLocalScale({2, 3, 4});
    auto* bar = object->AddComponent<LifeBarHelper>();
    bar->leftMaskScaler = left->transform();
    bar->rightMaskScaler = right->transform();

    struct Case {
        float used;
        float life;
        bool blink;
    };
    // The setter takes the used share and the bar shows the rest, kept within 0 and 1: 2/6 used
    // leaves 4/6, 7/6 used would leave -1/6 and gives 0, and -0.1 used would leave 1.1 and gives
    // 1. Blinking includes the exact half.
    const Case cases[] = {{2.0f / 6, 4.0f / 6, false}, {0.5f, 0.5f, true}, {7.0f / 6, 0, true}, {-0.1f, 1, false}};
    for (const Case& c : cases) {
        LifeBarHelper::SetScalePercent(c.used);
        EXPECT_FLOAT_EQ(LifeBarHelper::GetScalePercent(0), c.life) << c.used;
        EXPECT_FLOAT_EQ(left->transform()->localScale().x, c.life) << c.used;
        EXPECT_FLOAT_EQ(left->transform()->localScale().y, 3) << "only x shows the life";
        EXPECT_EQ(bar->animating, c.blink) << c.used;
    }
    // DestroyImmediate acts within the call, so no frame is needed before the static setter runs
    // without a bar. The last case left a life of 1, so the 0 read below is not left over from it.
    engine::GameObject::DestroyImmediate(object);
    LifeBarHelper::SetScalePercent(1);  // no bar: nothing happens
    EXPECT_EQ(LifeBarHelper::GetScalePercent(0), 0);
}

TEST_F(ScoreDisplayTest, SafeAndComboLessEventsCountOnlyWhereTheyShould)
{
    auto* manager = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
    // Safe points go into the poor total. With isCombo false a hit still adds to the hit count and
    // the score (500 + 300 = 800), but neither to the combo nor to notesCompleted.
    manager->UpdateScore({.quality = CS::Safe, .points = 500, .isCombo = false});     // the jump check
    manager->UpdateScore({.quality = CS::Perfect, .points = 300, .isCombo = false});  // a crouch
    // A reference to the static packet, so the check after Init sees the cleared values without
    // fetching it again.
    const auto& packet = Game_ScoreManager::CurrentPlayTotals.packet;
    EXPECT_EQ(packet.TotalPoorNotesScore, 500);
    EXPECT_EQ(packet.TotalPerfectNotesScore, 300);
    EXPECT_EQ(packet.TotalHittedNotes, 2);
    EXPECT_EQ(manager->currentCombo, 0);
    EXPECT_EQ(manager->notesCompleted, 0);
    EXPECT_EQ(manager->currentScore, 800);
    EXPECT_EQ(manager->GetNoteHitStatus(), "Perfect");
    manager->Init();
    EXPECT_EQ(packet.TotalHittedNotes, 0) << "Init starts the packet over";
}

TEST_F(ScoreDisplayTest, ScoreTextUsesGroupSeparatorsAndTheComboColour)
{
    EXPECT_EQ(Game_ScoreManager::FormatN0(0), "0");
    EXPECT_EQ(Game_ScoreManager::FormatN0(999), "999");
    EXPECT_EQ(Game_ScoreManager::FormatN0(1234567), "1,234,567");
    EXPECT_EQ(Game_ScoreManager::FormatN0(-1000), "-1,000");
    EXPECT_EQ(Game_ScoreManager::FormatClock(0), "00:00");
    EXPECT_EQ(Game_ScoreManager::FormatClock(65.9f), "01:05");
    EXPECT_EQ(Game_ScoreManager::FormatClock(3725), "02:05") << "hours are not shown";

    auto* object = engine::GameObject::Create("Score");
    auto* manager = object->AddComponent<Game_ScoreManager>();
    auto* text = object->AddComponent<engine::Text>();
    manager->m_scoreTextField = text;
    engine::Runtime::Step(1.0 / 72);  // Start resets the run
    // Set only after the first step, because Start would clear it. The next hit raises 59 to 60,
    // where the ratio is 3, so 1000 points show as 3,000.
    manager->shadowCurrentCombo = manager->currentCombo = 59;
    manager->UpdateScore({.quality = CS::Perfect, .points = 1000, .isCombo = true});
    engine::Runtime::Step(1.0 / 72);
    EXPECT_EQ(text->text(), "Score:  3,000") << "the prefix keeps its blank before the joining one";
    EXPECT_EQ(text->color(), engine::Color::blue) << "combo 60 colours the score blue";
}

TEST_F(ScoreDisplayTest, ThresholdLookupsAndTheMultiplierPowerup)
{
    auto* manager = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
    struct Case {
        int value;
        int ratio;
        float pitch;
        int previous;
    };
    // The ratio does not grow with the value: 25 gives 4, 60 gives 3, and 95 gives 1 again, while
    // the pitch climbs from 0 to 0.8. A value of exactly 10 still has 0 as its previous
    // multiplier.
    const Case cases[] = {{5, 1, 0, 0},      {10, 1, 0, 0},     {25, 4, 0.2f, 10},
                          {60, 3, 0.4f, 20}, {95, 1, 0.6f, 60}, {500, 1, 0.8f, 90}};
    for (const Case& c : cases) {
        EXPECT_EQ(manager->GetIncrementRatio(c.value), c.ratio) << c.value;
        EXPECT_FLOAT_EQ(manager->GetIncrementPitch(c.value), c.pitch) << c.value;
        EXPECT_EQ(manager->GetPreviousMultiplier(c.value), c.previous) << c.value;
    }

    // The bonus becomes the total multiplier as soon as the powerup starts, and maxMultiplier
    // follows without waiting for a hit. The packet stores multiplied points, so 10 points count
    // as 80.
    manager->scoreMultiplierBonus = 8;
    manager->ActivateScoreMultiplierPowerup();
    EXPECT_EQ(manager->TotalMultiplier(), 8);
    EXPECT_EQ(manager->maxMultiplier, 8);
    manager->UpdateScore({.quality = CS::Good, .points = 10, .isCombo = true});
    EXPECT_EQ(Game_ScoreManager::CurrentPlayTotals.packet.TotalGoodNotesScore, 80);
    manager->DeactivateScoreMultiplierPowerup();
    EXPECT_EQ(manager->TotalMultiplier(), 1);
}

}  // namespace
}  // namespace orvex
