/*
 * Checks a colour picker driven by touchpad events and held keys. Both change h, s and v, from
 * which PreviewColor is made, and a commit copies the preview into the selected colour.
 * COLOR_SELECTOR_TYPE decides how the three numbers are read: hue, saturation and value at 0, red,
 * green and blue at 1. The static calls reach the live picker through s_instance, while the
 * selected colour can be set and read without one. Held keys advance with frames, so the tests
 * step time themselves and call PickerUnUsed to let a key go.
 */
#include "ui/Util_ColorPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/vr/ControllerState.h"
#include "engine/vr/VRControllerEvents.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Util_ColorPicker;

// Creates the right controller before the picker is activated, so that it is there when the picker
// starts listening to the pad.
class TouchpadPickerTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        right = engine::GameObject::Create("RightController")->AddComponent<engine::VRControllerEvents>();
        auto* object = engine::GameObject::Create("Picker");
        object->SetActive(false);
        picker = object->AddComponent<Util_ColorPicker>();
        picker->m_ColorPreview = engine::GameObject::Create("Preview")->AddComponent<engine::Image>();
        picker->m_CurrentColor = engine::GameObject::Create("Current")->AddComponent<engine::Image>();
        picker->m_HueField = engine::GameObject::Create("Hue")->AddComponent<engine::Text>();
        picker->m_SatField = engine::GameObject::Create("Sat")->AddComponent<engine::Text>();
        picker->m_ValField = engine::GameObject::Create("Val")->AddComponent<engine::Text>();
        picker->m_HueFieldLabel = engine::GameObject::Create("Hue Label")->AddComponent<engine::Text>();
        picker->m_ChangeTypeLabel = engine::GameObject::Create("Switch Label")->AddComponent<engine::Text>();
        object->SetActive(true);
    }
    // The toolkit's report of a touch at (x, y).
    void Touch(float x, float y)
    {
        engine::ControllerInteractionEventArgs args;
        args.touchpadAxis = {x, y};
        // The angle is worked out from the same axis, so the two parts of the event cannot
        // contradict each other.
        args.touchpadAngle = engine::TouchpadAngle(args.touchpadAxis);
        right->TouchpadAxisChanged.Raise(*right, args);
    }
    // A sixteenth of a second is exact in binary, so adding frames up brings no rounding into the
    // timing checks.
    static void Frame() { engine::Runtime::Step(1.0 / 16.0); }

    engine::VRControllerEvents* right = nullptr;
    Util_ColorPicker* picker = nullptr;
};

TEST_F(TouchpadPickerTest, TheTouchAngleGivesTheHueClockwiseFromTheRightEdgeAndTheDistanceTheSaturation)
{
    struct Case {
        float x, y, hue, saturation;
    };
    // Hue is the clockwise angle from the right edge divided by a full turn, so straight down is
    // 90 / 360 = 0.25. For (0.3, 0.4) the distance is 0.5, and the point lies 53.13 degrees
    // anticlockwise, which is 306.87 clockwise: 306.87 / 360 = 0.8524.
    const Case cases[] = {
        {1, 0, 0, 1},
        {0, -1, 0.25f, 1},
        {-1, 0, 0.5f, 1},
        {0, 1, 0.75f, 1},
        {0.3f, 0.4f, 0.8524f, 0.5f},
        {-0.3f, 0.4f, 0.6476f, 0.5f},
        {-0.3f, -0.4f, 0.3524f, 0.5f},
        {0.3f, -0.4f, 0.1476f, 0.5f},
    };
    for (const Case& c : cases) {
        // Set afresh before each touch, so the check below shows that the touch left it alone.
        picker->v = 0.8f;
        Touch(c.x, c.y);
        EXPECT_NEAR(picker->h, c.hue, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(picker->s, c.saturation, 1e-5) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(picker->v, 0.8f) << "the value is the pad's to keep";
        EXPECT_EQ(picker->PreviewColor, engine::Color::HSVToRGB(picker->h, picker->s, 0.8f));
    }
    EXPECT_EQ(picker->m_ColorPreview->color(), picker->PreviewColor);
    EXPECT_TRUE(Util_ColorPicker::HasChange());

    // A stick's corner lies past the pad's circle: the saturation stops at 1
    // so no channel of the colour goes below 0.
    Touch(1, 1);
    // The distance of (1, 1) is about 1.41 and is cut to 1.
    EXPECT_FLOAT_EQ(picker->s, 1.0f);
    EXPECT_GE(picker->PreviewColor.b, 0.0f);

    // Disabled, the picker no longer hears the pad.
    picker->gameObject()->SetActive(false);
    // A marker value: the touch at the right edge would turn it into 0 if the picker were still
    // listening.
    picker->h = 0.4f;
    Touch(1, 0);
    EXPECT_FLOAT_EQ(picker->h, 0.4f);
    picker->gameObject()->SetActive(true);
    Touch(1, 0);
    EXPECT_FLOAT_EQ(picker->h, 0.0f) << "heard again once, not twice";
}

TEST_F(TouchpadPickerTest, AHeldKeyRepeatsItsStepEveryTenthOfASecondUntilReleasedAndStopsAtTheBounds)
{
    picker->h = 0.5f;
    // The press itself makes the first step of 0.01 at once; the repeats follow with the frames.
    picker->SetHue(true);
    EXPECT_NEAR(picker->h, 0.51f, 1e-5);
    // Frames of 1/16 s: the frame that finds 0.1 s gone since the press repeats.
    Frame(), Frame();
    // Two frames count as just 0.0625 s, so the first frame after the press adds nothing to the
    // wait.
    EXPECT_NEAR(picker->h, 0.51f, 1e-5) << "0.0625 s";
    Frame();
    EXPECT_NEAR(picker->h, 0.52f, 1e-5) << "0.125 s";
    Frame();
    EXPECT_NEAR(picker->h, 0.52f, 1e-5);
    Frame();
    // The next repeat takes two frames again, since one frame of 0.0625 s is shorter than the
    // tenth.
    EXPECT_NEAR(picker->h, 0.53f, 1e-5);
    picker->PickerUnUsed();
    // Twenty frames are 1.25 s, long enough for a key that was still held to show up as further
    // steps.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(picker->h, 0.53f, 1e-5) << "released";

    // One step would give 1.005. The hue stops at 1 and stays there while the key is held, instead
    // of wrapping round to 0.
    picker->h = 0.995f;
    picker->SetHue(true);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(picker->h, 1.0f);
    picker->PickerUnUsed();

    picker->v = 0;
    picker->SetVal(false);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(picker->v, 0.0f);
    // The value key leaves 2 here, in line with v being the third of the three numbers.
    EXPECT_EQ(picker->lastUsedProp, 2);
    picker->PickerUnUsed();

    // The saturation key steps the second value only.
    picker->h = 0.2f, picker->s = 0.3f, picker->v = 0.4f;
    picker->SetSat(false);
    EXPECT_FLOAT_EQ(picker->h, 0.2f);
    EXPECT_NEAR(picker->s, 0.29f, 1e-5);
    EXPECT_FLOAT_EQ(picker->v, 0.4f);
}

TEST_F(TouchpadPickerTest, SwitchingToRgbAndBackKeepsTheColourAndCountsAsAChange)
{
    const engine::Color start(0.8f, 0.4f, 0.2f, 1);
    // Passing false also commits the colour and clears the change flag, so the flag seen after the
    // switch comes from the switch.
    Util_ColorPicker::SetColorPreview(start, false);
    EXPECT_FALSE(Util_ColorPicker::HasChange());

    picker->SwitColorSelectorType();
    EXPECT_EQ(picker->COLOR_SELECTOR_TYPE, 1u);
    // After the switch the same three fields hold red, green and blue, so h now equals the red of
    // the start colour.
    EXPECT_NEAR(picker->h, 0.8f, 1e-5);
    EXPECT_NEAR(picker->s, 0.4f, 1e-5);
    EXPECT_NEAR(picker->v, 0.2f, 1e-5);
    EXPECT_EQ(picker->m_HueFieldLabel->text(), "Red");
    EXPECT_EQ(picker->m_ChangeTypeLabel->text(), "Change To HSV");
    EXPECT_TRUE(Util_ColorPicker::HasChange());

    // In RGB mode the pad sets red from its angle and green from its distance.
    picker->ChangedHueSaturation(0, -1, 180);
    // Straight down is a quarter turn, giving red 0.25, and the distance of 1 gives green 1. Blue
    // keeps its 0.2, as the value does in HSV mode.
    EXPECT_EQ(picker->PreviewColor, engine::Color(0.25f, 1, 0.2f, 1));
    // Puts the start colour back after the pad changed it, so the switch back to HSV is measured
    // against the same colour.
    Util_ColorPicker::SetColorPreview(start, true);

    Util_ColorPicker::SetHasChange(false);
    picker->SwitColorSelectorType();
    EXPECT_EQ(picker->COLOR_SELECTOR_TYPE, 0u);
    EXPECT_EQ(picker->m_HueFieldLabel->text(), "HUE");
    EXPECT_EQ(picker->m_ChangeTypeLabel->text(), "change TO RGB");
    EXPECT_TRUE(Util_ColorPicker::HasChange());
    // The colour has been converted to HSV and back, which rounds, so each channel is compared
    // with a small tolerance.
    for (float channel :
         {picker->PreviewColor.r - start.r, picker->PreviewColor.g - start.g, picker->PreviewColor.b - start.b})
        EXPECT_NEAR(channel, 0.0f, 1e-4);
}

TEST_F(TouchpadPickerTest, TheResetLoadsThePreviewOnlyAndTheCommitKeepsTheChangeFlag)
{
    Util_ColorPicker::SetColorPreview(engine::Color::red, false);
    picker->SetHue(true);
    picker->PickerUnUsed();
    ASSERT_TRUE(Util_ColorPicker::HasChange());
    Util_ColorPicker::SetColorPreview(engine::Color::blue, true);
    EXPECT_EQ(picker->PreviewColor, engine::Color::blue);
    EXPECT_EQ(picker->m_ColorPreview->color(), engine::Color::blue);
    // Passing true replaces the preview and clears the flag but leaves the committed red, which is
    // still there to return to.
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color::red);
    EXPECT_EQ(picker->m_CurrentColor->color(), engine::Color::red);
    EXPECT_FALSE(Util_ColorPicker::HasChange());

    // Moves the preview away from the blue just loaded, so the commit has a new colour to carry
    // over.
    picker->SetSat(false);
    picker->PickerUnUsed();
    Util_ColorPicker::SetColorActionStatic();
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), picker->PreviewColor);
    EXPECT_EQ(picker->m_CurrentColor->color(), picker->PreviewColor);
    EXPECT_TRUE(Util_ColorPicker::HasChange()) << "a commit leaves the flag";

    engine::ControllerInteractionEventArgs trigger;
    picker->SetVal(false);
    picker->PickerUnUsed();
    // The handler is called directly here; it commits the preview just as the static action does.
    picker->RightController_TriggerPressed(*right, trigger);
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), picker->PreviewColor);
}

TEST_F(TouchpadPickerTest, TheFieldsShowAtMostTwoDecimalsWithoutTrailingZeros)
{
    // Values are rounded to two decimals before trailing zeros are dropped: 0.333 becomes "0.33",
    // while 0.999 rounds to 1.00 and shows as "1".
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"}, {1.0f, "1"}, {0.333f, "0.33"}, {0.0f, "0"}, {0.999f, "1"}};
    for (const auto& [value, text] : cases) {
        Util_ColorPicker::SetColorPreview(engine::Color(value, 0, 0, 1), true);
        picker->SwitColorSelectorType();  // RGB: the first field shows the red as it is
        EXPECT_EQ(picker->m_HueField->text(), text) << value;
        // Returns to HSV so that the next case's switch leads to RGB again.
        picker->SwitColorSelectorType();
    }
}

// Runs without the fixture, so it resets the engine itself to be sure that no picker is left.
TEST(TouchpadPickerStatics, WithoutAPickerTheStaticCallsDoNothing)
{
    engine::ResetEngine();
    ASSERT_EQ(Util_ColorPicker::s_instance, nullptr);
    // Storing a selected colour works without a picker. Green is then the value that the two calls
    // below must leave untouched.
    Util_ColorPicker::SetSelectedColor(engine::Color::green);
    Util_ColorPicker::SetColorPreview(engine::Color::red, false);
    Util_ColorPicker::SetColorActionStatic();
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color::green);
    engine::ResetEngine();
    // A reset brings the static colour back to transparent black, so green does not carry over
    // into later tests.
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color(0, 0, 0, 0));
}

}  // namespace
