/*
 * Drives the modifier profile panel through its interface calls and checks the selected profile,
 * the custom list, the row cells and the settings. MakePanel builds an inactive object, fills in
 * rows and profiles and then shows it. The panel works on currentSelectedModifiersProfile, a copy
 * apart from the custom list, so edits reach the list only with a save. Hiding the panel hands
 * that copy to the info provider and showing it takes the copy back, which is why several tests
 * switch the object off and on.
 */
#include "support/StateTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "selection/ProfilesManagementController.h"
#include "selection/colour/ColorPicker.h"
#include "selection/profiles/MenuPanelsContent.h"
#include "selection/profiles/ProfileCells.h"
#include "state/Game_InfoProvider.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::GameplayType;
using orvex::ModifiersProfile;
using orvex::OwnershipLevel;
using orvex::ProfilesManagementController;
using orvex::SingleModifier;
namespace content = orvex::MenuPanelsContent;
using Row = ProfilesManagementController::Row;

// Copies the selected values. A selection without values gives an empty vector, so indexing the
// result by Row needs a selection that has them.
std::vector<std::int32_t> Values(const ProfilesManagementController& panel)
{
    return panel.currentSelectedModifiersProfile.ModIndexValue.value_or(std::vector<std::int32_t>{});
}

// Holds one panel at a time: object, panel and the cells all belong to the latest MakePanel call,
// and info is the provider the panel trades its selection with.
class ProfilesPanelTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the provider is there before a panel is shown, since
        // showing and hiding go through the settings.
        StateTest::SetUp();
        info = CreateProvider();
    }

    // The panel as the menu room sets it: authored rows and profiles, a
    // cell per row, the edit-default key; made inactive, set, then shown.
    ProfilesManagementController* MakePanel(std::vector<SingleModifier> rows = content::ModifierRows())
    {
        object = engine::GameObject::Create("ProfilesPanel");
        object->SetActive(false);
        panel = object->AddComponent<ProfilesManagementController>();
        panel->defaultModifiersProfiles = content::DefaultProfiles();
        panel->md_ModifiersItemList = std::move(rows);
        // The loop needs a reference: DisplayObject has to be set in the panel's own rows, not in
        // copies. The cells are children of the panel object and go away with it.
        for (SingleModifier& row : panel->md_ModifiersItemList)
            row.DisplayObject =
                engine::GameObject::CreateChild(object, row.name)->AddComponent<orvex::ModifierRowCell>();
        panel->editDefaultProfileKey = engine::GameObject::CreateChild(object, "EditDefault");
        panel->cp_CustomProfileTextureOptionsList = content::CoverTextures();
        panel->cp_CustomProfileIconsOptionsList = content::CoverIcons();
        object->SetActive(true);
        return panel;
    }
    // Works only after MakePanel, and row has to be an index into the panel's list; nothing here
    // checks either.
    orvex::ModifierRowCell* Cell(int row) const
    {
        return panel->md_ModifiersItemList[static_cast<std::size_t>(row)].DisplayObject;
    }

    // None of these pointers owns its object. A second MakePanel call overwrites object and panel
    // without destroying what they pointed to.
    Game_InfoProvider* info = nullptr;
    engine::GameObject* object = nullptr;
    ProfilesManagementController* panel = nullptr;
};

TEST_F(ProfilesPanelTest, SteppingFollowsEachRowsRule)
{
    MakePanel();
    std::vector<int> speeds;
    // Starting from 0, five steps show the wrap: 1, 2, 3, back to 0, then 1. Index 4 exists but is
    // only taken through TakeSelection, as the last test does.
    for (int i = 0; i < 5; ++i) {
        panel->Interface__SetModifierState(Row::SPEED);
        speeds.push_back(Values(*panel)[Row::SPEED]);
    }
    EXPECT_EQ(speeds, (std::vector<int>{1, 2, 3, 0, 1})) << "five speeds step 0..3 and never reach the last";

    // Level 1 unlocked: the second spiral value is refused.
    panel->Interface__SetModifierState(Row::SPIRAL);
    // With level 1 the row runs 0, 1, 0. After the level is raised to 3, two steps from 0 reach 2.
    EXPECT_EQ(Values(*panel)[Row::SPIRAL], 1);
    panel->Interface__SetModifierState(Row::SPIRAL);
    EXPECT_EQ(Values(*panel)[Row::SPIRAL], 0) << "past the unlocked level comes 0";
    Game_InfoProvider::SetSpiralUnlockLevel(3);
    panel->Interface__SetModifierState(Row::SPIRAL);
    panel->Interface__SetModifierState(Row::SPIRAL);
    EXPECT_EQ(Values(*panel)[Row::SPIRAL], 2);
    EXPECT_FALSE(Cell(Row::SPIN)->interactable) << "spiral on shuts spin out";
    // At level 3 the row goes on from 2 to 3 and then to 0, so two steps switch spiral off and
    // free the spin cell again.
    panel->Interface__SetModifierState(Row::SPIRAL);
    panel->Interface__SetModifierState(Row::SPIRAL);
    EXPECT_EQ(Values(*panel)[Row::SPIRAL], 0);
    EXPECT_TRUE(Cell(Row::SPIN)->interactable);

    std::vector<SingleModifier> heard;
    // The listener is added only now, so heard starts empty at the first spin step. It stores a
    // copy of each row, which keeps the value the row had at that moment.
    panel->ProfileModifierClickAction.Add([&heard](const SingleModifier& row) { heard.push_back(row); });
    panel->Interface__SetModifierState(Row::SPIN);
    EXPECT_EQ(Values(*panel)[Row::SPIN], 1);
    EXPECT_FALSE(Cell(Row::SPIRAL)->interactable) << "spin on shuts spiral out";
    EXPECT_TRUE(Cell(Row::SPIN_STYLE)->interactable);
    panel->Interface__SetModifierState(Row::SPIN_STYLE);
    EXPECT_EQ(Values(*panel)[Row::SPIN_STYLE], 1);
    // Spin stands at 1, so four steps go through 2, 3 and 4 to 0. Only the last of them turns spin
    // off and pulls the style back with it.
    for (int i = 0; i < 4; ++i) panel->Interface__SetModifierState(Row::SPIN);
    EXPECT_EQ(Values(*panel)[Row::SPIN], 0);
    EXPECT_EQ(Values(*panel)[Row::SPIN_STYLE], 0) << "spin off sets the style back";
    EXPECT_FALSE(Cell(Row::SPIN_STYLE)->interactable);
    EXPECT_TRUE(Cell(Row::SPIRAL)->interactable);
    // Guards the index below: with fewer than two entries, size minus 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2].name, "modsSpinStyleLabel") << "the style's own step is heard first";
    EXPECT_EQ(heard.back().name, "modsSpinModeLabel");
    EXPECT_EQ(heard.back().currentValueIndex, 0);

    // No-fail is switched on first so that sudden death has something to push out; then the same
    // is tried the other way round.
    panel->Interface__SetModifierState(Row::NO_FAIL);
    panel->Interface__SetModifierState(Row::SUDDEN_DEATH);
    EXPECT_EQ(Values(*panel)[Row::SUDDEN_DEATH], 1);
    EXPECT_EQ(Values(*panel)[Row::NO_FAIL], 0) << "sudden death steps no-fail off";
    panel->Interface__SetModifierState(Row::NO_FAIL);
    EXPECT_EQ(Values(*panel)[Row::NO_FAIL], 1);
    EXPECT_EQ(Values(*panel)[Row::SUDDEN_DEATH], 0) << "no-fail steps sudden death off";
    EXPECT_TRUE(Cell(Row::NO_FAIL)->modified);
    EXPECT_FALSE(Cell(Row::SUDDEN_DEATH)->modified);
}

TEST_F(ProfilesPanelTest, NotePointsScaleAndAddTheChosenValues)
{
    // Rows of 2 values each; a case chooses value 1 on some rows.
    const auto rows = [](float noFail, float walls, float size, float speed) {
        std::vector<SingleModifier> list = content::ModifierRows();
        // No-fail starts at 1 because its value scales the points, while the other rows start at
        // 0. The unchosen value of a row must leave the result alone.
        list[Row::NO_FAIL].values = {1, noFail};
        list[Row::OBSTACLES].values = {0, walls};
        list[Row::NOTE_SIZE].values = {0, size, size};
        list[Row::SPEED].values = {0, speed, 0};
        return list;
    };
    // The points are scaled first and then added to. In the authored mix one factor of 0.75 and
    // one sum of 450 explain all three results: 375 + 450 = 825, 750 + 450 = 1200 and 1500 + 450 =
    // 1950.
    const struct Case {
        const char* what;
        std::vector<SingleModifier> rows;
        std::vector<std::int32_t> values;
        // Halves go to the even neighbour: a speed value of 1.5 makes 501.5 and gives 502, while
        // 0.5 makes 500.5 and gives 500, where plain rounding up would give 501. For the note size
        // the index sets the sign: both entries hold 40, yet index 1 gives 540 and index 2 gives
        // 460.
        int normal, special1, special2;
    } cases[] = {
        {"neutral", content::ModifierRows(), std::vector<std::int32_t>(11, 0), 500, 1000, 2000},
        {"equal points of no-fail and walls give f = 1",
         rows(0.5f, 0.5f, 0, 0),
         {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         500,
         1000,
         2000},
        {"no-fail halves", rows(0.5f, 0, 0, 0), {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 250, 500, 1000},
        {"the third size subtracts", rows(1, 0, 40, 0), {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}, 460, 960, 1960},
        {"the second size adds", rows(1, 0, 40, 0), {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 540, 1040, 2040},
        {"halves round to even", rows(1, 0, 0.5f, 1.5f), {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 502, 1002, 2002},
        {"halves round to even, down", rows(1, 0, 0.5f, 0.5f), {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 500, 1000, 2000},
        {"a style counts only with spin", content::ModifierRows(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}, 500, 1000, 2000},
        {"spin and wild style", content::ModifierRows(), {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}, 600, 1100, 2100},
        {"authored mix", content::ModifierRows(), {0, 0, 1, 0, 2, 1, 1, 1, 1, 0, 0}, 825, 1200, 1950},
    };
    for (const Case& c : cases) {
        MakePanel(c.rows);
        // The first default profile only lends its other fields; the values under test replace its
        // own before the panel takes it and works out the points.
        ModifiersProfile profile = content::DefaultProfiles()[0];
        profile.ModIndexValue = c.values;
        panel->TakeSelection(profile);
        const ModifiersProfile& s = panel->currentSelectedModifiersProfile;
        EXPECT_EQ(s.CalculatedBaseNotesValueNormal, c.normal) << c.what;
        EXPECT_EQ(s.CalculatedBaseNotesValueSpecial1, c.special1) << c.what;
        EXPECT_EQ(s.CalculatedBaseNotesValueSpecial2, c.special2) << c.what;
        // Each case has its own rows, so the panel goes before the next one is built.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(ProfilesPanelTest, AChangedDefaultShowsItsEditKeyUntilItIsBackToItsValues)
{
    MakePanel();
    // A default profile fresh from a click equals its stored values, so the edit key stays hidden.
    panel->Interface__OnDefaultProfileClick(2);
    EXPECT_FALSE(panel->editDefaultProfileKey->activeSelf());
    panel->Interface__SetModifierState(Row::RAINBOW);
    EXPECT_TRUE(panel->editDefaultProfileKey->activeSelf());
    EXPECT_TRUE(panel->currentSelectedModifiersProfile.InEditMode);
    // Rainbow has two values, so a second step brings the first one back. Edit mode therefore
    // follows a comparison with the stored profile and not a mark that something was once touched.
    panel->Interface__SetModifierState(Row::RAINBOW);
    EXPECT_FALSE(panel->editDefaultProfileKey->activeSelf()) << "back to the stored values";
    EXPECT_FALSE(panel->currentSelectedModifiersProfile.InEditMode);

    panel->Interface__SetGamePlayType(1);
    EXPECT_TRUE(panel->currentSelectedModifiersProfile.InEditMode) << "the gameplay type counts too";
    // The reset has to restore both the gameplay type and the values of default profile 2, which
    // is still the chosen one.
    panel->Interface__ResetModifiersToDefault();
    EXPECT_EQ(panel->currentSelectedModifiersProfile.GameplayType, GameplayType::RHYTHM);
    EXPECT_EQ(Values(*panel), *content::DefaultProfiles()[2].ModIndexValue);
}

TEST_F(ProfilesPanelTest, CreatingStopsAtThirtyAndDeletingFallsBackToTheDefault)
{
    MakePanel();
    panel->Interface__CreateCustomProfile();
    ASSERT_EQ(panel->usercustomProfilesList.profiles.size(), 1u);
    // This reference points into the profile vector. Creating another profile may move the
    // elements, so it is used only up to that point.
    const ModifiersProfile& first = panel->usercustomProfilesList.profiles[0];
    EXPECT_EQ(first.Name, "new profile 1");
    EXPECT_EQ(first.OwnershipLevel, OwnershipLevel::CUSTOM);
    EXPECT_EQ(first.SelectedIconIndex, 0);
    EXPECT_EQ(first.TextColor, engine::Color::white);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.Name, "new profile 1");

    // A changed default kept as a custom profile carries its values.
    panel->Interface__OnDefaultProfileClick(0);
    // Vanish is stepped to 1 on default profile 0, and the copy made next must carry that 1
    // instead of the stored values.
    panel->Interface__SetModifierState(Row::VANISH);
    panel->Interface__TryToSaveCustomProfileFromDefault();
    ASSERT_EQ(panel->usercustomProfilesList.profiles.size(), 2u);
    EXPECT_EQ(panel->usercustomProfilesList.profiles[1].Name, "new profile 2");
    EXPECT_EQ((*panel->usercustomProfilesList.profiles[1].ModIndexValue)[Row::VANISH], 1);
    EXPECT_EQ(panel->currentCustomModifierIndex, 1);

    while (panel->usercustomProfilesList.profiles.size() < 30) panel->Interface__CreateCustomProfile();
    panel->Interface__CreateCustomProfile();
    panel->Interface__TryToSaveCustomProfileFromDefault();
    EXPECT_EQ(panel->usercustomProfilesList.profiles.size(), 30u) << "both creation keys stop at thirty";

    // Deleting moves to the profile that moved up, then to the new last one,
    // and with none left to default profile 0.
    panel->Interface__OnCustomProfileClick(1);
    // Index 1 held "new profile 2". Once it is gone, "new profile 3" has moved up to index 1 and
    // is selected there.
    panel->Interface__DeleteCurrentSelectedCustomProfileFromList();
    EXPECT_EQ(panel->currentSelectedModifiersProfile.Name, "new profile 3");
    // Of the 29 profiles left, index 28 is the last. Deleting it leaves 28, so the selection steps
    // back to index 27.
    panel->Interface__OnCustomProfileClick(28);
    panel->Interface__DeleteCurrentSelectedCustomProfileFromList();
    EXPECT_EQ(panel->currentCustomModifierIndex, 27);
    while (panel->usercustomProfilesList.profiles.size() > 1) panel->usercustomProfilesList.profiles.pop_back();
    // The list was shortened directly, behind the panel's back, so the click makes the selection
    // match a stored profile again before the last deletion.
    panel->Interface__OnCustomProfileClick(0);
    panel->Interface__DeleteCurrentSelectedCustomProfileFromList();
    EXPECT_TRUE(panel->usercustomProfilesList.profiles.empty());
    EXPECT_EQ(panel->currentSelectedModifiersProfile.OwnershipLevel, OwnershipLevel::DEFAULT);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.Name, "Standard");
    EXPECT_EQ(panel->currentCustomModifierIndex, 0);
}

TEST_F(ProfilesPanelTest, EditingRenamingAndTheCoverReachTheCustomProfile)
{
    MakePanel();
    auto* picker = engine::GameObject::CreateChild(object, "Picker")->AddComponent<orvex::Utils::ColorPicker>();
    panel->cover.colorPicker = picker;
    // The picker was set after MakePanel had already shown the panel. Hiding and showing it again
    // lets the panel start listening to this picker.
    object->SetActive(false);
    object->SetActive(true);
    panel->Interface__CreateCustomProfile();
    panel->Interface__CreateCustomProfile();
    // Creating a profile selects it, so the first one has to be chosen again; the checks below
    // look at index 0.
    panel->Interface__OnCustomProfileClick(0);

    panel->Interface__EditCurrentCustomProfileModifiers();
    EXPECT_TRUE(panel->currentSelectedModifiersProfile.InEditMode);
    panel->Interface__SetModifierState(Row::RAINBOW);
    EXPECT_EQ((*panel->usercustomProfilesList.profiles[0].ModIndexValue)[Row::RAINBOW], 0) << "kept only when saved";
    panel->Interface__SaveModifiersToCustomProfile();
    EXPECT_EQ((*panel->usercustomProfilesList.profiles[0].ModIndexValue)[Row::RAINBOW], 1);
    EXPECT_FALSE(panel->currentSelectedModifiersProfile.InEditMode);

    panel->OnTitleEntered("");
    EXPECT_EQ(panel->usercustomProfilesList.profiles[0].Name, "new profile 1") << "an empty name keeps the old";
    // The name has 25 letters and is cut to its first 19, so it ends with s.
    panel->OnTitleEntered("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(panel->usercustomProfilesList.profiles[0].Name, "abcdefghijklmnopqrs");

    // Cover: texture and icon wrap over their sets; a picked colour lands in
    // the colour chosen, and only reaches the list with a save.
    panel->Interface__ShowCoverEditionPanel();
    // Starting at 0 makes the step back wrap: eleven textures give index 10. In the same way the
    // 21 icons go from 0 to 20, and one step forward returns to 0.
    panel->currentSelectedModifiersProfile.SelectedTexture = 0;
    panel->Interface__ChangeSelectedModifiersProfileTexture(false);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.SelectedTexture, 10);
    panel->Interface__ChangeSelectedModifiersProfileIcon(false);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.SelectedIconIndex, 20);
    panel->Interface__ChangeSelectedModifiersProfileIcon(true);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.SelectedIconIndex, 0);
    // Choice 3 is the text colour. The picker takes over that colour, and what is picked
    // afterwards is written to it.
    panel->Interface__OnTypeOfColorSelectedChanged(3);
    EXPECT_EQ(picker->SelectedColor, engine::Color::white) << "the picker shows the text colour";
    picker->OnRGBEntered("ff0000");
    EXPECT_EQ(panel->currentSelectedModifiersProfile.TextColor, engine::Color::red);
    panel->Interface__ResetSelectedCustomProfileValues(1);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.TextColor, engine::Color::white) << "the reset drops the edit";
    // No colour type is chosen again after the reset, so green reaches the text colour only if
    // choice 3 has survived it.
    picker->OnRGBEntered("00ff00");
    panel->Interface__SaveModifiersToCustomProfile();
    EXPECT_EQ(panel->usercustomProfilesList.profiles[0].TextColor, engine::Color::green)
        << "the reset keeps the colour chosen for editing";

    // A hidden panel listens no more.
    object->SetActive(false);
    picker->OnRGBEntered("0000ff");
    EXPECT_NE(panel->currentSelectedModifiersProfile.TextColor, engine::Color::blue);
}

TEST_F(ProfilesPanelTest, TheShownPanelRestoresTheSelectionKeptInTheSettings)
{
    MakePanel();
    panel->Interface__CreateCustomProfile();
    panel->Interface__CreateCustomProfile();
    panel->Interface__OnCustomProfileClick(1);
    // This step is not saved to the list, so the 1 found after the panel is shown again can only
    // come from the selection kept in the settings.
    panel->Interface__SetModifierState(Row::VANISH);
    object->SetActive(false);
    EXPECT_EQ(info->CurrentSelectedModifiersProfile().Name, "new profile 2") << "handed to the settings when hidden";
    object->SetActive(true);
    EXPECT_EQ(panel->currentCustomModifierIndex, 1);
    EXPECT_EQ(Values(*panel)[Row::VANISH], 1) << "the kept edits stay";

    // A kept custom profile without its colour strings takes the stored colours.
    ModifiersProfile kept = info->CurrentSelectedModifiersProfile();
    kept.GradientColor1 = engine::Color::black;
    kept.GradientColor1String.reset();
    // The order matters: hiding writes the panel's own selection to the settings, so the changed
    // one must be set after that and before the panel is shown.
    object->SetActive(false);
    info->SetCurrentSelectedModifiersProfile(kept);
    object->SetActive(true);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.GradientColor1,
              panel->usercustomProfilesList.profiles[1].GradientColor1);
    kept.GradientColor1String = "#000000";
    // Now all three colour strings are present, so the black that differs from the stored profile
    // has to stay.
    kept.GradientColor2String = kept.TextureColorString = "#000000";
    object->SetActive(false);
    info->SetCurrentSelectedModifiersProfile(kept);
    object->SetActive(true);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.GradientColor1, engine::Color::black)
        << "with them it keeps its own";

    // A kept custom profile is found again only if its index lies in the list and the name there
    // matches. With two profiles, index 5 fails the first test and a different name at index 1
    // fails the second.
    const struct {
        const char* what;
        int index;
        const char* name;
    } gone[] = {{"past the end", 5, "new profile 2"}, {"another name there", 1, "renamed"}};
    for (const auto& c : gone) {
        // Each case starts from the stored profile, not from the selection, which has dropped to a
        // default profile after the first case.
        ModifiersProfile kept = panel->usercustomProfilesList.profiles[1];
        kept.CurrentIndex = c.index;
        kept.Name = c.name;
        if (std::string(c.name) == "renamed") kept.Name = "old name";
        object->SetActive(false);
        info->SetCurrentSelectedModifiersProfile(kept);
        object->SetActive(true);
        EXPECT_EQ(panel->currentSelectedModifiersProfile.OwnershipLevel, OwnershipLevel::DEFAULT) << c.what;
        EXPECT_EQ(panel->currentSelectedModifiersProfile.Name, "Standard") << c.what;
    }
}

TEST_F(ProfilesPanelTest, TheRunnersChoiceIsTakenWholeAndTellsNoOne)
{
    MakePanel();
    int heard = 0;
    // Both actions count into one number, so a single call of either would make the final zero
    // fail.
    panel->ProfileModifierClickAction.Add([&heard](const SingleModifier&) { ++heard; });
    panel->ProfileItemClickAction.Add([&heard](const ModifiersProfile&) { ++heard; });
    ModifiersProfile run;
    run.Name = "Run";
    run.GameplayType = GameplayType::FORCE;
    // Spin with a style and a speed past the last the rows step to: kept as given.
    run.ModIndexValue = std::vector<std::int32_t>{2, 1, 0, 0, 4, 0, 0, 2, 0, 2, 0};
    // The whole set is taken in one go. Stepping the rows would stop the speed short of 4 and
    // would call the listeners on the way.
    panel->TakeSelection(run);
    EXPECT_EQ(Values(*panel), *run.ModIndexValue);
    EXPECT_EQ(panel->currentSelectedModifiersProfile.GameplayType, GameplayType::FORCE);
    EXPECT_EQ(heard, 0);
    object->SetActive(false);
    EXPECT_EQ(info->CurrentSelectedModifiersProfile().ModIndexValue, run.ModIndexValue) << "and kept in the settings";
}

}  // namespace
