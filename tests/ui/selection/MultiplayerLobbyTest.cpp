// The menu's multiplayer lobby and room: connecting, the room list and its
// keyboards, the service's callbacks and the host's start of a song.
#include "SongPanelFixture.h"

#include "charts/SessionPlayState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "multiplayer/Avatar2Enabler.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/MenuRoomList.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/SessionPlayerState.h"
#include "state/TextKeyboard.h"
#include "state/UserManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace songpaneltest;
using orvex::RoomKeys::BannedPlayers;

// Stands in for the room list's provider: it records what the menu asks of it and loads nothing
// itself. A test answers for it by calling the stored listeners. The two indexes start at -1, so a
// 0 in them was written by the menu.
struct FakeRoomList : orvex::MenuRoomList {
    std::string searchTerm = "old";
    int filter = 1;
    int loads = 0;
    int scrolledTo = -1;
    int currentIndex = -1;
    std::vector<engine::Room> rooms;
    std::vector<std::function<void(int)>> clicked, loaded;

    void SetSearchTerm(std::string term) override { searchTerm = std::move(term); }
    int FilterValue() const override { return filter; }
    void SetFilterValue(int f) override { filter = f; }
    void LoadData() override { ++loads; }
    void SetIsListInitialized(bool) override {}
    void SetCurrentRoomIndex(int index) override { currentIndex = index; }
    void ScrollToIndex(int index) override { scrolledTo = index; }
    const std::vector<engine::Room>& FilterList() const override { return rooms; }
    // True only when a listed room of that name has the current user's id among its banned
    // players. An unknown name, or a room without the property, counts as not banned.
    bool CheckForRoomBan(const std::string& name) const override
    {
        for (const auto& room : rooms)
            if (room.name == name && room.customProperties.contains(BannedPlayers)) {
                for (const auto& id : room.customProperties[BannedPlayers])
                    if (id == orvex::UserManager::GetUserID()) return true;
            }
        return false;
    }
    // Listeners are added and never replaced, so the size of the vector tells how often the menu
    // has registered.
    void ListenRoomClicked(std::function<void(int)> l) override { clicked.push_back(std::move(l)); }
    void ListenRoomsLoaded(std::function<void(int)> l) override { loaded.push_back(std::move(l)); }
};

// The room panel as the play key reaches it: the players not ready, and the
// power-up sends, while its slot holds it.
struct CountedRoomPanel : orvex::MenuRoomPanel {
    static inline CountedRoomPanel* s_instance = nullptr;
    int notReady = 0;
    int powerupSends = 0;
    CountedRoomPanel()
    {
        s_instance = this;
        // The address of the slot is registered, not the panel, so a lookup follows whatever
        // s_instance holds at that moment.
        engine::SceneSingletons::Register<CountedRoomPanel, orvex::MenuRoomPanel>(&s_instance);
    }
    ~CountedRoomPanel() override
    {
        // Only its own entry is cleared; if a newer panel has taken the slot, that one stays
        // reachable.
        if (s_instance == this) s_instance = nullptr;
    }
    // The slot holds the address of one particular object, so a copy would be a panel that no
    // lookup finds.
    CountedRoomPanel(const CountedRoomPanel&) = delete;
    CountedRoomPanel& operator=(const CountedRoomPanel&) = delete;
    int TotalNotReady() const override { return notReady; }
    void SendSelectedPowerupsEvent() override { ++powerupSends; }
    void ClearAvatarJoinedRoom() override {}
    void ClearRoomPlayerCells() override {}
};

// Opens no field. It keeps the handler it was given, and a test types by calling enter with the
// text, which runs the menu's own code at once.
struct FakeKeyboard : orvex::TextKeyboard {
    EnterHandler enter;
    std::string title;
    bool open = false;
    void OpenOwnField(engine::GameObject*, EnterHandler callback, const std::string& t, bool) override
    {
        enter = std::move(callback);
        title = t;
        open = true;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
};

// The local player as the room events reach it, ready or not, counting its
// statistics resets; handed over while it lives.
struct CountedLocalPlayer : orvex::RoomLocalPlayer {
    bool ready = false;
    int statsResets = 0;
    CountedLocalPlayer() { orvex::RoomEventHooks::localPlayer = this; }
    ~CountedLocalPlayer() override
    {
        // A later player may have taken the hook over, and then it is not this one's to clear.
        if (orvex::RoomEventHooks::localPlayer == this) orvex::RoomEventHooks::localPlayer = nullptr;
    }
    bool LocalPlayerReady() const override { return ready; }
    void SetLocalInGame() override {}
    void InitStatsData() override { ++statsResets; }
    void ResetLocalWins() override {}
    std::string LocalSessionPlayerId() const override { return {}; }
    void SetGlobalMuted(const std::string&, bool) override {}
};

// Gives the menu its lobby and room views, a fake room list and a fake keyboard, and lets it talk
// to the RoomService instance. Requests are answered over the following frames, so a test makes a
// request, calls Settle and only then looks at the result. What the menu does by itself, such as
// showing the loader, can be checked before that.
class MultiplayerLobbyTest : public SongPanelTest {
protected:
    void SetUp() override
    {
        SongPanelTest::SetUp();
        // The loop goes over the addresses of the menu's pointers so that it can fill them. Each
        // view starts inactive, so one found active later was shown by the menu.
        for (auto** view : {&menu->multiplayerLobbyPanel, &menu->multiplayerRoomPanel, &menu->passwordCheckPanel,
                            &menu->passwordCheckLoader, &menu->passwordCheckKick, &menu->passwordCheckStartCounter,
                            &menu->passwordCheckNotAllReady, &menu->roomsPreloaderAnimation, &menu->noRoomsFoundLabel,
                            &menu->roomLoadErrorLabel, &menu->songSelectionPanel, &menu->homePanel}) {
            *view = engine::GameObject::Create("View");
            (*view)->SetActive(false);
        }
        menu->kickedErrorLabel = engine::GameObject::Create("Kick")->AddComponent<engine::Text>();
        menu->gameStartCounterLabel = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();
        menu->multiplayerAllFilter = &filterKeys[0];
        menu->multiplayerPrivateFilter = &filterKeys[1];
        menu->multiplayerPublicFilter = &filterKeys[2];
        listSlot = &list;
        keyboardSlot = &keyboard;
        // Expose takes the address of the slot pointer, which is why the slots are members beside
        // the fakes and not locals of SetUp.
        engine::SceneSingletons::Expose<FakeRoomList, orvex::MenuRoomList>(&listSlot);
        engine::SceneSingletons::Expose<FakeKeyboard, orvex::TextKeyboard>(&keyboardSlot);
        me = orvex::UserManager::GetUserID();
    }

    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }
    // Four frames are enough for the longest chain used here, from opening the lobby through the
    // connection to having joined it.
    static void Settle()
    {
        for (int i = 0; i < 4; ++i) Frame();
    }
    void ConnectThroughTheLobby()
    {
        menu->OpenMultiplayerLobbyMenu();
        Settle();
        // A failed ASSERT leaves only this helper. The calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(rooms().inLobby());
    }
    // Only makes the request for the room. The caller has to Settle before it is inside.
    void EnterRoom(const std::string& name = "Ours")
    {
        ConnectThroughTheLobby();
        menu->OnCreateRoomEnter(name);
    }
    // A room held by somebody else, with the same game version the menu sets on the service. The
    // banned list is written only when it has entries, so a room without the property is covered
    // as well.
    static engine::Room ListedRoom(std::string name, std::vector<std::string> banned = {})
    {
        engine::Room room;
        room.name = std::move(name);
        room.gameVersion = "36";
        room.maxPlayers = 10;
        room.players[1] = engine::RoomPlayer{1, "other", "Other"};
        if (!banned.empty()) room.customProperties[BannedPlayers] = banned;
        return room;
    }
    std::string Message() const { return menu->kickedErrorLabel->text(); }
    // The message view lies idle unless the panel around the checks is active too, so both are
    // asked.
    bool MessageShown() const
    {
        return menu->passwordCheckKick->activeSelf() && menu->passwordCheckPanel->activeSelf();
    }

    std::string me;
    FakeRoomList list;
    FakeRoomList* listSlot = nullptr;
    FakeKeyboard keyboard;
    FakeKeyboard* keyboardSlot = nullptr;
    std::array<KeyLook, 3> filterKeys{};
};

TEST_F(MultiplayerLobbyTest, OpeningConnectsAsTheUserAndJoinsTheLobby)
{
    menu->OpenMultiplayerLobbyMenu();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerLobby);
    EXPECT_TRUE(menu->multiplayerLobbyPanel->activeSelf());
    // No frame has run yet, so the panel, the user id, the name and the version must all have been
    // set by the call itself. The flag then stays up until the service has answered.
    EXPECT_TRUE(menu->isPhotonConnecting);
    EXPECT_EQ(rooms().authValues().userId, me);
    EXPECT_EQ(rooms().localPlayer().nickName, orvex::UserManager::GetUserName());
    EXPECT_EQ(rooms().gameVersion(), "36");
    EXPECT_FALSE(rooms().automaticallySyncScene());
    Settle();
    EXPECT_FALSE(menu->isPhotonConnecting);
    EXPECT_TRUE(rooms().inLobby());
    // The number for one connection is not fixed here. It is remembered, and the second connection
    // has to double it.
    const int registrations = rooms().typeRegistrations(orvex::kDecalTypeCode);
    EXPECT_GE(registrations, 1);
    EXPECT_EQ(list.clicked.size(), 1u);  // listeners once in the controller's life

    // Every master connection registers the badge type again.
    rooms().Disconnect();
    Settle();
    menu->OpenMultiplayerLobbyMenu();
    Settle();
    EXPECT_EQ(rooms().typeRegistrations(orvex::kDecalTypeCode), 2 * registrations);
    EXPECT_EQ(list.clicked.size(), 1u);
}

TEST_F(MultiplayerLobbyTest, ABarredUserGetsAMessageAndNoConnection)
{
    info->UserMultiplayerBanStatus = 1;
    menu->OpenMultiplayerLobbyMenu();
    // Gives a connection time to come up, so that finding none means none was asked for.
    Settle();
    EXPECT_FALSE(rooms().isConnected());
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Can't connect to server");
}

TEST_F(MultiplayerLobbyTest, FiltersSearchAndRefreshSteerTheProvider)
{
    menu->OpenMultiplayerLobbyMenu();
    // The key is the argument of FilterRoomList and the filter is what the provider gets; they are
    // not the same numbering. Key 1 gives filter 3 and marks the public key, key 2 gives filter 2
    // and marks the private one. The unknown key 7 ends up like key 0, with filter 1 and the first
    // key marked.
    struct Case {
        int key;
        int filter;
        KeyLook* marked;
    } cases[] = {{2, 2, &filterKeys[1]}, {1, 3, &filterKeys[2]}, {0, 1, &filterKeys[0]}, {7, 1, &filterKeys[0]}};
    for (const Case& c : cases) {
        list.searchTerm = "typed";
        menu->FilterRoomList(c.key);
        EXPECT_EQ(list.filter, c.filter) << c.key;
        EXPECT_EQ(list.searchTerm, "") << "refreshing empties the search";
        EXPECT_TRUE(c.marked->inactive) << c.key;
        // Counting the marks shows that the key marked in the round before has been released.
        int marked = 0;
        for (const KeyLook& key : filterKeys) marked += key.inactive ? 1 : 0;
        EXPECT_EQ(marked, 1) << c.key;
        EXPECT_TRUE(menu->roomsPreloaderAnimation->activeSelf());
    }
    menu->OnMultiplayerRoomsLoad(0);
    EXPECT_TRUE(menu->noRoomsFoundLabel->activeSelf());
    EXPECT_FALSE(menu->roomsPreloaderAnimation->activeSelf());
    menu->OnMultiplayerRoomsLoad(3);
    EXPECT_FALSE(menu->noRoomsFoundLabel->activeSelf());

    menu->ShowSearchKeyboardMultiplayerLobby();
    EXPECT_EQ(keyboard.title, "Search Room");
    // Raised by hand, so the check after the entry shows that the handler lowers it.
    menu->isSearchKeyboardOpen = true;
    // A search replaces the filter: its value becomes 0, which none of the keys above gives, every
    // mark is lifted and the list goes back to its first row.
    keyboard.enter("jam");
    EXPECT_FALSE(keyboard.open);
    EXPECT_FALSE(menu->isSearchKeyboardOpen);
    EXPECT_EQ(list.searchTerm, "jam");
    EXPECT_EQ(list.filter, 0);
    EXPECT_EQ(list.scrolledTo, 0);
    EXPECT_EQ(list.currentIndex, 0);
    for (const KeyLook& key : filterKeys) EXPECT_FALSE(key.inactive);

    // Refreshing keeps the filter.
    menu->FilterRoomList(2);
    menu->RefreshRoomsList();
    EXPECT_EQ(list.filter, 2);
}

TEST_F(MultiplayerLobbyTest, CreatedRoomNamesAreCutAndMaskedAndUseTheGamesOptions)
{
    info->bannedWordsList = "darn";
    // The word list is a plain string until this call takes it in, so it has to follow the
    // assignment.
    info->InitFilterWordsList();
    const std::string long127(127, 'a');
    const auto repeat = [](const std::string& letter, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += letter;
        return text;
    };
    // The limit counts letters, not bytes, and never keeps part of one.
    const std::string a126(126, 'a');
    // The limit is 127. 130 letters of two bytes each are cut to 127, and 127 letters of three
    // bytes, 381 bytes in all, stay whole. The last case ends in a symbol that takes two units in
    // UTF-16: 126 + 2 = 128 is over the limit, so the symbol goes entirely and 126 letters remain.
    struct Case {
        std::string typed;
        std::string room;
    } cases[] = {{long127 + "b", long127},
                 {long127, long127},
                 {"a darn room", "a **** room"},
                 {repeat("\u0436", 130), repeat("\u0436", 127)},
                 {repeat("\u97f3", 127), repeat("\u97f3", 127)},
                 {a126 + "\u00e9\u00e9", a126 + "\u00e9"},
                 {a126 + "\U0001F3B5", a126}};
    ConnectThroughTheLobby();
    for (const Case& c : cases) {
        menu->ShowCreateMultiplayerRoomKeyboard();
        EXPECT_EQ(keyboard.title, "Room Name");
        keyboard.enter(c.typed);
        // Checked before any frame runs: the loader covers the wait for the service's answer.
        EXPECT_TRUE(menu->passwordCheckLoader->activeSelf());
        Settle();
        ASSERT_TRUE(rooms().inRoom()) << c.typed;
        EXPECT_EQ(rooms().currentRoom()->name, c.room);
        EXPECT_EQ(rooms().currentRoom()->maxPlayers, 10);
        EXPECT_TRUE(rooms().currentRoom()->isVisible);
        EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);
        // Each round returns to the lobby, the state ConnectThroughTheLobby left, so that every
        // name is tried from the same place. Leaving and joining are separate requests and each
        // needs its own Settle.
        rooms().LeaveRoom();
        Settle();
        rooms().JoinLobby();
        Settle();
    }
    // An empty name makes nothing.
    menu->ShowCreateMultiplayerRoomKeyboard();
    keyboard.enter("");
    Settle();
    EXPECT_FALSE(rooms().inRoom());
}

TEST_F(MultiplayerLobbyTest, RandomRoomFollowsTheDeepLinkOrSaysThereAreNoRooms)
{
    ConnectThroughTheLobby();
    // No room has been added to the service, so there is nothing to join. The menu must say so and
    // not make a room instead.
    menu->TryToJoinRandomRoom();
    EXPECT_FALSE(menu->passwordCheckLoader->activeSelf());
    Settle();
    EXPECT_EQ(Message(), "No rooms available");
    EXPECT_FALSE(rooms().inRoom());

    // The link's number becomes the room's name as text, and its private flag makes the room
    // invisible. No room 4242 was added before, so being in it means it was created.
    orvex::SessionPlayState::DeeplinkData.RoomID = 4242;
    orvex::SessionPlayState::DeeplinkData.IsPrivate = true;
    menu->TryToJoinRandomRoom();
    Settle();
    ASSERT_TRUE(rooms().inRoom());
    EXPECT_EQ(rooms().currentRoom()->name, "4242");
    EXPECT_FALSE(rooms().currentRoom()->isVisible);
}

TEST_F(MultiplayerLobbyTest, ABannedRoomIsNotJoinedFromTheListNorByName)
{
    list.rooms = {ListedRoom("Open"), ListedRoom("Closed to me", {"x", me})};
    // The service gets the same rooms as the list. A join the menu let through would therefore
    // succeed, and being in no room shows that the ban stopped it.
    for (const auto& room : list.rooms) rooms().AddRemoteRoom(room);
    ConnectThroughTheLobby();
    // Three refusals share one Settle: a banned room by its row, a row past the end of the two
    // rooms, and the banned room again by its typed name.
    menu->OnMultiplayerRoomClicked(1);
    menu->OnMultiplayerRoomClicked(5);  // outside the list
    menu->ShowPrivateRoomKeyboardMultiplayerRoomAccess();
    EXPECT_EQ(keyboard.title, "Private Room Name");
    keyboard.enter("Closed to me");
    Settle();
    EXPECT_FALSE(rooms().inRoom());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerLobby);

    // This listener exists because the menu registered it while the lobby was opened, so the call
    // has to come after ConnectThroughTheLobby.
    list.clicked[0](0);  // the provider's click reaches the menu
    Settle();
    ASSERT_TRUE(rooms().inRoom());
    EXPECT_EQ(rooms().currentRoom()->name, "Open");
}

TEST_F(MultiplayerLobbyTest, JoiningMakesTheSessionPlayerAndTheRoomPanelShows)
{
    Game_InfoProvider::SetShowOculusAvatar(true);
    EnterRoom();
    Settle();
    ASSERT_TRUE(rooms().inRoom());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);
    EXPECT_TRUE(menu->multiplayerRoomPanel->activeSelf());
    ASSERT_EQ(rooms().instantiated().size(), 1u);
    EXPECT_EQ(rooms().instantiated()[0].templateName, "OrvexSessionPlayer");
    // The data sent with the session player is the user id followed by a true, here with the
    // avatar setting switched on above.
    EXPECT_EQ(rooms().instantiated()[0].data, nlohmann::json::array({me, true}));
    EXPECT_TRUE(rooms().currentRoom()->customProperties.contains(orvex::RoomKeys::HostUsername));

    // Opening the lobby while in the room opens the room panel and takes the
    // local player out of the song.
    auto* me = engine::GameObject::Create("Me")->AddComponent<orvex::SessionPlayerState>();
    // From here on, me is the player component and hides the fixture's user id of the same name.
    me->inGame = true;
    me->avatarPositionIndex = 4;
    info->CurrentSessionPlayer = engine::Handle<orvex::SessionPlayerBadge>(me);
    // Going home first makes the panel change visible: the next call asks for the lobby, but the
    // room is still joined and its panel opens instead.
    menu->OpenHomeMenu();
    menu->OpenMultiplayerLobbyMenu();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);
    EXPECT_FALSE(me->inGame);

    // With a local player a later join makes none and puts it off the lobby platforms.
    rooms().LeaveRoom();
    Settle();
    rooms().JoinLobby();
    Settle();
    // Set again so that the join below finds a local player, whatever leaving the room has done to
    // the handle.
    info->CurrentSessionPlayer = engine::Handle<orvex::SessionPlayerBadge>(me);
    menu->OnCreateRoomEnter("Again");
    Settle();
    ASSERT_TRUE(rooms().inRoom());
    // Still the one from the first join. The existing player is reused, and its position goes from
    // 4 to -1.
    EXPECT_EQ(rooms().instantiated().size(), 1u);
    EXPECT_EQ(me->avatarPositionIndex, -1);

    rooms().LeaveRoom();
    Settle();
    EXPECT_EQ(Message(), "Disconnected from room");
}

TEST_F(MultiplayerLobbyTest, FailedRoomRequestsShowTheServicesMessage)
{
    rooms().AddRemoteRoom(ListedRoom("Taken"));
    ConnectThroughTheLobby();
    // The service is called directly, so the menu learns of the failure only through the callback.
    // The name is already taken by the remote room.
    rooms().CreateRoom("Taken");
    Settle();
    // rfind with position 0 can only match at the start, so this tests the menu's own first line
    // and leaves the service's text after it open.
    EXPECT_EQ(Message().rfind("There was a error creating the Room\n", 0), 0u) << Message();
    rooms().JoinRoom("Nowhere");
    Settle();
    EXPECT_EQ(Message().rfind("There was a error joining the Room\n", 0), 0u) << Message();
}

TEST_F(MultiplayerLobbyTest, ADisconnectionResetsModifiersAndTheSongPanelsWishIsUsedOnce)
{
    ConnectThroughTheLobby();
    // All three values differ from the ones expected after the disconnection, so each check shows
    // a real reset.
    Game_InfoProvider::SetMirrorMode(true);
    Game_InfoProvider::SetSpeedLevel(3);
    Game_InfoProvider::SetObstacles(false);
    // The song panel opened from the lobby disconnects and asks to be shown after it.
    menu->OpenSongSelectionMenuNoMultiplayer(false);
    Settle();
    EXPECT_FALSE(rooms().isConnected());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
    EXPECT_FALSE(Game_InfoProvider::MirrorMode());
    EXPECT_EQ(Game_InfoProvider::SpeedLevel(), 0);
    EXPECT_TRUE(Game_InfoProvider::Obstacles());
    // The wish is spent: the message is allowed again and the target panel is back to Home, or the
    // next lost connection would pass in silence.
    EXPECT_TRUE(menu->showDisconnectionMessage);
    EXPECT_EQ(menu->panelAfterDisconnect, Panel::Home);

    // The next disconnection tells the player again.
    ConnectThroughTheLobby();
    // This one comes from the service's side, not from the menu, so the player has to be told.
    rooms().SimulateDisconnect(engine::DisconnectCause::ServerTimeout);
    Settle();
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Disconnected from server");
}

TEST_F(MultiplayerLobbyTest, PlayKeyWaitsForReadyPlayersThenStartsAnyway)
{
    // Made before the room is entered, so the menu finds it when the play key asks who is not
    // ready.
    CountedRoomPanel panel;
    panel.notReady = 1;
    EnterRoom();
    Settle();
    // Counts the events with code 2, the code by which the host's start is sent.
    const auto sentStarts = [] {
        int n = 0;
        for (const auto& e : rooms().sentEvents()) n += e.code == 2 ? 1 : 0;
        return n;
    };
    menu->MultiplayerRoomPlayButtonAction();
    EXPECT_TRUE(menu->passwordCheckNotAllReady->activeSelf());
    EXPECT_EQ(sentStarts(), 0);
    // Voice is connected on purpose, so that the second press has something to hang up.
    Game_InfoProvider::SetVoiceChat(1);
    ASSERT_TRUE(rooms().ConnectVoice());
    menu->MultiplayerRoomPlayButtonAction();  // again, from the not-all-ready view
    EXPECT_EQ(sentStarts(), 1);
    EXPECT_FALSE(rooms().voiceConnected());  // voice serves the lobby only
    EXPECT_EQ(panel.powerupSends, 1);
    EXPECT_TRUE(menu->passwordCheckLoader->activeSelf());
}

TEST_F(MultiplayerLobbyTest, TheHostsStartCountsDownAndPlaysAndOthersAreIgnored)
{
    CountedLocalPlayer local;
    menu->selectedGameTrack->m_name = "Lantern Run";
    // The fraction is dropped when the length is published: 185.6 seconds appear as 185 in the
    // room's properties.
    menu->selectedGameTrack->DurationOnSeconds = 185.6f;
    EnterRoom();
    Settle();
    // The number returned identifies the guest as the sender of an event further down.
    const int guest = rooms().SimulatePlayerEntered("Guest", "guest-1");
    Settle();

    // Not ready: only the statistics reset.
    rooms().SimulateEvent(2, nullptr, rooms().currentRoom()->masterClientId);
    Settle();
    EXPECT_EQ(local.statsResets, 1);
    EXPECT_FALSE(menu->onGameStartCounter);
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);

    // A start from a player who is not the host does nothing.
    local.ready = true;
    rooms().SimulateEvent(2, nullptr, guest);
    Settle();
    EXPECT_EQ(local.statsResets, 1);
    EXPECT_FALSE(menu->onGameStartCounter);
    EXPECT_FALSE(rooms().currentRoom()->customProperties.contains(orvex::RoomKeys::IsPlaying));

    rooms().SimulateEvent(2, nullptr, rooms().currentRoom()->masterClientId);
    Settle();
    ASSERT_TRUE(menu->onGameStartCounter);
    // One reset from the start that found the player not ready and one from this start; the
    // guest's event added none.
    EXPECT_EQ(local.statsResets, 2);
    EXPECT_TRUE(menu->passwordCheckStartCounter->activeSelf());
    EXPECT_EQ(rooms().currentRoom()->customProperties.value(orvex::RoomKeys::EstimateTime, 0), 185);
    EXPECT_TRUE(rooms().currentRoom()->customProperties.value(orvex::RoomKeys::IsPlaying, false));

    std::vector<std::string> shown;
    // At most 300 frames of 0.05 s, 15 seconds, so a count that never ends fails the checks below
    // and does not hang the test.
    for (int frame = 0; frame < 300 && !menu->isOnSceneLoading; ++frame) {
        Frame(0.05);
        const std::string label = menu->gameStartCounterLabel->text();
        // A label is stored only when it differs from the last one, so the result does not depend
        // on how many frames each number stays.
        if (shown.empty() || shown.back() != label) shown.push_back(label);
    }
    // The label is empty at first and the first number seen is 2. The scene starts to load when 1
    // has run out.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "2", "1"}));
    EXPECT_TRUE(menu->isOnSceneLoading);
    EXPECT_FALSE(menu->onGameStartCounter);
}

TEST_F(MultiplayerLobbyTest, TheReadyAnnouncementOnlyBeforeACountAndObjectsHiddenWhileConnected)
{
    menu->TullasReadyMultiplayerAnnounce();
    EXPECT_EQ(menu->gameStartCounterLabel->text(), "<size=15%>ready...");
    // Emptied so that a second announcement would be seen. Once the count is open, the label
    // belongs to it.
    menu->gameStartCounterLabel->setText("");
    menu->OpenMultiplayerGameStartCounter();
    menu->TullasReadyMultiplayerAnnounce();
    EXPECT_EQ(menu->gameStartCounterLabel->text(), "");

    auto* statue = engine::GameObject::Create("Statue");
    // The null entry stands for an object that is not there; the switching has to step over it.
    menu->ObjectsToTurnOffInMultiplayer = {statue, nullptr};
    Game_InfoProvider::SetShowOtherOculusAvatars(true);
    EnterRoom();
    Settle();
    EXPECT_FALSE(statue->activeSelf());  // switched when the room is joined
    Game_InfoProvider::SetShowOtherOculusAvatars(false);
    // The room is still joined here. With the others' avatars switched off, the objects come back
    // all the same.
    menu->ToggleMultiplayerSettings();
    EXPECT_TRUE(statue->activeSelf());
    // The setting is on again before the connection is dropped, so at the end the statue stands
    // although the setting alone speaks for hiding it.
    Game_InfoProvider::SetShowOtherOculusAvatars(true);
    rooms().Disconnect();
    Settle();
    EXPECT_TRUE(statue->activeSelf());
}

}  // namespace

namespace {

TEST_F(MultiplayerLobbyTest, RoomEventsAndTheRoomGlueReachTheMenusPanels)
{
    menu->OpenMultiplayerLobbyMenu();
    // The menu is found through its RoomMenu interface, the way the room code reaches it, and the
    // calls must act on the same menu the fixture holds.
    orvex::RoomMenu* found = engine::SceneSingletons::Find<orvex::RoomMenu>();
    ASSERT_NE(found, nullptr);
    found->OpenMultiplayerLoadingMenu();
    EXPECT_TRUE(menu->passwordCheckLoader->activeSelf());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerPasswordCheck);
    found->OpenMultiplayerLobbyMenu();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerLobby);
    // Opening the lobby may already have loaded the list, so the refresh is measured against the
    // count so far.
    const int loads = list.loads;
    found->RefreshRoomsList();
    EXPECT_EQ(list.loads, loads + 1);
    found->OpenHomeMenu();
    EXPECT_EQ(menu->currentSelectedPanel, Panel::Home);

    // A menu that is gone is not reached.
    engine::GameObject::DestroyImmediate(menu->gameObject());
    // The object is destroyed at once, so the fixture's pointer is cleared and nothing later
    // follows it.
    menu = nullptr;
    EXPECT_EQ(engine::SceneSingletons::Find<orvex::RoomMenu>(), nullptr);
}

TEST_F(MultiplayerLobbyTest, OthersTalkingLowerTheMenuMusicAndThePreviewAndBringThemBack)
{
    menu->bgAudioSource = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    menu->previewAudioSource = engine::GameObject::Create("Preview")->AddComponent<engine::AudioSource>();
    for (engine::AudioSource* source : {menu->bgAudioSource, menu->previewAudioSource}) {
        // 8000 samples a second for 60 seconds, far longer than the frames run here, so neither
        // source reaches its end during a fade.
        source->setClip(engine::AudioClip::Create("clip", 8000 * 60, 1, 8000, false));
        // 0.9 is neither of the later targets, so an untouched volume can be told from a faded
        // one.
        source->setVolume(0.9f);
        source->Play();
    }
    Game_InfoProvider::SetAudioPreviewVolume(0.8f);
    info->MusicVolume = 0.6f;

    Game_InfoProvider::SetMusicFadeForVoiceChatEnabled(0);
    // With the setting at 0 the call changes nothing, even after half a second.
    menu->FadeSongForVoiceChat(0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(menu->bgAudioSource->volume(), 0.9f);

    Game_InfoProvider::SetMusicFadeForVoiceChatEnabled(1);
    // The target is the share times the music volume: 0.5 * 0.6 = 0.3, for the preview as well.
    // After 0.1 s the fade is still under way, and after 0.3 s it has arrived.
    menu->FadeSongForVoiceChat(0.5f);
    Run(0.1);
    EXPECT_GT(menu->bgAudioSource->volume(), 0.3f);  // still on its way
    Run(0.2);
    EXPECT_FLOAT_EQ(menu->bgAudioSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(menu->previewAudioSource->volume(), 0.3f);
    // A share of 1 brings both sources to the music volume of 0.6, not to the 0.9 they began with.
    menu->FadeSongForVoiceChat(1.0f);
    Run(0.3);
    EXPECT_FLOAT_EQ(menu->bgAudioSource->volume(), 0.6f);
    EXPECT_FLOAT_EQ(menu->previewAudioSource->volume(), 0.6f);
}

}  // namespace

namespace {

// A room shows its players' platform avatars, whose skinning needs full
// textures: on the headset store's platform the quality is raised while in
// a room and the player's own comes back when it is left; elsewhere it is
// never touched.
TEST_F(MultiplayerLobbyTest, InARoomOnTheHeadsetStoreTheTexturesAreFullUntilTheRoomIsLeft)
{
    using Platform = orvex::PlatformStatus::VRPlatform;
    // The enabler keeps static state that outlives a test, so it is reset before use and again at
    // the end.
    orvex::Avatar2Enabler::ResetStatics();
    engine::GameObject::Create("[Avatar2Enabler]")->AddComponent<orvex::Avatar2Enabler>();
    // inRoom is the quality expected while the room is joined. The player's own is 1 in each
    // round, so the raise to 3 shows only on the first platform and the other two keep 1.
    const struct {
        Platform platform;
        int inRoom;
    } cases[] = {{Platform::OCULUS, 3}, {Platform::STEAM, 1}, {Platform::NONE, 1}};
    ConnectThroughTheLobby();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // Platform and quality are both set before the room is entered, because the switch happens
        // on joining.
        orvex::PlatformStatus::SetCurrentVRPlatform(c.platform);
        Game_InfoProvider::SetTexQuality(1);
        menu->OnCreateRoomEnter("Ours");
        Settle();
        ASSERT_TRUE(rooms().inRoom());
        EXPECT_EQ(Game_InfoProvider::TexQuality(), c.inRoom);
        rooms().LeaveRoom();
        Settle();
        EXPECT_EQ(Game_InfoProvider::TexQuality(), 1) << "the player's own quality is back";
        rooms().JoinLobby();
        Settle();
    }
    orvex::PlatformStatus::ResetStatics();
    orvex::Avatar2Enabler::ResetStatics();
}

}  // namespace
