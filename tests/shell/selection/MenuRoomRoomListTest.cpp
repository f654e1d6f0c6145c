// The lobby's room list in the menu room, as a player meets it: the rooms
// the room service lists, narrowed and refilled by the lobby's keys, and a
// room's cell that joins it.
#include "MenuRoomFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Shapes.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "multiplayer/MultiplayerRoomItem.h"
#include "multiplayer/MultiplayerRoomProvider.h"
#include "shell/MenuRoomScene.h"
#include "state/RoomEvents.h"
#include "state/UserManager.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace menutest;
using orvex::VRKey;

class MenuRoomRoomListTest : public MenuTest {
protected:
    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }
    static void Settle()
    {
        for (int i = 0; i < 6; ++i) Frame();
    }
    // A room of other players, of the menu's game version unless given another.
    static engine::Room Remote(std::string name, bool open = true, std::vector<std::string> banned = {},
                               std::string version = "36")
    {
        engine::Room room;
        room.name = std::move(name);
        room.isOpen = open;
        room.gameVersion = std::move(version);
        room.maxPlayers = 10;
        room.players[1] = engine::RoomPlayer{1, "host", "Host"};
        if (!banned.empty()) room.customProperties[orvex::RoomKeys::BannedPlayers] = banned;
        return room;
    }
    // The rooms the list's cells show, top to bottom.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> names;
        const engine::RecycledList* list = orvex::MultiplayerRoomProvider::s_instance->targetScroll.get();
        for (int row = 0; row < list->totalCount; ++row) {
            engine::GameObject* cell = list->CellForIndex(row);
            if (!cell || !cell->activeInHierarchy()) continue;
            names.push_back(cell->GetComponent<orvex::MultiplayerRoomItem>()->resultName);
        }
        return names;
    }
    static engine::GameObject* CellOf(const std::string& name)
    {
        const engine::RecycledList* list = orvex::MultiplayerRoomProvider::s_instance->targetScroll.get();
        for (int row = 0; row < list->totalCount; ++row) {
            engine::GameObject* cell = list->CellForIndex(row);
            if (cell && cell->GetComponent<orvex::MultiplayerRoomItem>()->resultName == name) return cell;
        }
        return nullptr;
    }
    static bool Marked(orvex::MenuKeyLook* look)
    {
        return static_cast<orvex::Utils::VRTKButtonHelper*>(look)->isInactive;
    }
};

using Names = std::vector<std::string>;

TEST_F(MenuRoomRoomListTest, TheLobbysKeysNarrowAndRefillTheServicesRoomsAndACellJoinsItsRoom)
{
    if (!orvex::Utils::InputFieldKeyboard::s_instance) orvex::BuildKeyboard(nullptr);
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_NE(orvex::MultiplayerRoomProvider::s_instance, nullptr) << "the lobby's list stands in the menu room";
    // Two rooms to join; one closed, one that bans this player and one of
    // another game version, none of which the list shows.
    for (const engine::Room& room :
         {Remote("Beta Lounge"), Remote("alpha club"), Remote("Closed Den", false),
          Remote("Banned Hall", true, {orvex::UserManager::GetUserID()}), Remote("Old Timers", true, {}, "35")})
        rooms().AddRemoteRoom(room);

    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    ASSERT_TRUE(rooms().inLobby());
    engine::GameObject* lobby = menu->multiplayerLobbyPanel;
    EXPECT_EQ(Shown(), (Names{"alpha club", "Beta Lounge"}));
    EXPECT_FALSE(menu->noRoomsFoundLabel->activeSelf());
    EXPECT_EQ(CellOf("Beta Lounge")->GetComponent<orvex::MultiplayerRoomItem>()->spotsFillLabel->text(), "1/10");

    // Each room's cell stands apart from the lobby's keys and the other
    // cells, so the laser touches the one the player points at.
    struct Target {
        std::string name;
        engine::BoxShape box;
    };
    std::vector<Target> targets;
    for (engine::Interactable* it : engine::Object::FindObjectsOfType<engine::Interactable>()) {
        auto* collider = it->gameObject()->GetComponent<engine::BoxCollider>();
        if (!it->isActiveAndEnabled() || !collider || !collider->enabled()) continue;
        targets.push_back({it->gameObject()->name(), std::get<engine::BoxShape>(collider->worldShape())});
    }
    EXPECT_EQ(std::count_if(targets.begin(), targets.end(), [](const Target& t) { return t.name == "RoomCell"; }), 2);
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const engine::BoxShape &a = targets[i].box, &b = targets[j].box;
            EXPECT_FALSE(std::fabs(a.center.x - b.center.x) < a.halfExtents.x + b.halfExtents.x - 1e-4f &&
                         std::fabs(a.center.y - b.center.y) < a.halfExtents.y + b.halfExtents.y - 1e-4f)
                << targets[i].name << " and " << targets[j].name;
        }

    // Each filter key empties the list and it fills again by its filter from
    // the rooms the lobby already listed; the lobby lists no closed rooms.
    const struct {
        const char* key;
        Names shown;
    } filters[] = {{"FilterRoomList(2)", {}},
                   {"FilterRoomList(1)", {"alpha club", "Beta Lounge"}},
                   {"FilterRoomList(2)", {}},
                   {"FilterRoomList(0)", {"alpha club", "Beta Lounge"}}};
    for (const auto& f : filters) {
        SCOPED_TRACE(f.key);
        ASSERT_TRUE(VRKey::Press(lobby, f.key));
        Settle();
        EXPECT_EQ(Shown(), f.shown);
        EXPECT_EQ(menu->noRoomsFoundLabel->activeSelf(), f.shown.empty());
        EXPECT_FALSE(menu->roomsPreloaderAnimation->activeSelf());
    }

    // A search through the keyboard looks at every room's name, whatever its
    // case, and leaves no filter key marked.
    ASSERT_TRUE(VRKey::Press(lobby, "ShowSearchKeyboardMultiplayerLobby"));
    auto* keyboard = orvex::Utils::InputFieldKeyboard::s_instance;
    ASSERT_TRUE(orvex::Utils::InputFieldKeyboard::IsKeyboardOpen());
    for (const char* letter : {"L", "O", "U"}) keyboard->OnKeyPressed(letter);
    keyboard->OnEnterPress();
    Settle();
    EXPECT_EQ(Shown(), Names{"Beta Lounge"});
    for (auto* look : {menu->multiplayerAllFilter, menu->multiplayerPrivateFilter, menu->multiplayerPublicFilter})
        EXPECT_FALSE(Marked(look));

    // A room that opens while the lobby shows reaches the list; refreshing
    // empties the search and lists every open room again.
    rooms().AddRemoteRoom(Remote("Lounge Two"));
    Settle();
    EXPECT_EQ(Shown(), (Names{"Beta Lounge", "Lounge Two"}));
    ASSERT_TRUE(VRKey::Press(lobby, "RefreshRoomsList"));
    Settle();
    EXPECT_EQ(Shown(), (Names{"alpha club", "Beta Lounge", "Lounge Two"}));

    // The laser's use of a room's cell joins that room.
    engine::GameObject* cell = CellOf("Beta Lounge");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(VRKey::Press(cell, "RoomCell"));
    Settle();
    ASSERT_TRUE(rooms().inRoom());
    EXPECT_EQ(rooms().currentRoom()->name, "Beta Lounge");
    EXPECT_EQ(menu->currentSelectedPanel, Panel::MultiplayerRoom);
}

}  // namespace

namespace {

// With no rooms the list answers a refresh at once: the player still sees
// the refresh happen, its preloader a moment, and then "No rooms found" again.
TEST_F(MenuRoomRoomListTest, ARefreshThatFindsNoRoomsStillShowsItLooked)
{
    if (!orvex::Utils::InputFieldKeyboard::s_instance) orvex::BuildKeyboard(nullptr);
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(VRKey::Press(menu->homePanel, "OpenMultiplayerLobbyMenu"));
    Settle();
    ASSERT_TRUE(rooms().inLobby());
    ASSERT_TRUE(Shown().empty());
    ASSERT_TRUE(menu->noRoomsFoundLabel->activeSelf());
    ASSERT_FALSE(menu->roomsPreloaderAnimation->activeSelf());

    ASSERT_TRUE(VRKey::Press(menu->multiplayerLobbyPanel, "RefreshRoomsList"));
    Frame();
    EXPECT_TRUE(menu->roomsPreloaderAnimation->activeInHierarchy()) << "the refresh shows it looks";
    EXPECT_FALSE(menu->noRoomsFoundLabel->activeSelf());
    for (int i = 0; i < 40; ++i) Frame();  // over half a second
    EXPECT_FALSE(menu->roomsPreloaderAnimation->activeSelf());
    EXPECT_TRUE(menu->noRoomsFoundLabel->activeSelf()) << "and then that it found none";

    // A room found by a refresh shows at once, with no wait.
    rooms().AddRemoteRoom(Remote("Late Room"));
    Settle();
    ASSERT_TRUE(VRKey::Press(menu->multiplayerLobbyPanel, "RefreshRoomsList"));
    Frame();
    EXPECT_EQ(Shown(), Names{"Late Room"});
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(menu->noRoomsFoundLabel->activeSelf());
    EXPECT_FALSE(menu->roomsPreloaderAnimation->activeSelf());
}

}  // namespace
