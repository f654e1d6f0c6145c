/*
 * Checks two duties of Game_ScoreManager: showing power-up messages in its three name slots for
 * about three seconds each, and working out the score multiplier in a power-up play. The fixture
 * builds the manager with hidden slots, Seconds moves the runtime on, and Shown turns the slots
 * into one string to compare.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"
#include "state/PowerupRules.h"
#include "support/GameTestFixture.h"

namespace orvex {
namespace {

constexpr double FRAME = 1.0 / 72.0;

class PowerupScoreTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Static state is reset here as well as in TearDown, so a test does not depend on what ran
        // before it.
        Game_ScoreManager::ResetStatics();
        InfoProviderStatics::Create();
        score = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
        // Taken by reference, so that the new Text lands in the manager's own slot. It starts
        // hidden because a message looks for a hidden slot.
        for (auto& slot : score->m_powerupNameSlots) {
            slot = engine::GameObject::Create("name slot")->AddComponent<engine::Text>();
            slot->gameObject()->SetActive(false);
        }
        engine::Runtime::Step(FRAME);
    }
    void TearDown() override
    {
        GameTest::TearDown();
        Game_ScoreManager::ResetStatics();
    }
    // "text|text|" with an empty entry for a hidden slot.
    std::string Shown() const
    {
        std::string out;
        for (engine::Text* slot : score->m_powerupNameSlots)
            out += (slot->gameObject()->activeSelf() ? slot->text() : std::string()) + "|";
        return out;
    }
    // Adding 0.5 rounds to the nearest whole frame, since the cast cuts off the fraction: 3.1 s is
    // 223.2 frames and runs 223.
    void Seconds(float s) { engine::Runtime::StepFrames(static_cast<int>(s / FRAME + 0.5), FRAME); }
    Game_ScoreManager* score = nullptr;
};

TEST_F(PowerupScoreTest, TheSettingChoosesWhichMessagesShow)
{
    struct Case {
        int setting;
        const char* shown;
    };
    // With setting 3 "received" stands in slot 0, as the suppressed "sent" took no slot.
    const Case cases[] = {{0, "|||"}, {1, "sent|received||"}, {2, "sent|||"}, {3, "received|||"}};
    for (const Case& c : cases) {
        DisplayAndAudioOptions::SetShowPowerUpsSendingUserName(c.setting);
        score->UpdatePowerupName("sent", false);
        score->UpdatePowerupName("received", true);
        EXPECT_EQ(Shown(), c.shown) << c.setting;
        // Outlasts the three seconds, so the next case starts with all slots hidden.
        Seconds(3.1f);
        EXPECT_EQ(Shown(), "|||") << c.setting;
    }
}

TEST_F(PowerupScoreTest, AMessageTakesTheFirstHiddenSlotOrSlotZeroWithItsFullTime)
{
    DisplayAndAudioOptions::SetShowPowerUpsSendingUserName(1);
    for (const char* text : {"a", "b", "c"}) {
        score->UpdatePowerupName(text, true);
        Seconds(0.5f);
    }
    EXPECT_EQ(Shown(), "a|b|c|");
    // All shown: slot 0 again, for 3 s from now (a's first 3 s end at 3 s).
    score->UpdatePowerupName("d", true);
    // The messages a, b and c came at 0, 0.5 and 1 s, and d at 1.5 s. At 4.2 s b and c have run
    // out, while d stays until 4.5 s; a's old end at 3 s must not hide it.
    Seconds(2.7f);
    EXPECT_EQ(Shown(), "d|||");
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "|||");
}

TEST_F(PowerupScoreTest, InAPowerupPlayTheComboMultiplierHoldsAtOneAndTheMultiplierPowerupGivesItsBonus)
{
    score->shadowCurrentCombo = 1000;  // far past every combo step
    const int byCombo = score->GetScoreMultiplier();
    // If the combo gave 1 anyway, the drop to 1 below would prove nothing.
    ASSERT_GT(byCombo, 1);
    score->powerupModeActive = true;
    EXPECT_EQ(score->GetScoreMultiplier(), 1);
    // With this static flag cleared the combo counts again even in a power-up play; it is set back
    // before the bonus is tried.
    PowerupRules::scoreMultiplierDisabled = false;
    EXPECT_EQ(score->GetScoreMultiplier(), byCombo);
    PowerupRules::scoreMultiplierDisabled = true;
    // The combo is still 1000 but held at 1, so the 6 comes from the bonus, and it goes away again
    // on deactivation.
    score->scoreMultiplierBonus = 6;
    score->ActivateScoreMultiplierPowerup();
    EXPECT_EQ(score->GetScoreMultiplier(), 6);
    score->DeactivateScoreMultiplierPowerup();
    EXPECT_EQ(score->GetScoreMultiplier(), 1);
}

}  // namespace
}  // namespace orvex
