/*
 * Checks the stage's lights and the effects around them: flashes on hits and light events, the out
 * animation, the corridor and the colours of the consume particles. Tests either send hits and
 * misses through the driver or call the interaction methods directly, step some frames and read
 * the colour from each light's shared material, where black means unlit. The floor row's current
 * index chooses the group that a hit lights, so the fixture stops the row before a test begins. A
 * flash is over within 40 frames, and tests step past it so that old light is not counted in the
 * next case.
 */
#include "engine/core/MainThreadQueue.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "shell/play/StageFixture.h"
#include "stages/ContrastCorridor.h"
#include "stages/Game_TileManager.h"
#include "stages/ReactionsController.h"
#include "stages/StageTileLightInteractions.h"
#include "stages/Util_ConsumeSwitchHelper.h"
#include "stages/Util_StageInteractions.h"
#include "state/DisplayAndAudioOptions.h"

namespace orvex::testing {
namespace {

// Pure red and pure blue let a test tell from one colour channel which hand lit a light.
const engine::Color LEFT(1, 0, 0, 1), RIGHT(0, 0, 1, 1);

engine::Color ColourOf(const engine::Renderer* light) { return light->sharedMaterial()->GetColor("_Color"); }
bool Lit(const engine::Renderer* light) { return ColourOf(light) != engine::Color::black; }

void Frames(int n)
{
    for (int i = 0; i < n; ++i) engine::Runtime::Step(FRAME);
}

// The stage's own lights, with the driver's hand colours set apart.
class StageLightsTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        driver = LoadStage();
        Frames(1);
        driver->m_defaultIndicatorColorLeft = LEFT;
        driver->m_defaultIndicatorColorRight = RIGHT;
        lights = Util_StageInteractions::s_instance;
        ASSERT_NE(lights, nullptr);
        // The row would move on and change the group under the tests.
        Game_TileManager::s_instance->Stop();
    }
    std::vector<engine::Renderer*> All() const
    {
        // The list is built anew on each call, so a test that empties or refills a group gets the
        // lights as they are at that moment.
        std::vector<engine::Renderer*> all;
        for (const auto* group :
             {&lights->rendererLevel1Sky, &lights->rendererLevel1Floor, &lights->rendererLevel2Sky,
              &lights->rendererLevel2Floor, &lights->rendererLevel3Sky, &lights->rendererLevel3Floor})
            all.insert(all.end(), group->begin(), group->end());
        return all;
    }
    GameControlManager* driver = nullptr;
    Util_StageInteractions* lights = nullptr;
};

TEST_F(StageLightsTest, EveryLightRestsBlackAndAFlashReturnsToBlack)
{
    for (const engine::Renderer* light : All()) EXPECT_EQ(ColourOf(light), engine::Color::black);
    const auto material = lights->rendererLevel1Sky[0]->sharedMaterial();
    lights->DoMatColor(material, LEFT, false);
    Frames(7);  // 0.1 s into the first loop of 0.2 s
    EXPECT_GT(material->GetColor("_Color").r, 0.3f);
    // Both loops end after 0.4 s. With the 7 frames before, 37 frames have passed, about half a
    // second.
    Frames(30);  // past both loops
    EXPECT_EQ(material->GetColor("_Color"), engine::Color::black);
    // Tweens are looked up by their target, here the material itself and not the renderer that
    // shows it.
    EXPECT_FALSE(engine::Tweens::IsTweening(material.get()));
}

TEST_F(StageLightsTest, ASecondHitRestartsTheFlashFromBlack)
{
    const auto material = lights->rendererLevel1Sky[0]->sharedMaterial();
    lights->DoMatColor(material, LEFT, false);
    Frames(7);
    ASSERT_GT(material->GetColor("_Color").r, 0.3f);
    lights->DoMatColor(material, RIGHT, false);
    // No frame has been stepped since the second call, so the black must come from the call itself
    // and not from the first flash running out.
    EXPECT_EQ(material->GetColor("_Color"), engine::Color::black) << "the first flash ends at once, at black";
    Frames(3);
    const engine::Color now = material->GetColor("_Color");
    // Exactly zero is expected: a blend that started from the leftover red would still hold some
    // of it after three frames.
    EXPECT_EQ(now.r, 0) << "nothing left of the first colour";
    EXPECT_GT(now.b, 0);
    Frames(4);
    EXPECT_GT(material->GetColor("_Color").b, now.b) << "a fresh flash climbs from black";
}

TEST_F(StageLightsTest, LightEventsGiveEachLightItsOwnHandColourOutsideASpecialAndOneColourInside)
{
    // The hand is drawn at random for each light. A fixed seed makes the split repeatable, which
    // the two counts below rely on, since each hand must get at least one light.
    engine::Random::InitState(7);
    // Black as the argument means that no special is running, so each light takes a hand colour.
    // With another colour, as in the second half of this test, every light takes that one.
    Util_StageInteractions::PlayAllInteractions(engine::Color::black);
    Frames(5);
    int left = 0, right = 0;
    for (const engine::Renderer* light : All()) {
        const engine::Color c = ColourOf(light);
        // Comparing two truth values with != is an exclusive or, so a light that shows both hands
        // fails just as an unlit one does.
        EXPECT_TRUE((c.r > 0) != (c.b > 0)) << "one hand colour per light";
        left += c.r > 0, right += c.b > 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);

    // The first flashes must have ended, or red and blue left over from them could fail the zero
    // check below.
    Frames(40);
    const engine::Color twoHand(0, 1, 0, 1);
    Util_StageInteractions::PlayAllInteractions(twoHand);
    Frames(5);
    for (const engine::Renderer* light : All()) {
        const engine::Color c = ColourOf(light);
        EXPECT_GT(c.g, 0);
        EXPECT_EQ(c.r + c.b, 0);
    }
}

TEST_F(StageLightsTest, AHitFlashesALightOfTheGroupTheFloorTilesChoose)
{
    struct Case {
        int tileIndex;
        const std::vector<engine::Renderer*>* group;
    };
    // The row has three tiles, so index 5 lies outside it and still leads to the third group. Only
    // 0 and 1 select another one.
    for (const Case& c : {Case{0, &lights->rendererLevel1Floor}, Case{1, &lights->rendererLevel2Floor},
                          Case{2, &lights->rendererLevel3Floor}, Case{5, &lights->rendererLevel3Floor}}) {
        // Setting the index directly picks the group without recycling a tile.
        Game_TileManager::s_instance->currentIndex = c.tileIndex;
        Util_StageInteractions::DoRandomInteraction(LEFT, false, 1);
        Frames(3);
        // Which light of the group flashes is left to chance. The test therefore asks that nothing
        // outside the group is lit and that at least one light inside it is.
        for (const engine::Renderer* light : All()) {
            const bool inGroup = std::find(c.group->begin(), c.group->end(), light) != c.group->end();
            if (!inGroup) {
                EXPECT_FALSE(Lit(light)) << "tile index " << c.tileIndex;
            }
        }
        EXPECT_TRUE(std::any_of(c.group->begin(), c.group->end(), Lit)) << "tile index " << c.tileIndex;
        Frames(40);
    }
}

TEST_F(StageLightsTest, AStageWithAnEmptySkyGroupShowsNoHitFlashes)
{
    // Index 0 would choose the floor of group 1, which still has its lights. One empty sky group
    // is enough to keep hits from flashing in the other groups too.
    lights->rendererLevel2Sky.clear();
    Game_TileManager::s_instance->currentIndex = 0;
    // Several hits are sent because the choice is random, and a single one might miss a light that
    // should have stayed dark.
    for (int i = 0; i < 5; ++i) Util_StageInteractions::DoRandomInteraction(LEFT, false, 1);
    Frames(3);
    for (const engine::Renderer* light : All()) EXPECT_FALSE(Lit(light));

    Util_StageInteractions::SetNewRenderObjects({lights->rendererLevel1Sky[0]}, 1);
    EXPECT_EQ(lights->rendererLevel2Sky.size(), 1u) << "target 1 is group 2's sky";
    // The empty list would show as size 0 if target 3 reached this group.
    Util_StageInteractions::SetNewRenderObjects({}, 3);
    EXPECT_EQ(lights->rendererLevel2Sky.size(), 1u) << "other targets change nothing";
}

TEST_F(StageLightsTest, TheOutAnimationPlaysAgainFromTheNextRunOfTheMainThreadQueue)
{
    ReactionsController* reactions = ReactionsController::GetInstance();
    ASSERT_NE(reactions, nullptr);
    // It is switched on first, so that the switching off inside the call can be seen.
    reactions->AnimateOut->SetActive(true);
    reactions->DoOutAnimation();
    EXPECT_FALSE(reactions->AnimateOut->activeSelf());
    // The object goes off in the call and comes on again from the queue. It therefore stays off
    // until the queue runs, and switching it on within the call would leave no gap between the two
    // states.
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(reactions->AnimateOut->activeSelf());
}

TEST_F(StageLightsTest, TheFirstHitOfThePlayWakesEveryLightAndFailingOutPlaysTheOutAnimation)
{
    engine::Random::InitState(7);
    HitResult hit;
    hit.points = 1000;
    hit.hand = HitHand::Right;
    driver->OnScore(hit);
    Frames(5);
    int lit = 0;
    // Lit gives a truth value that adds as 0 or 1, so the sum is the number of lit lights.
    for (const engine::Renderer* light : All()) lit += Lit(light);
    EXPECT_EQ(lit, static_cast<int>(All().size())) << "each light in a hand's colour";
    Frames(60);
    // The same hit is sent again, so the only difference is that the driver has already scored
    // once in this play.
    driver->OnScore(hit);
    Frames(5);
    for (const engine::Renderer* light : All()) EXPECT_FALSE(Lit(light)) << "only the first hit";

    ReactionsController* reactions = ReactionsController::GetInstance();
    ASSERT_NE(reactions, nullptr);
    reactions->AnimateOut->SetActive(true);
    // Six breaks in a row are enough to fail the play here. The assertion after the loop confirms
    // this before the animation is checked.
    for (int i = 0; i < 6; ++i) driver->OnComboBreak(HitMiss{false, false, -1, true});
    ASSERT_TRUE(driver->isOnGameOver);
    EXPECT_FALSE(reactions->AnimateOut->activeSelf()) << "the out animation starts over";
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(reactions->AnimateOut->activeSelf());
}

TEST_F(StageLightsTest, TheCorridorFollowsItsSetting)
{
    ContrastCorridor* corridor = ContrastCorridor::s_instance;
    ASSERT_NE(corridor, nullptr);
    EXPECT_FALSE(corridor->CorridorWrap->activeSelf()) << "off by default";
    DisplayAndAudioOptions::SetContrastCorridor(true);
    corridor->ToggleCorridor();
    EXPECT_TRUE(corridor->CorridorWrap->activeSelf());
}

TEST_F(StageLightsTest, ThePauseMenusCorridorKeyShowsAndHidesTheStagesCorridor)
{
    ContrastCorridor* corridor = ContrastCorridor::s_instance;
    ASSERT_NE(corridor, nullptr);
    engine::Button* key = nullptr;
    // The search includes inactive objects, because the pause menu's page need not be open for its
    // key to exist. If several buttons bore the name, the last one found would be used.
    for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(true))
        if (button->gameObject()->name() == "Contrast Corridor") key = button;
    ASSERT_NE(key, nullptr) << "the pause menu's graphics page has the corridor key";
    key->onClick.Invoke();
    EXPECT_TRUE(DisplayAndAudioOptions::ContrastCorridor());
    EXPECT_TRUE(corridor->CorridorWrap->activeSelf()) << "shown at once";
    key->onClick.Invoke();
    EXPECT_FALSE(corridor->CorridorWrap->activeSelf());
}

TEST_F(StageLightsTest, TheConsumeEffectTakesTheHandOrSpecialColourFadingToADarkerShade)
{
    auto* object = engine::GameObject::Create("Consume");
    auto* first = engine::GameObject::CreateChild(object, "1")->AddComponent<engine::ParticleSystem>();
    auto* fourth = engine::GameObject::CreateChild(object, "4")->AddComponent<engine::ParticleSystem>();
    auto* helper = object->AddComponent<Util_ConsumeSwitchHelper>();
    helper->isLeft = true;
    helper->m_system1 = first;
    helper->m_system4 = fourth;
    // The three channels differ, so a value taken from the wrong channel would show.
    driver->m_defaultIndicatorColorLeft = engine::Color(0.8f, 0.4f, 0.2f, 1);
    helper->InitConsumer();
    // The dark shade is the hand colour times 0.35 with full alpha: 0.8, 0.4 and 0.2 become 0.28,
    // 0.14 and 0.07.
    const engine::Color dark(0.8f * 0.35f, 0.4f * 0.35f, 0.2f * 0.35f, 1);
    EXPECT_TRUE(first->main.startColor.isGradient);
    // The first system fades: the gradient still has the full green of 0.4 at 0.35 and has reached
    // the dark 0.14 at 0.66. The fourth system has the dark shade as its one colour.
    EXPECT_NEAR(first->main.startColor.gradient.Evaluate(0.35f).g, 0.4f, 1e-4f);
    EXPECT_NEAR(first->main.startColor.gradient.Evaluate(0.66f).g, dark.g, 1e-4f);
    EXPECT_NEAR(fourth->main.startColor.color().r, dark.r, 1e-4f);
    EXPECT_NEAR(helper->m_colorR3.b, dark.b, 1e-4f);

    // The helper is still set to the left hand, so the green below shows that a two-hand special
    // outranks the hand colour. InitConsumer has to run again because the earlier colours stay
    // until then.
    driver->isOnSpecialMode = driver->isType2Special = true;
    driver->m_TwoHandSpecialIndicatorColor = engine::Color(0, 1, 0, 1);
    helper->InitConsumer();
    EXPECT_NEAR(first->main.startColor.gradient.Evaluate(0).g, 1, 1e-4f) << "a two-hand section's colour";
}

// The lit tiles of the menu room.
class MenuTileLightsTest : public GameTest {};

TEST_F(MenuTileLightsTest, SequentialTilesFlashInTurnAndWrapAndAnEmptyRowLeavesThemOff)
{
    auto* object = engine::GameObject::Create("Tiles");
    // The component must not become active before its three rows are filled, since it counts as
    // initialized only when each row has a tile.
    object->SetActive(false);
    auto* tiles = object->AddComponent<Util::Effects::StageTileLightInteractions>();
    std::vector<engine::Renderer*> row;
    for (int i = 0; i < 3; ++i) {
        auto* tile = engine::GameObject::CreateChild(object, "Tile")->AddComponent<engine::MeshRenderer>();
        tile->setSharedMaterial(std::make_shared<engine::Material>("Tile"));
        row.push_back(tile);
    }
    // The same three tiles serve as every row, so the index can only run through 0, 1 and 2,
    // whichever row is used.
    tiles->TilesLevel01 = tiles->TilesLevel02 = tiles->TilesLevel03 = row;
    object->SetActive(true);
    Frames(1);
    ASSERT_TRUE(tiles->initialized);
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        tiles->DoLightColor(LEFT, 0);
        // The index is read after the call and is 0 the first time, so it names the tile just
        // flashed and not the next one.
        order.push_back(tiles->currentInteractionIndex);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
    Frames(2);
    EXPECT_TRUE(Lit(row[0]));

    auto* unready = engine::GameObject::Create("Unready")->AddComponent<Util::Effects::StageTileLightInteractions>();
    // Only the first row is filled. The other two stay empty, which is enough to keep the
    // component uninitialized.
    unready->TilesLevel01 = row;
    Frames(1);
    EXPECT_FALSE(unready->initialized) << "every row needs a tile";
}

}  // namespace
}  // namespace orvex::testing
