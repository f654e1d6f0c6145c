// The lobby's room list: its provider, its cells and the friends view.
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/util/Collator.h"
#include "multiplayer/MultiplayerRoomItem.h"
#include "multiplayer/MultiplayerRoomProvider.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/RoomSession.h"
#include "state/UserManager.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::MultiplayerRoomItem;
using orvex::MultiplayerRoomProvider;
using Filter = MultiplayerRoomProvider::MultiplayerRoomFilter;
using nlohmann::json;

// Builds a room as the lobby would list it. The defaults give an open, visible room with 1 of 10
// places taken, so a test names only what it varies. Players are blank entries under actor numbers
// 1 to players, enough for the count.
engine::Room Listed(std::string name, bool open = true, bool visible = true, int players = 1, int max = 10,
                    json props = json::object())
{
    engine::Room r;
    r.name = std::move(name);
    r.isOpen = open;
    r.isVisible = visible;
    r.maxPlayers = max;
    r.customProperties = std::move(props);
    for (int i = 1; i <= players; ++i) r.players[i] = engine::RoomPlayer{};
    return r;
}

class RoomListTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::PlatformStatus::ResetStatics();
        orvex::UserManager::Reset();
        orvex::PlatformStatus::SetMyID(501);
        orvex::PlatformStatus::SetInitialized(true);
        info = orvex::Game_InfoProvider::Create();
        provider = engine::GameObject::Create("Rooms")->AddComponent<MultiplayerRoomProvider>();
        // Records the count of each load, so a test can tell a load that happened from a list that
        // merely looks right, and one load from two.
        provider->ItemsLoaded().Add([this](int n) { loaded.push_back(n); });
    }
    void TearDown() override
    {
        orvex::PlatformStatus::ResetStatics();
        orvex::UserManager::Reset();
        GameTest::TearDown();
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        // Reads the filtered list, which is what the cells show, and not the full roomsList.
        for (const auto& r : provider->filterList) names.push_back(r.name);
        return names;
    }

    orvex::Game_InfoProvider* info = nullptr;
    MultiplayerRoomProvider* provider = nullptr;
    std::vector<int> loaded;
};

TEST_F(RoomListTest, RoomsShowInTheCulturesNameOrderWithoutThoseThatBanTheUser)
{
    const json bansMe{{orvex::RoomKeys::BannedPlayers, {"12", "501"}}};
    // The user is 501, and "5011" contains that text without being that id, so the room has to
    // stay: ids are compared whole.
    const json bansOther{{orvex::RoomKeys::BannedPlayers, {"5011"}}};
    provider->PopulateRooms({Listed("b"), Listed("c", true, true, 1, 10, bansOther), Listed("A"),
                             Listed("Banned", true, true, 1, 10, bansMe), Listed("a")});
    // Byte order would put "A" before "a"; the culture's order keeps the two together with the
    // small letter first.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "A", "b", "c"}));
    // Five rooms went in and the banned one is not counted.
    EXPECT_EQ(loaded, std::vector<int>{4});
    EXPECT_FALSE(provider->CheckForRoomBan("Banned")) << "already dropped from the list";

    for (Filter f : {Filter::None, Filter::ALL, Filter::Public, Filter::Private}) {
        provider->currentFilter = f;
        // The filter with value 2 gets a closed room and the others an open one; the ban drops it
        // whichever filter is set.
        provider->PopulateRooms({Listed("Banned", static_cast<int>(f) != 2, true, 1, 10, bansMe)});
        EXPECT_TRUE(provider->filterList.empty()) << static_cast<int>(f);
    }
    // The term matches the name "Banned", so only the ban keeps the room out.
    provider->searchTerm = "ban";
    provider->PopulateRooms({Listed("Banned", true, true, 1, 10, bansMe)});
    EXPECT_TRUE(provider->filterList.empty()) << "nor in a search";

    // A banned list that is not a list of ids: logged, and the rooms stay.
    provider->searchTerm.clear();
    // The loop above ends on Private, which would hide this open room for a reason unrelated to
    // its ban list.
    provider->currentFilter = Filter::ALL;
    provider->PopulateRooms({Listed("odd", true, true, 1, 10, json{{orvex::RoomKeys::BannedPlayers, {1, 2}}})});
    EXPECT_EQ(Shown(), std::vector<std::string>{"odd"});
}

TEST_F(RoomListTest, ASearchIgnoresCaseAndTheFilterAndEachFilterKeepsItsRooms)
{
    const std::vector<engine::Room> rooms{Listed("Cabin"), Listed("LAB", false), Listed("Hidden lab", true, false),
                                          Listed("Open"), Listed("Closed", false)};
    provider->searchTerm = "aB";
    // Private is set on purpose: "Cabin" is open and shows all the same, because a search term
    // puts the filter out of play. A closed room and an invisible one are found too.
    provider->currentFilter = Filter::Private;
    provider->PopulateRooms(rooms);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cabin", "Hidden lab", "LAB"}));
    // The filters take effect only once the search term is empty.
    provider->searchTerm.clear();

    // Private goes by the room being closed, not by its visibility: "Hidden lab" is open but
    // invisible, so none of the four filters lists it.
    const struct {
        Filter filter;
        std::vector<std::string> shown;
    } cases[] = {{Filter::ALL, {"Cabin", "Open"}},
                 {Filter::Public, {"Cabin", "Open"}},
                 {Filter::None, {"Cabin", "Open"}},
                 {Filter::Private, {"Closed", "LAB"}}};
    for (const auto& c : cases) {
        provider->currentFilter = c.filter;
        provider->PopulateRooms(rooms);
        EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.filter);
    }

    // With the lobby cache, which keeps only open and visible rooms, Private lists none.
    info->UpdateCachedRoomList(rooms);
    // The filter is still Private from the last case, so the order of the cases matters to this
    // check.
    provider->PopulateRooms(info->ChacheRoomsCacheToArray());
    EXPECT_TRUE(provider->filterList.empty());
}

TEST_F(RoomListTest, AFilterChangeEmptiesTheListUntilTheNextUpdate)
{
    provider->PopulateRooms({Listed("one"), Listed("two")});
    // Drops the count of the first load, so that whatever is recorded from here on comes from the
    // reload.
    loaded.clear();
    provider->currentFilter = Filter::Public;
    // With no scroll list attached, the reload empties both lists and queues nothing that a later
    // turn would fill.
    provider->LoadData();
    EXPECT_TRUE(provider->filterList.empty());
    EXPECT_TRUE(provider->roomsList.empty());
    EXPECT_TRUE(loaded.empty()) << "so the no-rooms label stays hidden";

    provider->SetIsListInitialized(true);
    EXPECT_FALSE(provider->IsListInitialized());

    // The lobby's next update reaches the shown list through the room glue.
    info->OnRoomListUpdate({Listed("three")});
    // The update reaches the provider by way of the main thread's queue, so the queue has to run
    // before the list is read.
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(Shown(), std::vector<std::string>{"three"});
}

TEST_F(RoomListTest, AReloadFillsAgainFromTheLobbyCacheAtTheNextTurnWhileTheListShows)
{
    auto* listObject = engine::GameObject::Create("Room List");
    engine::RectTransform::Of(listObject);
    auto* list = listObject->AddComponent<engine::RecycledList>();
    list->cellFactory = [] { return engine::GameObject::Create("Cell"); };
    provider->targetScroll = list;
    // The cache is filled first, because the reload takes its rooms from there and not from the
    // list it empties.
    info->UpdateCachedRoomList({Listed("one"), Listed("Two"), Listed("twin")});
    provider->PopulateRooms(info->ChacheRoomsCacheToArray());
    loaded.clear();

    // Two reloads in one turn (a filter key's and its refresh) fill once.
    provider->searchTerm = "tw";
    provider->LoadData();
    provider->LoadData();
    // The list empties at once, while the fill waits for the queue.
    EXPECT_TRUE(provider->filterList.empty());
    EXPECT_TRUE(loaded.empty());
    engine::MainThreadQueue::RunPending();
    // "tw" matches "Two" and "twin" but not "one", and "twin" sorts first since i comes before o
    // whatever the case of the T.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"twin", "Two"}));
    // A single entry shows that the second reload did not queue a second fill.
    EXPECT_EQ(loaded, std::vector<int>{2});
    EXPECT_EQ(list->totalCount, 2);

    // A hidden list is not live: neither a reload nor the lobby fills it.
    listObject->SetActive(false);
    EXPECT_FALSE(provider->RoomListActive());
    provider->LoadData();
    info->OnRoomListUpdate({Listed("three")});
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(provider->filterList.empty());
    EXPECT_EQ(loaded, std::vector<int>{2});

    // A provider gone before its turn is left alone.
    listObject->SetActive(true);
    provider->LoadData();
    // The provider goes at once, between the reload and its turn, so the queued work must notice
    // that its target no longer exists.
    engine::Object::DestroyImmediate(provider->gameObject());
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(loaded, std::vector<int>{2});
}

TEST_F(RoomListTest, TheFriendsViewGetsFriendsInRoomsWithSpace)
{
    info->UpdateCachedRoomList({Listed("roomy", true, true, 2, 10), Listed("full", true, true, 4, 4)});
    info->RoomSessionPart().platformFriends = {{"1", "Ann", 0, 0, {}}, {"2", "Bo", 0, 0, {}}, {"3", "Cy", 0, 0, {}}};
    std::vector<int> friendsLoaded;
    provider->FriendsLoaded.Add([&](int n) { friendsLoaded.push_back(n); });
    info->ToggleFriendsMultiView();
    ASSERT_TRUE(provider->bOnFriendsView);
    // Only friend 1 passes: 2 sits in a full room (4 of 4), 3 is offline, and 4 is neither a
    // platform friend nor in a cached room.
    info->OnFriendListUpdate({{"1", true, "roomy"}, {"2", true, "full"}, {"3", false, ""}, {"4", true, "gone"}});
    engine::MainThreadQueue::RunPending();
    ASSERT_EQ(provider->friendsList.size(), 1u);
    EXPECT_EQ(provider->friendsList[0].Name, "Ann");
    // The friend entry carries no places of its own; 2 and 10 come from the cached room that has
    // the name the update gives.
    EXPECT_EQ(provider->friendsList[0].PlayerCount, 2);
    EXPECT_EQ(provider->friendsList[0].MaxPlayers, 10);
    EXPECT_EQ(friendsLoaded, std::vector<int>{1});

    // Back to rooms: the cached rooms are shown again.
    info->ToggleFriendsMultiView();
    engine::MainThreadQueue::RunPending();
    EXPECT_FALSE(provider->bOnFriendsView);
    // The full room is back, since lack of space rules a room out for the friends view only.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"full", "roomy"}));
}

// Adds one cell with its labels and prompts as child objects, on top of the provider that the cell
// reads its rows from and reports its clicks to.
class RoomCellTest : public RoomListTest {
protected:
    void SetUp() override
    {
        RoomListTest::SetUp();
        auto* go = engine::GameObject::Create("Cell");
        cell = go->AddComponent<MultiplayerRoomItem>();
        cell->roomNameLabel = engine::GameObject::CreateChild(go, "Name")->AddComponent<engine::Text>();
        cell->hostLabel = engine::GameObject::CreateChild(go, "Host")->AddComponent<engine::Text>();
        cell->spotsFillLabel = engine::GameObject::CreateChild(go, "Fill")->AddComponent<engine::Text>();
        cell->spotsAvailableLabel = engine::GameObject::CreateChild(go, "Spots")->AddComponent<engine::Text>();
        cell->hoverObject = engine::GameObject::CreateChild(go, "Hover");
        cell->spotsAvailablePromt = engine::GameObject::CreateChild(go, "SpotsPrompt");
        cell->fullsPromt = engine::GameObject::CreateChild(go, "FullPrompt");
        cell->joinPromt = engine::GameObject::CreateChild(go, "JoinPrompt");
        // The hover object and join prompt start hidden, so finding them active later is the work
        // of a touch.
        cell->hoverObject->SetActive(false);
        cell->joinPromt->SetActive(false);
        clicked.clear();
        provider->ItemClicked().Add([this](int i) { clicked.push_back(i); });
    }

    MultiplayerRoomItem* cell = nullptr;
    std::vector<int> clicked;
};

TEST_F(RoomCellTest, NamesOverTwentyCharactersAreCutAndPeersCannotStyleTheLabels)
{
    const std::string twenty = "abcdefghijklmnopqrst";
    // The limit is 20 characters. At 21, the first 17 are kept and three dots bring the result
    // back to 20. The umlaut name has 20 characters but 40 bytes in UTF-8, so it shows that
    // characters are counted and not bytes.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {twenty, twenty}, {twenty + "u", "abcdefghijklmnopq..."}, {"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"}};
    for (const auto& c : cases) {
        cell->Init(Listed(c.name), 0);
        // The space stands between the name and the level text, and stays when the room has no
        // level.
        EXPECT_EQ(cell->roomNameLabel->text(), c.shown + " ") << c.name;
    }
    cell->Init(Listed("<color=#FF0000><size=90>Big</size></color>", true, true, 1, 10,
                      json{{orvex::RoomKeys::HostUsername, "<b>Boss</b>"}}),
               0);
    // The raw name is 42 characters long and still comes out uncut, so the tags are removed before
    // the length is measured.
    EXPECT_EQ(cell->roomNameLabel->text(), "Big ");
    // The colour tags here are the cell's own; only those within the host's name are taken out.
    EXPECT_EQ(cell->hostLabel->text(),
              "<color=#9A9292>" + orvex::Game_InfoProvider::GetString("Host") + "</color> <color=#53D2FF>Boss</color>");
}

TEST_F(RoomCellTest, TheLevelStatusAndPlacesShowAsTheRoomHasThem)
{
    const std::string grey = "<color=#979797>";
    // Levels 1 and 2 have a text, while 0, 3 and a missing level leave it empty. The null case
    // stands for a room without the property, as the loop then passes an empty object.
    const struct {
        json level;
        std::string text;
    } levels[] = {{1, grey + orvex::Game_InfoProvider::GetString("BEGINNER")},
                  {2, grey + orvex::Game_InfoProvider::GetString("ADVANCED")},
                  {3, ""},
                  {0, ""},
                  {nullptr, ""}};
    for (const auto& l : levels) {
        json props = l.level.is_null() ? json::object() : json{{orvex::RoomKeys::RoomLevel, l.level}};
        cell->Init(Listed("r", true, true, 3, 8, props), 0);
        EXPECT_EQ(cell->roomNameLabel->text(), "r " + l.text) << l.level.dump();
    }
    // Reads the cell as the last turn of the loop left it, with 3 of 8 places taken and therefore
    // 5 free. That room has no playing flag, which shows as ready.
    EXPECT_EQ(cell->spotsFillLabel->text(), "3/8");
    EXPECT_EQ(cell->spotsAvailableLabel->text(), "5 " + orvex::Game_InfoProvider::GetString("labelMulSpots") + "\n" +
                                                     grey + orvex::Game_InfoProvider::GetString("roomStatusReady"));
    cell->Init(Listed("r", true, true, 3, 8, json{{orvex::RoomKeys::IsPlaying, true}}), 0);
    EXPECT_NE(cell->spotsAvailableLabel->text().find(orvex::Game_InfoProvider::GetString("roomStatusPlaying")),
              std::string::npos);
}

TEST_F(RoomCellTest, AFullRoomIgnoresUseAndShowsItsFullPromptEvenWhenTouched)
{
    // The rooms are sorted by name, so row 0 is "full" and row 1 is "space".
    provider->PopulateRooms({Listed("full", true, true, 10, 10), Listed("space", true, true, 2, 10)});
    cell->ScrollCellIndex(0);
    EXPECT_EQ(cell->resultName, "full");
    EXPECT_FALSE(cell->spotsAvailablePromt->activeSelf());
    EXPECT_TRUE(cell->fullsPromt->activeSelf());
    // The use action is dropped before the provider hears of it, so no click is recorded.
    cell->OnUseAction();
    EXPECT_TRUE(clicked.empty());
    cell->OnTouch();
    EXPECT_TRUE(cell->hoverObject->activeSelf());
    // Touching still highlights a full room, but it offers no joining.
    EXPECT_FALSE(cell->joinPromt->activeSelf());

    // The same cell is about to show another row, so the touch on the first one is ended
    // beforehand.
    cell->OnUntouch();
    cell->ScrollCellIndex(1);
    cell->OnTouch();
    EXPECT_TRUE(cell->joinPromt->activeSelf());
    // On a touched room with space, the join prompt takes the place of the free places prompt.
    EXPECT_FALSE(cell->spotsAvailablePromt->activeSelf());
    cell->OnUseAction();
    // A click passes the row's index in the shown list, and the provider keeps that index as its
    // current room.
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(provider->currentRoomIndex, 1);

    // A row past the end leaves the cell as it was.
    cell->ScrollCellIndex(7);
    EXPECT_EQ(cell->resultName, "space");
}

}  // namespace

namespace {

// A menu, found as the scene's, that counts the home and loading panels the
// list opens.
struct CountedMenu : orvex::RoomMenu {
    // The counts live in the test and are reached through these pointers. The overrides use them
    // without a check, so both have to be set before the menu is registered.
    int* homes = nullptr;
    int* loadings = nullptr;
    void OpenMultiplayerLoadingMenu() override { ++*loadings; }
    void OpenMultiplayerLobbyMenu() override {}
    void OpenMultiplayerGameStartCounter() override {}
    void MarkHostWasChanged() override {}
    void RefreshRoomsList() override {}
    void OpenHomeMenu() override { ++*homes; }
};
// The scene lookup is given the address of this pointer, so what it points to at the time of a
// lookup decides which menu is found.
CountedMenu* s_countedMenu = nullptr;

TEST_F(RoomListTest, LeavingFromTheListKeepsTheSeatAndWithoutAConnectionTheHomeMenuOpens)
{
    int homes = 0, loadings = 0;
    CountedMenu menu;
    menu.homes = &homes;
    menu.loadings = &loadings;
    s_countedMenu = &menu;
    engine::SceneSingletons::Register<CountedMenu, orvex::RoomMenu>(&s_countedMenu);
    provider->Disconnect();
    EXPECT_EQ(homes, 0) << "on the main thread";
    // Without a connection there is nothing to leave, and the home menu opens when the queue runs,
    // not inside Disconnect.
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(homes, 1);

    auto& rooms = engine::RoomService::Instance();
    rooms.ConnectUsingSettings();
    rooms.DispatchCallbacks();
    rooms.CreateRoom("lantern");
    rooms.DispatchCallbacks();
    // Disconnect goes back one stage at a time: in a room it leaves the room and opens the loading
    // menu, and outside one it drops the connection. Each stage needs a dispatch to complete.
    provider->Disconnect();
    rooms.DispatchCallbacks();
    EXPECT_EQ(loadings, 1);
    EXPECT_FALSE(rooms.inRoom());
    EXPECT_TRUE(rooms.isConnected()) << "only the room is left";
    provider->Disconnect();
    rooms.DispatchCallbacks();
    EXPECT_FALSE(rooms.isConnected());
    // The menu is a local of this test while the registration may outlast it, so the pointer is
    // cleared before the menu goes out of scope.
    s_countedMenu = nullptr;
}

}  // namespace

namespace {

TEST_F(RoomListTest, TheArrowsFollowTheListAndARefreshShowsTheLobbyCache)
{
    auto* arrows = engine::GameObject::Create("Arrows")->AddComponent<orvex::ListScrollArrows>();
    provider->scrollArrowsController = arrows;
    // A leftover position beyond the new list, so that the 0 expected below can only come from the
    // load.
    arrows->currentIndex = 4;
    provider->PopulateRooms({Listed("one"), Listed("two"), Listed("three")});
    EXPECT_EQ(provider->ScrollIndex(), 0) << "a new list starts at its top";
    provider->ScrollToIndex(2);
    EXPECT_EQ(provider->ScrollIndex(), 2);
    // Three rooms make 0 to 2 the valid rows, so 3 is the first index past the end.
    provider->ScrollToIndex(3);
    EXPECT_EQ(provider->ScrollIndex(), 0) << "past the end: the top";

    // The refresher refills from the lobby cache when its object shows.
    info->UpdateCachedRoomList({Listed("cached")});
    auto* refresher = engine::GameObject::Create("Refresh");
    // The object is hidden before the component is added, so the component becomes active with
    // SetActive(true) and not at once.
    refresher->SetActive(false);
    refresher->AddComponent<orvex::MultiplayerRoomListResfresh>();
    refresher->SetActive(true);
    // The refill happens within SetActive: the queue is not run here, and the three earlier rooms
    // are already replaced.
    EXPECT_EQ(Shown(), std::vector<std::string>{"cached"});
}

}  // namespace

namespace {

TEST_F(RoomListTest, TheScrollListsCellsShowTheShownRoomsInOrder)
{
    engine::GameObject* original = engine::GameObject::CreateTemplate("Room Cell");
    original->AddComponent<MultiplayerRoomItem>();
    auto* listObject = engine::GameObject::Create("Room List");
    engine::RectTransform::Of(listObject);
    auto* list = listObject->AddComponent<engine::RecycledList>();
    // Here the list makes its cells from a template, so the cells that fill themselves by row are
    // the real room cells.
    list->cellTemplate = original;
    list->cellSize = 1.0f;
    // A viewport of 3 with cells of size 1 has room for three rows, so each of the rows 0 to 2 has
    // a cell to look at.
    list->viewportSize = 3.0f;
    provider->targetScroll = list;

    provider->PopulateRooms({Listed("c"), Listed("a"), Listed("b")});
    EXPECT_EQ(list->totalCount, 3);
    std::vector<std::string> shown;
    for (int row = 0; row < 3; ++row) {
        engine::GameObject* cell = list->CellForIndex(row);
        ASSERT_NE(cell, nullptr) << row;
        // The name comes from the cell itself, which shows that the list's row and the provider's
        // sorted order agree.
        shown.push_back(cell->GetComponent<MultiplayerRoomItem>()->resultName);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c"}));

    provider->LoadData();
    // The scroll list is emptied along with the rooms, before the queue runs, so no cell is left
    // showing a room that is gone.
    EXPECT_EQ(list->totalCount, 0);
    EXPECT_EQ(list->CellForIndex(0), nullptr);
}

}  // namespace
