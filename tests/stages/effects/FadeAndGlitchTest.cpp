/*
 * Steps FadeEffect and EffectGlitch frame by frame and checks the alpha, position and material
 * values they leave behind. A FadeEffect drives a group of texts, images and sprites gathered when
 * its panel wakes, keeps the panel's animator off while it runs and deactivates the panel after a
 * fade-out. EffectGlitch combines a shake of the object, a fade of its image and a swinging
 * material value, started by one flag. Both advance with the frames, so the checks count frames
 * instead of waiting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "stages/effects/EffectGlitch.h"
#include "stages/effects/FadeEffect.h"

namespace {

using orvex::Effect::EffectGlitch;
using orvex::Effect::FadeEffect;
// At this rate a fast fade of 0.25 s takes 16 frames of 1/16 and a slow one of 1 s takes 64 frames
// of 1/64. Sums of such fractions have no rounding error, so alphas can be compared with plain
// equality.
constexpr double FRAME = 1.0 / 64.0;  // one physics step a frame, alpha steps exact in binary

class FadeAndGlitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Time::SetFixedDeltaTime(static_cast<float>(FRAME));
    }
    void TearDown() override { engine::ResetEngine(); }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }

    // A panel with a label, an image, a sprite and an animator, and one child
    // switched off before the fade is made (so not part of the group).
    FadeEffect* MakePanel(bool startHidden)
    {
        engine::GameObject* root = engine::GameObject::Create("panel");
        root->SetActive(false);  // the fade is made when the panel first wakes, with its scene values set
        label = engine::GameObject::CreateChild(root, "label")->AddComponent<engine::Text>();
        image = engine::GameObject::CreateChild(root, "image")->AddComponent<engine::Image>();
        sprite = engine::GameObject::CreateChild(root, "sprite")->AddComponent<engine::SpriteRenderer>();
        animator = root->AddComponent<engine::Animator>();
        engine::GameObject* off = engine::GameObject::CreateChild(root, "off");
        outside = off->AddComponent<engine::Image>();
        // Switched off before the root wakes, which is what leaves this image out of the group.
        // Its alpha then stays as it was.
        off->SetActive(false);
        auto* fade = root->AddComponent<FadeEffect>();
        fade->dissappear = startHidden;
        root->SetActive(true);
        return fade;
    }
    std::vector<float> Alphas() const { return {label->color().a, image->color().a, sprite->color.a}; }
    static std::vector<float> All(float a) { return {a, a, a}; }

    engine::Text* label = nullptr;
    engine::Image* image = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;
    engine::Image* outside = nullptr;
};

TEST_F(FadeAndGlitchTest, AFadeInOnAHiddenGroupActivatesItAndRisesAtItsSpeed)
{
    struct Case {
        bool fast;
        int frames;  // 0.25 s fast, 1 s slow
    };
    for (const Case& c : {Case{true, 16}, Case{false, 64}}) {
        // Both cases run inside one test, so the second needs the fixture's set-up repeated here.
        // MakePanel then points the members at the new panel's parts.
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Time::SetFixedDeltaTime(static_cast<float>(FRAME));
        FadeEffect* fade = MakePanel(true);
        EXPECT_EQ(Alphas(), All(0.0f));  // hidden from creation
        fade->gameObject()->SetActive(false);
        // Gives two of the three members a visible alpha before the fade. Without the snap to 0, a
        // fast first frame would leave them at 0.5 + 1/16 instead of 1/16.
        for (engine::Graphic* g : std::vector<engine::Graphic*>{label, image}) g->setColor({1, 1, 1, 0.5f});

        fade->TriggerFadeON(c.fast);
        EXPECT_TRUE(fade->gameObject()->activeSelf());
        Run(1);
        // The first step snaps the group to 0, then rises one frame's worth.
        const float perFrame = c.fast ? 1.0f / 16 : 1.0f / 64;
        EXPECT_EQ(Alphas(), All(perFrame)) << c.fast;
        // Together with the first frame this makes one less than the full count, so a fast fade
        // stands at 15/16 and must still be running. The next frame completes it.
        Run(c.frames - 2);
        EXPECT_LT(label->color().a, 1.0f);
        EXPECT_FALSE(animator->enabled()) << "animators stay off while the fade runs";
        Run(1);
        EXPECT_EQ(Alphas(), All(1.0f));
        EXPECT_TRUE(animator->enabled());
        EXPECT_FALSE(fade->fadeOn);
        EXPECT_TRUE(fade->GetAlpha(true));
        EXPECT_EQ(outside->color().a, 1.0f) << "an object off at creation is not part of the group";
    }
}

TEST_F(FadeAndGlitchTest, AFadeOutReversedByAFadeInRestartsFromZero)
{
    FadeEffect* fade = MakePanel(false);
    EXPECT_EQ(Alphas(), All(1.0f));
    // Four fast frames take 4/16 off, leaving 0.75. The fade-in does not continue from there:
    // after one frame it is at 1/16, and it needs the full 16 frames.
    fade->TriggerFadeOff(true);
    Run(4);
    EXPECT_EQ(Alphas(), All(0.75f));
    fade->TriggerFadeON(true);
    Run(1);
    EXPECT_EQ(Alphas(), All(1.0f / 16));
    Run(15);
    EXPECT_TRUE(fade->GetAlpha(true));
    EXPECT_TRUE(fade->gameObject()->activeSelf());
}

TEST_F(FadeAndGlitchTest, AFinishedFadeOutSwitchesTheObjectOff)
{
    FadeEffect* fade = MakePanel(false);
    fade->SetActivehover(false);
    // This runs at the fast speed, so the panel is still active after 15 frames and is switched
    // off by the 16th.
    Run(15);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    Run(1);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_TRUE(fade->GetAlpha(false));
    EXPECT_FALSE(fade->GetAlpha(true));
    EXPECT_TRUE(fade->init);
    EXPECT_TRUE(animator->enabled());
}

TEST_F(FadeAndGlitchTest, OnToOffShowsTheTextForASecondThenFadesOut)
{
    FadeEffect* fade = MakePanel(true);
    fade->Text_Object = label;
    fade->TriggerFadeOff(false);  // the last speed choice is the one that stays
    fade->TriggerFadeOnToOff(true, "Retry");
    EXPECT_EQ(label->text(), "Retry");
    Run(64);  // slow: one second in
    EXPECT_TRUE(fade->GetAlpha(true));
    EXPECT_FALSE(fade->fadeOnToOff);
    Run(60);  // held
    EXPECT_TRUE(fade->GetAlpha(true));
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    // Four frames complete the 64-frame hold, 64 more run the slow fade-out, and two are spare.
    Run(4 + 64 + 2);  // the hold ends, then a slow fade-out
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_TRUE(fade->GetAlpha(false));
}

TEST_F(FadeAndGlitchTest, GlitchSwingsShortenAndTheImageFadesFromTheHalfSwing)
{
    engine::GameObject* go = engine::GameObject::Create("glitch");
    auto* image = go->AddComponent<engine::Image>();
    go->transform()->SetLocalPosition({2, 0, 0});
    auto* glitch = go->AddComponent<EffectGlitch>();
    EXPECT_EQ(EffectGlitch::EFFECT_GLITCH, glitch);
    glitch->myMaterial = std::make_shared<engine::Material>("Glitch");
    // Each swing turns to the other side and loses 0.25, giving offsets of 1, -0.75, 0.5 and -0.25
    // around the starting x of 2. The next would be 0, so the shake ends after four.
    glitch->shakeOffset = 1.0f;
    glitch->shakeRedu = 0.25f;
    glitch->shakeSpeed = 2.0f;
    Run(1);
    EXPECT_EQ(image->color().a, 0.0f);  // started hidden

    glitch->ON_effect = true;
    std::vector<float> targets;
    float fadeOutFrom = -99.0f, maxTimeX = 0.0f, minAfterMax = 99.0f;
    // Runs until the glitch has started and then stopped, with 400 frames as the bound. The first
    // condition is needed because the glitch is not yet active before the first swing.
    for (int i = 0; i < 400 && (targets.empty() || glitch->glitch.activate); ++i) {
        Run(1);
        const float x = glitch->toPos.x - 2.0f;
        // A target holds for many frames, so it is recorded when it differs from the last one. The
        // -99 below marks a fade-out not seen yet, so the swing at its first frame is kept.
        if (glitch->shakeActivate && (targets.empty() || targets.back() != x)) targets.push_back(x);
        if (fadeOutFrom == -99.0f && glitch->fade.limitMax == 0.0f) fadeOutFrom = x;
        const float timeX = glitch->myMaterial->GetFloat("_TimeX");
        // While the value climbs, the peak follows it. Once it drops below the peak, the lowest
        // value since then is kept, which shows that it turned round at 5.
        if (timeX >= maxTimeX)
            maxTimeX = timeX;
        else if (timeX < minAfterMax)
            minAfterMax = timeX;
    }
    EXPECT_EQ(targets, (std::vector<float>{1.0f, -0.75f, 0.5f, -0.25f}));
    EXPECT_EQ(fadeOutFrom, 0.5f);
    EXPECT_FLOAT_EQ(maxTimeX, 5.0f);
    EXPECT_LT(minAfterMax, 4.0f);  // turned at the top and went down towards 0.6
    EXPECT_GE(minAfterMax, 0.6f);
    EXPECT_FALSE(glitch->glitch.activate);
    EXPECT_FALSE(glitch->shakeActivate);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2.0f - 0.25f);  // rests where the last swing ended
    // Further frames must neither restart the shake nor show the image again.
    Run(20);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2.0f - 0.25f);

    engine::LogCapture log;
    glitch->ActivateEffect("Sparkle", true, 1, 1, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Name object:glitch: problem with EffectGlitch Invalid name"));
    glitch->ActivateEffect("Fade", false, 3, 0.4f, 0);  // a fade runs whatever appear says
    EXPECT_TRUE(glitch->fade.activate);
    EXPECT_EQ(glitch->fade.limitMax, 0.4f);
}

}  // namespace
