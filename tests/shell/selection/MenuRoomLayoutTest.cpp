/*
 * Checks that the menu's panels never put two touchable boxes over the same spot of the player's
 * view. The tests walk from panel to panel by pressing the real keys, and after each change
 * ExpectApart gathers the live colliders and compares them in pairs. Since each step starts from
 * the panel the last one left open, the order of presses matters. On the way, the profile and
 * playlist test also checks what the keys do to the selected profile, the playlists and the
 * keyboard.
 */
#include "MenuRoomFixture.h"

#include "charts/SongsProvider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Shapes.h"
#include "engine/vr/Interactable.h"
#include "powerups/PowerupIncompatibleModsPanel.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"
#include "shell/MenuRoomScene.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using namespace menutest;

// The keys and cells a laser can touch now, with their boxes.
struct Target {
    // Used to name the two culprits in a failure message.
    std::string name;
    engine::BoxShape box;
};

// Takes a fresh snapshot in world space, so it has to be called again after each panel change. An
// interactable counts only if it is active and enabled and has an enabled box collider on its own
// object; others are skipped. std::get throws if the collider's world shape is not a box.
std::vector<Target> TouchableNow()
{
    std::vector<Target> out;
    for (engine::Interactable* it : engine::Object::FindObjectsOfType<engine::Interactable>()) {
        if (!it->isActiveAndEnabled()) continue;
        auto* collider = it->gameObject()->GetComponent<engine::BoxCollider>();
        if (!collider || !collider->enabled()) continue;
        out.push_back({it->gameObject()->name(), std::get<engine::BoxShape>(collider->worldShape())});
    }
    return out;
}

// Two boxes of keys facing the player overlap where both cover one spot of
// the view, however far apart they stand: the nearer would take the laser.
bool Overlap(const engine::BoxShape& a, const engine::BoxShape& b)
{
    // Both axes must overlap, and z is left out on purpose. The small margin lets neighbours share
    // an edge: with half widths of 0.1 each and centres 0.2 apart, 0.2 < 0.1999 is false, while
    // centres 0.19 apart do overlap in x. Only centres and half extents are read, so the boxes are
    // taken to lie square to the x and y axes.
    return std::fabs(a.center.x - b.center.x) < a.halfExtents.x + b.halfExtents.x - 1e-4f &&
           std::fabs(a.center.y - b.center.y) < a.halfExtents.y + b.halfExtents.y - 1e-4f;
}

// Each pair is compared once, so 4 targets give 6 comparisons. EXPECT rather than ASSERT lets one
// run report all overlapping pairs of a panel.
void ExpectApart(const char* where)
{
    const std::vector<Target> targets = TouchableNow();
    // Without at least two targets the loops would compare nothing and the check would pass on an
    // empty panel.
    EXPECT_GT(targets.size(), 1u) << where;
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_FALSE(Overlap(targets[i].box, targets[j].box))
                << where << ": " << targets[i].name << " and " << targets[j].name;
}

class MenuRoomLayoutTest : public MenuTest {};

TEST_F(MenuRoomLayoutTest, NoTwoThingsTheLaserCanTouchCoverOneSpot)
{
    // The run-long keyboard, as the game makes it with "[InfoProvider]".
    if (!orvex::Utils::InputFieldKeyboard::s_instance) orvex::BuildKeyboard(nullptr);
    SongSelectionManager* menu = OpenAtHome();
    ExpectApart("home");
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    ExpectApart("song panel");
    // The keyboard opens below the panel and nearer: it covers none of the panel's keys.
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "ShowSearchKeyboard"));
    Frame();
    ASSERT_TRUE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
    ExpectApart("song panel with the search keyboard");
    // The sort panel opens beside the song panel and closes the keyboard.
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "ToggleSongListSortFilterPanel"));
    Frame();
    // Confirms the sort panel is really up, as the layout check alone would also pass with it
    // closed.
    ASSERT_TRUE(menu->IsSongListSortFilterPanelActive());
    EXPECT_FALSE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
    ExpectApart("song panel with the sort panel");
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "OpenStageSelectionMenu"));
    Frame();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::StageSelection);
    ExpectApart("stage panel");
}

TEST_F(MenuRoomLayoutTest, ThePlaylistAndProfilePanelsAreReachedByTheirKeysAndKeepThemApart)
{
    // The rename further down goes through the keyboard's instance, so one is built unless the run
    // already has it.
    if (!orvex::Utils::InputFieldKeyboard::s_instance) orvex::BuildKeyboard(nullptr);
    SongSelectionManager* menu = OpenAtHome();
    auto* profiles = orvex::ProfilesManagementController::s_instance;
    auto* playlists = orvex::PlaylistManagementController::s_instance;
    ASSERT_NE(profiles, nullptr) << "the panels are up with the menu";
    ASSERT_NE(playlists, nullptr);
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    engine::GameObject* panel = menu->songSelectionPanel;

    ASSERT_TRUE(orvex::VRKey::Press(panel, "Interface__OnDefaultProfileClick(2)"));
    EXPECT_EQ(profiles->currentSelectedModifiersProfile.Name, "Expert");
    // Changing a modifier on a default profile leads to the save key pressed next, which makes a
    // separate custom profile and selects it.
    ASSERT_TRUE(orvex::VRKey::Press(panel, "Interface__SetModifierState(5)"));
    ExpectApart("a changed default profile");
    ASSERT_TRUE(orvex::VRKey::Press(panel, "Interface__TryToSaveCustomProfileFromDefault"));
    EXPECT_EQ(profiles->currentSelectedModifiersProfile.Name, "new profile 1");
    // The frames give the panel time to finish changing before its boxes are measured.
    for (int i = 0; i < 50; ++i) Frame();
    ExpectApart("the custom profile's home");
    ASSERT_TRUE(orvex::VRKey::Press(panel, "Interface__ShowCoverEditionPanel"));
    ExpectApart("the profile's cover editor");
    ASSERT_TRUE(orvex::VRKey::Press(panel, "Interface__OnTypeOfColorSelectedChanged(2)"));
    ASSERT_TRUE(orvex::VRKey::Press(panel, "KeepCover"));
    ASSERT_TRUE(orvex::VRKey::Press(panel, "Interface__TryDeleteCurrentCustomSelectedProfile"));
    ExpectApart("the profile's delete prompt");
    ASSERT_TRUE(orvex::VRKey::Press(panel, "Interface__DeleteCurrentSelectedCustomProfileFromList"));
    // Deleting the selected custom profile moves the selection to "Standard", not back to
    // "Expert", which it was made from.
    EXPECT_EQ(profiles->currentSelectedModifiersProfile.Name, "Standard");

    ASSERT_TRUE(orvex::VRKey::Press(panel, "OpenPlaylistMenu"));
    Frame();
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__CreateNewPlaylist"));
    // This is the entry read as index 2 below: two user playlists already stand before it in the
    // list.
    EXPECT_EQ(playlists->currentSelectedPlaylist.Name, "new playlist 3");
    for (int i = 0; i < 50; ++i) Frame();
    ExpectApart("the playlist panel with a user playlist");
    // Renamed on the keyboard, which types into the name itself.
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__ShowEditPlaylistTitleKeyboard"));
    auto* keyboard = orvex::Utils::InputFieldKeyboard::s_instance;
    ASSERT_TRUE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
    keyboard->OnKeyPressed("M");
    keyboard->OnKeyPressed("y");
    // The first key replaces the old name instead of adding to it, or the field would read "new
    // playlist 3My".
    EXPECT_EQ(playlists->playlistNameField->text(), "My");
    keyboard->OnEnterPress();
    Frame();
    // Enter has to carry the typed text from the field into the stored playlist, so the list
    // itself is read here.
    EXPECT_EQ(playlists->userPlaylistList.playlists[2].Name, "My");
    EXPECT_FALSE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__ShowCoverEditionPanel"));
    ExpectApart("the playlist's cover editor");
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__ChangeSelectedModifiersProfileTexture(false)"));
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "KeepCover"));
    // Read from the playlist list, so it shows the chosen cover was stored and not just previewed.
    EXPECT_EQ(playlists->userPlaylistList.playlists[2].SelectedTexture, 10);
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__TryDeleteCurrentCustomSelectedPlaylist"));
    ExpectApart("the playlist's delete prompt");
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__DeleteCurrentSelectedPlaylistFromList"));
    // With the selected playlist gone, the selection falls to "Favorites".
    EXPECT_EQ(playlists->currentSelectedPlaylist.Name, "Favorites");
}

TEST_F(MenuRoomLayoutTest, TheRoomPanelsPowerupSettingsStandClearOfItsKeys)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    for (int i = 0; i < 4; ++i) Frame();
    // Enters the room name directly instead of typing it on the keyboard; the room panel needs a
    // few frames to come up.
    menu->OnCreateRoomEnter("Ours");
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_TRUE(menu->multiplayerRoomPanel->activeSelf());
    ExpectApart("room panel with the attacks tab");
    ASSERT_TRUE(orvex::VRKey::Press(menu->multiplayerRoomPanel, "Boosts"));
    Frame();
    ExpectApart("room panel with the boosts tab");
    auto* slideIn = menu->multiplayerRoomPanel->GetComponentInChildren<orvex::PowerupIncompatibleModsPanel>();
    ASSERT_NE(slideIn, nullptr);
    // Shown by a direct call, so the test needs no clashing modifiers to bring the panel out. It
    // is measured together with the keys of the boosts tab, which is still open.
    slideIn->Show();
    Frame();
    ExpectApart("room panel with the incompatible-modifiers slide-in");
}

}  // namespace
