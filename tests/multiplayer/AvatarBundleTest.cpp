// The default body from the shipped bundle, and the avatar list entries.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/AssetBundle.h"
#include "multiplayer/AvatarItem.h"
#include "multiplayer/Util_AvatarBundleLoader.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using orvex::AvatarBodySolver;
using orvex::Util_AvatarBundleLoader;

// Checks how the loader turns a bundle on disk into a body hung under the follower transforms, and
// how a list item shows its load state. The loader tests follow one order: write a bundle or leave
// it out, call Loader, step the runtime, then look at the loader. The fixture keeps the platform,
// head and hand transforms so that tests can move and compare them, and gathers log messages so
// that failures can be told apart by their text.
class AvatarBundleTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // WriteBundle puts its file under the same "app" folder, so the two paths have to change
        // together.
        ConfigureFolders([this](engine::Application::Settings& s) { s.dataPath = (dir / "app").string(); });
        logToken = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        engine::Log::RemoveCallback(logToken);
        engine::AssetBundle::UnloadAllAssetBundles(true);
        GameTest::TearDown();
    }
    // Without the wrap the bundle is still a valid file that loads, but it holds just a text,
    // which takes the loader past its first failure and into its second. A failed ASSERT in here
    // returns from this helper, not from the calling test.
    void WriteBundle(bool withWrap)
    {
        engine::AssetBundleBuilder b;
        // The anchors get different heights and a z of 0.1, so that mixed-up anchors, or a
        // position that was not reset to zero, show up in the comparisons.
        auto anchor = [](const char* name, float y) {
            return nlohmann::json{{"name", name}, {"position", {0, y, 0.1}}};
        };
        if (withWrap) {
            b.AddObject("[AvatarWrap]", {{"name", "[AvatarWrap]"},
                                         {"components", {{{"type", "AvatarBodySolver"}}}},
                                         {"children",
                                          {anchor("[HeadAnchor]", 1.6f), anchor("[LeftHandAnchor]", 1.0f),
                                           anchor("[RightHandAnchor]", 1.1f)}}});
        } else {
            b.AddText("Readme", "no body");
        }
        std::filesystem::create_directories(dir / "app" / "OrvexAvatars");
        ASSERT_TRUE(b.Write(dir / "app" / "OrvexAvatars" / "orvextullavanilla").ok());
    }
    Util_AvatarBundleLoader* Loader()
    {
        platform = engine::GameObject::Create("Platform")->transform();
        head = engine::GameObject::Create("HeadsetFollower")->transform();
        left = engine::GameObject::Create("LeftHandFollower")->transform();
        right = engine::GameObject::Create("RightHandFollower")->transform();
        head->SetPosition({0, 1.7f, 0});
        auto* object = engine::GameObject::Create("[AvatarLoader]");
        // The object stays inactive until the four transforms are assigned, so the loader starts
        // up with all of them in place.
        object->SetActive(false);
        auto* loader = object->AddComponent<Util_AvatarBundleLoader>();
        loader->m_PlatformTransform = platform;
        loader->m_HeadSetFollower = head;
        loader->m_LeftHandFollower = left;
        loader->m_RightHandFollower = right;
        object->SetActive(true);
        return loader;
    }
    // Compares whole messages, so a line with extra text before or after does not count.
    bool Logged(const std::string& line) const { return std::find(logged.begin(), logged.end(), line) != logged.end(); }

    std::vector<std::string> logged;
    engine::Log::Token logToken = 0;
    engine::Transform *platform = nullptr, *head = nullptr, *left = nullptr, *right = nullptr;
};

TEST_F(AvatarBundleTest, AMissingBundleOrBodyLogsItsLineAndLeavesNoBody)
{
    auto* loader = Loader();
    engine::Runtime::Step(0.1);
    EXPECT_TRUE(Logged("Failed to load Avatar Asset Bundle!"));
    EXPECT_FALSE(loader->avatarInstance);
    // The first loader is destroyed and a step run before the second is made. The log is not
    // cleared in between, but the two expected messages differ, so each check still speaks for its
    // own half.
    engine::Destroy(loader->gameObject());
    engine::Runtime::Step(0.1);

    WriteBundle(false);
    auto* second = Loader();
    engine::Runtime::Step(0.1);
    EXPECT_TRUE(Logged("Failed to load Object from the bundle"));
    EXPECT_FALSE(second->avatarInstance);
    EXPECT_FALSE(second->ik);
}

TEST_F(AvatarBundleTest, AnchorsHangAtZeroUnderTheFollowersAndTheSolverGetsPlatformDeltas)
{
    WriteBundle(true);
    auto* loader = Loader();
    engine::Runtime::Step(0.1);
    ASSERT_TRUE(loader->avatarInstance);
    ASSERT_TRUE(loader->ik);
    struct Case {
        engine::Transform* anchor;
        engine::Transform* follower;
        float savedY;
    };
    for (const Case& c : {Case{loader->headAnchor.get(), head, 1.6f}, Case{loader->leftHandAnchor.get(), left, 1.0f},
                          Case{loader->rightHandAnchor.get(), right, 1.1f}}) {
        ASSERT_NE(c.anchor, nullptr);
        // In the bundle the head anchor sat at (0, 1.6, 0.1). Once hung under its follower its
        // local position is zero, so it moves exactly with the follower.
        EXPECT_EQ(c.anchor->parent(), c.follower);
        EXPECT_EQ(c.anchor->localPosition(), engine::Vector3());
    }
    // The height from the bundle, lost from the anchor itself by the reset to zero, lives on in
    // the save fields.
    EXPECT_FLOAT_EQ(loader->_headSavePos.y, 1.6f);
    EXPECT_FLOAT_EQ(loader->_rightHandSavePos.y, 1.1f);

    AvatarBodySolver* solver = loader->ik.get();
    // Drops what the solver recorded during the first step, so that index 0 below is the move
    // caused by the platform change.
    solver->moves.clear();
    platform->SetPosition({0, 0, 2});
    platform->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
    engine::Runtime::Step(0.1);
    ASSERT_EQ(solver->moves.size(), 1u);
    // The platform went from the origin to (0, 0, 2), so the delta equals its new position, and
    // the pivot is that new position too.
    EXPECT_EQ(solver->moves[0].deltaPosition, engine::Vector3(0, 0, 2));
    EXPECT_EQ(solver->moves[0].pivot, engine::Vector3(0, 0, 2));
    // Compared as an angle with a tolerance, since rounding can leave the quaternion components
    // slightly off.
    EXPECT_NEAR(engine::Quaternion::Angle(solver->moves[0].deltaRotation, engine::Quaternion::Euler({0, 90, 0})), 0.0f,
                0.01f);
    engine::Runtime::Step(0.1);
    ASSERT_EQ(solver->moves.size(), 2u);
    // The platform stood still in this step, yet a move was recorded, with a zero delta. The delta
    // is thus taken against the previous step; measured from the start it would be (0, 0, 2)
    // again.
    EXPECT_EQ(solver->moves[1].deltaPosition, engine::Vector3());
}

TEST_F(AvatarBundleTest, ListItemsLabelTheirStateAndShowTheMarkerOnceLoaded)
{
    auto* object = engine::GameObject::Create("Avatar Item");
    auto* item = object->AddComponent<orvex::Avatars::AvatarItem>();
    auto* label = engine::GameObject::CreateChild(object, "Label")->AddComponent<engine::Text>();
    auto* marker = engine::GameObject::CreateChild(object, "Marker");
    marker->SetActive(false);
    item->m_buttonLabel = label;
    item->m_SelectionMarker = marker;
    // Starts at -1 so that the 3 below can only come from the callback, which gets the index given
    // to Init.
    int loaded = -1;
    item->Init(nullptr, 3, [&](int index) { loaded = index; });
    item->OnLoadAction();
    EXPECT_EQ(loaded, 3);

    struct Case {
        int state;
        std::string label;
        bool shown;
    };
    // The state is a number, not a flag: 1 is still loading, 2 and -4 both read as selected, and 0
    // empties the label and hides its object.
    for (const Case& c :
         {Case{1, "Loading...", true}, Case{2, "Selected", true}, Case{-4, "Selected", true}, Case{0, "", false}}) {
        item->isLoaded = c.state;
        item->ToggleState();
        EXPECT_EQ(label->text(), c.label) << c.state;
        EXPECT_EQ(label->gameObject()->activeSelf(), c.shown) << c.state;
    }
    EXPECT_FALSE(marker->activeSelf());
    // State 1, whose label still says "Loading...", is already enough to show the marker after a
    // step.
    item->isLoaded = 1;
    engine::Runtime::Step(0.1);
    EXPECT_TRUE(marker->activeSelf());
}

}  // namespace
