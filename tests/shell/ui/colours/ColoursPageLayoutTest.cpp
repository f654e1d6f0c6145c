/*
 * Presses the keys of the menu's colours page by name and checks two things: that a press reaches
 * the setting, panel or picker behind it, and that a key is greyed while its press would change
 * nothing. The tests call OpenAtHome before they read Game_PauseMenu::s_instance, then open page 8
 * and let frames run, because the page and its greying settle over frames. Panels, pickers and
 * keyboard share static settings and instances, so the tests compare with values read just before
 * a press, or first bring the state to a known point.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "selection/colour/ColorPicker.h"
#include "shell/MenuRoomScene.h"
#include "shell/selection/MenuRoomFixture.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "ui/Util_ColorPicker.h"
#include "ui/colours/ColorsPanelController.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/colours/TexturesPreviewController.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseGraphicsRows.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_PauseMenu;
using orvex::VRKey;

class ColoursPageLayoutTest : public menutest::MenuTest {
protected:
    static void Seconds(double s)
    {
        // Time is counted in frames at 72 to the second, rounded to the nearest: 0.2 gives 14.4 +
        // 0.5 = 14.9, cut to 14 frames, and 0.5 gives 36.
        for (int i = 0; i < static_cast<int>(s * 72.0 + 0.5); ++i) Frame();
    }
};

TEST_F(ColoursPageLayoutTest, TheMenuRoomsColoursPageKeysReachThePanelTheTexturePageAndTheBadgePage)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    rooms->OpenSettingsPanel(8);
    Seconds(0.2);
    auto* panel = menu->m_mainColorPanel->GetComponentInChildren<orvex::Utils::ColorsPanelController>();
    ASSERT_NE(panel, nullptr);
    Seconds(0.5);
    EXPECT_EQ(panel->currentColorButton, orvex::Utils::ColorsPanelController::ColorButtonType::LeftHand);

    ASSERT_TRUE(VRKey::Press(menu->m_mainColorPanel, "SetActivePanel Obstacles"));
    Seconds(0.5);
    EXPECT_EQ(panel->currentColorButton, orvex::Utils::ColorsPanelController::ColorButtonType::Obstacles);
    // Read before the press, so the check holds for whatever opacity the player starts with. One
    // step is 0.1 and stops at zero: 0.45 becomes 0.35, while 0.05 becomes 0 and not -0.05.
    const float opacity = orvex::InfoProviderSettings::ObstaclesOpacity();
    ASSERT_TRUE(VRKey::Press(menu->m_mainColorPanel, "SetObstacleOpcity -"));
    EXPECT_NEAR(orvex::InfoProviderSettings::ObstaclesOpacity(), std::max(0.0f, opacity - 0.1f), 1e-5);

    // Our own three note textures, one step past the last back to the first.
    ASSERT_EQ(orvex::InfoProviderSession::Current()->NotesTexture.size(), 3u);
    // With three textures, three steps come back to the start, 0 to 1 to 2 to 0. The final 0
    // therefore proves the wrap, and also that the index was 0 to begin with.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(VRKey::Press(menu->m_colorTexturePreviewPanel, "RightNoteTex +"));
    EXPECT_EQ(orvex::InfoProviderSettings::TextureIdNote01(), 0);

    menu->SetDecalPanelVisibility(true);
    Frame();
    auto* badge = menu->m_playerDecalPanel->GetComponent<orvex::PlayerDecalPanel>();
    ASSERT_NE(badge, nullptr);
    // Kept for two checks: the step is measured from it, and Cancel must bring exactly this angle
    // back. The step is 15 degrees and a result of 360 or more becomes 0, so 345 goes to 0 and 330
    // to 345.
    const float rotation = badge->panelDecalElement.rotation.z;
    ASSERT_NE(badge->cancelKey, nullptr);
    EXPECT_TRUE(badge->cancelKey->isInactive) << "nothing to undo yet";
    ASSERT_TRUE(VRKey::Press(menu->m_playerDecalPanel, "ChangeRotation +"));
    EXPECT_FLOAT_EQ(badge->panelDecalElement.rotation.z, rotation + 15 >= 360 ? 0 : rotation + 15);
    EXPECT_FALSE(badge->cancelKey->isInactive);
    ASSERT_TRUE(VRKey::Press(menu->m_playerDecalPanel, "Cancel"));
    EXPECT_FLOAT_EQ(badge->panelDecalElement.rotation.z, rotation);
    EXPECT_TRUE(badge->cancelKey->isInactive);
}

// A key whose press would change nothing in the state the page is in is
// greyed: the keys that open the note colour picker while it shows, the
// swap of the song's colours in the room, and a value's step at its bound.
TEST_F(ColoursPageLayoutTest, TheNoteColourKeysGreyWhileTheyWouldDoNothing)
{
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    rooms->OpenSettingsPanel(8);
    Seconds(0.3);
    ASSERT_EQ(menu->GraphicsRows().m_colorPickerKeys.size(), 4u);
    ASSERT_NE(menu->GraphicsRows().m_swapColorsKey, nullptr);
    // One character for each key that opens the picker, "+" for usable and "-" for greyed, so a
    // failed check shows in a single string which of the four is wrong.
    auto usable = [&] {
        std::string keys;
        for (engine::Button* key : menu->GraphicsRows().m_colorPickerKeys) keys += key->IsInteractable() ? "+" : "-";
        return keys;
    };
    EXPECT_EQ(usable(), "++++");
    EXPECT_FALSE(menu->GraphicsRows().m_swapColorsKey->IsInteractable())
        << "the room's colours panel swaps the room's colours";

    // The picker is opened for one colour, yet all four opening keys must grey, because
    // OpenColorPicker does nothing while the picker is shown.
    menu->OpenColorPicker(2);
    Frame();
    Frame();
    EXPECT_EQ(usable(), "----");
    auto* picker = orvex::Util_ColorPicker::s_instance;
    ASSERT_NE(picker, nullptr);
    // hue -, hue +, saturation -, saturation +, value -, value +
    auto steps = [&] {
        std::string keys;
        for (engine::Selectable* key : picker->m_StepKeys) keys += key && key->IsInteractable() ? "+" : "-";
        return keys;
    };
    struct Case {
        engine::Color colour;
        const char* steps;
    } cases[] = {{engine::Color::white, "-+-++-"}, {engine::Color::black, "-+-+-+"}, {engine::Color::red, "-++-+-"}};
    // The bounds follow from hue, saturation and value. White is 0, 0, 1, so hue and saturation
    // cannot go down and value cannot go up: "-+-++-". Black is 0, 0, 0 and red is 0, 1, 1. Hue 0
    // is a bound in all three, which is why each string starts with "-+".
    for (const Case& c : cases) {
        orvex::Util_ColorPicker::SetColorPreview(c.colour, false);
        EXPECT_EQ(steps(), c.steps) << c.colour.r << " " << c.colour.g << " " << c.colour.b;
    }
    // The picker still holds red from the last case. One hue step up leaves the lower bound, so
    // only the first character turns from "-" to "+". No frame runs in between: the keys must be
    // right once PickerUnUsed returns.
    picker->SetHue(true);
    picker->PickerUnUsed();
    EXPECT_EQ(steps(), "+++-+-") << "a step off the bound frees its way back";

    ASSERT_NE(picker->m_DefaultKey, nullptr);
    EXPECT_TRUE(picker->m_DefaultKey->IsInteractable());
    menu->ResetPicker();
    EXPECT_FALSE(picker->m_DefaultKey->IsInteractable()) << "the default colour shown already";
    // Steps up if there is room and down if the value is already 1, so the colour surely moves
    // away from the default. A plain step up from a default of full value would change nothing and
    // leave the key grey.
    picker->SetVal(picker->v < 1.0f);
    picker->PickerUnUsed();
    EXPECT_TRUE(picker->m_DefaultKey->IsInteractable()) << "a step away from it";

    menu->ClosePicker();
    EXPECT_EQ(usable(), "++++");
}

}  // namespace

// The picker's typed entry: "Color RGB" opens the keyboard on it and greys
// while the keyboard types there, "Close" lights only then; hiding the
// picker (another tab) closes its entry, so the next picker opens its own.
TEST_F(ColoursPageLayoutTest, ThePickersTypedEntryKeysLightOnlyWhileTheirPressWouldChangeSomething)
{
    orvex::BuildKeyboard(nullptr);  // one of the run-long objects
    orvex::SongSelectionManager* rooms = OpenAtHome();
    Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    ASSERT_NE(menu, nullptr);
    auto* keyboard = orvex::Utils::InputFieldKeyboard::s_instance;
    ASSERT_NE(keyboard, nullptr);
    rooms->OpenSettingsPanel(8);
    Seconds(0.5);
    auto* panel = menu->m_mainColorPanel->GetComponentInChildren<orvex::Utils::ColorsPanelController>();
    ASSERT_NE(panel, nullptr);
    // What the two keys of the shown tab's picker show: "+" lit, "-" greyed, Color RGB first.
    auto keys = [&](int tab) {
        engine::GameObject* picker = panel->colorPickers[static_cast<std::size_t>(tab)]->gameObject();
        std::string shown;
        for (const char* name : {"ShowRGBColorInput", "HideKeyboard"}) {
            engine::Transform* key = picker->transform()->Find(name);
            auto* helper = key ? key->gameObject()->GetComponent<orvex::Utils::VRTKButtonHelper>() : nullptr;
            shown += !helper ? "?" : helper->isInactive ? "-" : "+";
        }
        return shown;
    };
    engine::GameObject* notes = panel->colorPickers[0]->gameObject();
    ASSERT_TRUE(notes->activeInHierarchy());
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(keys(0), "+-") << "nothing to close yet";

    ASSERT_TRUE(VRKey::Press(notes, "ShowRGBColorInput"));
    Frame();
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keys(0), "-+") << "open here: only Close changes something";

    // A tab that hides this picker closes what it typed into.
    ASSERT_TRUE(VRKey::Press(menu->m_mainColorPanel, "SetActivePanel Obstacles"));
    // Time for the tab change to hide the first picker; the close of its keyboard is expected as a
    // result of that hiding, with no press of its own.
    Seconds(0.5);
    ASSERT_FALSE(notes->activeInHierarchy());
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(keys(1), "+-");

    ASSERT_TRUE(VRKey::Press(panel->colorPickers[1]->gameObject(), "ShowRGBColorInput"));
    Frame();
    EXPECT_EQ(keys(1), "-+");
    // Typed and entered, the code sets the colour and closes the keyboard.
    engine::Color chosen;
    // The handler writes to a local by reference, so it is removed again below, before that local
    // goes out of scope.
    const auto token =
        panel->colorPickers[1]->ColorSelected.Add([&](const engine::Color& c, const engine::Vector3&) { chosen = c; });
    for (const char* digit : {"2", "0", "4", "0", "8", "0"}) keyboard->OnKeyPressed(digit);
    keyboard->OnEnterPress();
    Frame();
    panel->colorPickers[1]->ColorSelected.Remove(token);
    EXPECT_FALSE(keyboard->IsOpen());
    // The six digits are three hexadecimal pairs, 20, 40 and 80. Green is the middle one, 40,
    // which is 64 of 255 or about 0.251, so a swapped channel order would show here unless green
    // stayed in the middle.
    EXPECT_NEAR(chosen.g, 64.0f / 255.0f, 1e-4f);
    EXPECT_EQ(keys(1), "+-");

    // Another field's keyboard is not this picker's to close.
    ASSERT_TRUE(VRKey::Press(panel->colorPickers[1]->gameObject(), "ShowRGBColorInput"));
    // The keyboard is now shown for another object while the picker's entry is still open. It
    // stays open, but the picker's keys must read as if it were closed, so they depend on who owns
    // the entry and not just on IsOpen.
    orvex::Utils::InputFieldKeyboard::ShowKeyboard(
        rooms->gameObject(), [](const std::string&) {}, "Other", true);
    Frame();
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keys(1), "+-");
    // Pressing the picker's key again takes the keyboard back from the other field, after which
    // its own Close works once more.
    ASSERT_TRUE(VRKey::Press(panel->colorPickers[1]->gameObject(), "ShowRGBColorInput"));
    Frame();
    ASSERT_TRUE(VRKey::Press(panel->colorPickers[1]->gameObject(), "HideKeyboard"));
    Frame();
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(keys(1), "+-");
}
