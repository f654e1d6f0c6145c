// The headless avatar service: scripted answers arrive on their frame, entity
// load states reach the listener one a frame, peers' packets are bounded.
#include "engine/services/AvatarService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::AvatarPlatform;
using engine::PlatformInitState;

// Steps the engine by hand so that answers can be tied to exact frames. Teardown undoes the setup
// in reverse order, the platform before the engine.
class AvatarServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        AvatarPlatform::Reset();
    }
    void TearDown() override
    {
        AvatarPlatform::Reset();
        engine::ResetEngine();
    }
    static void Frames(int n)
    {
        // One step stands for one frame at 72 per second. The scripts below count steps, so the
        // length matters little to them.
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 72.0);
    }
};

TEST_F(AvatarServiceTest, ScriptedAnswersArriveOnTheirFrame)
{
    auto& p = AvatarPlatform::Default();
    EXPECT_EQ(p.InitState(), PlatformInitState::NotStarted);
    // Delay and outcome are set before the start. The state stays Initialising after frame 1 and
    // changes on frame 2.
    p.initFrames = 2;
    p.initOutcome = PlatformInitState::Failed;
    p.StartInitialisation();
    EXPECT_EQ(p.InitState(), PlatformInitState::Initialising);
    Frames(1);
    EXPECT_EQ(p.InitState(), PlatformInitState::Initialising);
    Frames(1);
    EXPECT_EQ(p.InitState(), PlatformInitState::Failed);

    p.checkFrames = 3;
    p.avatarChecks[9] = engine::AvatarCheckResult::SendFailed;
    // Returns a handle at once, to be polled with Ready(). Both requests start in the same frame,
    // so both are answered after the third.
    auto check = p.CheckUserHasAvatar(9);
    auto unscripted = p.CheckUserHasAvatar(10);
    Frames(2);
    EXPECT_FALSE(check->Ready());
    Frames(1);
    ASSERT_TRUE(check->Ready());
    EXPECT_EQ(check->answer, engine::AvatarCheckResult::SendFailed);
    // A user with no entry in avatarChecks gets HasAvatar as the default answer.
    EXPECT_EQ(unscripted->answer, engine::AvatarCheckResult::HasAvatar);
    EXPECT_EQ(p.checkedUsers, (std::vector<std::uint64_t>{9, 10}));
}

TEST_F(AvatarServiceTest, EntityReportsEachScriptedLoadStateAndBoundsPackets)
{
    // One state per frame: 1, then 3, then -1. The joints are there after the second frame and
    // gone once -1 has been reported.
    AvatarPlatform::Default().loadScript = {1, 3, -1};
    auto* entity = engine::GameObject::Create("Entity")->AddComponent<engine::AvatarEntity>();
    std::vector<int> seen;
    entity->loadStateListener = [&] { seen.push_back(entity->LoadState()); };
    entity->_userId = 3;
    entity->LoadUser();
    Frames(2);
    EXPECT_TRUE(entity->HasJoints());
    // Only one state is left for these three frames; the spare two must not call the listener
    // again.
    Frames(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, -1}));
    EXPECT_FALSE(entity->HasJoints());
    EXPECT_THROW(entity->LoadAssets({"a"}, 2), std::out_of_range);

    EXPECT_FALSE(entity->ApplyStreamData({}));
    // The limit itself is accepted and one byte more is not. An empty packet is refused as well,
    // while a single zero byte passes.
    EXPECT_FALSE(entity->ApplyStreamData(std::vector<std::uint8_t>(engine::kMaxAvatarPacketBytes + 1, 1)));
    EXPECT_TRUE(entity->ApplyStreamData(std::vector<std::uint8_t>(engine::kMaxAvatarPacketBytes, 1)));
    EXPECT_TRUE(entity->ApplyStreamData({0}));
    // Just the two accepted packets are kept; refused ones leave no trace here.
    EXPECT_EQ(entity->applied.size(), 2u);

    const auto a = entity->RecordStreamData(engine::AvatarStreamLod::Low);
    const auto b = entity->RecordStreamData(engine::AvatarStreamLod::Low);
    // The first byte carries the level of detail. Two recordings at the same level still differ,
    // so a repeated packet can be told from a new one.
    EXPECT_EQ(a.front(), static_cast<std::uint8_t>(engine::AvatarStreamLod::Low));
    EXPECT_NE(a, b);
}

}  // namespace
