/*
 * Writes small bundles to a temporary directory with AssetBundleBuilder, loads them back through
 * AssetBundle and checks that assets, references between them and object templates survive the
 * trip. The same fixture covers unloading, damaged input and asynchronous requests, which complete
 * when Frame() runs the engine loop. The last test leaves bundles aside and checks Resources, an
 * in-memory registry looked up by path and type.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/Resources.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// A component the game would define, read from bundles by a registered reader.
class StageInfo : public Behaviour {
public:
    std::string stageName, author;
};

// Registers the StageInfo reader before each test and gives each test its own directory, so bundle
// files from different tests cannot collide.
class AssetBundleTest : public rendertest::RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The reader is found by the "type" string in a component record. It adds the component
        // itself and copies the fields; a field absent from the record becomes an empty string.
        AssetBundle::RegisterComponentReader("StageInfo",
                                             [](GameObject& go, const nlohmann::json& f, AssetBundle::ReadContext&) {
                                                 auto* info = go.AddComponent<StageInfo>();
                                                 info->stageName = f.value("StageName", "");
                                                 info->author = f.value("Author", "");
                                             });
    }

    // A stage bundle: a texture, a material using it, and a platform template with a child.
    std::filesystem::path WriteStage(const std::string& file)
    {
        // Assets are added in the order that GetAllAssetNames is later expected to return.
        AssetBundleBuilder b;
        Texture2D tex(2, 1);
        tex.SetPixel(1, 0, Color::red);
        b.AddTexture("Cover", tex);
        Material sky("Skybox/Gradient");
        sky.SetColor("_Top", Color::blue);
        sky.SetFloat("_Exposure", 1.5f);
        sky.EnableKeyword("_SUN");
        sky.setRenderQueue(1000);
        // Only the name of this 1x1 texture matters. The material's reference is matched by name,
        // so after loading it points to the 2x1 "Cover" added above, not to a copy of this one.
        auto cover = std::make_shared<Texture2D>(1, 1);
        cover->name = "Cover";
        sky.setMainTexture(cover);
        b.AddMaterial("CustomSkybox", sky);
        b.AddText("Notes", "hello");
        // "NotAComponent" has no reader registered here. The template must still load with its
        // other components, so one unknown type does not cost the whole object.
        b.AddObject(
            "Platform",
            {{"position", {0, 1, 0}},
             {"components", {{{"type", "MeshRenderer"}, {"materials", {"CustomSkybox"}}}, {{"type", "NotAComponent"}}}},
             {"children", {{{"name", "ColorObjects"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
        b.AddObject("CustomStageInfo",
                    {{"components", {{{"type", "StageInfo"}, {"StageName", "Neon"}, {"Author", "Ana"}}}}});
        b.AddObject("Timeline", {{"components", {{{"type", "PlayableDirector"}, {"duration", 30}, {"wrap", "Loop"}}}}});
        std::filesystem::path path = dir / file;
        // EXPECT is used because ASSERT macros return without a value and so compile only in
        // functions returning void.
        EXPECT_TRUE(b.Write(path).ok());
        return path;
    }

    orvex::testing::TempDir dir;
};

TEST_F(AssetBundleTest, RoundTripOfTexturesMaterialsTextAndTemplates)
{
    auto bundle = AssetBundle::LoadFromFile(WriteStage("neon.stagequest"));
    ASSERT_NE(bundle, nullptr);
    // Child objects such as "ColorObjects" are not listed; they are reached only through their
    // parent template.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Cover", "CustomSkybox", "Notes", "Platform", "CustomStageInfo", "Timeline"}));

    auto tex = bundle->LoadAsset<Texture2D>("Cover");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->GetPixel32(1, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(bundle->LoadAsset<Texture>("cover"), tex);  // any case, as its base type, the same asset

    auto sky = bundle->LoadAsset<Material>("CustomSkybox");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->shader()->name(), "Skybox/Gradient");
    EXPECT_EQ(sky->GetColor("_Top"), Color::blue);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 1.5f);
    EXPECT_TRUE(sky->IsKeywordEnabled("_SUN"));
    EXPECT_EQ(sky->renderQueue(), 1000);
    EXPECT_EQ(sky->mainTexture(), tex);  // the reference resolved to the bundle's own texture
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Notes")->text(), "hello");
    EXPECT_EQ(bundle->LoadAsset<Material>("Cover"), nullptr);  // another type
    EXPECT_EQ(bundle->LoadAsset<Material>("Nothing"), nullptr);

    GameObject* platform = bundle->LoadAsset<GameObject>("Platform");
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(platform->isTemplate());
    GameObject* copy = Object::Instantiate(platform);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0, 1, 0));
    // Instantiating copies the object but not its assets: the copy's renderer holds the very
    // material that LoadAsset returned.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), sky);
    Transform* colors = copy->transform()->Find("ColorObjects");
    ASSERT_NE(colors, nullptr);
    // One renderer sits on the platform itself and one on its "ColorObjects" child.
    EXPECT_EQ(copy->GetComponentsInChildren<MeshRenderer>().size(), 2u);

    GameObject* info = bundle->LoadAsset<GameObject>("CustomStageInfo");
    ASSERT_NE(info->GetComponent<StageInfo>(), nullptr);
    EXPECT_EQ(info->GetComponent<StageInfo>()->stageName, "Neon");

    // A copied timeline can be kept from playing by itself.
    GameObject* timeline = Object::Instantiate(bundle->LoadAsset<GameObject>("Timeline"));
    auto* director = timeline->GetComponent<PlayableDirector>();
    // This has to happen before the first Frame(), because that is when a director with
    // playOnAwake set would start.
    director->playOnAwake = false;
    Frame();
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(director->extrapolationMode, DirectorWrapMode::Loop);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysWhatWasLoaded)
{
    std::filesystem::path path = WriteStage("a.stagequest");
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);  // already loaded
    // A Handle is used instead of a raw pointer because it can be asked later whether the object
    // still exists; get() gives null once it is destroyed.
    Handle<GameObject> platform = bundle->LoadAsset<GameObject>("Platform");
    auto sky = bundle->LoadAsset<Material>("CustomSkybox");
    bundle->Unload(false);
    EXPECT_EQ(bundle->LoadAsset<Material>("CustomSkybox"), nullptr);
    // A frame passes before the check so that a destruction put off until the frame runs would
    // show up here.
    Frame();
    EXPECT_NE(platform.get(), nullptr);  // kept
    EXPECT_EQ(sky->GetColor("_Top"), Color::blue);

    auto again = AssetBundle::LoadFromFile(path);  // the file is free again
    ASSERT_NE(again, nullptr);
    Handle<GameObject> second = again->LoadAsset<GameObject>("Platform");
    // With true, the objects loaded from the bundle go too. The template is checked after a frame,
    // through its handle, since a raw pointer would dangle by then.
    again->Unload(true);
    Frame();
    EXPECT_EQ(second.get(), nullptr);  // destroyed with the bundle
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, FilesThatAreNotBundlesLoadAsNull)
{
    orvex::testing::writeFile(dir / "text.stagequest", "just text");
    AssetBundleBuilder broken;
    broken.AddRecord({{"name", "Cover"}, {"type", "Texture2D"}, {"file", "data/0.png"}}, {'n', 'o', 'p', 'e'});
    // The material names itself as its own main texture, which would recurse without end if
    // references were followed without regard to type or to loads in progress.
    broken.AddRecord({{"name", "Loop"}, {"type", "Material"}, {"textures", {{"_MainTex", "Loop"}}}});
    ASSERT_TRUE(broken.Write(dir / "broken.stagequest").ok());

    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "missing.stagequest"), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "text.stagequest"), nullptr);
    // Bad records do not stop the bundle from opening. The failure appears only when the affected
    // asset is loaded.
    auto bundle = AssetBundle::LoadFromFile(dir / "broken.stagequest");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Cover"), nullptr);  // not an image
    auto loop = bundle->LoadAsset<Material>("Loop");            // refers to itself: no texture, no hang
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->mainTexture(), nullptr);
}

TEST_F(AssetBundleTest, AsyncLoadsFinishOnTheNextFrame)
{
    auto request = AssetBundle::LoadFromFileAsync(WriteStage("b.stagequest"));
    // Even though the file already exists on disk, the request is not done until a frame has run,
    // so callers can rely on having time to attach to it.
    EXPECT_FALSE(request->isDone());
    Frame();
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->assetBundle, nullptr);
    // The asynchronous load names no type; the caller picks one afterwards with As<T>().
    auto assetRequest = request->assetBundle->LoadAssetAsync("CustomStageInfo");
    Frame();
    EXPECT_TRUE(assetRequest->isDone());
    EXPECT_NE(assetRequest->As<GameObject>(), nullptr);
}

TEST_F(AssetBundleTest, ResourcesLoadByPathAndType)
{
    auto tex = std::make_shared<Texture2D>(1, 1);
    Resources::Add("Covers/Default", tex);
    Resources::Add("Covers/Other", std::make_shared<Texture2D>(2, 2));
    Resources::Add("Materials/Note", std::make_shared<Material>("Standard"));
    GameObject* note = GameObject::CreateTemplate("Note");
    // Templates are registered as plain pointers, and Load returns the same template rather than
    // an instance of it.
    Resources::AddTemplate("Prefabs/Note", note);

    EXPECT_EQ(Resources::Load<Texture2D>("Covers/Default"), tex);
    // Backslashes count as path separators, and a base type such as Texture also matches.
    EXPECT_EQ(Resources::Load<Texture>("Covers\\Default"), tex);
    // A path holding another type gives null, just as an unknown path does.
    EXPECT_EQ(Resources::Load<Material>("Covers/Default"), nullptr);
    EXPECT_EQ(Resources::Load<Texture2D>("Covers/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Note"), note);
    EXPECT_EQ(Resources::LoadAll<Texture2D>("Covers").size(), 2u);
    EXPECT_EQ(Resources::LoadAll<Texture2D>("Cov").size(), 0u);  // folders, not name prefixes

    ResetEngine();  // the engine's reset forgets them
    EXPECT_FALSE(Resources::Contains("Covers/Default"));
}

}  // namespace
}  // namespace engine
