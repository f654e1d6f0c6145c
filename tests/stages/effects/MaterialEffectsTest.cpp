/*
 * Checks effects that write to materials, switch detail levels or redirect cameras, by stepping
 * frames of 1/512 s and reading back material values, object states and camera targets. Several
 * components find what they work on by themselves, through a camera's tag or a helper component,
 * so the tests create those objects before the first step. Effects that change a renderer's look
 * are read through the material they actually write to, which for the dissolve is not the shared
 * one. Random choices are seeded, and the checks on them use ranges or sets instead of exact
 * sequences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "stages/effects/ControlLod.h"
#include "stages/effects/GlitchCameraShader.h"
#include "stages/effects/HologramEffects.h"
#include "stages/effects/SceneBuffer.h"

namespace {

using namespace orvex;
// A power of two, so accumulated time stays exact, and short enough to resolve glitch spells of
// 0.05 s, which last about 26 frames.
constexpr double FRAME = 1.0 / 512.0;

class MaterialEffectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Time::SetFixedDeltaTime(static_cast<float>(FRAME));
        engine::Random::InitState(43);
    }
    void TearDown() override
    {
        // A registered image program can capture a test's locals by reference, as the glitch test
        // does with its seen pointer. It has to be removed before a later test could call it with
        // those locals gone.
        engine::Graphics::ResetPrograms();
        engine::ResetEngine();
    }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
    // The tag is what lets effects find this camera without being given it; the dissolve test
    // checks that its target became this transform.
    static engine::Camera* MainCamera()
    {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<engine::Camera>();
    }
};

TEST_F(MaterialEffectsTest, TheGlitchImageEffectDrawsThroughItsMaterialAndCopiesWithoutIt)
{
    const engine::Material* seen = nullptr;
    // Takes the place of the shader: it records the material it was given and writes one
    // recognisable texel. Red 1 in the destination then means drawn through the material, and 0.25
    // means copied from the source.
    engine::Graphics::RegisterImageProgram(
        GlitchCameraShader::SHADER_NAME,
        [&](const engine::Material& m, const engine::RenderTexture*, engine::RenderTexture& dst) {
            seen = &m;
            dst.SetTexel(0, 0, 0, {1, 0, 1, 1});
        });
    auto* effect = MainCamera()->gameObject()->AddComponent<GlitchCameraShader>();
    // Two values are changed from their defaults, so the checks below tell a setting that is
    // passed on from one that is fixed in the material.
    effect->EnableBlockGlitch = false;
    effect->GlitchTint = engine::Color::red;
    auto source = std::make_shared<engine::RenderTexture>(2, 2);
    auto destination = std::make_shared<engine::RenderTexture>(2, 2);
    source->SetTexel(0, 0, 0, {0.25f, 0.5f, 0.75f, 1});
    Run(1);

    effect->OnRenderImage(source, destination);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->GetFloat("_GlitchInterval"), 5.0f);
    EXPECT_EQ(seen->GetFloat("_GlitchRate"), 0.9f);
    EXPECT_EQ(seen->GetFloat("_ResHorizontal"), 640.0f);
    EXPECT_EQ(seen->GetFloat("_ResVertical"), 480.0f);
    EXPECT_EQ(seen->GetColor("_GlitchColor"), engine::Color::red);
    EXPECT_EQ(seen->GetFloat("_BlockGlitchEnabled"), 0.0f);
    EXPECT_EQ(seen->GetFloat("_ShakeGlitchEnabled"), 1.0f);
    EXPECT_EQ(seen->GetFloat("_ScanlineGlitchEnabled"), 1.0f);
    EXPECT_EQ(destination->GetTexel(0, 0).x, 1.0f);

    effect->SetEnabled(false);  // the material goes with the effect
    EXPECT_EQ(effect->material, nullptr);
    // Cleared so that a draw through the program after the effect is disabled would show up.
    seen = nullptr;
    effect->OnRenderImage(source, destination);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(destination->GetTexel(0, 0).x, 0.25f) << "copied through unchanged";
    effect->SetEnabled(true);
    EXPECT_NE(effect->material, nullptr);
}

TEST_F(MaterialEffectsTest, GlitchFlickerAlternatesBurstsAndPausesOfTheirRanges)
{
    engine::GameObject* go = engine::GameObject::Create("hologram");
    go->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Holo"));
    auto* control = go->AddComponent<GlitchControl>();
    // Sets the resting glow before the first frame. It has to come back exactly after each burst,
    // although bursts overwrite it with random values.
    control->hologramMaterial->SetFloat("_GlowIntensity", 0.3f);
    Run(1);
    std::vector<double> lengths;
    bool glitching = false;
    double since = 0;
    for (int i = 1; i < 512 * 3; ++i) {
        Run(1);
        const bool now = control->hologramMaterial->GetFloat("_GlitchIntensity") > 0;
        // Only the frames where the state flips are of interest; the time between two flips is the
        // length of one burst or pause.
        if (now == glitching) continue;
        // The first flip has no known start before it, so its spell is not measured. From then on,
        // since holds the time of the last flip.
        if (since > 0) lengths.push_back(i * FRAME - since);
        if (now) {
            const float glitch = control->hologramMaterial->GetFloat("_GlitchIntensity");
            const float glow = control->hologramMaterial->GetFloat("_GlowIntensity");
            EXPECT_TRUE(glitch >= 0.07f && glitch <= 0.1f) << glitch;
            EXPECT_TRUE(glow >= 0.14f && glow <= 0.44f) << glow;
        } else {
            EXPECT_EQ(control->hologramMaterial->GetFloat("_GlowIntensity"), 0.3f) << "the glow returns after a burst";
        }
        glitching = now;
        since = i * FRAME;
    }
    // Keeps the loop below from passing on an empty or tiny sample. Even at the longest allowed
    // length, three seconds hold about 28 spells.
    ASSERT_GT(lengths.size(), 20u);
    for (double length : lengths) {
        EXPECT_GE(length, 0.05 - 1e-9);
        EXPECT_LE(length, 0.1 + 2 * FRAME);
    }
}

TEST_F(MaterialEffectsTest, TheDissolveFollowsTheCameraDistanceAndNeverTouchesTheSharedMaterial)
{
    engine::Camera* camera = MainCamera();
    engine::GameObject* go = engine::GameObject::Create("statue");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Dissolve");
    renderer->setSharedMaterial(shared);
    auto* vanish = go->AddComponent<Effect::ControlVanishEffect>();
    vanish->vanishMaterial = shared;
    vanish->distanceAppear = 2.0f;
    vanish->speedVanish = 4.0f;
    camera->transform()->SetPosition({0, 0, 5});
    Run(2);
    // The renderer must have received its own copy, so that dissolving one object does not
    // dissolve others that use the same material. The last check confirms that the original still
    // reads 0.
    ASSERT_NE(renderer->sharedMaterial(), shared);
    EXPECT_EQ(renderer->sharedMaterial()->GetFloat("_DisAmount"), 1.0f);
    EXPECT_EQ(vanish->target, camera->transform());

    camera->transform()->SetPosition({0, 0, 1});
    // The object stands at the origin, so the camera's z is the distance. Going from 1 to -0.5 at
    // 4 per second takes 0.375 s, or 192 frames, so after 512 the value must have stopped at its
    // limit.
    Run(512);
    EXPECT_TRUE(vanish->appear);
    EXPECT_EQ(renderer->sharedMaterial()->GetFloat("_DisAmount"), -0.5f);
    camera->transform()->SetPosition({0, 0, 2});  // exactly at the distance: no change
    Run(10);
    EXPECT_TRUE(vanish->appear);
    camera->transform()->SetPosition({0, 0, 3});
    Run(64);
    EXPECT_FALSE(vanish->appear);
    // Of the 64 frames the first only turns the direction round, so 63 move the value: -0.5 + 4 x
    // 63 / 512 = -0.0078.
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_DisAmount"), -0.5f + 4.0f * 63 / 512);
    Run(512);
    EXPECT_EQ(renderer->sharedMaterial()->GetFloat("_DisAmount"), 1.0f);
    EXPECT_EQ(shared->GetFloat("_DisAmount"), 0.0f);
}

TEST_F(MaterialEffectsTest, HologramPanelsShowEverySpriteOnceBeforeAnyRepeats)
{
    engine::GameObject* go = engine::GameObject::Create("holo panels");
    auto* hologram = go->AddComponent<Effect::Hologram::ControlHologram>();
    hologram->myMaterial = std::make_shared<engine::Material>("Hologram");
    for (int i = 0; i < 3; ++i) hologram->panelSprites.push_back(std::make_shared<engine::Sprite>());
    for (int i = 0; i < 2; ++i)
        hologram->panelObjects.push_back(
            engine::GameObject::CreateChild(go, "panel")->AddComponent<engine::SpriteRenderer>());
    hologram->changeSprite = true;
    // At 8 per second alpha changes by 1/64 a frame, so a fade up or down takes 64 frames.
    hologram->speedVanish = 8.0f;
    Run(1);
    EXPECT_EQ(hologram->actualNameEffect, "DistortionNormal");
    EXPECT_FLOAT_EQ(hologram->myMaterial->GetFloat("_TimeX"), 0.6f + FRAME);  // from the effect's minimum

    std::vector<std::vector<engine::Sprite*>> shown(2);
    bool inChange = false, fadingBack = false;
    // Ends after six sprite changes, with 20 simulated seconds as the bound.
    for (int i = 0; i < 512 * 20 && shown[0].size() < 6; ++i) {
        Run(1);
        const float alpha = hologram->myMaterial->GetFloat("_Alpha");
        EXPECT_TRUE(alpha >= 0.0f && alpha <= 1.0f);
        // The step after the timer triggers a change is its first: the vertical effect.
        if (inChange && alpha > 0.0f && alpha <= hologram->speedVanish * FRAME + 1e-6f) {
            EXPECT_EQ(hologram->actualNameEffect, "VerticalMove");
        }
        // Updated after the check above, so that check sees the state of the previous frame. The
        // order matters: it is what singles out the first step of a change.
        inChange = hologram->triggerChangeSprite;
        // The new sprites go up at the top of the fade, as it turns back down.
        if (hologram->toMin && !fadingBack) {
            EXPECT_EQ(alpha, 1.0f);
            for (int p = 0; p < 2; ++p) shown[p].push_back(hologram->panelObjects[p]->sprite.get());
        }
        fadingBack = hologram->toMin;
    }
    ASSERT_EQ(shown[0].size(), 6u) << "two rounds of three changes";
    for (int p = 0; p < 2; ++p) {
        for (int round = 0; round < 2; ++round) {
            // Three different pointers in a round of three mean that no sprite came up twice.
            // Rounds are checked separately, so the last sprite of one round may open the next.
            std::set<engine::Sprite*> once(shown[p].begin() + round * 3, shown[p].begin() + round * 3 + 3);
            EXPECT_EQ(once.size(), 3u) << "panel " << p << " round " << round;
        }
    }
}

TEST_F(MaterialEffectsTest, HologramTimeXSwingsWithinItsEffectAndAnUnknownEffectIsLeftAlone)
{
    float maximum = 0, minimum = 0;
    struct Row {
        const char* name;
        float maximum, minimum;
    };
    for (const Row& row :
         {Row{"DistortionNormal", 1.5f, 0.6f}, Row{"VerticalMove", 1.7f, 1.5f}, Row{"Normal", 4.0f, 3.5f}}) {
        // The range comes back through the two output arguments and the return value tells whether
        // the name is known, so it is asserted before they are read.
        ASSERT_TRUE(Effect::Hologram::ControlHologram::EffectRange(row.name, maximum, minimum));
        EXPECT_EQ(maximum, row.maximum);
        EXPECT_EQ(minimum, row.minimum);
    }
    engine::GameObject* go = engine::GameObject::Create("holo");
    auto* hologram = go->AddComponent<Effect::Hologram::ControlHologram>();
    hologram->myMaterial = std::make_shared<engine::Material>("Hologram");
    hologram->normalEffect = true;
    Run(1);
    EXPECT_TRUE(hologram->speedInterpolate >= 0.1f && hologram->speedInterpolate <= 0.15f);
    float lowest = 99, highest = 0;
    for (int i = 0; i < 512 * 30; ++i) {
        Run(1);
        const float v = hologram->myMaterial->GetFloat("_TimeX");
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(hologram->actualNameEffect, "Normal");
    // From the normal effect's minimum, set back to it every second before it climbs far.
    EXPECT_NEAR(lowest, 3.5f, 0.001f);
    // With a rate between 0.1 and 0.15 and a reset each second, the value climbs at most 0.15
    // above 3.5. The range's upper limit of 4 is therefore not reached.
    EXPECT_GE(highest, 3.59f);
    EXPECT_LE(highest, 3.5f + 0.15f + 0.001f);

    engine::LogCapture log;
    hologram->actualNameEffect = "Sideways";
    hologram->normalEffect = false;
    // Puts the timer far from its limit, so that no timed change replaces the unknown name during
    // the three frames. The material value must then stay exactly as it was.
    hologram->limitTimeEffect = 1000;
    hologram->timeBetweenEffect = -1000;
    const float before = hologram->myMaterial->GetFloat("_TimeX");
    Run(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Invalid name effect"));
    EXPECT_EQ(hologram->myMaterial->GetFloat("_TimeX"), before);
}

TEST_F(MaterialEffectsTest, LevelOfDetailFollowsTheShareOfItsDistance)
{
    engine::GameObject* player = engine::GameObject::Create("player");
    player->AddComponent<Lod::HelperLod>();
    engine::GameObject* go = engine::GameObject::Create("tree");
    auto* lod = go->AddComponent<Lod::ControlLod>();
    // The percentages are shares of this distance, so the steps lie at 3, 6 and 10 metres.
    lod->lodData.distance = 10;
    lod->lodData.higPercent = 30;
    lod->lodData.mediumPercent = 60;
    lod->lodData.lowPercent = 100;
    lod->lodData.low = engine::GameObject::CreateChild(go, "Low");
    lod->lodData.medium = engine::GameObject::CreateChild(go, "Medium");
    lod->lodData.high = engine::GameObject::CreateChild(go, "High");
    player->transform()->SetPosition({0, 0, 20});
    Run(1);
    EXPECT_EQ(lod->lodData.target, player->transform()) << "the helper's transform when none is set";
    EXPECT_TRUE(lod->lodData.low->activeSelf());

    struct Case {
        float metres;
        const char* shown;
    };
    // At 3 m the share is exactly 30 percent and already Medium, so that limit is exclusive, while
    // 10 m still counts as Low. At 11 m, beyond the distance, the level stays what it was; High
    // comes just before to show that it is kept and not replaced by Low.
    for (const Case& c : {Case{2, "High"}, Case{3, "Medium"}, Case{10, "Low"}, Case{2, "High"}, Case{11, "High"}}) {
        player->transform()->SetPosition({0, 0, c.metres});
        Run(1);
        const std::string level = lod->stateHigh     ? "High"
                                  : lod->stateMedium ? "Medium"
                                  : lod->stateLow    ? "Low"
                                                     : "none";
        EXPECT_EQ(level, c.shown) << c.metres << " m";
        EXPECT_EQ(lod->lodData.high->activeSelf(), lod->stateHigh);
        EXPECT_EQ(lod->lodData.medium->activeSelf(), lod->stateMedium);
        EXPECT_EQ(lod->lodData.low->activeSelf(), lod->stateLow);
    }
}

TEST_F(MaterialEffectsTest, TheSceneBufferScalesWithTheScreenAndKeepsItsCamerasPointedAtIt)
{
    struct Case {
        int height, scale;
    };
    // The steps lie above 1400 and above 1000: 1401 gives 4 where 1400 gives 3, and 1001 gives 3
    // where 1000 gives 2.
    for (const Case& c : {Case{1440, 4}, Case{1401, 4}, Case{1400, 3}, Case{1001, 3}, Case{1000, 2}, Case{720, 2}})
        EXPECT_EQ(SetRes::PixelScaleFor(c.height), c.scale) << c.height;

    // Set before the components exist, since the buffer's size derives from it: 1440 lines give
    // scale 4, so 2560 x 1440 becomes 640 x 360.
    engine::Screen::SetResolution(2560, 1440, true);
    engine::Camera* main = MainCamera();
    auto* setRes = main->gameObject()->AddComponent<SetRes>();
    engine::GameObject* ui = engine::GameObject::Create("UI Camera");
    ui->SetTag("UICamera");
    auto* uiCamera = ui->AddComponent<engine::Camera>();
    engine::GameObject* extra = engine::GameObject::Create("Extra Camera");
    auto* extraCamera = extra->AddComponent<engine::Camera>();
    // This camera has no tag and gets the buffer through its own component, while the UI camera is
    // reached by its tag.
    extra->AddComponent<SetSceneBuffer>();
    // A child of the main camera, so its local z is the distance along the view and it moves with
    // the camera.
    engine::GameObject* quad = engine::GameObject::CreateChild(main->gameObject(), "quad");
    quad->AddComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Unlit"));
    auto* getRes = quad->AddComponent<GetRes>();
    Run(1);
    ASSERT_NE(SetRes::SceneBuffer, nullptr);
    EXPECT_EQ(SetRes::pixelScale, 4);
    EXPECT_EQ(SetRes::SceneBuffer->width(), 640);
    EXPECT_EQ(SetRes::SceneBuffer->height(), 360);
    EXPECT_EQ(SetRes::SceneBuffer->name, "SceneBuffer");
    EXPECT_EQ(SetRes::SceneBuffer->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(SetRes::SceneBuffer->depth, 24);
    EXPECT_EQ(main->targetTexture, SetRes::SceneBuffer);
    EXPECT_EQ(uiCamera->targetTexture, SetRes::SceneBuffer);
    EXPECT_EQ(extraCamera->targetTexture, SetRes::SceneBuffer);

    // Drops the three targets to show that pointing the cameras at the buffer is repeated in later
    // frames and not done once at the start.
    main->targetTexture.reset();
    uiCamera->targetTexture.reset();
    extraCamera->targetTexture.reset();
    Run(1);
    EXPECT_EQ(main->targetTexture, SetRes::SceneBuffer) << "both cameras are pointed again";
    EXPECT_EQ(uiCamera->targetTexture, SetRes::SceneBuffer);
    EXPECT_EQ(extraCamera->targetTexture, SetRes::SceneBuffer);

    EXPECT_TRUE(getRes->resSet);
    EXPECT_EQ(quad->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture(), SetRes::SceneBuffer);
    // The quad sits 0.01 beyond the near plane, since anything nearer is clipped. Its height is
    // that of the view at this distance, 2 d tan(fov / 2), and its width is the height times the
    // aspect, so it fills the picture exactly.
    const float d = main->nearClipPlane + 0.01f;
    const float h = 2 * d * std::tan(main->fieldOfView * 0.5f * 3.14159265f / 180);
    EXPECT_FLOAT_EQ(quad->transform()->localPosition().z, d);
    EXPECT_FLOAT_EQ(quad->transform()->localScale().y, h);
    EXPECT_FLOAT_EQ(quad->transform()->localScale().x, h * main->aspect());
    (void)setRes;
}

}  // namespace
