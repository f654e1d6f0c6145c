// Where the game's platform avatar comes from: the content network for the
// logged-in user, the shipped files as a fallback, the no-avatar event.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/services/AvatarService.h"
#include "multiplayer/ModdedSampleAvatarEntity.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::AvatarCheckResult;
using engine::AvatarPlatform;
using engine::PlatformInitState;
using orvex::Game_InfoProvider;
using orvex::ModdedSampleAvatarEntity;

// Checks which source an avatar entity ends up loading from: the user's own avatar on the content
// network, the shipped files, or nothing but an event. Tests first set what the platform will
// answer, then activate an entity and step frames so that start-up, user lookup and avatar check
// can run their course. They then read the entity's list of loads, the platform's log, the error
// log file and the event counter. The platform and the entity class hold static state, so the
// fixture resets both before and after a test, and subscribes to the event after the reset.
class AvatarEntityTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        AvatarPlatform::Reset();
        ModdedSampleAvatarEntity::ResetStatics();
        info = Game_InfoProvider::Create();
        noAvatarToken = ModdedSampleAvatarEntity::NoAvatar2ForUserEvent.Add([this] { ++noAvatarEvents; });
    }
    void TearDown() override
    {
        ModdedSampleAvatarEntity::ResetStatics();
        AvatarPlatform::Reset();
        GameTest::TearDown();
    }

    static AvatarPlatform& Platform() { return AvatarPlatform::Default(); }

    // The fields are set while the object is inactive because the entity chooses its source from
    // them once it is activated. Setting them afterwards could come too late.
    ModdedSampleAvatarEntity* Entity(bool local = true, std::vector<std::string> paths = {"avatars/body"})
    {
        auto* object = engine::GameObject::Create("Avatar");
        object->SetActive(false);
        auto* entity = object->AddComponent<ModdedSampleAvatarEntity>();
        entity->isLocal = local;
        entity->assetPaths = std::move(paths);
        object->SetActive(true);
        return entity;
    }
    // Tests count frames rather than time; at 72 frames a second, 12 frames are a sixth of a
    // second.
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 72.0);
    }
    // Reads the whole file anew on each call, so lines from earlier steps of the same test are
    // still in it. A file that cannot be opened gives an empty string.
    std::string ErrorLog() const
    {
        std::ifstream in(info->logFilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Matches a whole line, while the error log is searched for a piece of text.
    bool AvatarLogHas(const std::string& line) const
    {
        for (const auto& l : Platform().avatarLog)
            if (l == line) return true;
        return false;
    }

    Game_InfoProvider* info = nullptr;
    int noAvatarEvents = 0;
    std::uint64_t noAvatarToken = 0;
};

TEST_F(AvatarEntityTest, LoggedInUserWithAnAvatarLoadsFromTheContentNetwork)
{
    // Start-up takes several frames here, so the entity has to wait for the platform before it can
    // ask for the user. The 12 frames below leave room for the lookup, the check and the load
    // after that.
    Platform().initFrames = 3;
    Platform().loggedInUser.userId = 4242;
    auto* entity = Entity();
    Frames(12);
    ASSERT_EQ(entity->loads.size(), 1u);
    EXPECT_TRUE(entity->loads[0].fromCdn);
    EXPECT_EQ(entity->loads[0].userId, 4242u);
    // Comparing the whole list also shows that the service was asked once, not again on later
    // frames.
    EXPECT_EQ(Platform().checkedUsers, std::vector<std::uint64_t>{4242});
    EXPECT_EQ(entity->LoadState(), engine::AvatarEntity::LOAD_SUCCESS);
    EXPECT_EQ(noAvatarEvents, 0);
}

// Every check answer but "has an avatar": its two log lines, then the
// shipped files, or the no-avatar event for a user who has none.
TEST_F(AvatarEntityTest, EachCheckAnswerFallsBackWithBothLogLines)
{
    struct Case {
        AvatarCheckResult answer;
        std::string avatarLog;
        std::string errorLog;
        bool noAvatarEvent;
    };
    const Case cases[] = {
        {AvatarCheckResult::BadParameter, "Attempted to load invalid userId. Falling back to local avatar.",
         "Attempted to load invalid userId. Falling back to local avatar. ModdedSampleAvatar", false},
        {AvatarCheckResult::SendFailed, "Unable to send avatar status request. Falling back to local avatar.",
         "Unable to send avatar status request. Falling back to local avatar. ModdedSampleAvatar", false},
        {AvatarCheckResult::RequestFailed,
         "An error occurred while querying avatar status. Falling back to local avatar.",
         "An error occurred while querying avatar status. Falling back to local avatar. ModdedSampleAvatar", false},
        {AvatarCheckResult::NoAvatar, "User has no associated avatar. Falling back to local avatar.",
         "User has no associated avatar. Falling back to local avatar. ModdedSampleAvatar", true},
        {AvatarCheckResult::Other, "An unknown error occurred. Falling back to local avatar.",
         "An unknown error occurred. Falling back to local avatar.", false},
    };
    std::uint64_t user = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avatarLog);
        // The five cases use the ids 101 to 105, so each answer is stored under a user of its own
        // and an earlier case's answer cannot be picked up.
        ++user;
        Platform().loggedInUser.userId = user;
        Platform().avatarChecks[user] = c.answer;
        // The counter runs across the loop. Without this the last case would still see the event
        // raised by the NoAvatar case before it.
        noAvatarEvents = 0;
        auto* entity = Entity();
        Frames(8);
        EXPECT_TRUE(AvatarLogHas(c.avatarLog));
        // The newline pins the end of the line. The entry for Other stops after "avatar." with no
        // class name, and without the newline an added suffix would go unnoticed.
        EXPECT_NE(ErrorLog().find(c.errorLog + "\n"), std::string::npos) << ErrorLog();
        EXPECT_EQ(noAvatarEvents, c.noAvatarEvent ? 1 : 0);
        if (c.noAvatarEvent) {
            // A local user who has no avatar gets the event and no load at all, although the log
            // line speaks of falling back.
            EXPECT_TRUE(entity->loads.empty());
        } else {
            ASSERT_EQ(entity->loads.size(), 1u);
            EXPECT_FALSE(entity->loads[0].fromCdn);
            // The configured path "avatars/body" is a folder; the entity appends "/QuestAll.glb"
            // to it.
            EXPECT_EQ(entity->loads[0].paths, std::vector<std::string>{"avatars/body/QuestAll.glb"});
        }
    }
}

TEST_F(AvatarEntityTest, PlatformAndUserFailuresFallBackWithoutAskingTheService)
{
    // The platform fails to start.
    Platform().initOutcome = PlatformInitState::Failed;
    auto* first = Entity();
    Frames(5);
    // The platform's log has the bare sentence, and the error log adds " : ModdedSampleAvatar" to
    // it.
    EXPECT_TRUE(AvatarLogHas("Error initializing OvrPlatform. Falling back to local avatar"));
    EXPECT_NE(ErrorLog().find("Error initializing OvrPlatform. Falling back to local avatar : ModdedSampleAvatar"),
              std::string::npos);
    ASSERT_EQ(first->loads.size(), 1u);
    EXPECT_FALSE(first->loads[0].fromCdn);

    // The user lookup answers an error: the id stays 0, which never reaches the service.
    AvatarPlatform::Reset();
    // The values are the error flag, the message and the user id. The message "not entitled"
    // reappears inside the log lines below.
    Platform().loggedInUser = {true, "not entitled", 0};
    auto* second = Entity();
    Frames(5);
    EXPECT_TRUE(AvatarLogHas("Error loading CDN avatar: not entitled. Falling back to local avatar"));
    // Here the suffix follows the colon with no space before it, unlike the platform failure
    // above, so the two texts cannot share one format.
    EXPECT_NE(
        ErrorLog().find("Error loading CDN avatar: not entitled. Falling back to local avatar: ModdedSampleAvatar"),
        std::string::npos);
    EXPECT_NE(ErrorLog().find("User id is 0 within LoadUserAvatar. Falling back to local avatar."), std::string::npos);
    EXPECT_TRUE(Platform().checkedUsers.empty());
    // Two messages were logged, one for the failed lookup and one for the zero id, but the
    // fallback still loads just once.
    ASSERT_EQ(second->loads.size(), 1u);
    EXPECT_FALSE(second->loads[0].fromCdn);
}

TEST_F(AvatarEntityTest, FakeNoAvatarRaisesTheEventForAUserWhoHasOne)
{
    // No answer is set for user 7, which counts as having an avatar, as in the first test. The
    // event can therefore come from fakeNoAvatar alone.
    Platform().loggedInUser.userId = 7;
    auto* object = engine::GameObject::Create("Avatar");
    object->SetActive(false);
    auto* entity = object->AddComponent<ModdedSampleAvatarEntity>();
    entity->fakeNoAvatar = true;
    object->SetActive(true);
    Frames(8);
    EXPECT_EQ(noAvatarEvents, 1);
    EXPECT_TRUE(entity->loads.empty());
}

TEST_F(AvatarEntityTest, LocalFilesLoadTheSamePathsEachTimeAndBadSourcesAreRejected)
{
    auto* object = engine::GameObject::Create("Avatar");
    object->SetActive(false);
    auto* entity = object->AddComponent<ModdedSampleAvatarEntity>();
    // With the network switched off the entity loads its files by itself on activation; the direct
    // call below makes the second load.
    entity->loadUserFromCdn = false;
    entity->assetPaths = {"a", "b"};
    entity->assetSource = 1;
    object->SetActive(true);
    Frames(2);
    entity->LoadLocalAvatar();
    ASSERT_EQ(entity->loads.size(), 2u);
    // The suffix must go onto a copy of the paths. Added in place, it would make the second load
    // ask for "a/QuestAll.glb/QuestAll.glb".
    const std::vector<std::string> expected{"a/QuestAll.glb", "b/QuestAll.glb"};
    EXPECT_EQ(entity->loads[0].paths, expected);
    EXPECT_EQ(entity->loads[1].paths, expected);
    EXPECT_EQ(entity->loads[1].source, 1);
    EXPECT_EQ(entity->assetPaths, (std::vector<std::string>{"a", "b"}));

    entity->ReloadAvatarManually("c", 0);
    // A manual reload tears the old avatar down once before it loads the new path.
    EXPECT_EQ(entity->teardowns, 1);
    EXPECT_EQ(entity->loads.back().paths, std::vector<std::string>{"c/QuestAll.glb"});
    // Sources 0 and 1 are accepted in this test, and 2 is rejected with an exception.
    EXPECT_THROW(entity->ReloadAvatarManually("c", 2), std::out_of_range);

    entity->assetPaths.clear();
    entity->LoadLocalAvatar();
    EXPECT_TRUE(AvatarLogHas("No local avatar asset configured"));
    // Three loads in all: activation, the direct call and the reload to "c". Neither the rejected
    // source nor the empty path list added one.
    EXPECT_EQ(entity->loads.size(), 3u);
}

TEST_F(AvatarEntityTest, RemoteEntitiesLoadTheGivenUserAndTheForcedStreamLevel)
{
    auto* object = engine::GameObject::Create("Remote");
    object->SetActive(false);
    auto* entity = object->AddComponent<ModdedSampleAvatarEntity>();
    entity->isLocal = false;
    entity->overrideStreamLod = 2;
    object->SetActive(true);
    Frames(2);
    // A remote entity does nothing by itself, not even start the platform; it waits until it is
    // told which user to load.
    EXPECT_TRUE(entity->loads.empty());
    EXPECT_FALSE(Platform().InitialisationStarted());
    EXPECT_EQ(entity->forcedStreamLod, 2);

    // A remote user without an avatar gets the shipped body, not the local player's prompt.
    Platform().avatarChecks[55] = AvatarCheckResult::NoAvatar;
    entity->assetPaths = {"x"};
    entity->LoadRemoteUserCdnAvatar(55);
    Frames(3);
    EXPECT_EQ(noAvatarEvents, 0);
    ASSERT_EQ(entity->loads.size(), 1u);
    EXPECT_FALSE(entity->loads[0].fromCdn);

    // The same entity is given a second user, for whom no answer was set, so this load comes from
    // the network and is added after the fallback.
    entity->LoadRemoteUserCdnAvatar(56);
    Frames(3);
    ASSERT_EQ(entity->loads.size(), 2u);
    EXPECT_TRUE(entity->loads[1].fromCdn);
    EXPECT_EQ(entity->loads[1].userId, 56u);
}

TEST_F(AvatarEntityTest, DesaturationDrivesTheMaterialsAndLayers)
{
    auto* object = engine::GameObject::Create("Avatar");
    object->SetActive(false);
    auto* child = engine::GameObject::CreateChild(object, "Body");
    auto material = std::make_shared<engine::Material>("skin");
    // The renderer sits on a child, so the checks below also show that the entity reaches the
    // materials beneath its own object.
    child->AddComponent<engine::SkinnedMeshRenderer>()->setSharedMaterials({material});
    auto* entity = object->AddComponent<ModdedSampleAvatarEntity>();
    entity->isLocal = false;
    object->SetActive(true);
    Frames(1);
    EXPECT_FALSE(material->IsKeywordEnabled("DESAT"));
    // The lerp already reads 0.7 while the keyword is off, so having that value set does not mean
    // the effect is on.
    EXPECT_FLOAT_EQ(material->GetFloat("_DesatLerp"), 0.7f);

    // The arguments are amount, lerp and tint, in that order: 0.5 arrives in _DesatAmount and 0.2
    // in _DesatLerp.
    entity->SetShaderDesat(0.5f, 0.2f, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(material->IsKeywordEnabled("DESAT"));
    EXPECT_FLOAT_EQ(material->GetFloat("_DesatAmount"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_DesatLerp"), 0.2f);
    EXPECT_EQ(material->GetColor("_DesatTint"), engine::Color(1, 0, 0, 1));

    // Despite its name this call sets _DesatAmount, and an amount of zero also switches the
    // keyword off.
    entity->SetShaderDesatBlend(0.0f);
    EXPECT_FALSE(material->IsKeywordEnabled("DESAT"));
    EXPECT_FLOAT_EQ(material->GetFloat("_DesatAmount"), 0.0f);

    entity->AssignAvatarLightLayers();
    const int layer = ModdedSampleAvatarEntity::PlayerAvatarLayer();
    // The layer has to reach both the entity's object and its child.
    EXPECT_EQ(object->layer(), layer);
    EXPECT_EQ(child->layer(), layer);
}

}  // namespace
