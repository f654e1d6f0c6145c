// The lobby's, the room's and the non-stop keys of the menu room, pressed as
// the player's laser presses them.
#include "MenuRoomFixture.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/SongsProvider.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "shell/MenuRoomScene.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/MenuRoomList.h"
#include "state/SessionPlayerState.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace menutest;
using orvex::VRKey;

// A room player whose session state stands in the table without a network
// object behind it.
struct WaitingGuest : orvex::SessionPlayerState {
    int owner = 0;
    int OwnerActorNumber() const override { return owner; }
};

struct RoomListStub : orvex::MenuRoomList {
    std::string searchTerm = "old";
    int filter = 1;
    int loads = 0;
    std::vector<engine::Room> rooms;

    void SetSearchTerm(std::string term) override { searchTerm = std::move(term); }
    int FilterValue() const override { return filter; }
    void SetFilterValue(int f) override { filter = f; }
    void LoadData() override { ++loads; }
    void SetIsListInitialized(bool) override {}
    void SetCurrentRoomIndex(int) override {}
    void ScrollToIndex(int) override {}
    const std::vector<engine::Room>& FilterList() const override { return rooms; }
    bool CheckForRoomBan(const std::string&) const override { return false; }
    void ListenRoomClicked(std::function<void(int)>) override {}
    void ListenRoomsLoaded(std::function<void(int)>) override {}
};

class MenuRoomMultiplayerKeysTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        slot = &list;
        engine::SceneSingletons::Expose<RoomListStub, orvex::MenuRoomList>(&slot);
    }
    void TearDown() override
    {
        slot = nullptr;
        MenuTest::TearDown();
    }
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) Frame();
    }
    static bool Marked(orvex::MenuKeyLook* look)
    {
        return static_cast<orvex::Utils::VRTKButtonHelper*>(look)->isInactive;
    }

    RoomListStub list;
    RoomListStub* slot = nullptr;
};

TEST_F(MenuRoomMultiplayerKeysTest, TheLobbysKeysFilterRefreshAndOpenTheirKeyboards)
{
    if (!orvex::Utils::InputFieldKeyboard::s_instance) orvex::BuildKeyboard(nullptr);
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::MultiplayerLobby);
    ASSERT_TRUE(engine::RoomService::Instance().inLobby());
    engine::GameObject* lobby = menu->multiplayerLobbyPanel;
    EXPECT_FALSE(menu->roomLoadErrorLabel->activeSelf());

    // Each filter key sets the provider's filter and alone shows as chosen.
    struct Case {
        const char* key;
        int filter;
        orvex::MenuKeyLook* SongSelectionManager::*marked;
    };
    const Case cases[] = {{"FilterRoomList(2)", 2, &SongSelectionManager::multiplayerPrivateFilter},
                          {"FilterRoomList(1)", 3, &SongSelectionManager::multiplayerPublicFilter},
                          {"FilterRoomList(0)", 1, &SongSelectionManager::multiplayerAllFilter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        list.searchTerm = "old";
        const int loads = list.loads;
        ASSERT_TRUE(VRKey::Press(lobby, c.key));
        EXPECT_EQ(list.filter, c.filter);
        EXPECT_EQ(list.loads, loads + 1);
        EXPECT_EQ(list.searchTerm, "");
        for (auto* look : {menu->multiplayerAllFilter, menu->multiplayerPrivateFilter, menu->multiplayerPublicFilter})
            EXPECT_EQ(Marked(look), look == menu->*c.marked);
    }

    // While the filter's list is still being looked for, Refresh is greyed:
    // another look could show nothing new. It lights once the list reports.
    engine::Runtime::Step(1.0 / 60.0);
    const int pending = list.loads;
    VRKey::Press(lobby, "RefreshRoomsList");
    EXPECT_EQ(list.loads, pending) << "greyed while the list is looked for";
    menu->OnMultiplayerRoomsLoad(2);
    engine::Runtime::Step(1.0 / 60.0);

    // Refreshing empties the search but keeps the filter; the preloader
    // shows until the list reports.
    list.searchTerm = "old";
    ASSERT_TRUE(VRKey::Press(lobby, "RefreshRoomsList"));
    EXPECT_EQ(list.searchTerm, "");
    EXPECT_EQ(list.filter, 1);
    EXPECT_TRUE(menu->roomsPreloaderAnimation->activeSelf());
    menu->OnMultiplayerRoomsLoad(0);
    EXPECT_TRUE(menu->noRoomsFoundLabel->activeSelf());
    EXPECT_FALSE(menu->roomsPreloaderAnimation->activeSelf());

    for (const char* key : {"ShowSearchKeyboardMultiplayerLobby", "ShowCreateMultiplayerRoomKeyboard",
                            "ShowPrivateRoomKeyboardMultiplayerRoomAccess"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(VRKey::Press(lobby, key));
        EXPECT_TRUE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
        orvex::Utils::InputFieldKeyboard::CloseKeyboard();
    }

    // No rooms anywhere: the random key says so on the check panel.
    ASSERT_TRUE(VRKey::Press(lobby, "TryToJoinRandomRoom"));
    Settle();
    EXPECT_TRUE(menu->passwordCheckKick->activeInHierarchy());
    EXPECT_EQ(menu->kickedErrorLabel->text(), "No rooms available");
}

TEST_F(MenuRoomMultiplayerKeysTest, TheRoomPanelsPlayKeyWaitsForReadyPlayersThenStartsAnyway)
{
    SongSelectionManager* menu = OpenAtHome();
    // The host's play key shows once the room has its song.
    auto chart = std::make_shared<orvex::Chart>();
    chart->Name = "Test Alpha";
    chart->IsInit = true;
    chart->LeaderboardHash = "alpha-hash";
    orvex::OrvexsFinder::AddToCache("Test Alpha", chart);
    orvex::SongsProvider::s_instance->FillLists({}, {{"/songs/Test Alpha", "Test Alpha"}});
    menu->SetSelectedGametrackData(*chart, false);
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    menu->OnCreateRoomEnter("Ours");
    Settle();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);
    ASSERT_TRUE(menu->multiplayerRoomPanel->activeSelf());

    // A guest who has not said ready yet.
    auto* guest = engine::GameObject::Create("Guest")->AddComponent<WaitingGuest>();
    guest->owner = engine::RoomService::Instance().localPlayer().actorNumber + 1;
    orvex::Game_InfoProvider::s_instance->SessionPlayers.emplace_back(guest);
    auto* panel = engine::SceneSingletons::Find<orvex::MenuRoomPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->TotalNotReady(), 1);
    ASSERT_TRUE(VRKey::Press(menu->multiplayerRoomPanel, "MultiplayerRoomPlayButtonAction"));
    EXPECT_TRUE(menu->passwordCheckNotAllReady->activeInHierarchy());
    // The view's own play key starts anyway: the loader replaces it.
    ASSERT_TRUE(VRKey::Press(menu->passwordCheckNotAllReady, "MultiplayerRoomPlayButtonAction"));
    EXPECT_FALSE(menu->passwordCheckNotAllReady->activeInHierarchy());
    EXPECT_TRUE(menu->passwordCheckLoader->activeInHierarchy());
}

TEST_F(MenuRoomMultiplayerKeysTest, ThePackInfosNonStopKeysShuffleAndQueueTheShownList)
{
    SongSelectionManager* menu = OpenAtHome();
    ListTwoUserSongs();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    const orvex::SongsProvider* songs = orvex::SongsProvider::s_instance;
    ASSERT_FALSE(songs->FilterList().empty());
    menu->ShowPackInfo();
    ASSERT_TRUE(menu->packInfoNonStopbuttonObject->activeInHierarchy());

    // The shuffle key shows as chosen while on, and stays in the laser's
    // reach so the same key switches shuffle off again.
    engine::GameObject* pack = menu->packInfoPanel;
    ASSERT_TRUE(VRKey::Press(pack, "ToggleNonStopShuffle"));
    EXPECT_TRUE(info->ShuffleNonStop);
    EXPECT_TRUE(Marked(menu->packInfoNonStopbuttonShuffle));
    Settle();
    EXPECT_TRUE(menu->packInfoNonStopbuttonShuffleObject->GetComponent<engine::BoxCollider>()->enabled());
    ASSERT_TRUE(VRKey::Press(pack, "ToggleNonStopShuffle"));
    EXPECT_FALSE(info->ShuffleNonStop);
    EXPECT_FALSE(Marked(menu->packInfoNonStopbuttonShuffle));

    // These songs have no audio to load: the selected one counts as loaded.
    menu->selectedGameTrack->SongDataIntilialized = true;
    menu->startNonStopFrom0 = true;
    ASSERT_TRUE(VRKey::Press(pack, "PlayNonStopList"));
    EXPECT_TRUE(info->isOnNonStopPlay);
    EXPECT_EQ(info->TotalNonStopSongsToPlay, static_cast<int>(songs->FilterList().size()));
    EXPECT_EQ(menu->currentSelectedPanel, Panel::None);
}

}  // namespace
