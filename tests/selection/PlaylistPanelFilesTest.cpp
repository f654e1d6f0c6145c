/*
 * Checks how the playlist and custom profile panels keep their lists in files under the fixture's
 * data folder. The panels fill their lists as the components are added to one GameObject and write
 * them when that object is destroyed. The static import calls take no panel argument, so what they
 * change or leave alone is read back from the panels and from the files.
 */
#include "support/StateTestFixture.h"

#include "engine/core/GameObject.h"
#include "selection/PlaylistManagementController.h"
#include "selection/ProfilesManagementController.h"

namespace {

using orvex::PlaylistManagementController;
using orvex::ProfilesManagementController;
using statetest::StateTest;
namespace fs = std::filesystem;

const char* const PLAYLIST = "{\"Songs\": [], \"Name\": \"Mix\", \"Description\": \"d\"}";
const char* const PROFILE = "{\"ModIndexValue\": [0,0,0,0,1,0,0,0,0,0,0], \"Name\": \"Mine\", \"OwnershipLevel\": 0}";

class PanelFilesTest : public StateTest {};

TEST_F(PanelFilesTest, PanelsReadWhenMadeAndWriteWhenTheyGo)
{
    statetest::writeFile(data() / "Playlist" / "000002__Mix.playlist", PLAYLIST);
    statetest::writeFile(data() / "CustomProfiles" / "000000__Mine.orvexprofile", PROFILE);
    engine::GameObject* go = engine::GameObject::Create("[Panels]");
    auto* playlists = go->AddComponent<PlaylistManagementController>();
    auto* profiles = go->AddComponent<ProfilesManagementController>();
    // One file gives three playlists: two entries are there without a file, so the stored one sits
    // at index 2, as its 000002 prefix says.
    ASSERT_EQ(playlists->userPlaylistList.playlists.size(), 3u);
    ASSERT_EQ(profiles->usercustomProfilesList.profiles.size(), 1u);

    // A shared text equal to a stored one opens it; another one is added.
    PlaylistManagementController::TryParsinFromStringSingle(PLAYLIST);
    // The text matches the stored playlist, so index 2 is selected and nothing is added. The next
    // text differs only in its song list and becomes index 3.
    EXPECT_EQ(playlists->currentPlaylistIndex, 2);
    EXPECT_EQ(playlists->currentSongSelectionType, 1);
    PlaylistManagementController::TryParsinFromStringSingle(
        "{\"Songs\": [{\"name\": \"x\"}], \"Name\": \"Mix\", \"Description\": \"d\"}");
    EXPECT_EQ(playlists->currentPlaylistIndex, 3);
    EXPECT_EQ(playlists->currentSelectedPlaylist.Songs->size(), 1u);
    ProfilesManagementController::TryParsinFromStringSingle(PROFILE);
    EXPECT_EQ(profiles->currentCustomModifierIndex, 0);
    EXPECT_EQ(profiles->usercustomProfilesList.profiles.size(), 1u);

    // Destroying at once makes the panels save before the checks below. Two playlists named Mix
    // can lie side by side because the index leads the file name.
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(fs::exists(data() / "Playlist" / "000003__Mix.playlist"));
    EXPECT_TRUE(fs::exists(data() / "Playlist" / "000002__Mix.playlist"));
    EXPECT_TRUE(fs::exists(data() / "CustomProfiles" / "000000__Mine.orvexprofile"));
}

// A list whose read failed is never saved, so whatever a panel made or took
// in would be gone without a word when the menu closes: it takes nothing.
TEST_F(PanelFilesTest, AfterAFailedReadThePanelsMakeAndImportNothing)
{
    // A file where the folder should be cannot be listed.
    statetest::writeFile(data() / "Playlist", "not a folder");
    statetest::writeFile(data() / "CustomProfiles", "not a folder");
    engine::GameObject* go = engine::GameObject::Create("[Panels]");
    auto* playlists = go->AddComponent<PlaylistManagementController>();
    auto* profiles = go->AddComponent<ProfilesManagementController>();
    // The refusals below prove something only after a failed read, so the test stops here if the
    // flags do not show one.
    ASSERT_FALSE(playlists->userPlaylistList.readSucceeded);
    ASSERT_FALSE(profiles->usercustomProfilesList.readSucceeded);

    playlists->Interface__CreateNewPlaylist();
    PlaylistManagementController::TryParsinFromStringSingle(PLAYLIST);
    EXPECT_TRUE(playlists->userPlaylistList.playlists.empty());
    profiles->Interface__CreateCustomProfile();
    profiles->Interface__TryToSaveCustomProfileFromDefault();
    ProfilesManagementController::TryParsinFromStringSingle(PROFILE);
    EXPECT_TRUE(profiles->usercustomProfilesList.profiles.empty());
    EXPECT_EQ(profiles->currentSelectedModifiersProfile.OwnershipLevel, orvex::OwnershipLevel::DEFAULT)
        << "the selection stays on a default profile";

    engine::Object::DestroyImmediate(go);
    // Reading the same text back shows that the teardown did not replace the blocking file.
    EXPECT_EQ(statetest::readFile(data() / "Playlist"), "not a folder");
    EXPECT_EQ(statetest::readFile(data() / "CustomProfiles"), "not a folder");
}

TEST_F(PanelFilesTest, ImportsWithoutAPanelDoNothing)
{
    // This test adds no panel, so both static calls have to cope without one.
    PlaylistManagementController::TryParsinFromStringSingle(PLAYLIST);
    ProfilesManagementController::TryParsinFromStringSingle(PROFILE);
    EXPECT_FALSE(fs::exists(data() / "Playlist"));
}

}  // namespace
