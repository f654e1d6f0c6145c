// The cover cells of the menu room "1.Room": the playlists panel's list and
// the profiles panel's custom list, filled from their panels' rows and lit on
// the row the panel has selected, and the stage picture beside the song list.
#include "MenuRoomFixture.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"
#include "selection/lists/CoverCells.h"
#include "selection/profiles/ProfileCells.h"
#include "state/OrvexExtensions.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace menutest;
using orvex::VRKey;
using orvex::Util::View::CoverListCell;
using orvex::Util::View::PlaylistScrollItem;
using orvex::Util::View::ProfileListItem;

class CoverCellsRoomTest : public MenuTest {
protected:
    SongSelectionManager* OpenSongPanel()
    {
        SongSelectionManager* menu = OpenAtHome();
        // EXPECT stands here because ASSERT can only return from a void function; if the key is
        // missing, the test records a failure and goes on.
        EXPECT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
        Frame();
        return menu;
    }
    // The filled cells of a list by the row each shows.
    template <class Cell>
    static std::map<int, Cell*> Cells(engine::RecycledList* list)
    {
        // Cells with a negative index show no row and are left out. A cell object without the
        // wanted component still gets an entry, holding null.
        std::map<int, Cell*> cells;
        for (const auto& cell : list->cells())
            if (cell.index >= 0) cells[cell.index] = cell.object->GetComponent<Cell>();
        return cells;
    }
    // The search goes depth first, the root included, and the first match wins. It walks the
    // transforms without asking whether an object is active, so keys on a hidden page are found
    // too.
    static engine::GameObject* FindNamed(engine::GameObject* root, const std::string& name)
    {
        if (root->name() == name) return root;
        engine::Transform* t = root->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i)
            if (engine::GameObject* found = FindNamed(t->GetChild(i)->gameObject(), name)) return found;
        return nullptr;
    }
    static bool Lit(const CoverListCell* cell) { return cell->hoverObject->activeSelf(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Uses a cell as the laser does: it touches, presses and leaves it.
    static void Press(engine::GameObject* cell)
    {
        // The assertion leaves just this helper, not the test that called it, so a cell without an
        // Interactable fails here while the caller still runs on.
        auto* use = cell->GetComponent<engine::Interactable>();
        ASSERT_NE(use, nullptr);
        use->StartTouching(cell);
        use->StartUsing(cell);
        use->StopUsing(cell);
        use->StopTouching(cell);
    }
};

TEST_F(CoverCellsRoomTest, PlaylistCellsShowTheirCoversAndTheOpenPlaylistStaysLit)
{
    SongSelectionManager* menu = OpenSongPanel();
    auto* playlists = orvex::PlaylistManagementController::s_instance;
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "OpenPlaylistMenu"));
    Frame();
    ASSERT_TRUE(VRKey::Press(menu->playlistPanel, "Interface__CreateNewPlaylist"));
    Frames(50);

    auto cells = Cells<PlaylistScrollItem>(playlists->cellList);
    // This is a reference into the controller's live list, not a copy, so later reads of rows see
    // whatever the controller holds by then.
    const auto& rows = playlists->userPlaylistList.playlists;
    ASSERT_EQ(cells.size(), rows.size());
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& [row, cell] : cells) {
        const orvex::PlaylistItem& p = rows[static_cast<std::size_t>(row)];
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->nameField->text(), p.Name);
        ASSERT_NE(cell->textureItemMaterial, nullptr);
        // The picture must draw with the very material the cell holds: the gradient is read from
        // that object, so a separate copy on the picture could show other colours.
        EXPECT_EQ(cell->ColorImage->material, cell->textureItemMaterial);
        EXPECT_EQ(cell->textureItemMaterial->GetColor("_TopColor"), p.GradientColor1) << p.Name;
        EXPECT_EQ(cell->textureItemMaterial->GetColor("_BottomColor"), p.GradientColor2) << p.Name;
        EXPECT_EQ(cell->TextureImage->color(), p.TextureColor) << p.Name;
        // Icon index 0 means the cell shows the first letter of the name and hides the image. With
        // another index the two change places.
        const bool initial = p.SelectedIconIndex == 0;
        EXPECT_EQ(cell->iconNameField->gameObject()->activeSelf(), initial) << p.Name;
        EXPECT_EQ(cell->itemImage->gameObject()->activeSelf(), !initial) << p.Name;
        if (initial) {
            EXPECT_EQ(cell->iconNameField->text(), orvex::Util::Extensions::OrvexExtensions::FirstLetter(p.Name));
        }
    }
    // The new playlist is open, and only its cell is lit.
    EXPECT_EQ(playlists->currentPlaylistIndex, 2);
    EXPECT_FALSE(Lit(cells[0]));
    EXPECT_FALSE(Lit(cells[1]));
    EXPECT_TRUE(Lit(cells[2]));

    // The laser opens the first playlist; the light follows once the laser has left.
    const auto* material = cells[0]->textureItemMaterial.get();
    Press(cells[0]->gameObject());
    Frames(3);
    EXPECT_EQ(playlists->currentPlaylistIndex, 0);
    EXPECT_EQ(playlists->currentSelectedPlaylist.Name, rows[0].Name);
    EXPECT_TRUE(Lit(cells[0]));
    EXPECT_FALSE(Lit(cells[2]));
    EXPECT_FALSE(cells[0]->isBeignTouched);
    // A refill keeps the cell's material and still gives one use per press.
    playlists->cellList->RefillCells(0);
    // The cells map was filled before this refill and is still used below, so the same objects
    // have to keep showing the same rows.
    EXPECT_EQ(cells[0]->textureItemMaterial.get(), material);
    Press(cells[1]->gameObject());
    Frames(3);
    EXPECT_EQ(playlists->currentPlaylistIndex, 1);
    EXPECT_TRUE(Lit(cells[1]));
    EXPECT_FALSE(Lit(cells[0]));
    // The open playlist's cell would show what shows already: it takes no use until another opens.
    EXPECT_FALSE(cells[1]->interactable->enabled());
    EXPECT_TRUE(cells[0]->interactable->enabled());
    // Opening row 0 again swaps the two: the cell given up becomes usable as the newly opened one
    // is shut, so neither stays blocked for good.
    Press(cells[0]->gameObject());
    Frames(3);
    EXPECT_TRUE(cells[1]->interactable->enabled());
    EXPECT_FALSE(cells[0]->interactable->enabled());
}

TEST_F(CoverCellsRoomTest, ThePlaylistCoverEditorsCancelLeavesItWithTheCoverAsStored)
{
    SongSelectionManager* menu = OpenSongPanel();
    auto* playlists = orvex::PlaylistManagementController::s_instance;
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "OpenPlaylistMenu"));
    Frame();
    ASSERT_TRUE(VRKey::Press(menu->playlistPanel, "Interface__CreateNewPlaylist"));
    Frames(50);
    const int open = playlists->currentPlaylistIndex;
    // Copied out before the editor opens, so the value cannot move with the edit and stays fit for
    // comparison after the cancel.
    const int stored = playlists->userPlaylistList.playlists[static_cast<std::size_t>(open)].SelectedTexture;
    ASSERT_TRUE(VRKey::Press(menu->playlistPanel, "Interface__ShowCoverEditionPanel"));
    Frames(2);
    ASSERT_TRUE(playlists->coverEditor->activeSelf());
    ASSERT_TRUE(VRKey::Press(playlists->coverEditor, "Interface__ChangeSelectedModifiersProfileTexture(true)"));
    // The edit shows in currentSelectedPlaylist. After the cancel both that and the list entry
    // must hold the old number, since restoring just one would leave the panel and the list
    // disagreeing.
    EXPECT_NE(playlists->currentSelectedPlaylist.SelectedTexture, stored);

    ASSERT_TRUE(VRKey::Press(playlists->coverEditor, "DropCover"));
    Frames(2);
    EXPECT_FALSE(playlists->coverEditor->activeSelf()) << "back to the playlist's home";
    EXPECT_EQ(playlists->currentPlaylistIndex, open);
    EXPECT_EQ(playlists->currentSelectedPlaylist.SelectedTexture, stored);
    EXPECT_EQ(playlists->userPlaylistList.playlists[static_cast<std::size_t>(open)].SelectedTexture, stored);
}

TEST_F(CoverCellsRoomTest, AProfileCellIsLitOnlyWhileItsOwnKindAndRowAreSelected)
{
    SongSelectionManager* menu = OpenSongPanel();
    auto* profiles = orvex::ProfilesManagementController::s_instance;
    engine::GameObject* panel = menu->songSelectionPanel;
    // Choosing default profile 2, changing modifier 5 and saving gives a custom profile of its
    // own; being the first, it takes row 0 and the name "new profile 1".
    ASSERT_TRUE(VRKey::Press(panel, "Interface__OnDefaultProfileClick(2)"));
    ASSERT_TRUE(VRKey::Press(panel, "Interface__SetModifierState(5)"));
    ASSERT_TRUE(VRKey::Press(panel, "Interface__TryToSaveCustomProfileFromDefault"));
    Frames(50);
    // The custom page, where the custom list stands, is up whenever a custom profile is chosen.
    const auto showCustomPage = [&] {
        // The key is pressed just when the page is down, so the helper can be called again
        // whichever page is showing.
        if (!profiles->customPage->activeSelf()) {
            EXPECT_TRUE(VRKey::Press(panel, "Interface__SetProfilesDisplayed(1)"));
        }
        Frames(2);
        EXPECT_TRUE(profiles->customPage->activeInHierarchy());
    };
    showCustomPage();
    auto cells = Cells<ProfileListItem>(profiles->cellList);
    ASSERT_EQ(cells.size(), 1u);
    ProfileListItem* custom = cells[0];
    EXPECT_EQ(custom->nameField->text(), "new profile 1");
    EXPECT_EQ(custom->iconNameField->gameObject()->activeSelf(),
              profiles->usercustomProfilesList.profiles[0].SelectedIconIndex == 0);
    EXPECT_TRUE(Lit(custom)) << "the new custom profile is selected";

    // A default profile of the same index: the custom cell goes dark, the default key lights.
    ASSERT_TRUE(VRKey::Press(panel, "Interface__OnDefaultProfileClick(0)"));
    showCustomPage();
    // Both indices are 0 at this point, so a cell that compared its row alone would light in
    // either list. The custom index keeps its 0 while a default profile is chosen; the kind has to
    // decide.
    EXPECT_EQ(profiles->currentDefaultModifierIndex, 0);
    EXPECT_EQ(profiles->currentCustomModifierIndex, 0);
    EXPECT_FALSE(Lit(custom));
    std::map<int, ProfileListItem*> defaults;
    for (int i = 0; i < static_cast<int>(profiles->defaultModifiersProfiles.size()); ++i) {
        // The default profiles are keys on the panel rather than cells of the custom list, so they
        // are found by the index in their name, but they carry the same ProfileListItem component
        // as the custom cell.
        engine::GameObject* key = FindNamed(panel, "Interface__OnDefaultProfileClick(" + std::to_string(i) + ")");
        ASSERT_NE(key, nullptr) << i;
        defaults[i] = key->GetComponent<ProfileListItem>();
        ASSERT_NE(defaults[i], nullptr) << i;
        EXPECT_EQ(Lit(defaults[i]), i == 0) << i;
    }

    // The laser on the custom cell selects it again.
    EXPECT_TRUE(custom->interactable->enabled());
    Press(custom->gameObject());
    Frames(2);
    EXPECT_EQ(profiles->CurrentSelectedModifiersProfile().Name, "new profile 1");
    EXPECT_TRUE(Lit(custom));
    EXPECT_FALSE(Lit(defaults[0]));
    EXPECT_FALSE(custom->interactable->enabled()) << "its home shows: a use would show it again";
}

TEST_F(CoverCellsRoomTest, TheStagePictureBesideTheSongListShowsTheChosenStage)
{
    SongSelectionManager* menu = OpenSongPanel();
    auto* picture = menu->selectedStagePreviewItem;
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->CoverRenderer, nullptr);
    ASSERT_NE(picture->BacgkgroundRenderer, nullptr);
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "OpenStageSelectionMenu"));
    Frame();
    ASSERT_TRUE(VRKey::Press(menu->stageSelectionPanel, "ShowNextStage"));
    ASSERT_TRUE(VRKey::Press(menu->stageSelectionPanel, "BackFromStageSelection"));
    Frame();
    // The sprite is compared with the one the menu keeps for the chosen stage, so the picture has
    // to be up to date one frame after the return to the song panel.
    EXPECT_EQ(picture->CoverRenderer->sprite, menu->selectedStagePreviewSprite);
}

// Spiral shuts spin out on the profiles panel: the spin row looks shut out
// (greyed key the laser passes through, no border) until spiral is off again.
TEST_F(CoverCellsRoomTest, AModifierRowThatIsShutOutLooksDisabledUntilItIsFreeAgain)
{
    SongSelectionManager* menu = OpenSongPanel();
    auto* profiles = orvex::ProfilesManagementController::s_instance;
    engine::GameObject* panel = menu->songSelectionPanel;
    // Modifier 0 is spin and modifier 10 is spiral; the number in a key's name is the one that
    // indexes md_ModifiersItemList.
    engine::GameObject* spinKey = FindNamed(panel, "Interface__SetModifierState(0)");
    ASSERT_NE(spinKey, nullptr);
    auto* spin = profiles->md_ModifiersItemList[0].DisplayObject;
    auto* look = spinKey->GetComponentInChildren<orvex::Utils::VRTKButtonHelper>();
    ASSERT_TRUE(spin && look);
    EXPECT_TRUE(spin->interactable);
    EXPECT_FALSE(look->isInactive);

    ASSERT_TRUE(VRKey::Press(panel, "Interface__SetVisibilityLevel(1)"));
    Frame();
    ASSERT_TRUE(VRKey::Press(panel, "Interface__SetModifierState(10)"));
    // One press steps the value on from 0, and a value of 1 or more counts as on, hence the test
    // for at least 1.
    ASSERT_GE(profiles->md_ModifiersItemList[10].currentValueIndex, 1);
    Frame();
    EXPECT_FALSE(spin->interactable);
    EXPECT_TRUE(look->isInactive) << "the shut-out row's key is greyed";
    EXPECT_FALSE(spin->border->activeSelf());
    // The key may have no collider; if it has one it must be off, because that is what lets the
    // laser pass through.
    if (auto* box = spinKey->GetComponentInChildren<engine::BoxCollider>()) {
        EXPECT_FALSE(box->enabled());
    }

    // A press steps the value rather than switching it straight off, so the key is pressed until
    // the value comes round to 0. The limit of ten presses keeps a value that never gets there
    // from looping for good; the assertion after the loop then fails.
    for (int i = 0; i < 10 && profiles->md_ModifiersItemList[10].currentValueIndex != 0; ++i)
        ASSERT_TRUE(VRKey::Press(panel, "Interface__SetModifierState(10)"));
    ASSERT_EQ(profiles->md_ModifiersItemList[10].currentValueIndex, 0);
    Frame();
    EXPECT_TRUE(spin->interactable);
    EXPECT_FALSE(look->isInactive) << "free again, the key looks it";
}

// The sort panel's switch keys show what is on, to the player as well as to
// the key's focus: one sort at a time, the reverse switch and each difficulty
// on their own, lit until another choice puts them out; Default lights the
// default choices again, and is greyed while they are all on, when its press
// would change nothing. The other keys keep their colour.
TEST_F(CoverCellsRoomTest, TheSortPanelsSwitchKeysStandLitWhileTheirChoiceIsOn)
{
    SongSelectionManager* menu = OpenSongPanel();
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "ToggleSongListSortFilterPanel"));
    Frame();
    ASSERT_TRUE(menu->IsSongListSortFilterPanelActive());
    engine::GameObject* panel = menu->songSelectionPanel;
    const std::vector<std::string> switches = {"AlphaAction",   "NewestAction", "MostPlayedAction", "HighestBPMAction",
                                               "ReverseAction", "EasyAction",   "NormalAction",     "HardAction",
                                               "ExpertAction",  "MasterAction", "CustomAction"};
    engine::GameObject* apply = FindNamed(panel, "ApplyAction");
    ASSERT_NE(apply, nullptr);
    // Apply is no switch, so its colour at the start serves as the unlit colour for the switch
    // keys. It is copied, and later steps compare Apply itself with it as well.
    const engine::Color plain = apply->GetComponent<engine::Image>()->color();
    engine::GameObject* reset = FindNamed(panel, "DefaultAction");
    ASSERT_NE(reset, nullptr);
    const auto greyed = [reset] { return reset->GetComponent<orvex::Utils::VRTKButtonHelper>()->isInactive; };
    // The switch keys whose face is lit, after checking that each face agrees with its focus.
    const auto lit = [&] {
        // Each face is checked against its own focus flag before it is counted, so a key that is
        // focussed but drawn plain, or the reverse, fails here even when the resulting set would
        // match.
        std::set<std::string> on;
        for (const std::string& name : switches) {
            engine::GameObject* key = FindNamed(panel, name);
            auto* helper = key ? key->GetComponent<orvex::NavBarButtonHelper>() : nullptr;
            if (!helper) {
                // A lambda that returns a value cannot use ASSERT, so a missing key or helper is
                // noted as a failure and the rest are still looked at.
                ADD_FAILURE() << name << " has no focus";
                continue;
            }
            const engine::Color face = key->GetComponent<engine::Image>()->color();
            EXPECT_TRUE(face == (helper->focussed ? helper->litColour : plain)) << name << " shows its focus";
            if (face == helper->litColour) on.insert(name);
        }
        return on;
    };
    const std::set<std::string> defaults = {"EasyAction",   "NormalAction", "HardAction",
                                            "ExpertAction", "MasterAction", "CustomAction"};
    EXPECT_EQ(lit(), defaults) << "the panel opens on the list's own order with every difficulty";
    EXPECT_TRUE(greyed()) << "nothing to put back yet";

    // The lit member is the whole set expected after the press, not just the change. The steps
    // share one panel and build on each other, so their order matters.
    struct Step {
        const char* key;
        std::set<std::string> lit;
    };
    const std::set<std::string> noEasy = {"NormalAction", "HardAction", "ExpertAction", "MasterAction", "CustomAction"};
    const auto with = [](std::set<std::string> set, std::initializer_list<const char*> more) {
        set.insert(more.begin(), more.end());
        return set;
    };
    // The second step, for example, expects the six difficulties plus NewestAction: AlphaAction
    // goes out because one sort holds at a time. ReverseAction later joins HighestBPMAction
    // without replacing it. EasyAction drops out, stays out through ApplyAction and returns with
    // its second press. CustomAction then drops out, and DefaultAction puts out sort and reverse
    // and brings it back.
    const Step steps[] = {
        {"AlphaAction", with(defaults, {"AlphaAction"})},
        {"NewestAction", with(defaults, {"NewestAction"})},
        {"MostPlayedAction", with(defaults, {"MostPlayedAction"})},
        {"HighestBPMAction", with(defaults, {"HighestBPMAction"})},
        {"HighestBPMAction", with(defaults, {"HighestBPMAction"})},  // the sort shown stays lit
        {"ReverseAction", with(defaults, {"HighestBPMAction", "ReverseAction"})},
        {"EasyAction", with(noEasy, {"HighestBPMAction", "ReverseAction"})},
        {"ApplyAction", with(noEasy, {"HighestBPMAction", "ReverseAction"})},
        {"EasyAction", with(defaults, {"HighestBPMAction", "ReverseAction"})},
        {"CustomAction", with({"EasyAction", "NormalAction", "HardAction", "ExpertAction", "MasterAction"},
                              {"HighestBPMAction", "ReverseAction"})},
        {"DefaultAction", defaults},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        ASSERT_TRUE(VRKey::Press(panel, step.key));
        Frames(2);
        EXPECT_EQ(lit(), step.lit);
        // When EasyAction is pressed back on, the set still differs from defaults by the sort and
        // reverse keys, so Default stays usable; it greys in the last step, where the two sets are
        // equal.
        EXPECT_EQ(greyed(), step.lit == defaults) << "Default is usable while a choice is off its default";
        EXPECT_TRUE(apply->GetComponent<engine::Image>()->color() == plain) << "Apply is no switch";
    }

    // Shut and opened again, the panel shows the choices it kept.
    ASSERT_TRUE(VRKey::Press(panel, "AlphaAction"));
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "ToggleSongListSortFilterPanel"));
    Frames(2);
    ASSERT_FALSE(menu->IsSongListSortFilterPanelActive());
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "ToggleSongListSortFilterPanel"));
    Frames(2);
    // AlphaAction was pressed without ApplyAction before the panel was shut, so a choice is kept
    // even when it was not applied. The six difficulties are lit because the last step had put the
    // defaults back.
    EXPECT_EQ(lit(), with(defaults, {"AlphaAction"}));
}

}  // namespace
