/*
 * Checks a gift box that opens when a hand comes near and lets an arcade cabinet grow out of it,
 * and two timed screen effects of the same cabinet. The gift tests write a settings file, create
 * the state object that reads it, build the cabinet between two simulated hands and then step
 * frames. Opening is stored at once, while the box and cabinet change size over the next 2.5 s.
 * The screen effect tests need no saved state: they wire components on an inactive object,
 * activate it and compare values after a known number of frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CabinetFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteMask.h"
#include "powerups/cabinet/CabinetScreenEffects.h"
#include "powerups/cabinet/GiftBox.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace cabinettest {
namespace {

class GiftBoxTest : public statetest::StateTest {
protected:
    // The room's cabinet for a user whose settings say whether the gift was opened (no settings holder at all: null).
    void Build(std::optional<bool> openedBefore)
    {
        // An empty optional skips both the file and the provider. Otherwise the file has to be
        // written first, since the provider takes its settings from it on creation.
        if (openedBefore) {
            statetest::writeFile(data() / "settings.bin",
                                 std::string(R"({"ArcadeGiftOpened": )") + (*openedBefore ? "true" : "false") + "}");
            CreateProvider();
        }
        rig = engine::XRRig::Create("Simulator");
        Hand(HandSide::Left, Vector3(0.3f, 1.0f, 0.0f));
        Hand(HandSide::Right, Vector3(0.6f, 1.0f, 0.0f));
        parts = BuildArcadeCabinet(nullptr, rig->controller(HandSide::Left), rig->controller(HandSide::Right));
        // One frame lets the new components start, so tests see the cabinet's size and the box's
        // visibility already decided.
        Run(1);
    }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
    static void Hand(HandSide side, const Vector3& world) { engine::XR::device().input(side).pose.position = world; }
    float CabinetSize() const { return parts.root->transform()->localScale().x; }
    engine::Transform* Box() const { return parts.giftBox->transform(); }

    engine::XRRig* rig = nullptr;
    CabinetParts parts;
};

TEST_F(GiftBoxTest, AHandWithinReachOpensTheBoxAndTheCabinetGrowsOutOfIt)
{
    Build(false);
    EXPECT_EQ(CabinetSize(), 0.0f);
    ASSERT_TRUE(parts.giftBox->gameObject()->activeSelf());
    const Vector3 box = Box()->position();
    // The reach is compared as a squared distance with a limit between 1.08 and 1.12; ten frames
    // just outside it must not open the box.
    Hand(HandSide::Right, box + Vector3(1.06f, 0, 0));  // squared 1.12
    Run(10);
    EXPECT_FALSE(parts.giftBox->opened);
    // This offset runs along z instead of x, so the reach is shown not to depend on one axis.
    Hand(HandSide::Right, box + Vector3(0, 0, 1.04f));  // squared 1.08
    Run(1);
    Run(1);
    ASSERT_TRUE(parts.giftBox->opened);
    EXPECT_TRUE(parts.giftBox->ps->activeSelf());
    EXPECT_TRUE(parts.giftBox->sfx->activeSelf());
    // The choice is saved when the box opens, not when the animation ends, so quitting halfway
    // does not bring the gift back.
    EXPECT_TRUE(orvex::InfoProviderSettings::ArcadeGiftOpened());
    const auto saved = nlohmann::json::parse(statetest::readFile(data() / "settings.bin"));
    EXPECT_EQ(saved.at("ArcadeGiftOpened"), true);

    // Progress grows by 0.4 a second: half way at 1.25 s the box is flat and the cabinet at an eighth.
    const int opening = 80;  // 1.25 s
    // Progress is about 1.25 × 0.4 = 0.5 here. The cabinet scales with its cube, 0.5³ = 0.125,
    // while the box shrinks only in height.
    Run(opening - 1);
    EXPECT_NEAR(CabinetSize(), 0.125f, 0.01f);
    EXPECT_NEAR(Box()->localScale().y, 0.0f, 0.02f);
    EXPECT_EQ(Box()->localScale().x, 1.0f);
    // Another 1.25 s bring progress to 1, where the box and both of its effects are switched off.
    Run(80);
    EXPECT_EQ(CabinetSize(), 1.0f);
    EXPECT_FALSE(parts.giftBox->gameObject()->activeSelf());
    EXPECT_FALSE(parts.giftBox->ps->activeSelf());
    EXPECT_FALSE(parts.giftBox->sfx->activeSelf());
}

TEST_F(GiftBoxTest, AGiftOpenedBeforeOrNoSettingsAtAllShowTheCabinetAtOnce)
{
    Build(true);
    EXPECT_EQ(CabinetSize(), 1.0f);
    EXPECT_FALSE(parts.giftBox->gameObject()->activeSelf());

    // The second case needs a fresh start inside one test: the engine reset removes the first
    // cabinet, and the statics are cleared so that no provider counts as alive. Build then
    // overwrites the old pointers in the fixture.
    engine::ResetEngine();
    orvex::InfoProviderStatics::ResetStatics();
    Build(std::nullopt);
    EXPECT_FALSE(orvex::InfoProviderStatics::ImAlive());
    EXPECT_EQ(CabinetSize(), 1.0f);
    EXPECT_FALSE(parts.giftBox->gameObject()->activeSelf());
}

class ScreenEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }
    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
};

TEST_F(ScreenEffectsTest, ADissolvingObjectCannotBeTouchedUntilItIsWhole)
{
    auto* object = engine::GameObject::Create("Logo");
    // Components are added while the object is inactive, so the mask and rotator are assigned
    // before activation starts the dissolve.
    object->SetActive(false);
    auto* collider = object->AddComponent<engine::SphereCollider>();
    auto* mask = object->AddComponent<engine::SpriteMask>();
    auto* rotator = object->AddComponent<CabinetAutoRotator>();
    auto* dissolver = object->AddComponent<CabinetDissolver>();
    dissolver->mask = mask;
    dissolver->autoRotator = rotator;
    object->SetActive(true);
    Run(1);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(rotator->enabled());
    // 33 of about 64 frames have run, so progress is near 0.52 and its square near 0.27, inside
    // the tolerance around 0.25.
    Run(32);  // half way: the threshold runs on a square
    EXPECT_NEAR(dissolver->threshold, 0.25f, 0.04f);
    EXPECT_EQ(mask->alphaCutoff, dissolver->threshold);
    EXPECT_FALSE(collider->enabled());
    Run(34);
    EXPECT_EQ(dissolver->threshold, 1.0f);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(rotator->enabled());

    // Shown again, it dissolves in again.
    object->SetActive(false);
    // Hiding resets the threshold and the collider immediately; no frame is run before this check.
    EXPECT_EQ(dissolver->threshold, 0.0f);
    EXPECT_FALSE(collider->enabled());
    object->SetActive(true);
    // Ten frames give about (10/64)² = 0.02. A dissolve that carried on from its old state would
    // be far above 0.1.
    Run(10);
    EXPECT_FALSE(collider->enabled());
    EXPECT_LT(dissolver->threshold, 0.1f);
}

TEST_F(ScreenEffectsTest, TheHowToPlayPanelShowsFromFortyFiveToSixtySeconds)
{
    auto* panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    auto* object = engine::GameObject::Create("HowToPlay");
    object->SetActive(false);
    auto* howTo = object->AddComponent<CabinetHowToPlay>();
    // The panel is a separate object, so it can be hidden while the component that times it stays
    // active.
    howTo->visibilityWrap = panel;
    object->SetActive(true);
    struct Check {
        float at;
        bool shown;
    };
    // Time is carried over from one check to the next, so the moments have to be listed in
    // ascending order. Each lies 0.1 s from a limit, which leaves several frames for rounding.
    float now = 0.0f;
    for (const Check& c :
         {Check{44.9f, false}, Check{45.1f, true}, Check{59.9f, true}, Check{60.1f, false}, Check{90.0f, false}}) {
        while (now < c.at) {
            Run(1);
            now += ONE_FRAME;
        }
        EXPECT_EQ(panel->activeSelf(), c.shown) << c.at;
    }
    // Enabled again, it starts over; disabled, it hides the panel.
    object->SetActive(false);
    object->SetActive(true);
    // 46 s lie inside the visible span only when counting restarts at zero; continuing from 90 s
    // would keep the panel hidden.
    for (int i = 0; i < 64 * 46; ++i) Run(1);
    EXPECT_TRUE(panel->activeSelf());
    object->SetActive(false);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace cabinettest
