/*
 * Points controllers at a badge image and checks which position is committed, and by which hand.
 * Each aim moves a hand and steps one frame, in which the picker works out whether the pointer is
 * on its collider; a trigger press then raises PositionSelected, and the fixture collects the
 * points in raised. Aiming must therefore come before the trigger. The hand is picked when the
 * picker becomes active, so a changed setting needs a hide and a show to take effect.
 */
#include "ui/colours/PlayerDecalPositionPicker.h"

#include "charts/DirectPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vr/VRControllerEvents.h"
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Utils::PlayerDecalPositionPicker;

// The badge image lies off the picker's origin and is scaled, so a point in
// its own space differs from the picker's and from the world's.
class PositionPickerTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        right = engine::GameObject::Create("RightController")->AddComponent<engine::VRControllerEvents>();
        left = engine::GameObject::Create("LeftController")->AddComponent<engine::VRControllerEvents>();
        root = engine::GameObject::Create("PositionPicker");
        // Stays inactive until the image, the tagged collider and spriteImage are in place, so the
        // picker is first shown complete.
        root->SetActive(false);
        image = engine::GameObject::CreateChild(root, "BadgeImage");
        image->transform()->SetLocalPosition({1, 0, 0});
        image->transform()->SetLocalScale({2, 2, 1});
        collider = engine::GameObject::CreateChild(image, "Collider");
        collider->SetTag(PlayerDecalPositionPicker::PICKER_TAG);
        // With the image's offset of 1 and scale of 2, the target covers x from -1 to 3 and y from
        // -2 to 2 in the world: (2, 1) hits and (9, 9) misses.
        collider->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.1f});
        picker = root->AddComponent<PlayerDecalPositionPicker>();
        picker->spriteImage = image;
        root->SetActive(true);
        picker->PositionSelected.Add([this](const engine::Vector3& p) { raised.push_back(p); });
    }
    void PointAt(float x, float y, engine::VRControllerEvents* hand = nullptr)
    {
        (hand ? hand : right)->transform()->SetPosition({x, y, -5});
        // The picker updates its hit during the frame, so moving the hand alone would leave
        // pointerOnPicker at its old value.
        engine::Runtime::Step(0.05);
    }
    void Trigger(engine::VRControllerEvents* hand = nullptr)
    {
        if (!hand) hand = right;
        hand->TriggerPressed.Raise(*hand, {});
    }

    engine::VRControllerEvents* right = nullptr;
    engine::VRControllerEvents* left = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* image = nullptr;
    engine::GameObject* collider = nullptr;
    PlayerDecalPositionPicker* picker = nullptr;
    std::vector<engine::Vector3> raised;
};

TEST_F(PositionPickerTest, TheTriggerCommitsThePointInTheBadgeImagesOwnSpace)
{
    PointAt(2, 1);
    ASSERT_TRUE(picker->pointerOnPicker);
    Trigger();
    ASSERT_EQ(raised.size(), 1u);
    // World point (2, 1) becomes ((2 - 1) / 2, 1 / 2) = (0.5, 0.5) once the image's offset and
    // scale are taken out.
    EXPECT_NEAR(raised[0].x, 0.5f, 1e-4);
    EXPECT_NEAR(raised[0].y, 0.5f, 1e-4);
    EXPECT_EQ(picker->SelectedPosition.x, raised[0].x);

    // Off the image, or on a collider with another tag, the trigger does nothing.
    PointAt(9, 9);
    Trigger();
    collider->SetTag("ColorPicker");
    PointAt(2, 1);
    EXPECT_FALSE(picker->pointerOnPicker);
    Trigger();
    EXPECT_EQ(raised.size(), 1u);

    // Hidden, it commits nothing, even with the laser last on the image.
    collider->SetTag(PlayerDecalPositionPicker::PICKER_TAG);
    PointAt(2, 1);
    root->SetActive(false);
    Trigger();
    EXPECT_EQ(raised.size(), 1u);
}

// The older menu room as the scene flow exposes it while it is up.
struct OlderRoom : orvex::DirectPlayRoom {
    void PlayDirect(int, int, orvex::TrackDifficulty) override {}
};
// Expose takes the address of this pointer, so the test can make the room appear or vanish just by
// assigning it.
OlderRoom* s_olderRoom = nullptr;

TEST_F(PositionPickerTest, TheOlderMenuRoomsPointerHandSettingChoosesTheHandToo)
{
    auto* info = CreateProvider();
    ASSERT_NE(info->orvexSettings, nullptr);
    OlderRoom room;
    engine::SceneSingletons::Expose<OlderRoom, orvex::DirectPlayRoom>(&s_olderRoom);
    struct Case {
        bool olderRoom;
        int setting;
        bool leftHand;
    };
    // Setting 1 selects the left hand only while the older room is up; without the room the same 1
    // leaves the right hand, and 0 means right even in the room.
    for (const Case c : {Case{false, 1, false}, Case{true, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(std::string(c.olderRoom ? "in the older room" : "no room") + ", setting " +
                     std::to_string(c.setting));
        s_olderRoom = c.olderRoom ? &room : nullptr;
        info->SetPointerController(c.setting);
        root->SetActive(false);
        root->SetActive(true);  // the hand is chosen when the picker shows
        engine::VRControllerEvents* pointing = c.leftHand ? left : right;
        engine::VRControllerEvents* other = c.leftHand ? right : left;
        raised.clear();
        PointAt(2, 1, pointing);
        ASSERT_TRUE(picker->pointerOnPicker);
        Trigger(other);
        EXPECT_TRUE(raised.empty()) << "the other hand's trigger commits nothing";
        Trigger(pointing);
        EXPECT_EQ(raised.size(), 1u);
    }
    // The room is a local of this test while the pointer outlives it, so the pointer is cleared
    // before the room goes away.
    s_olderRoom = nullptr;
}

}  // namespace
