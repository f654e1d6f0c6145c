// The room panel as the menu room carries it: a player who makes a room sees
// it, with the room's name and the host's keys, and the song it hands over.
#include "MenuRoomFixture.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/SongsProvider.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Shapes.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/MultiplayerPlayerSettings.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "online/views/LeaderboardManagementController.h"
#include "selection/PlaylistManagementController.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomList.h"
#include "state/RoomEvents.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace menutest;
using orvex::MultiplayerRoomController;
using orvex::VRKey;

// A room list without rooms for the lobby to use. The setters do nothing and the listeners are
// dropped, so no room click or finished load is ever reported through it.
struct NoRooms : orvex::MenuRoomList {
    // FilterList hands out a reference to this vector, so the list object must outlive whoever
    // reads it. No test here puts a room into it.
    std::vector<engine::Room> rooms;
    void SetSearchTerm(std::string) override {}
    int FilterValue() const override { return 1; }
    void SetFilterValue(int) override {}
    void LoadData() override {}
    void SetIsListInitialized(bool) override {}
    void SetCurrentRoomIndex(int) override {}
    void ScrollToIndex(int) override {}
    const std::vector<engine::Room>& FilterList() const override { return rooms; }
    bool CheckForRoomBan(const std::string&) const override { return false; }
    void ListenRoomClicked(std::function<void(int)>) override {}
    void ListenRoomsLoaded(std::function<void(int)>) override {}
};

// Gives the menu an empty room list and offers the tests a short wait and a short way to the room
// service. The rooms themselves are made or joined in each test.
class RoomPanelSceneTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        slot = &list;
        // What is registered is the address of the slot pointer and not of the list, so TearDown
        // can withdraw the list by setting that pointer to null.
        engine::SceneSingletons::Expose<NoRooms, orvex::MenuRoomList>(&slot);
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so nothing that runs during that teardown can
        // still reach the list through the slot.
        slot = nullptr;
        MenuTest::TearDown();
    }
    static void Settle()
    {
        // Opening a panel or entering a room may need more than one frame to show its full effect;
        // four frames cover the steps these tests wait for.
        for (int i = 0; i < 4; ++i) Frame();
    }
    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }

    NoRooms list;
    NoRooms* slot = nullptr;
};

TEST_F(RoomPanelSceneTest, MakingARoomShowsItsPanelWhichHandsOverTheMenusSong)
{
    SongSelectionManager* menu = OpenAtHome();
    // Instance follows the shown panel: it is null at home, set once the room panel opens, and
    // null again after OpenHomeMenu at the end of this test.
    EXPECT_EQ(MultiplayerRoomController::Instance, nullptr) << "no panel outside a room";
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    // The host has chosen a song of the library before it makes the room.
    auto chart = std::make_shared<orvex::Chart>();
    chart->Name = "Test Alpha";
    chart->Author = "Band";
    chart->Beatmapper = "Maker";
    chart->IsInit = true;
    chart->LeaderboardHash = "alpha-hash";
    // The cache key is the same name that the library entry on the next line carries, so the entry
    // can be matched with this chart although the test writes no song file at that path.
    orvex::OrvexsFinder::AddToCache("Test Alpha", chart);
    orvex::SongsProvider::s_instance->FillLists({}, {{"/songs/Test Alpha", "Test Alpha"}});
    const orvex::Chart& song = *chart;
    // The song is chosen before the room is made, because the hand-over checked below happens as
    // part of entering the room.
    menu->SetSelectedGametrackData(song, false);
    menu->OnCreateRoomEnter("Ours");
    Settle();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);

    MultiplayerRoomController* panel = MultiplayerRoomController::Instance;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isActiveAndEnabled());
    // rfind with position 0 matches only at the start, so this tests a prefix. The line break
    // belongs to it: "Ours\n..." passes, while a room called "Ours2" would not. What follows the
    // name is left open.
    EXPECT_EQ(panel->roomTitleField->text().rfind("Ours\n", 0), 0u) << panel->roomTitleField->text();
    EXPECT_TRUE(panel->ownerButtons->activeInHierarchy());
    EXPECT_FALSE(panel->playerButtons->activeInHierarchy());

    std::vector<int> codes;
    for (const auto& e : rooms().sentEvents()) codes.push_back(e.code);
    // The order of events matters here: the song goes out first as code 1, with its name as the
    // first item of the content, and the power-ups follow as code 8.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[1], 8);
    EXPECT_EQ(rooms().sentEvents()[0].content[0], song.Name);
    // The host hears its own hand-over: the song shows, the host is ready and may start.
    EXPECT_EQ(panel->songNameField->text(), "Test Alpha\n<size=80%>Band\n<size=80%><color=#9A9292>" +
                                                Game_InfoProvider::GetString("labelMapperName") + " Maker</color>");
    EXPECT_TRUE(panel->songWrap->activeInHierarchy());
    // The song is also kept as a property of the room, again with the name first. A guest who
    // joins later can learn it from there without having heard the event. If the property were
    // absent, the null default would not equal the name and the check would fail.
    EXPECT_EQ(rooms().currentRoom()->customProperties.value(orvex::RoomKeys::LastTrack, nlohmann::json())[0],
              song.Name);
    ASSERT_NE(panel->playButton.get(), nullptr);
    EXPECT_TRUE(panel->playButton->activeInHierarchy());
    // The service keeps all events sent so far, so the count is taken before the press. Only those
    // from this index on belong to the start: 8 for the power-ups, then 2.
    const std::size_t before = rooms().sentEvents().size();
    EXPECT_TRUE(VRKey::Press(menu->multiplayerRoomPanel, "MultiplayerRoomPlayButtonAction"));
    // The loading view hides the panel, which still sends the power-ups before the start.
    codes.clear();
    for (std::size_t i = before; i < rooms().sentEvents().size(); ++i) codes.push_back(rooms().sentEvents()[i].code);
    EXPECT_EQ(codes, (std::vector<int>{8, 2}));

    // Another menu panel hides it.
    menu->OpenHomeMenu();
    EXPECT_EQ(MultiplayerRoomController::Instance, nullptr);
}

// The room's start hands the play over with the room's events held, so none
// is handled while the scenes change, and with no list cell left behind; the
// menu that comes up in the room lets them flow again.
TEST_F(RoomPanelSceneTest, TheRoomsStartHoldsTheRoomsEventsAndClearsTheListsUntilTheMenuIsBack)
{
    SongSelectionManager* menu = OpenAtHome();
    // A playlist made first, so the playlists panel's list holds cells.
    auto* playlists = orvex::PlaylistManagementController::s_instance;
    ASSERT_NE(playlists, nullptr);
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    ASSERT_TRUE(VRKey::Press(menu->songSelectionPanel, "OpenPlaylistMenu"));
    Frame();
    ASSERT_TRUE(VRKey::Press(menu->playlistPanel, "Interface__CreateNewPlaylist"));
    // The new playlist's cell may take a while to appear; 50 frames are about 0.7 seconds at 72
    // frames a second.
    for (int i = 0; i < 50; ++i) Frame();
    ASSERT_FALSE(playlists->cellList->cells().empty());
    menu->OpenHomeMenu();
    Settle();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    auto chart = std::make_shared<orvex::Chart>();
    chart->Name = "Test Alpha";
    chart->Author = "Band";
    chart->IsInit = true;
    chart->LeaderboardHash = "alpha-hash";
    orvex::OrvexsFinder::AddToCache("Test Alpha", chart);
    orvex::SongsProvider::s_instance->FillLists({}, {{"/songs/Test Alpha", "Test Alpha"}});
    menu->SetSelectedGametrackData(*chart, false);
    menu->OnCreateRoomEnter("Ours");
    Settle();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);
    // The playlist cells are checked again here, after the way home and into the room. Had
    // changing panels already dropped them, finding them gone after the start would prove nothing.
    ASSERT_FALSE(playlists->cellList->cells().empty());
    // The song list holds the host's song's cell, the room panel the host's row.
    ASSERT_FALSE(orvex::SongsProvider::s_instance->targetScroll->cells().empty());
    // The panel is taken from s_scenePanel because Instance becomes null as soon as the panel is
    // hidden, and the player list is still examined after the start.
    ASSERT_NE(MultiplayerRoomController::s_scenePanel, nullptr);
    engine::RecycledList* players = MultiplayerRoomController::s_scenePanel->playersList.get();
    ASSERT_NE(players, nullptr);
    ASSERT_FALSE(players->cells().empty());
    // The queue must be running beforehand, or finding it stopped after the start would say
    // nothing about the start.
    ASSERT_TRUE(rooms().isMessageQueueRunning());

    // No frame runs between this call and the next check, so the events must be held within the
    // call itself and not at some later step of the scene change.
    menu->PlaySelectedSong(true);
    EXPECT_FALSE(rooms().isMessageQueueRunning()) << "held from the hand-over on";
    // Waits at most 360 frames, five seconds at 72 frames a second, and ends early once the song
    // list is empty. If that never happens, the loop still ends and the check below fails. The
    // other two lists must be empty by the same moment.
    for (int i = 0; i < 72 * 5 && !orvex::SongsProvider::s_instance->targetScroll->cells().empty(); ++i) Frame();
    EXPECT_TRUE(playlists->cellList->cells().empty());
    EXPECT_TRUE(orvex::SongsProvider::s_instance->targetScroll->cells().empty());
    EXPECT_TRUE(players->cells().empty()) << "the room's player list too";
    EXPECT_FALSE(rooms().isMessageQueueRunning());

    // Loading the scene replaces the menu's objects, so the pointers taken above must not be used
    // from here on. Only the room service is asked afterwards.
    engine::SceneManager::LoadSceneNow("1.Room");
    Frame();
    EXPECT_TRUE(rooms().isMessageQueueRunning()) << "the menu in the room lets the events flow";
}

TEST_F(RoomPanelSceneTest, TheRoomShowsTheMenusBoardBesideItsSongAndHandsItBackToTheSongPanel)
{
    SongSelectionManager* menu = OpenAtHome();
    // There is one board, and it moves between the two panels. It is looked up below the song
    // panel, hidden objects included, before any room exists, and this pointer then follows it
    // through every move.
    auto* board = menu->songSelectionPanel->GetComponentInChildren<orvex::LeaderboardManagementController>(true);
    ASSERT_NE(board, nullptr);
    engine::Transform* songPanel = menu->songSelectionPanel->transform();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    auto chart = std::make_shared<orvex::Chart>();
    chart->Name = "Test Alpha";
    chart->Author = "Band";
    chart->IsInit = true;
    chart->LeaderboardHash = "alpha-hash";
    orvex::OrvexsFinder::AddToCache("Test Alpha", chart);
    orvex::SongsProvider::s_instance->FillLists({}, {{"/songs/Test Alpha", "Test Alpha"}});
    menu->SetSelectedGametrackData(*chart, false);
    menu->OnCreateRoomEnter("Ours");
    Settle();
    MultiplayerRoomController* panel = MultiplayerRoomController::Instance;
    ASSERT_NE(panel, nullptr);
    // Being in the room takes both conditions: the board hangs somewhere below the room's wrap,
    // and it is visible. A board that was moved but left hidden does not count.
    const auto inRoom = [&] {
        return board->transform()->IsChildOf(panel->leaderboardWrap->transform()) &&
               board->gameObject()->activeInHierarchy();
    };
    EXPECT_TRUE(inRoom()) << "the room's song shows with its board";
    // The shared instance is still the same object, which shows that the board was moved and not
    // copied.
    EXPECT_EQ(orvex::LeaderboardManagementController::s_instance, board);

    // The loading look hides it with the song; the refresh brings both back.
    panel->InitRoomData();
    // Neither this check nor the one after UpdateRoomInfoThreaded waits for a frame, so both calls
    // must have their effect on the board before they return.
    EXPECT_FALSE(board->gameObject()->activeInHierarchy());
    panel->UpdateRoomInfoThreaded();
    EXPECT_TRUE(inRoom());

    // The host's way to another song: the song panel shows, holding its board.
    menu->OpenSongSelectionMenu(false);
    Settle();
    ASSERT_TRUE(menu->songSelectionPanel->activeInHierarchy());
    // Unlike inRoom, this asks for the direct parent: the board must return to the exact place it
    // was taken from.
    EXPECT_EQ(board->transform()->parent(), songPanel);
    EXPECT_TRUE(board->gameObject()->activeInHierarchy());

    menu->OpenMultiplayerRoomMenu();
    Settle();
    EXPECT_TRUE(inRoom());
    // Any other panel hides the room, and the board goes home with it.
    menu->OpenHomeMenu();
    Settle();
    EXPECT_EQ(board->transform()->parent(), songPanel);
    // The board is back below the song panel but not visible, because that panel is itself hidden
    // while home is open.
    EXPECT_FALSE(board->gameObject()->activeInHierarchy());
}

TEST_F(RoomPanelSceneTest, TheHostChangeWaitsForThePromptsAcceptance)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    menu->OnCreateRoomEnter("Ours");
    Settle();
    MultiplayerRoomController* panel = MultiplayerRoomController::Instance;
    ASSERT_NE(panel, nullptr);
    // The returned actor number is what ties the simulated player to the network view made below,
    // and later to the room's new master.
    const int actor = rooms().SimulatePlayerEntered("Next", "next-id");
    Settle();
    auto* object = engine::GameObject::Create("Next");
    object->AddComponent<engine::NetworkView>()->ownerActorNumber = actor;
    auto* next = object->AddComponent<orvex::OrvexSessionPlayer>();
    auto* row = engine::GameObject::Create("Row")->AddComponent<orvex::MultiplayerPlayerItem>();
    // The row is made by hand and is not part of the panel's list; baseClient is its link to the
    // player who is to become host.
    row->baseClient = next;

    panel->AskChangeHost(row);
    EXPECT_TRUE(menu->promptPanel->activeSelf());
    // OnPromptAccept takes no argument, so the menu has to remember which question is open until
    // the answer comes.
    EXPECT_EQ(menu->currentPompt, 2);
    Settle();
    // The frames before this check matter: a change that was merely delayed, and not waiting for
    // the answer, would show by now.
    EXPECT_TRUE(rooms().isMasterClient()) << "nothing changes before the answer";
    menu->OnPromptAccept();
    Settle();
    EXPECT_FALSE(rooms().isMasterClient());
    EXPECT_EQ(rooms().currentRoom()->masterClientId, actor);
    // A second later the new host hears of it.
    for (int i = 0; i < 80; ++i) Frame();
    // The 80 frames above are about 1.1 seconds at 72 frames a second, just past the one-second
    // delay. The list must hold something before back() may be called on it.
    ASSERT_FALSE(rooms().sentEvents().empty());
    EXPECT_EQ(rooms().sentEvents().back().code, 4);
    // The event is addressed to the room's master and not to a player, so it has to be sent after
    // the change; before it, the receiver would still be the old host.
    EXPECT_EQ(rooms().sentEvents().back().receivers, engine::ReceiverGroup::MasterClient);
}

TEST_F(RoomPanelSceneTest, AGuestSeesTheRoomsSongAndPressesReady)
{
    SongSelectionManager* menu = OpenAtHome();
    auto chart = std::make_shared<orvex::Chart>();
    chart->Name = "Test Alpha";
    chart->Author = "Band";
    chart->IsInit = true;
    chart->LeaderboardHash = "alpha-hash";
    orvex::OrvexsFinder::AddToCache("Test Alpha", chart);
    orvex::SongsProvider::s_instance->FillLists({}, {{"/songs/Test Alpha", "Test Alpha"}});
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    // Describes a room made by somebody else. The master's number must be a key of players, here
    // 1, and the version is copied from the service so that it equals the guest's own.
    engine::Room theirs;
    theirs.name = "Theirs";
    theirs.maxPlayers = 10;
    theirs.gameVersion = rooms().gameVersion();
    theirs.players[1] = engine::RoomPlayer{1, "host-id", "Hosty"};
    theirs.masterClientId = 1;
    // The room carries its song as a property, since this guest was not there to hear the host's
    // event.
    theirs.customProperties[orvex::RoomKeys::LastTrack] =
        orvex::RoomEvents::SelectedTrackItems("Test Alpha", "Band", "alpha-hash", false);
    rooms().AddRemoteRoom(theirs);
    // The own player as the room makes it.
    ASSERT_TRUE(rooms().JoinRoom("Theirs"));
    Settle();
    ASSERT_TRUE(rooms().inRoom());
    auto* object = engine::GameObject::Create("Me");
    auto* view = object->AddComponent<engine::NetworkView>();
    // Owner and local number are made equal, which marks the object as the local player's. Both
    // are set before OrvexSessionPlayer is added, and isMine is checked right after.
    view->ownerActorNumber = view->localActorNumber = rooms().localPlayer().actorNumber;
    auto* me = object->AddComponent<orvex::OrvexSessionPlayer>();
    ASSERT_TRUE(me->isMine);
    menu->OpenMultiplayerRoomMenu();
    Settle();

    MultiplayerRoomController* panel = MultiplayerRoomController::Instance;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->roomTitleField->text(),
              "Theirs\n<size=50%><color=#7B787E>HOST</color> <color=#53D2FF>Hosty</color>");
    // The guest never chose a song, so this name can only have come from the room's property.
    EXPECT_EQ(menu->SelectedGameTrack()->m_name, "Test Alpha") << "the room's song became the menu's";
    EXPECT_TRUE(panel->playerButtons->activeInHierarchy());
    EXPECT_FALSE(panel->ownerButtons->activeInHierarchy());
    EXPECT_FALSE(me->isSetAsReady);
    ASSERT_TRUE(VRKey::Press(menu->multiplayerRoomPanel, "TogglePlayerReadyState"));
    EXPECT_TRUE(me->isSetAsReady);
    // The label names what the next press would do, so a ready guest reads the text for becoming
    // unready.
    EXPECT_EQ(panel->readyButtonLabel->text(), Game_InfoProvider::GetString("setUnreadyLabel"));
    // This covers the ready key too: pressing it sends no room event.
    EXPECT_TRUE(rooms().sentEvents().empty()) << "a guest hands nothing over";
}

// A guest who is ready and goes to a menu is ready no more, so the host
// cannot start the song while that player is in the settings, the stage
// choice or at home: each is reached by the key a player would use.
TEST_F(RoomPanelSceneTest, AReadyGuestWhoOpensTheSettingsTheStagesOrHomeIsNotReady)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    engine::Room theirs;
    theirs.name = "Theirs";
    theirs.maxPlayers = 10;
    theirs.gameVersion = rooms().gameVersion();
    theirs.players[1] = engine::RoomPlayer{1, "host-id", "Hosty"};
    theirs.masterClientId = 1;
    rooms().AddRemoteRoom(theirs);
    ASSERT_TRUE(rooms().JoinRoom("Theirs"));
    Settle();
    auto* object = engine::GameObject::Create("Me");
    auto* view = object->AddComponent<engine::NetworkView>();
    view->ownerActorNumber = view->localActorNumber = rooms().localPlayer().actorNumber;
    auto* me = object->AddComponent<orvex::OrvexSessionPlayer>();
    // The hand menu shows while the left palm is turned up.
    engine::XR::device().input(engine::HandSide::Left).pose.rotation = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // Found once and used for the two cases whose keys are on the hand menu; it must be showing
    // already for those presses to work.
    engine::GameObject* handMenu = engine::GameObject::Find("[HandMenu]");
    ASSERT_NE(handMenu, nullptr);

    // The flag picks where the key is pressed: the stage key is on the room panel, the settings
    // and home keys are on the hand menu.
    struct Case {
        const char* key;
        bool onHandMenu;
        Panel opens;
    } cases[] = {{"OpenStageSelectionMenu", false, Panel::StageSelection},
                 {"OpenSettingsPanel", true, Panel::Settings},
                 {"OpenHomeMenu", true, Panel::Home}};
    for (const Case& c : cases) {
        // Each case leaves the room panel, so every round has to open it again before the ready
        // key can be pressed.
        menu->OpenMultiplayerRoomMenu();
        Settle();
        // This room carries no song, so the player is told by hand that it has one. Ready is
        // cleared as well, because the key toggles: from true, the press would switch it off.
        me->hasTargetSong = true;
        me->isSetAsReady = false;
        ASSERT_TRUE(VRKey::Press(menu->multiplayerRoomPanel, "TogglePlayerReadyState"));
        ASSERT_TRUE(me->isSetAsReady);
        ASSERT_TRUE(VRKey::Press(c.onHandMenu ? handMenu : menu->multiplayerRoomPanel, c.key)) << c.key;
        EXPECT_EQ(menu->currentSelectedPanel, c.opens) << c.key;
        EXPECT_FALSE(me->isSetAsReady) << c.key;
    }
}

}  // namespace

namespace {

// The keys a laser can touch now, by name, with their boxes in the view.
std::vector<std::pair<std::string, engine::BoxShape>> TouchableKeys()
{
    std::vector<std::pair<std::string, engine::BoxShape>> out;
    // A key counts as touchable when its component is active and enabled and it has an enabled box
    // collider; others are skipped. The box is taken in world space, so keys of different panels
    // can be compared.
    for (engine::Interactable* it : engine::Object::FindObjectsOfType<engine::Interactable>()) {
        if (!it->isActiveAndEnabled()) continue;
        auto* box = it->gameObject()->GetComponent<engine::BoxCollider>();
        if (!box || !box->enabled()) continue;
        out.emplace_back(it->gameObject()->name(), std::get<engine::BoxShape>(box->worldShape()));
    }
    return out;
}

TEST_F(RoomPanelSceneTest, AnotherPlayersRowOpensItsSettingsPanelUnderTheLaser)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    menu->OnCreateRoomEnter("Ours");
    Settle();
    MultiplayerRoomController* panel = MultiplayerRoomController::Instance;
    ASSERT_NE(panel, nullptr);
    const int actor = rooms().SimulatePlayerEntered("Next", "next-id");
    auto* object = engine::GameObject::Create("Next");
    object->AddComponent<engine::NetworkView>()->ownerActorNumber = actor;
    auto* next = object->AddComponent<orvex::OrvexSessionPlayer>();
    next->id = "next-id";  // as its first stream tells
    Settle();
    // The player's id was set only after it entered, so the room is refreshed to give the list a
    // row for it.
    panel->UpdateRoomInfoThreaded();
    Settle();

    orvex::MultiplayerPlayerItem* row = nullptr;
    for (auto* item : panel->playersList->gameObject()->GetComponentsInChildren<orvex::MultiplayerPlayerItem>())
        if (item->baseClient.get() == next) row = item;
    ASSERT_NE(row, nullptr) << "the guest has a row";
    orvex::MultiplayerPlayerSettings* settings = panel->playerSettings.get();
    ASSERT_NE(settings, nullptr);
    // The settings object exists while closed, so the press is refused because the panel is not
    // open and not because the key is missing.
    EXPECT_FALSE(VRKey::Press(settings->gameObject(), "VolumeDownButton")) << "a closed panel takes no laser";

    ASSERT_TRUE(VRKey::Press(row->gameObject(), "SettingsButton"));
    Settle();
    EXPECT_TRUE(settings->Active());
    EXPECT_EQ(settings->PlayerItem(), row);
    ASSERT_TRUE(VRKey::Press(settings->gameObject(), "VolumeDownButton"));
    // The volume is stored under the player's id, the one set by hand above, and one press brings
    // it to 0.9. The comparison allows for rounding, as 0.9 has no exact float value.
    EXPECT_FLOAT_EQ(orvex::Game_InfoProvider::GetMultiplayerPlayerVolume("next-id"), 0.9f);

    // Nothing the laser can reach now covers another key.
    const auto keys = TouchableKeys();
    // Starting j at i + 1 compares each pair once and never a key with itself.
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            const auto& a = keys[i].second;
            const auto& b = keys[j].second;
            // Two boxes overlap when their centres are closer than the sum of their half sizes on
            // both x and y; depth is left out. The small margin lets keys touch: with half widths
            // of 0.1 each and centres 0.2 apart, 0.2 is not below 0.1999, so they pass, while
            // centres 0.15 apart at the same height fail.
            EXPECT_FALSE(std::fabs(a.center.x - b.center.x) < a.halfExtents.x + b.halfExtents.x - 1e-4f &&
                         std::fabs(a.center.y - b.center.y) < a.halfExtents.y + b.halfExtents.y - 1e-4f)
                << keys[i].first << " and " << keys[j].first;
        }

    ASSERT_TRUE(VRKey::Press(settings->gameObject(), "CloseButton"));
    Settle();
    EXPECT_FALSE(settings->Active());
    // Closing has to take the keys away again, so the press that worked while the panel was open
    // is refused now.
    EXPECT_FALSE(VRKey::Press(settings->gameObject(), "VolumeDownButton"));
}

}  // namespace
