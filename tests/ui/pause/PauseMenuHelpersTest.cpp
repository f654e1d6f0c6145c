// The small parts around the pause menu: the touchpad picker's statics and
// the modifier panel's sub-mode keys.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "support/GameTestFixture.h"
#include "ui/Util_ColorPicker.h"
#include "ui/pause/AutoEnablerButtons.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

namespace {

using orvex::Util_ColorPicker;

// Gives the static calls a live picker with the images and number fields they write to. The
// objects are children of the picker, so destroying its object takes them along.
class ColorPickerStaticsTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        picker = engine::GameObject::Create("Picker")->AddComponent<Util_ColorPicker>();
        picker->m_ColorPreview =
            engine::GameObject::CreateChild(picker->gameObject(), "Preview")->AddComponent<engine::Image>();
        picker->m_CurrentColor =
            engine::GameObject::CreateChild(picker->gameObject(), "Current")->AddComponent<engine::Image>();
        for (engine::Text** field : {&picker->m_HueField, &picker->m_SatField, &picker->m_ValField})
            *field = engine::GameObject::CreateChild(picker->gameObject(), "Field")->AddComponent<engine::Text>();
    }
    Util_ColorPicker* picker = nullptr;
};

TEST_F(ColorPickerStaticsTest, LoadingAColourFillsThePreviewAndOnlyANonResetAlsoTheCommittedOne)
{
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color(0, 0, 0, 0)) << "nothing committed yet";
    // Raised by hand, so the later check proves that loading a colour clears the flag.
    Util_ColorPicker::SetHasChange(true);
    Util_ColorPicker::SetColorPreview(engine::Color(0.5f, 0.25f, 0.25f, 1), false);
    EXPECT_EQ(picker->m_ColorPreview->color(), engine::Color(0.5f, 0.25f, 0.25f, 1));
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color(0.5f, 0.25f, 0.25f, 1));
    EXPECT_EQ(picker->m_CurrentColor->color(), Util_ColorPicker::SelectedColor());
    EXPECT_FALSE(Util_ColorPicker::HasChange());
    // Hue 0 (red), saturation 0.5, value 0.5, as "0.##".
    EXPECT_EQ(picker->m_HueField->text(), "0");
    // The largest channel is 0.5 and the smallest 0.25, so the saturation is (0.5 - 0.25) / 0.5 =
    // 0.5, and the value is the largest channel.
    EXPECT_EQ(picker->m_SatField->text(), "0.5");
    EXPECT_EQ(picker->m_ValField->text(), "0.5");

    Util_ColorPicker::SetHasChange(true);
    Util_ColorPicker::SetColorPreview(engine::Color::blue, true);
    EXPECT_EQ(picker->PreviewColor, engine::Color::blue);
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color(0.5f, 0.25f, 0.25f, 1)) << "a reset is not committed";
    EXPECT_FALSE(Util_ColorPicker::HasChange());
    // Blue lies at 240 of 360 degrees, which is 0.667 and is rounded to two decimals. The fields
    // follow the preview even on a reset.
    EXPECT_EQ(picker->m_HueField->text(), "0.67");

    // A commit takes the preview and leaves the change flag alone.
    Util_ColorPicker::SetHasChange(true);
    Util_ColorPicker::SetColorActionStatic();
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color::blue);
    EXPECT_TRUE(Util_ColorPicker::HasChange());
}

TEST_F(ColorPickerStaticsTest, WithoutAPickerLoadingAndCommittingDoNothing)
{
    // Destroys the picker at once, without waiting for a frame, so s_instance is already null on
    // the next line.
    engine::Object::DestroyImmediate(picker->gameObject());
    ASSERT_EQ(Util_ColorPicker::s_instance, nullptr);
    Util_ColorPicker::SetColorPreview(engine::Color::red, false);
    Util_ColorPicker::SetColorActionStatic();
    // Neither the red preview nor the commit reached the selected colour, which still has its
    // initial transparent black.
    EXPECT_EQ(Util_ColorPicker::SelectedColor(), engine::Color(0, 0, 0, 0));
}

class AutoEnablerButtonsTest : public orvex::testing::GameTest {};

TEST_F(AutoEnablerButtonsTest, TheChosenSubModesKeyIsGreyedOutWheneverThePanelShows)
{
    orvex::InfoProviderStatics::Create();
    auto* panel = engine::GameObject::Create("Modifiers");
    panel->AddComponent<engine::Canvas>();
    // Hidden while its keys are assigned, so the first pass of the loop is a real change from
    // hidden to shown.
    panel->SetActive(false);
    auto* keys = panel->AddComponent<orvex::AutoEnablerButtons>();
    keys->normal = orvex::VRKey::Make(panel, "Normal", "Normal", [] {}).helper;
    keys->challenge = orvex::VRKey::Make(panel, "Challenge", "Challenge", [] {}).helper;

    // The third case repeats the first after sub-mode 1, so it also shows that a key greyed out
    // earlier is freed again and the other one greyed instead.
    const struct {
        int subMode;
        bool normalInactive, challengeInactive;
    } cases[] = {{0, true, false}, {1, false, true}, {0, true, false}};
    for (const auto& c : cases) {
        // The sub-mode changes while the panel is hidden; showing the panel is what brings the
        // keys in line with it.
        orvex::ModifierSelection::SetModfierSubMode(c.subMode);
        panel->SetActive(true);
        EXPECT_EQ(keys->normal->isInactive, c.normalInactive) << c.subMode;
        EXPECT_EQ(keys->challenge->isInactive, c.challengeInactive) << c.subMode;
        // Hidden again, because activating a panel that is already active would not count as
        // showing it.
        panel->SetActive(false);
    }
}

}  // namespace
