// The lobby space as the menu scene stands it: hidden outside a room, the
// host on its platform once in one, and the rig's pointer over the platforms.
#include "multiplayer/LobbySpaceFixture.h"

#include "engine/vr/LaserPointer.h"
#include "engine/vr/XR.h"
#include "shell/LobbySpaceLayout.h"

namespace {

using namespace lobbyfixture;

class LobbySceneTest : public RoomTest {
protected:
    void TearDown() override
    {
        orvex::RoomEventHooks::Reset();
        RoomTest::TearDown();
    }
    void Seconds(double s)
    {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine::Runtime::StepFrames(1, 1.0 / 60.0);
    }
};

TEST_F(LobbySceneTest, TheBuiltLobbyWaitsHiddenOutsideARoomAndStandsTheHostOnItsPlatformInOne)
{
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    OrvexSessionPlayer* me = MakeOwnPlayer();
    ASSERT_NE(me, nullptr);
    auto* lobby = orvex::BuildLobbySpace(engine::GameObject::Create("[MenuRoot]"), rig, 10);
    ASSERT_EQ(lobby->platformsCount, 10);
    auto platform = [&](int i) { return lobby->platforms[static_cast<std::size_t>(i)].get(); };
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(platform(i)->wrap->activeSelf()) << i;
    EXPECT_TRUE(lobby->spPlatform->activeSelf());
    for (int i = 1; i < 10; ++i) {
        EXPECT_GE((platform(i)->GetPositionNoAdjust() - platform(i - 1)->GetPositionNoAdjust()).magnitude(), 2.0f)
            << "personal spaces do not overlap";
    }

    lobby->JoinRoom();
    Seconds(0.6);
    EXPECT_EQ(me->avatarPositionIndex, 0);
    EXPECT_TRUE(platform(0)->wrap->activeSelf());
    EXPECT_FALSE(lobby->spPlatform->activeSelf());
    EXPECT_TRUE(lobby->toneMapper->initiated) << "its own listener's filter";
    EXPECT_FALSE(me->isInNoGoZone) << "standing on the platform";

    // A teleport's burst plays once and hands its object back to the pool.
    Seconds(1.1);
    lobby->ForceTeleport(4);
    ASSERT_EQ(me->avatarPositionIndex, 4);
    auto busy = [&] { return Active(lobby->teleportParticleManager->fromParticlePool); };
    EXPECT_EQ(busy(), 1);
    Seconds(1.1);
    EXPECT_EQ(busy(), 0);
    EXPECT_EQ(me->personalSpaceTransform->position(), platform(4)->GetPositionNoAdjust());
}

// The laser as the player uses it: pointing at a platform lights its hover
// particles (valid while it can be teleported to), letting the trigger go
// over it teleports there, and pointing away puts the hover out.
TEST_F(LobbySceneTest, ThePointerHoversAPlatformAndItsSelectionTeleportsThere)
{
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    rig->AddInteraction();
    OrvexSessionPlayer* me = MakeOwnPlayer();
    ASSERT_NE(me, nullptr);
    auto* lobby = orvex::BuildLobbySpace(engine::GameObject::Create("[MenuRoot]"), rig, 10);
    auto platform = [&](int i) { return lobby->platforms[static_cast<std::size_t>(i)].get(); };
    auto* pointer = rig->controller(engine::HandSide::Right)->GetComponent<engine::LaserPointer>();
    engine::ControllerInput& hand = engine::XR::device().input(engine::HandSide::Right);
    // From a metre over the floor and a metre short of the platform's centre, in the rig's frame.
    auto aimAt = [&](int i) {
        const engine::Vector3 spot = platform(i)->GetPositionNoAdjust() - rig->transform()->position();
        const engine::Vector3 from = spot + engine::Vector3(0.0f, 1.0f, -1.0f);
        hand.pose = engine::Pose{from, engine::Quaternion::LookRotation(spot - from)};
        Seconds(1.0 / 60.0);
    };
    auto hover = [&](int i) {
        const auto* p = platform(i);
        return std::string(p->hoverParticlesWrap->activeSelf() ? "shown" : "hidden") +
               (p->validHoverParticles->activeSelf() ? " valid" : "") +
               (p->invalidHoverParticles->activeSelf() ? " invalid" : "");
    };
    pointer->TurnOn();

    // Outside a room the platforms are hidden and the pointer meets none.
    aimAt(3);
    EXPECT_EQ(hover(3), "hidden");

    lobby->JoinRoom();
    Seconds(1.7);  // placed on platform 0, and the teleport's cool-down over
    ASSERT_EQ(me->avatarPositionIndex, 0);
    aimAt(3);
    EXPECT_EQ(hover(3), "shown valid");
    hand.SetHeld(engine::ControllerButton::Trigger, true);
    Seconds(1.0 / 60.0);
    hand.SetHeld(engine::ControllerButton::Trigger, false);
    Seconds(1.0 / 60.0);
    EXPECT_EQ(me->avatarPositionIndex, 3);
    EXPECT_EQ(platform(3)->Tenant(), me->id);

    // Another platform lights instead; the player's own is taken, so it lights as closed.
    aimAt(5);
    EXPECT_EQ(hover(5), "shown valid");
    EXPECT_EQ(hover(3), "hidden");
    aimAt(3);
    EXPECT_EQ(hover(3), "shown invalid");
    EXPECT_EQ(hover(5), "hidden");
    hand.pose = engine::Pose{engine::Vector3(0.0f, 1.0f, 0.0f), engine::Quaternion::identity};
    Seconds(1.0 / 60.0);
    EXPECT_EQ(hover(3), "hidden");
}

}  // namespace
