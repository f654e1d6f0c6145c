/*
 * These tests write small stage bundles to disk, load them into the custom-stage scene and check
 * which parts of the stage change and which stay. One fixture starts the scene with no bundle and
 * calls the loader directly, so a test can compare the stage before and after. The other tests put
 * the bundle's path in the shared song state first and then load the scene, so the bundle arrives
 * through the scene's own start. That order lets them also check what the game driver does with
 * the bundle's timeline and platform lights.
 */
#include <fstream>
#include <sstream>

#include "engine/core/Transform.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/RenderSettings.h"
#include "shell/play/StageFixture.h"
#include "stages/CustomStageBundleLoader.h"
#include "state/CurrentSongState.h"

namespace orvex::testing {
namespace {

using json = nlohmann::json;

// Builds one node of a bundle's object tree. Children come before components in the arguments, so
// a leaf that carries a component has to pass an empty array for its children.
json Object(const std::string& name, json children = json::array(), json components = json::array())
{
    // Each inner pair starts with a string, so the json library reads the outer braces as an
    // object with three keys, not as an array.
    return {{"name", name}, {"components", components}, {"children", children}};
}

// The custom-stage scene, loaded with no bundle chosen; each test places its own.
class CustomStageBundleTest : public StageTest {
protected:
    // A fatal assertion here keeps the test body from running, so the tests use the loader, its
    // tile anchors and the default platform without checking them again.
    void SetUp() override
    {
        StageTest::SetUp();
        engine::SceneManager::LoadSceneNow(CUSTOM_STAGE_SCENE);
        engine::Runtime::Step(FRAME);
        loader = CustomStageBundleLoader::s_instance;
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->Tile01Anchor && loader->Tile02Anchor && loader->Tile03Anchor);
        ASSERT_NE(loader->DefaultPlatformGO, nullptr);
        sceneSky = engine::RenderSettings::skybox;
        ASSERT_NE(sceneSky, nullptr);
    }
    // Returns the path of the finished file, named after the given name; a test that writes two
    // bundles gives them different names. A failed write is recorded without stopping, because a
    // fatal assertion cannot be used in a function that returns a value.
    std::string Write(const std::string& name, const std::function<void(engine::AssetBundleBuilder&)>& fill)
    {
        engine::AssetBundleBuilder builder;
        fill(builder);
        const auto path = dir / (name + ".stagequest");
        EXPECT_TRUE(builder.Write(path));
        return path.string();
    }
    static std::size_t Children(engine::Transform* t) { return t->childCount(); }

    CustomStageBundleLoader* loader = nullptr;
    // Shared ownership keeps the first sky alive after it is replaced, so a new material cannot
    // take its address and pass for it in the pointer comparisons.
    std::shared_ptr<engine::Material> sceneSky;
};

TEST_F(CustomStageBundleTest, ABundleWithOnlyTheSecondTileReplacesThatTileAndKeepsTheRestAndTheSky)
{
    // The counts are taken before the load because the anchors may already hold children of the
    // stage; only the difference tells what the bundle added.
    const std::size_t before[] = {Children(loader->Tile01Anchor), Children(loader->Tile02Anchor),
                                  Children(loader->Tile03Anchor)};
    loader->LoadBundle(Write("tile", [](auto& b) { b.AddObject("StageTile02", Object("StageTile02")); }));
    EXPECT_EQ(Children(loader->Tile01Anchor), before[0]);
    EXPECT_EQ(Children(loader->Tile02Anchor), before[1] + 1);
    EXPECT_EQ(Children(loader->Tile03Anchor), before[2]);
    // The old count is the index of the newly added last child: with one child before, the count
    // becomes 2 and the new tile is at index 1.
    engine::Transform* placed = loader->Tile02Anchor->GetChild(before[1]);
    EXPECT_EQ(placed->localPosition(), engine::Vector3::zero);
    EXPECT_TRUE(placed->gameObject()->activeInHierarchy());
    EXPECT_TRUE(loader->DefaultPlatformGO->activeSelf());
    EXPECT_TRUE(loader->DefaultSpinEmitterGO->activeSelf());
    EXPECT_EQ(engine::RenderSettings::skybox, sceneSky) << "a bundle without a sky keeps the stage's";
}

TEST_F(CustomStageBundleTest, ABundlesSkyReplacesTheStagesAndItsSpinEmitterTheStagesEmitter)
{
    loader->LoadBundle(Write("sky", [](auto& b) {
        engine::Material sky("Skybox/Procedural");
        b.AddMaterial("CustomSkybox", sky);
        b.AddObject("SpinEmitter", Object("SpinEmitter"));
    }));
    // A null sky would also differ from the scene's, so it is ruled out first, before the shader
    // is read through it.
    ASSERT_NE(engine::RenderSettings::skybox, nullptr);
    EXPECT_NE(engine::RenderSettings::skybox, sceneSky);
    EXPECT_EQ(engine::RenderSettings::skybox->shader()->name(), "Skybox/Procedural");
    EXPECT_FALSE(loader->DefaultSpinEmitterGO->activeSelf());
    EXPECT_EQ(Children(loader->SpinEmitterAnchor), 1u);
}

TEST_F(CustomStageBundleTest, OnlyAPlatformWithLitColourObjectsTakesOverThePlatformLights)
{
    std::vector<std::size_t> handed;
    // Records the size of each hand-over, so an empty record means no call at all, while a call
    // with no lights would leave a 0 in it.
    loader->UpdatePlatformRenderers = [&](const std::vector<engine::MeshRenderer*>& lights) {
        handed.push_back(lights.size());
    };
    loader->LoadBundle(Write("plain", [](auto& b) { b.AddObject("Platform", Object("Platform")); }));
    EXPECT_FALSE(loader->DefaultPlatformGO->activeSelf()) << "the bundle's platform replaces the stage's";
    EXPECT_EQ(Children(loader->PlatformAnchor), 1u);
    EXPECT_TRUE(handed.empty()) << "without colour objects the driver keeps its platform lights";

    const json lit =
        Object("Light", json::array(), json::array({{{"type", "MeshRenderer"}, {"materials", json::array()}}}));
    loader->LoadBundle(Write("lit", [&](auto& b) {
        // One light sits directly under the colour objects and one a level deeper in a group, so a
        // search of direct children alone would find 1 instead of 2.
        b.AddObject("Platform",
                    Object("Platform", json::array({Object("ColorObjects",
                                                           json::array({lit, Object("Group", json::array({lit}))}))})));
    }));
    // The expected list has a single entry: one call, from the second bundle, handing over two
    // renderers.
    EXPECT_EQ(handed, std::vector<std::size_t>{2}) << "every mesh renderer under the colour objects";
}

TEST_F(CustomStageBundleTest, ATimelineWithoutAPlayerLeavesAnOrdinaryStage)
{
    loader->LoadBundle(Write("empty timeline", [](auto& b) { b.AddObject("Timeline", Object("Timeline")); }));
    // The bundle's object is named "Timeline" but is looked up as "CustomTimeline", the name it
    // has once placed. Finding it shows that the timeline did load, and that its presence alone
    // does not make an experience stage.
    EXPECT_NE(engine::GameObject::Find("CustomTimeline"), nullptr);
    ASSERT_NE(GameControlManager::s_instance, nullptr);
    EXPECT_FALSE(GameControlManager::s_instance->IsExperienceStage());
}

TEST_F(CustomStageBundleTest, AnUnreadableFileChangesNothing)
{
    const auto path = dir / "broken.stagequest";
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the loader opens it.
    std::ofstream(path) << "not a bundle";
    const std::size_t tiles = Children(loader->Tile01Anchor);
    loader->LoadBundle(path.string());
    loader->LoadBundle((dir / "missing.stagequest").string());
    EXPECT_EQ(Children(loader->Tile01Anchor), tiles);
    EXPECT_TRUE(loader->DefaultPlatformGO->activeSelf());
    EXPECT_EQ(engine::RenderSettings::skybox, sceneSky);
}

// The chosen bundle is placed as the scene starts, before the driver sets the song up.
class ChosenCustomStageTest : public StageTest {};

TEST_F(ChosenCustomStageTest, ABundlesTimelinePlayerIsStoppedAndMakesTheStageAnExperienceStage)
{
    engine::AssetBundleBuilder builder;
    builder.AddObject("Timeline", Object("Timeline", json::array(),
                                         json::array({{{"type", "PlayableDirector"}, {"playOnAwake", true}}})));
    const auto path = dir / "show.stagequest";
    ASSERT_TRUE(builder.Write(path));
    // The path has to be set before the scene loads, since the bundle is picked up as the scene
    // starts.
    orvex::CurrentSongState::Current()->CustomStageBundlePath = path.string();
    engine::SceneManager::LoadSceneNow(CUSTOM_STAGE_SCENE);
    engine::Runtime::Step(FRAME);
    engine::GameObject* timeline = engine::GameObject::Find("CustomTimeline");
    ASSERT_NE(timeline, nullptr);
    auto* director = timeline->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    // The bundle asked for play on awake, so false here shows that the setting was changed during
    // loading.
    EXPECT_FALSE(director->playOnAwake);
    EXPECT_FALSE(director->isPlaying());
    GameControlManager* driver = GameControlManager::s_instance;
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->timelineDirector, director);
    EXPECT_TRUE(driver->IsExperienceStage());
    EXPECT_TRUE(driver->notLoseMode) << "set up as an experience stage";
}

TEST_F(ChosenCustomStageTest, ABundlesTimelinePlaysPausesAndGoesOnWithTheSong)
{
    engine::AssetBundleBuilder builder;
    builder.AddObject("Timeline", Object("Timeline", json::array(),
                                         json::array({{{"type", "PlayableDirector"}, {"playOnAwake", true}}})));
    const auto path = dir / "show.stagequest";
    ASSERT_TRUE(builder.Write(path));
    orvex::CurrentSongState::Current()->CustomStageBundlePath = path.string();
    engine::SceneManager::LoadSceneNow(CUSTOM_STAGE_SCENE);
    GameControlManager* driver = GameControlManager::s_instance;
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    engine::PlayableDirector* director = driver->timelineDirector;
    ASSERT_NE(director, nullptr);
    director->duration = 120;
    EXPECT_TRUE(director->isPlaying()) << "it starts with the song";
    // The condition never holds, so this is simply a wait of up to 72 steps.
    StepUntil([] { return false; }, 72);
    const double before = director->time();
    // Shows that the timeline's clock really advances; one stuck at zero would pass the paused
    // comparison below.
    EXPECT_GT(before, 0.5);

    driver->StartGame(false);
    EXPECT_FALSE(director->isPlaying()) << "paused with the song";
    StepUntil([] { return false; }, 72);
    EXPECT_DOUBLE_EQ(director->time(), before);

    driver->M_pauseMenu_GameResume();
    // Play does not have to be back at once after the resume, so up to 288 steps are allowed
    // before the timeline is checked.
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }, 72 * 4));
    EXPECT_TRUE(director->isPlaying());
    // The tolerance leaves room for the little time played since the resume, yet a restart from
    // zero fails because the earlier time was above 0.5.
    EXPECT_NEAR(director->time(), before, 0.05) << "it goes on where it stopped";
}

TEST_F(ChosenCustomStageTest, AChosenBundleLandsOnTheStagesAnchorsAndTheDriverFlashesItsPlatform)
{
    const json lit =
        Object("Light", json::array(), json::array({{{"type", "MeshRenderer"}, {"materials", json::array()}}}));
    engine::AssetBundleBuilder builder;
    builder.AddObject("StageTile01", Object("StageTile01"));
    builder.AddObject("Platform", Object("Platform", json::array({Object("ColorObjects", json::array({lit, lit}))})));
    const auto path = dir / "platform.stagequest";
    ASSERT_TRUE(builder.Write(path));
    orvex::CurrentSongState::Current()->CustomStageBundlePath = path.string();
    engine::SceneManager::LoadSceneNow(CUSTOM_STAGE_SCENE);
    engine::Runtime::Step(FRAME);

    // The placed tile is accepted with or without the "(Clone)" suffix; what matters is the anchor
    // it hangs under.
    engine::GameObject* tile = engine::GameObject::Find("StageTile01(Clone)");
    if (!tile) tile = engine::GameObject::Find("StageTile01");
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->transform()->parent(), nullptr) << "under the first tile's anchor, not at the top of the scene";
    EXPECT_EQ(tile->transform()->parent()->gameObject()->name(), "Tile 1");
    GameControlManager* driver = GameControlManager::s_instance;
    ASSERT_NE(driver, nullptr);
    // The exact count is checked first because the loop below would pass on an empty list.
    ASSERT_EQ(driver->m_platformRenderers.size(), 2u) << "the bundle platform's lights replace the stage's";
    for (engine::Renderer* light : driver->m_platformRenderers) {
        ASSERT_NE(light, nullptr);
        // The name comes from the bundle's own json, which ties these renderers to the bundle
        // where the count alone could not.
        EXPECT_EQ(light->gameObject()->name(), "Light");
    }
}

}  // namespace
}  // namespace orvex::testing
