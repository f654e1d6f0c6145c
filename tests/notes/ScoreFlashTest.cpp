/*
 * Drives the score manager's light, special score and bonus particle effects and checks how each
 * one ends. The fixture creates a manager and steps one frame before the test body, so that
 * start-up is over when a test hands it the objects to animate. Effects that run over time are
 * then followed by stepping the runtime in frames of 1/72 s.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "support/GameTestFixture.h"

namespace orvex {
namespace {

constexpr double FRAME = 1.0 / 72.0;

class ScoreFlashTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Game_ScoreManager::ResetStatics();
        CreateState();
        score = engine::GameObject::Create("Score")->AddComponent<Game_ScoreManager>();
        engine::Runtime::Step(FRAME);
    }
    void TearDown() override
    {
        GameTest::TearDown();
        Game_ScoreManager::ResetStatics();
    }
    Game_ScoreManager* score = nullptr;
};

TEST_F(ScoreFlashTest, LowAndMediumFlashesPulseTheLightOnceAndOnlyWithTheLightOn)
{
    auto* light = engine::GameObject::Create("Light")->AddComponent<engine::Light>();
    score->m_light = light;
    for (bool useLight : {true, false}) {
        SCOPED_TRACE(useLight);
        score->useLight = useLight;
        // Set anew for each pass, since the pass with the light on leaves the intensity at 0.
        light->intensity = 1;
        score->DoFlashMedium();
        // The peak lies somewhere inside the 20 frames, about 0.28 s, and the final value does not
        // show it. So the highest intensity is gathered from right after the call and after each
        // step.
        float top = light->intensity;
        for (int i = 0; i < 20; ++i) {
            engine::Runtime::Step(FRAME);
            top = std::max(top, light->intensity);
        }
        if (useLight) {
            EXPECT_GT(top, 1.5f);
            EXPECT_FLOAT_EQ(light->intensity, 0) << "up to the target and back to 0";
        } else {
            EXPECT_FLOAT_EQ(top, 1);
        }
    }
}

TEST_F(ScoreFlashTest, TheSectionScoreShowsItsPointsAndGoesAgain)
{
    auto* text = engine::GameObject::Create("Special")->AddComponent<engine::Text>();
    // Text and animation start hidden, so the checks below can only pass if the call itself shows
    // them.
    text->gameObject()->SetActive(false);
    score->m_specialScoreTextField = text;
    score->m_specialScoreParticles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    score->m_specialScoreAnimation = engine::GameObject::Create("Animation");
    score->m_specialScoreAnimation->SetActive(false);
    // The text is taken from this field and written without group separators, unlike the main
    // score.
    score->shadowSpecialScore = 4500;
    score->AnimateSpecialScoreText();
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), "4500");
    EXPECT_TRUE(score->m_specialScoreParticles->isPlaying());
    EXPECT_TRUE(score->m_specialScoreAnimation->activeSelf());
    score->ResetSpecialScoreText();
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_FALSE(score->m_specialScoreAnimation->activeSelf());
}

TEST_F(ScoreFlashTest, BonusParticlesRampInToTheirOwnMostAndOutToAStop)
{
    auto* bonus = engine::GameObject::Create("Bonus")->AddComponent<engine::ParticleSystem>();
    // The system's own limit, which the ramp has to reach again after starting from 0.
    bonus->main.maxParticles = 300;
    score->m_bonusParticles = bonus;
    score->DoColoShiftFromOutside();
    EXPECT_TRUE(bonus->isPlaying());
    EXPECT_EQ(bonus->main.maxParticles, 0);
    // 0.6 s is 43.2 frames, cut to 43, so the ramp in must be done slightly before 0.6 s. The ramp
    // out below gets 21 frames.
    engine::Runtime::StepFrames(static_cast<int>(0.6 / FRAME), FRAME);
    EXPECT_EQ(bonus->main.maxParticles, 300);
    score->EndColorShiftFromOutside();
    engine::Runtime::StepFrames(static_cast<int>(0.3 / FRAME), FRAME);
    EXPECT_EQ(bonus->main.maxParticles, 0);
    EXPECT_FALSE(bonus->isEmitting());
    // The ramp out left maxParticles at 0; reading the target from the system again here would
    // ramp to 0 instead of 300.
    score->DoColoShiftFromOutside();
    engine::Runtime::StepFrames(static_cast<int>(0.6 / FRAME), FRAME);
    EXPECT_EQ(bonus->main.maxParticles, 300) << "the own most is kept from the first start";
}

}  // namespace
}  // namespace orvex
