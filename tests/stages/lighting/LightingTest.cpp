/*
 * Drives the stage lighting components through the real engine runtime and reads back what they
 * leave in materials, lights, sprites and line gradients. The fixture clears the engine and the
 * static switches of LightingControl around each test, so a test builds its own small scene and
 * starts from the same state. Component fields are filled in before the component's first frame or
 * before its object wakes, and the test then steps frames or calls an update and compares the
 * outcome. Most expected numbers follow from positions, elapsed time or screen size given in the
 * test itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "stages/lighting/ControlLightMystic.h"
#include "stages/lighting/LightingControl.h"
#include "stages/lighting/LineGradient.h"
#include "stages/lighting/ProbeBlender.h"

namespace orvex::testing {
namespace {

class LightingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        // The switches are static, so they outlive the engine objects. The first test sets
        // EnableShadows to false, and without a reset on both sides that value would carry over
        // into whichever test runs next in the process.
        LightingControl::ResetStatics();
    }
    void TearDown() override
    {
        LightingControl::ResetStatics();
        engine::ResetEngine();
    }
    // The default step of 0.02 s is longer than the blender's interval of 1/60 s, so one Frame is
    // enough for a new blend.
    static void Frame(double dt = 0.02) { engine::Runtime::Step(dt); }
};

TEST_F(LightingTest, OnAMobileHeadsetATallScreenDropsToHalfAndTheKeywordsFollowTheSwitches)
{
    ASSERT_TRUE(engine::Application::isMobilePlatform());
    engine::Screen::SetResolution(3664, 1832, true);
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    auto lit = std::make_shared<engine::Material>("Stage/Lit");
    auto sky = std::make_shared<engine::Material>("Stage/Sky");
    auto probe = std::make_shared<engine::Texture2D>(4, 4);
    LightingControl::EnableShadows = false;
    engine::GameObject* go = engine::GameObject::Create("Lighting");
    // The object stays inactive while the fields are filled. No frame is stepped before the
    // checks, so the whole set-up has to happen inside SetActive(true) and must find its values in
    // place.
    go->SetActive(false);
    auto* control = go->AddComponent<LightingControl>();
    control->mainSceneLight = sun;
    // The null entry stands for an empty slot in the material list; waking and UpdateLighting both
    // have to skip it.
    control->modifiedMaterials = {lit, nullptr};
    control->LitMat = lit;
    control->LitProbe = probe;
    control->SkyboxMat = sky;
    control->SkyBoxMap = probe;
    control->AdvancedFog = false;
    go->SetActive(true);
    // Both sides are halved to keep the shape: 1832 / 2 = 916 in height and 3664 / 2 = 1832 in
    // width.
    EXPECT_EQ(engine::Screen::height, 916);
    EXPECT_EQ(engine::Screen::width, 1832);
    EXPECT_EQ(engine::Screen::sleepTimeout, -1);
    EXPECT_FLOAT_EQ(light->shadowBias, 0.125f);
    EXPECT_EQ(engine::QualitySettings::shadowCascades, 1);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance, 100.0f);
    EXPECT_EQ(lit->mainTexture(), probe);
    EXPECT_EQ(sky->GetTexture("_Tex"), probe);
    EXPECT_FALSE(lit->IsKeywordEnabled("SHADOW_ON"));
    // With shadows off the whole sun object is switched off, not just the shadows of its light.
    EXPECT_FALSE(sun->activeSelf());
    EXPECT_TRUE(lit->IsKeywordEnabled("ADVAMBIENT_ON"));
    EXPECT_TRUE(lit->IsKeywordEnabled("ADVFOG_OFF"));
    // The two fog keywords form a pair, so switching one on has to switch the other off. Checking
    // just the enabled one would miss a material left with both.
    EXPECT_FALSE(lit->IsKeywordEnabled("ADVFOG_ON"));

    LightingControl::EnableShadows = true;
    control->AdvancedFog = true;
    // Changing the switches is not relied on to reach the materials by itself; this call carries
    // them over, and it works in both directions and without a frame.
    control->UpdateLighting();
    EXPECT_TRUE(lit->IsKeywordEnabled("SHADOW_ON"));
    EXPECT_TRUE(sun->activeSelf());
    EXPECT_TRUE(lit->IsKeywordEnabled("ADVFOG_ON"));
    EXPECT_FALSE(lit->IsKeywordEnabled("ADVFOG_OFF"));
}

// Gives the probe a texture object of its own, so that comparing shared pointers tells which probe
// the blender picked.
engine::ReflectionProbe* Probe(const engine::Vector3& at, const char* name)
{
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* probe = go->AddComponent<engine::ReflectionProbe>();
    probe->bakedTexture = std::make_shared<engine::Texture2D>(2, 2);
    probe->bakedTexture->name = name;
    return probe;
}

TEST_F(LightingTest, TheProbeBlenderMixesTheTwoNearestProbesAboutSixtyTimesASecond)
{
    engine::ReflectionProbe* a = Probe({0, 0, 0}, "A");
    engine::ReflectionProbe* b = Probe({10, 0, 0}, "B");
    Probe({50, 0, 0}, "Far");
    auto material = std::make_shared<engine::Material>("Stage/Reflective");
    engine::GameObject* go = engine::GameObject::Create("Blender");
    // From here A is 5 away, B about 8.06 and Far about 47.2, so A comes first and B second. The 4
    // along y takes the point off the line between the probes, to show that just the 3 along that
    // line count.
    go->transform()->SetPosition({3, 4, 0});
    auto* blender = go->AddComponent<ProbeBlender>();
    blender->AffectedMaterials = {material};
    Frame();
    EXPECT_NEAR(blender->blendInterval, 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(material->GetTexture("_Cube1"), a->bakedTexture);
    EXPECT_EQ(material->GetTexture("_Cube2"), b->bakedTexture);
    // |(-3, -4, 0)| x cos = its part along (-10, 0, 0), over 10.
    EXPECT_NEAR(material->GetFloat("_BlendCubemaps"), 0.3f, 1e-5f);
    // Now B is 2 away and A is 8, so the two textures change places. The blend is measured from
    // the new nearest probe: 2 / 10 = 0.2, not 0.8.
    go->transform()->SetPosition({8, 0, 0});
    Frame();
    EXPECT_EQ(material->GetTexture("_Cube1"), b->bakedTexture);
    EXPECT_EQ(material->GetTexture("_Cube2"), a->bakedTexture);
    EXPECT_NEAR(material->GetFloat("_BlendCubemaps"), 0.2f, 1e-5f);
}

TEST_F(LightingTest, AProbeBlenderWithoutMaterialsWarnsAndStops)
{
    std::vector<std::string> warnings;
    // Registered before the component exists, so an early warning is caught too. Other log types
    // are dropped, which lets the check below demand exactly one message.
    engine::Log::AddCallback([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(message);
    });
    auto* blender = engine::GameObject::Create("Blender")->AddComponent<ProbeBlender>();
    Frame();
    EXPECT_EQ(warnings, std::vector<std::string>{"PLEASE ADD OBJECTS FOR THE PROBE REFLECTION"});
    EXPECT_FALSE(blender->firstPrb);
}

TEST_F(LightingTest, MysticSpritesFadeInAndOutAndTheWaveRunsToSixAndBack)
{
    engine::GameObject* go = engine::GameObject::Create("Mystic");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto material = std::make_shared<engine::Material>("Stage/Mystic");
    auto* mystic = go->AddComponent<ControlLightMystic>();
    mystic->mySpriteRenderer = {sprite};
    mystic->myMaterial = material;
    mystic->speedWawe = 3.0f;
    Frame();
    EXPECT_FLOAT_EQ(material->GetFloat("_Pitch"), 0.45f);
    const float speed = mystic->speedInterpolateArray[0];
    EXPECT_GE(speed, 2.0f / 3.0f);
    EXPECT_LE(speed, 4.0f / 3.0f);
    // The test knows the fade speed only as a range and so cannot name the frame of the peak. It
    // keeps running maxima over 300 frames, 6 s in all.
    float highest = 0.0f, wave = 0.0f;
    bool cameBack = false;
    for (int n = 0; n < 300; ++n) {
        Frame();
        highest = std::max(highest, sprite->color.a);
        wave = std::max(wave, material->GetFloat("_WaveTimeX"));
        // Alpha is also low during the first fade in, so a low value counts as coming back only
        // once full opacity has been seen.
        if (highest >= 1.0f && sprite->color.a < 0.5f) cameBack = true;
    }
    // An exact match on a running maximum says two things: the value gets there, and it never
    // passes it.
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_TRUE(cameBack);
    EXPECT_FLOAT_EQ(wave, 6.0f);
    EXPECT_LE(material->GetFloat("_WaveTimeX"), 6.0f);
}

TEST_F(LightingTest, ALineGradientRunsItsSegmentDownTheLine)
{
    engine::GameObject* go = engine::GameObject::Create("Line");
    auto* line = go->AddComponent<engine::LineRenderer>();
    // The line is black throughout, so any red read back later comes from the segment.
    line->colorGradient.SetKeys({{engine::Color::black, 0.0f}, {engine::Color::black, 1.0f}}, {{1, 0}, {1, 1}});
    auto* runner = go->AddComponent<LineGradient>();
    runner->GradientSegment.SetKeys({{engine::Color::red, 0.0f}, {engine::Color::red, 1.0f}}, {});
    // A step of zero time lets the component run once without moving the segment.
    Frame(0.0);
    // The segment sits from 0.8 to 1.0 at the start, the line's colour leading up to it.
    EXPECT_EQ(line->colorGradient.Evaluate(0.9f), engine::Color::red);
    EXPECT_LT(line->colorGradient.Evaluate(0.2f).r, line->colorGradient.Evaluate(0.7f).r);
    // Ten steps of 0.1 s make one second, which takes the front from 0.8 to 0.5. The segment then
    // covers 0.5 to 0.7, so 0.6 is red and 0.95 lies behind it.
    for (int n = 0; n < 10; ++n) Frame(0.1);  // 0.3 down the line
    EXPECT_NEAR(runner->front, 0.5f, 1e-4f);
    EXPECT_EQ(line->colorGradient.Evaluate(0.6f), engine::Color::red);
    EXPECT_LT(line->colorGradient.Evaluate(0.95f).r, 0.5f);
    // Two more seconds move it by 0.6, from 0.5 to -0.1, and adding one line length gives 0.9.
    for (int n = 0; n < 20; ++n) Frame(0.1);  // past the start: wraps round
    EXPECT_NEAR(runner->front, 0.9f, 1e-3f);
}

}  // namespace
}  // namespace orvex::testing
