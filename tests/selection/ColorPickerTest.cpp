/*
 * Points simulated controllers at a colour picker and checks what it previews, commits and
 * announces. PointAt moves both hands and steps one frame, in which the picker updates its hover
 * flag and swatch; Trigger then raises the press event without a frame, so a commit uses what the
 * last step found. The fixture's ColorSelected handler gathers announced colours and positions,
 * and the tests count them to tell a commit from a preview. Typed and pushed colours go in by
 * direct calls and need no frame.
 */
#include "support/StateTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vr/VRControllerEvents.h"
#include "selection/colour/ColorPicker.h"

#include <gtest/gtest.h>

namespace {

using orvex::Utils::ColorPicker;

// A 4 × 4 colour image on a 2 × 2 rectangle at the picker's origin, a
// collider tagged for picking that is wider than the image, and both
// controllers 5 units in front of it, pointing at it.
class ColorPickerTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        texture = std::make_shared<engine::Texture2D>(4, 4);
        // Red comes from the column and green from the row, so a colour identifies one pixel.
        // Pixel (2, 2) is (2/3, 2/3, 0.5), or 170, 170, 128 in bytes, which the label writes as
        // #AAAA80.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                texture->SetPixel(x, y, {static_cast<float>(x) / 3.0f, static_cast<float>(y) / 3.0f, 0.5f, 1.0f});
        // The controllers exist before the picker is switched on, since the fixture never hands
        // them to it.
        left = Controller("LeftController");
        right = Controller("RightController");

        root = engine::GameObject::Create("Picker");
        // Kept inactive until the picker's fields are filled, so it does not become active with
        // its image, swatch, label or thumb unset.
        root->SetActive(false);
        auto* image = engine::GameObject::CreateChild(root, "ColorsImage");
        image->AddComponent<engine::RectTransform>()->sizeDelta = {2.0f, 2.0f};
        image->AddComponent<engine::Image>()->setSprite(engine::Sprite::Create(texture, engine::Rect{0, 0, 4, 4}));
        auto* collider = engine::GameObject::CreateChild(root, "Collider");
        collider->SetTag(ColorPicker::PICKER_TAG);
        // The collider spans -2 to 2 and the image -1 to 1, which leaves a border where the laser
        // hits the picker beside the image.
        collider->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.1f});
        picker = root->AddComponent<ColorPicker>();
        picker->spriteImage = image;
        picker->colorPreview = engine::GameObject::CreateChild(root, "Swatch")->AddComponent<engine::Image>();
        picker->ColorRGBField = engine::GameObject::CreateChild(root, "Label")->AddComponent<engine::Text>();
        picker->thumb = engine::GameObject::CreateChild(root, "Thumb")->transform();
        root->SetActive(true);
        // Both lists grow together, so an entry in positions belongs to the colour at the same
        // index in raised.
        picker->ColorSelected.Add([this](const engine::Color& c, const engine::Vector3& p) {
            raised.push_back(c);
            positions.push_back(p);
        });
    }
    engine::VRControllerEvents* Controller(const char* name)
    {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -5.0f});
        return object->AddComponent<engine::VRControllerEvents>();
    }
    // Both hands move, so the aim is the same whichever one the picker follows. The step is needed
    // for the new aim to take effect.
    void PointAt(float x, float y)
    {
        for (auto* hand : {left, right}) hand->transform()->SetPosition({x, y, -5.0f});
        engine::Runtime::Step(0.05);
    }
    static void Trigger(engine::VRControllerEvents* hand) { hand->TriggerPressed.Raise(*hand, {}); }

    std::shared_ptr<engine::Texture2D> texture;
    engine::VRControllerEvents* left = nullptr;
    engine::VRControllerEvents* right = nullptr;
    engine::GameObject* root = nullptr;
    ColorPicker* picker = nullptr;
    std::vector<engine::Color> raised;
    std::vector<engine::Vector3> positions;
};

TEST_F(ColorPickerTest, TheLaserPreviewsThePixelUnderItAndTheTriggerCommitsIt)
{
    // The centre is 1 unit from the left edge of a 2-unit image, so the column is 1 / 2 × 4 = 2,
    // and the row likewise.
    PointAt(0.0f, 0.0f);
    EXPECT_TRUE(picker->pointerOnPicker);
    EXPECT_EQ(picker->colorPreview->color(), texture->GetPixel(2, 2)) << "the centre maps to the centre pixel";
    EXPECT_EQ(picker->ColorRGBField->text(), "RGB #FFFFFF") << "the label shows the committed colour while hovering";
    EXPECT_TRUE(raised.empty());

    Trigger(right);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], texture->GetPixel(2, 2));
    EXPECT_EQ(picker->SelectedColor, texture->GetPixel(2, 2));
    EXPECT_EQ(positions[0].z, 0.0f) << "the thumb lies flat on the image";
    // Here the offset is 0.1 units, and 0.1 / 2 × 4 = 0.2 falls in pixel 0. The swatch follows the
    // hover while the label keeps the committed colour.
    PointAt(-0.9f, -0.9f);
    EXPECT_EQ(picker->colorPreview->color(), texture->GetPixel(0, 0));
    EXPECT_EQ(picker->ColorRGBField->text(), "RGB #AAAA80") << "the new colour from the next refresh, in place";

    // At 20 the laser passes the collider's edge at 2, so the picker is missed altogether.
    PointAt(20.0f, 0.0f);
    EXPECT_FALSE(picker->pointerOnPicker);
    EXPECT_EQ(picker->colorPreview->color(), picker->SelectedColor) << "off the image the swatch returns";
    Trigger(right);
    EXPECT_EQ(raised.size(), 1u) << "a trigger off the image selects nothing";
}

TEST_F(ColorPickerTest, BeyondTheImageTheTexturesWrapModeDecides)
{
    // 1.5 right of the centre is 2.5 image units from the left edge: column 5.
    const struct {
        engine::TextureWrapMode wrap;
        // Clamp holds column 5 at the last one, 3, and Repeat takes 5 mod 4 = 1. The row stays 2
        // because y is 0.
        int column;
    } cases[] = {{engine::TextureWrapMode::Clamp, 3}, {engine::TextureWrapMode::Repeat, 1}};
    for (const auto& c : cases) {
        texture->wrapMode = c.wrap;
        PointAt(1.5f, 0.0f);
        // The collider decides whether the pointer is on the picker, so this holds even past the
        // image's edge.
        EXPECT_TRUE(picker->pointerOnPicker);
        EXPECT_EQ(picker->colorPreview->color(), texture->GetPixel(c.column, 2)) << static_cast<int>(c.wrap);
    }
}

TEST_F(ColorPickerTest, TypedEntriesTakeAnOptionalHashAndRefuseTheRest)
{
    // Three-digit entries double each digit, so F80 means FF8800 and its green is 0x88 = 136, not
    // the 0x80 = 128 of ff8000. With eight digits the last pair is alpha.
    const float c128 = 128.0f / 255.0f, c136 = 136.0f / 255.0f;
    const struct {
        const char* text;
        bool commits;
        engine::Color color;
    } cases[] = {
        {"ff8000", true, {1, c128, 0, 1}},
        {"F80", true, {1, c136, 0, 1}},
        {"ff800080", true, {1, c128, 0, c128}},
        {"#ff8000", true, {1, c128, 0, 1}},
        {"zz", false, {}},
        {"ff80000", false, {}},
        {"##ff8000", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        picker->UpdateSelectedColorAndPos(engine::Color::blue, {0.3f, 0.3f, 0.0f});
        // A non-zero position separates the two outcomes: an accepted entry clears it to zero, and
        // a refused one leaves it as it was.
        picker->SelectedPosition = {1, 1, 1};
        raised.clear();
        picker->OnRGBEntered(c.text);
        if (c.commits) {
            ASSERT_EQ(raised.size(), 1u) << c.text;
            EXPECT_EQ(raised[0], c.color) << c.text;
            EXPECT_EQ(picker->SelectedColor, c.color) << c.text;
            EXPECT_EQ(picker->SelectedPosition, engine::Vector3{}) << "a typed colour has no place on the image";
        } else {
            EXPECT_TRUE(raised.empty()) << c.text;
            EXPECT_EQ(picker->SelectedColor, engine::Color::blue) << c.text;
            EXPECT_EQ(picker->SelectedPosition, (engine::Vector3{1, 1, 1})) << c.text;
        }
    }
}

TEST_F(ColorPickerTest, PushingAColourBackShowsItAndRaisesNothing)
{
    // No frame is stepped before the checks: the swatch, thumb and label all change within this
    // call.
    picker->UpdateSelectedColorAndPos(engine::Color::red, {0.0f, -2000.0f, -2000.0f});
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(picker->SelectedColor, engine::Color::red);
    EXPECT_EQ(picker->colorPreview->color(), engine::Color::red);
    EXPECT_EQ(picker->thumb->localPosition(), (engine::Vector3{0.0f, -2000.0f, -2000.0f}));
    EXPECT_EQ(picker->ColorRGBField->text(), "RGB #FF0000");
}

TEST_F(ColorPickerTest, OnlyTheShownPickerOnThePointerHandCommits)
{
    PointAt(0.0f, 0.0f);
    Trigger(left);
    EXPECT_TRUE(raised.empty()) << "the right hand points by default";

    // Changing the hand moves the trigger handler from the old controller to the new one. The next
    // step then refreshes the hover from the left hand.
    picker->SetControllerPointer(left->transform());
    PointAt(0.0f, 0.0f);
    Trigger(right);
    EXPECT_TRUE(raised.empty()) << "the handler left the right hand";
    Trigger(left);
    EXPECT_EQ(raised.size(), 1u);
    picker->SetControllerPointer(left->transform());
    Trigger(left);
    EXPECT_EQ(raised.size(), 2u) << "setting the same hand again does not add the handler twice";

    // Hidden after a hover: the trigger must not commit the stale colour.
    EXPECT_TRUE(picker->pointerOnPicker);
    // Hiding clears the hover flag at once, without a frame. Both hands are then tried, because
    // neither may commit while the picker is hidden.
    root->SetActive(false);
    EXPECT_FALSE(picker->pointerOnPicker);
    Trigger(left);
    Trigger(right);
    EXPECT_EQ(raised.size(), 2u);
    // The left hand chosen earlier does not outlast the hiding: the right hand commits again.
    root->SetActive(true);
    PointAt(0.0f, 0.0f);
    Trigger(right);
    EXPECT_EQ(raised.size(), 3u) << "shown again, it picks with the hand the settings name";
}

}  // namespace
