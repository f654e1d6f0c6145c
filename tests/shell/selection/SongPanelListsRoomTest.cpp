// The song panel's lists in the menu room "1.Room", driven by its keys: the
// packs it lists, the random key, and a playlist's song the panel comes back
// to after the play.
#include "MenuRoomFixture.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "selection/PlaylistManagementController.h"
#include "selection/lists/ListCells.h"
#include "stages/StagesProvider.h"
#include "state/InfoProviderRecords.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace menutest;
using orvex::SongsProvider;
using orvex::VRKey;

class SongPanelListsRoomTest : public MenuTest {
protected:
    // The song panel opened from home over the packaged songs.
    SongSelectionManager* OpenSongPanel()
    {
        MakeBuiltInLibrary();
        FirstRunDone();
        SongSelectionManager* menu = Open();
        EXPECT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
        Frame();
        EXPECT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
        return menu;
    }
    static std::vector<std::string> PackNames()
    {
        std::vector<std::string> names;
        for (const auto& pack : orvex::PacksProvider::s_instance->PackList()) names.push_back(pack.packPanelName);
        return names;
    }
    // Uses a list cell as the laser does.
    static void Press(engine::GameObject* cell)
    {
        auto* use = cell->GetComponent<engine::Interactable>();
        ASSERT_NE(use, nullptr);
        use->StartTouching(cell);
        use->StartUsing(cell);
        use->StopUsing(cell);
        use->StopTouching(cell);
    }
    static engine::GameObject* SongCell(const std::string& name)
    {
        for (const auto& cell : SongsProvider::s_instance->targetScroll->cells())
            if (cell.index >= 0 && cell.object->GetComponent<orvex::Util::View::SongListItem>()->resultName == name)
                return cell.object.get();
        return nullptr;
    }
    static bool WaitForRandomKey(SongSelectionManager* menu)
    {
        for (int i = 0; i < 72 * 5 && !menu->randomSongButtonEnabled; ++i) Frame();
        return menu->randomSongButtonEnabled;
    }
};

TEST_F(SongPanelListsRoomTest, TheRandomKeyNeverLeavesAnEmptyListAndComesBackAfterThePreview)
{
    SongSelectionManager* menu = OpenSongPanel();
    // Only the packs with songs, and the user's songs' own pack last.
    EXPECT_EQ(PackNames(), (std::vector<std::string>{"Orvex Originals", "Custom Songs"}));
    engine::Random::InitState(63);
    SongsProvider* songs = SongsProvider::s_instance;
    std::set<std::string> chosen;
    for (int press = 0; press < 200; ++press) {
        ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "ShowRandomSong"));
        ASSERT_FALSE(songs->FilterList().empty()) << "press " << press;
        EXPECT_FALSE(menu->noSongsFoundMessage->activeSelf()) << "press " << press;
        chosen.insert(menu->selectedGameTrack->m_name);
        ASSERT_TRUE(WaitForRandomKey(menu)) << "the key stays dead after press " << press;
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Copper Tide", "Lantern Run"}));
}

// A user song the library found but cannot read leaves its pack empty: a
// draw of that pack shows the empty list, and the key still comes back.
TEST_F(SongPanelListsRoomTest, ARandomDrawOfAnEmptyPackGivesTheKeyBackHalfASecondLater)
{
    SongSelectionManager* menu = OpenSongPanel();
    orvex::OrvexsFinder::SetCustomOrvexsList({{"/songs/Unreadable.orvex", "Unreadable"}});
    SongsProvider* songs = SongsProvider::s_instance;
    engine::Random::InitState(7);
    int emptyDraws = 0;
    for (int press = 0; press < 40; ++press) {
        ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "ShowRandomSong"));
        if (!songs->FilterList().empty()) {
            ASSERT_TRUE(WaitForRandomKey(menu));
            continue;
        }
        ++emptyDraws;
        EXPECT_TRUE(menu->noSongsFoundMessage->activeSelf());
        EXPECT_FALSE(menu->randomSongButtonEnabled);
        for (int i = 0; i < 30; ++i) Frame();  // under the half second
        EXPECT_FALSE(menu->randomSongButtonEnabled);
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_TRUE(menu->randomSongButtonEnabled) << "press " << press;
    }
    EXPECT_GT(emptyDraws, 0) << "the user's pack is drawn with weight two of three";
}

// Chosen from the favourites, played, and back: the panel reopens the
// favourites with that song selected, not an empty list.
TEST_F(SongPanelListsRoomTest, ASongChosenFromFavoritesIsSelectedInFavoritesAfterThePlay)
{
    SongSelectionManager* menu = OpenSongPanel();
    SongsProvider* songs = SongsProvider::s_instance;
    ASSERT_NE(SongCell("Lantern Run"), nullptr);
    Press(SongCell("Lantern Run"));
    ASSERT_EQ(menu->selectedGameTrack->m_name, "Lantern Run");
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "ToggleFavorite"));
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "ShowFavorites"));
    ASSERT_EQ(songs->CurrentFilter(), SongsProvider::SongListFilter::PlayerPlaylist);
    ASSERT_EQ(songs->FilterList().size(), 1u);
    Press(SongCell("Lantern Run"));
    ASSERT_EQ(menu->selectedGameTrack->m_name, "Lantern Run");
    EXPECT_EQ(orvex::InfoProviderRecords::Current()->orvexSettings->SongSelected.playlistIndex, 1);

    orvex::StagesProvider* stages = orvex::StagesProvider::s_instance;
    orvex::StageModel stage;
    stage.scene = stage.name = "01.Stage";
    for (auto* defaults :
         {&stages->defaultStagesList, &stages->defaultSpinStagesList, &stages->defaultSpiralStagesList})
        defaults->insert(defaults->begin(), stage);
    stages->InitStagesProvider();
    stages->currentStage = 0;
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "SongSelectionPlayButtonAction"));
    for (int i = 0; i < 72 * 5 && reached.empty(); ++i) Frame();
    ASSERT_EQ(reached, (std::vector<std::string>{"4.PreloaderRoom"}));

    // The song over: the menu room again.
    menu = Open();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
    songs = SongsProvider::s_instance;
    const auto* playlists = orvex::PlaylistManagementController::s_instance;
    ASSERT_NE(playlists, nullptr);
    EXPECT_EQ(playlists->currentPlaylistIndex, 1);
    EXPECT_TRUE(playlists->currentSelectedPlaylist.ShowFavorites);
    EXPECT_EQ(songs->CurrentFilter(), SongsProvider::SongListFilter::PlayerPlaylist);
    ASSERT_EQ(songs->FilterList().size(), 1u);
    EXPECT_EQ(songs->FilterList()[0]->Name, "Lantern Run");
    EXPECT_EQ(menu->selectedGameTrack->m_name, "Lantern Run");
    EXPECT_FALSE(menu->noSongsFoundMessage->activeSelf());
}

// The pack list's cells name the packs; a cell's press opens its pack.
TEST_F(SongPanelListsRoomTest, APackCellOpensItsPack)
{
    SongSelectionManager* menu = OpenSongPanel();
    orvex::PacksProvider* packs = orvex::PacksProvider::s_instance;
    ASSERT_NE(packs->targetScroll, nullptr);
    engine::GameObject* custom = nullptr;
    engine::GameObject* originals = nullptr;
    for (const auto& cell : packs->targetScroll->cells()) {
        if (cell.index < 0) continue;
        auto* item = cell.object->GetComponent<orvex::Util::View::PackListItem>();
        ASSERT_NE(item, nullptr);
        const std::string name = item->nameField->text();
        if (name == "Custom Songs") custom = cell.object.get();
        if (name == "Orvex Originals") originals = cell.object.get();
    }
    ASSERT_TRUE(custom && originals);
    Press(custom);
    EXPECT_EQ(packs->CurrentPack(), 1);
    EXPECT_TRUE(SongsProvider::s_instance->FilterList().empty());
    EXPECT_TRUE(menu->noSongsFoundMessage->activeSelf());
    Press(originals);
    EXPECT_EQ(packs->CurrentPack(), 0);
    EXPECT_EQ(SongsProvider::s_instance->FilterList().size(), 2u);
}

// The pack pages beside the song list: each slot that holds a pack shows it
// once its scroll has run, and its cell opens that pack; the page keys turn
// to the second page, which holds no pack while the library has so few.
TEST_F(SongPanelListsRoomTest, APackPageCellOpensItsPackAndThePageKeysTurnThePages)
{
    SongSelectionManager* menu = OpenSongPanel();
    orvex::PacksProvider* packs = orvex::PacksProvider::s_instance;
    using orvex::Util::View::PackListItem2;
    auto shownCells = [menu] {
        std::vector<PackListItem2*> shown;
        for (PackListItem2* cell : menu->songSelectionPanel->GetComponentsInChildren<PackListItem2>(true))
            if (cell->gameObject()->activeInHierarchy()) shown.push_back(cell);
        return shown;
    };
    ASSERT_EQ(menu->songSelectionPanel->GetComponentsInChildren<PackListItem2>(true).size(), 18u);
    for (int i = 0; i < 36; ++i) Frame();  // the scrolls run their course
    std::vector<PackListItem2*> shown = shownCells();
    ASSERT_EQ(shown.size(), 2u) << "a slot for each pack with songs, the rest empty";
    EXPECT_EQ(shown[0]->nameField->text(), "Orvex Originals");
    EXPECT_EQ(shown[1]->nameField->text(), "Custom Songs");
    for (PackListItem2* cell : shown) EXPECT_FALSE(cell->IsScrolling);

    Press(shown[1]->gameObject());
    EXPECT_EQ(packs->CurrentPack(), 1);
    EXPECT_TRUE(SongsProvider::s_instance->FilterList().empty());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(shown[1]->animator->currentStateName(), "Hover") << "the open pack's cell stays lit";
    EXPECT_EQ(shown[0]->animator->currentStateName(), "Normal");
    Press(shown[0]->gameObject());
    EXPECT_EQ(packs->CurrentPack(), 0);
    EXPECT_EQ(SongsProvider::s_instance->FilterList().size(), 2u);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(shown[0]->animator->currentStateName(), "Hover");
    EXPECT_EQ(shown[1]->animator->currentStateName(), "Normal");

    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "PacksPage2"));
    EXPECT_TRUE(shownCells().empty());
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "PacksPage1"));
    for (int i = 0; i < 36; ++i) Frame();
    shown = shownCells();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->nameField->text(), "Custom Songs");
    EXPECT_EQ(packs->CurrentPack(), 0) << "turning pages opens no pack";
}

// A playlist file the panel could not read stays the player's: when a new
// playlist takes its file name, the old file is renamed aside, with a line
// in the error log, before the menu writes the new one.
TEST_F(SongPanelListsRoomTest, AnUnreadablePlaylistFileIsKeptAsideWhenANewPlaylistTakesItsName)
{
    namespace fs = std::filesystem;
    const fs::path folder = data() / "Playlist";
    statetest::writeFile(folder / "000002__newplaylist3.playlist", "{\"Name\": \"Mix\", cut off");
    statetest::writeFile(folder / "000002__newplaylist3.playlist.unreadable", "kept from before");
    SongSelectionManager* menu = OpenSongPanel();
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "OpenPlaylistMenu"));
    ASSERT_TRUE(VRKey::Press(menu->playlistPanel, "Interface__CreateNewPlaylist"));
    ASSERT_EQ(orvex::PlaylistManagementController::s_instance->currentSelectedPlaylist.Name, "new playlist 3");

    // Leaving the menu writes the playlists.
    engine::SceneManager::LoadSceneNow("0.AWarning");
    Frame();
    EXPECT_NE(statetest::readFile(folder / "000002__newplaylist3.playlist").find("\"new playlist 3\""),
              std::string::npos);
    EXPECT_EQ(statetest::readFile(folder / "000002__newplaylist3.playlist.unreadable"), "kept from before");
    EXPECT_EQ(statetest::readFile(folder / "000002__newplaylist3.playlist.unreadable2"), "{\"Name\": \"Mix\", cut off");
    const std::vector<std::string> log = ErrorLogLines();
    const std::string moved =
        "The file " + (folder / "000002__newplaylist3.playlist").string() + " could not be read; it was kept as " +
        (folder / "000002__newplaylist3.playlist.unreadable2").string() + " before a save took its name";
    EXPECT_NE(std::find(log.begin(), log.end(), moved), log.end()) << testing::PrintToString(log);
}

}  // namespace
