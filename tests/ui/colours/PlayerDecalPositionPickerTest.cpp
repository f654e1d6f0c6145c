#include "ui/colours/PlayerDecalPositionPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vr/VRControllerEvents.h"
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
        engine::GameObject::Create("LeftController")->AddComponent<engine::VRControllerEvents>();
        root = engine::GameObject::Create("PositionPicker");
        root->SetActive(false);
        image = engine::GameObject::CreateChild(root, "BadgeImage");
        image->transform()->SetLocalPosition({1, 0, 0});
        image->transform()->SetLocalScale({2, 2, 1});
        collider = engine::GameObject::CreateChild(image, "Collider");
        collider->SetTag(PlayerDecalPositionPicker::PICKER_TAG);
        collider->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.1f});
        picker = root->AddComponent<PlayerDecalPositionPicker>();
        picker->spriteImage = image;
        root->SetActive(true);
        picker->PositionSelected.Add([this](const engine::Vector3& p) { raised.push_back(p); });
    }
    void PointAt(float x, float y)
    {
        right->transform()->SetPosition({x, y, -5});
        engine::Runtime::Step(0.05);
    }
    void Trigger() { right->TriggerPressed.Raise(*right, {}); }

    engine::VRControllerEvents* right = nullptr;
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

}  // namespace
