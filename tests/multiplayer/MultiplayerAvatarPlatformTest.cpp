// One lobby platform on its own: tenancy, its badge, hover particles and its two positions.
#include "multiplayer/MultiplayerAvatarPlatform.h"

#include "engine/core/Runtime.h"
#include "multiplayer/PlayerDecal.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::MultiplayerAvatarPlatform;

// Checks a single platform without a room or a controller, calling its methods directly and
// reading the results from its decal, its hover objects and its positions. SetOccupied and
// SetUnoccupied change tenant, teleport flag and badge together, ShowHover picks its particles
// from the current teleport flag, and the position getters combine the wrap's place with the
// adjustments held by the info provider. The info provider is therefore created before the
// platform.
class MultiplayerAvatarPlatformTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        info = orvex::Game_InfoProvider::Create();
        engine::GameObject* ring = engine::GameObject::Create("Ring");
        engine::GameObject* object = engine::GameObject::CreateChild(ring, "Platform");
        // The ring is not turned, so the platform's own 30 degrees are what the angle check starts
        // from.
        object->transform()->SetLocalEulerAngles(engine::Vector3(0, 30, 0));
        platform = object->AddComponent<MultiplayerAvatarPlatform>();
        engine::GameObject* wrap = engine::GameObject::CreateChild(object, "Wrap");
        // A world position, so the 30 degree turn of the parent does not shift it: the wrap stands
        // at exactly (2, 0, 3).
        wrap->transform()->SetPosition(engine::Vector3(2, 0, 3));
        platform->wrap = wrap;
        platform->decal = orvex::PlayerDecal::Create(wrap->transform(), false, engine::Color::gray);
        platform->hoverParticlesWrap = engine::GameObject::CreateChild(wrap, "Hover");
        platform->validHoverParticles = engine::GameObject::CreateChild(wrap, "Valid");
        platform->invalidHoverParticles = engine::GameObject::CreateChild(wrap, "Invalid");
        engine::Runtime::StepFrames(1, 1.0 / 60.0);  // the badge starts hidden
    }

    orvex::Game_InfoProvider* info = nullptr;
    MultiplayerAvatarPlatform* platform = nullptr;
};

TEST_F(MultiplayerAvatarPlatformTest, ATenantTakesThePlatformWithItsBadgeAndLeavingFreesIt)
{
    orvex::PlayerDecalData badge = orvex::PlayerDecalData::Preset(1);
    badge.enabled = true;
    badge.rim.enabled = true;
    // Red differs from the gray default given to the drawer, so the rim colour tells a tenant's
    // badge from a free platform.
    badge.rim.color = engine::Color::red;
    platform->SetOccupied("", badge);
    EXPECT_TRUE(platform->TeleportEnabled()) << "an empty tenant is ignored";
    EXPECT_FALSE(platform->decal->shown());

    platform->SetOccupied("u1", badge);
    EXPECT_EQ(platform->Tenant(), "u1");
    EXPECT_FALSE(platform->TeleportEnabled());
    EXPECT_TRUE(platform->decal->shown());
    EXPECT_EQ(platform->decal->rimColor(), engine::Color::red);

    platform->SetUnoccupied();
    EXPECT_TRUE(platform->Tenant().empty());
    EXPECT_TRUE(platform->TeleportEnabled());
    EXPECT_FALSE(platform->decal->shown());
    EXPECT_EQ(platform->decal->rimColor(), engine::Color::gray);
}

TEST_F(MultiplayerAvatarPlatformTest, HoverShowsWhetherThePlatformCanBeTeleportedTo)
{
    // Hover follows show, and valid and invalid split it by the open flag. The rows run on one
    // platform, so the third also proves that hiding switches off what the second row showed.
    const struct {
        bool show, open;
        bool hover, valid, invalid;
    } cases[] = {{true, true, true, true, false},
                 {true, false, true, false, true},
                 {false, true, false, false, false},
                 {false, false, false, false, false}};
    for (const auto& c : cases) {
        // The flag is set first because ShowHover chooses between the valid and invalid particles
        // when it is called.
        platform->SetTeleportEnabled(c.open);
        platform->ShowHover(c.show);
        EXPECT_EQ(platform->hoverParticlesWrap->activeSelf(), c.hover) << c.show << c.open;
        EXPECT_EQ(platform->validHoverParticles->activeSelf(), c.valid) << c.show << c.open;
        EXPECT_EQ(platform->invalidHoverParticles->activeSelf(), c.invalid) << c.show << c.open;
    }
}

TEST_F(MultiplayerAvatarPlatformTest, TheRigsSpotAddsTheRoomAdjustmentTheStandingSpotDoesNot)
{
    EXPECT_EQ(platform->PlatformTransform(), platform->wrap->transform()) << "the wrap when the scene sets none";
    info->RoomAdjustX = 0.5f;
    info->RoomAdjustZ = -1.0f;
    info->RoomAdjustRotation = 10.0f;
    const engine::Vector3 standing = platform->GetPositionNoAdjust();
    EXPECT_NEAR(standing.x, 2.0f, 1e-4);
    EXPECT_NEAR(standing.z, 3.0f, 1e-4);
    const engine::Vector3 rig = platform->GetPosition();
    // The adjustments are subtracted along the world axes, untouched by the platform's turn: 2 -
    // 0.5 = 1.5 for x and 3 - (-1) = 4 for z.
    EXPECT_NEAR(rig.x, 1.5f, 1e-4);
    EXPECT_NEAR(rig.z, 4.0f, 1e-4);
    EXPECT_NEAR(platform->GetLocalAngles().y, 30.0f - 10.0f, 1e-3) << "the parent's angles with the room turn";
}

}  // namespace
