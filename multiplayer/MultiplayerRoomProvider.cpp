/*
 * Turns the lobby's rooms into the sorted list that the scroll cells read, and passes clicks and
 * load counts on to listeners. LoadData empties the lists and queues a refill, which runs
 * PopulateRooms on the main thread; that call checks bans, narrows by search or access, sorts, and
 * then redraws. Rooms and friends share one scroll list, and bOnFriendsView decides which of the
 * two may draw to it. Cell indexes refer to filterList, so it must be complete before the scroll
 * list is filled.
 */
#include "multiplayer/MultiplayerRoomProvider.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/util/Collator.h"
#include "engine/util/Unicode.h"
#include "state/Game_InfoProvider.h"
#include "state/RoomEvents.h"
#include "state/UserManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace orvex {

namespace {

// The room's banned ids; a property that is not a list of texts fails.
std::vector<std::string> BannedIds(const engine::Room& room)
{
    const auto& props = room.customProperties;
    if (!props.is_object() || !props.contains(RoomKeys::BannedPlayers)) return {};
    // The conversion throws when the property has another type, and Bans lets that through, so
    // callers need to catch it.
    return props.at(RoomKeys::BannedPlayers).get<std::vector<std::string>>();
}

}  // namespace

bool MultiplayerRoomProvider::Bans(const engine::Room& room, const std::string& userId)
{
    const auto ids = BannedIds(room);
    return std::find(ids.begin(), ids.end(), userId) != ids.end();
}

void MultiplayerRoomProvider::FillScroll(int count)
{
    if (engine::RecycledList* list = targetScroll.get()) {
        // The count goes in first, so that the refill from row 0 works with the new total.
        list->totalCount = count;
        list->RefillCells(0);
    }
}

bool MultiplayerRoomProvider::RoomListActive() const
{
    if (!isActiveAndEnabled()) return false;
    const engine::RecycledList* list = targetScroll.get();
    return !list || list->isActiveAndEnabled();
}

void MultiplayerRoomProvider::Awake()
{
    // The provider that woke last is the instance; OnDestroy clears the pointer only if it still
    // names the one being destroyed.
    s_instance = this;
    engine::SceneSingletons::Register<MultiplayerRoomProvider, RoomListView, MenuRoomList>(&s_instance);
}

void MultiplayerRoomProvider::LoadData()
{
    roomsList.clear();
    filterList.clear();
    FillScroll(0);
    // Several calls before the queue runs share one refill. It reads the filter and search text
    // when it runs, so the last values set are the ones used.
    if (m_refillQueued) return;
    m_refillQueued = true;
    // The queued work holds a handle, not this, because the provider may be gone by the time it
    // runs.
    engine::Handle<MultiplayerRoomProvider> self(this);
    engine::MainThreadQueue::Post([self] {
        MultiplayerRoomProvider* provider = self.get();
        if (!provider) return;
        // Cleared before the rooms are filled in, so a LoadData made during that step can queue
        // another refill.
        provider->m_refillQueued = false;
        const Game_InfoProvider* info = Game_InfoProvider::s_instance;
        if (info && info->LobbyRoomsCache && provider->RoomListActive())
            provider->PopulateRooms(info->ChacheRoomsCacheToArray());
    });
}

void MultiplayerRoomProvider::PopulateRooms(const std::vector<engine::Room>& rooms)
{
    roomsList = rooms;
    try {
        const std::string uid = UserManager::GetUserID();
        std::vector<engine::Room> kept;
        for (const engine::Room& room : roomsList) {
            if (!Bans(room, uid)) kept.push_back(room);
        }
        roomsList = std::move(kept);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(
            std::string("There was a error checking multiplayer rooms against the player's ID: ") + e.what());
    }

    filterList.clear();
    if (!searchTerm.empty()) {
        // Both sides are lowered, so "rock" finds a room named "HardROCK"; the match may start
        // anywhere in the name.
        const std::string term = engine::unicode::toLowerInvariant(searchTerm);
        for (const engine::Room& room : roomsList) {
            if (engine::unicode::toLowerInvariant(room.name).find(term) != std::string::npos)
                filterList.push_back(room);
        }
    } else {
        for (const engine::Room& room : roomsList) {
            bool keep = false;
            switch (currentFilter) {
            case MultiplayerRoomFilter::Public: keep = room.isOpen && room.isVisible; break;
            case MultiplayerRoomFilter::Private: keep = room.isVisible && !room.isOpen; break;
            default: keep = room.isVisible && room.isOpen; break;
            }
            if (keep) filterList.push_back(room);
        }
    }
    // Names sort as the song list's titles do: the current culture's order.
    const auto collator = engine::Collator::current();
    std::stable_sort(filterList.begin(), filterList.end(),
                     [&](const engine::Room& a, const engine::Room& b) { return collator->less(a.name, b.name); });

    // On the friends view the room lists are still brought up to date, but the scroll list is left
    // to the friends and no loaded event is raised.
    if (bOnFriendsView) return;
    const int count = static_cast<int>(filterList.size());
    FillScroll(count);
    ScrollToIndex(0);
    OnItemsLoaded(count);
}

void MultiplayerRoomProvider::PopulateFriends(const std::vector<OrvexFriendInfo>& friends)
{
    friendsList = friends;
    // The friends are stored in either view, but drawn only while their view is on.
    if (!bOnFriendsView) return;
    const int count = static_cast<int>(friendsList.size());
    FillScroll(count);
    ScrollToIndex(0);
    OnFriendsLoaded(count);
}

bool MultiplayerRoomProvider::CheckForRoomBan(const std::string& roomName) const
{
    try {
        const std::string uid = UserManager::GetUserID();
        // Searches roomsList rather than filterList, so a room hidden by the search or filter is
        // checked too. A room of the same name that doesn't ban the user doesn't end the search.
        for (const engine::Room& room : roomsList) {
            if (room.name == roomName && Bans(room, uid)) return true;
        }
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile("There was a error checking multiplayer room '" + roomName +
                                          "' against the player's ID: " + e.what());
    }
    return false;
}

void MultiplayerRoomProvider::ScrollToIndex(int index)
{
    // With 5 rooms, index 4 stays and 5 goes back to 0. Index 0 only resets the arrows' position
    // and doesn't move the scroll list.
    if (index >= static_cast<int>(filterList.size())) index = 0;
    if (scrollArrowsController) scrollArrowsController->currentIndex = index;
    if (index > 0) {
        if (engine::RecycledList* list = targetScroll.get()) list->ScrollToCell(index, 5000.0f);
    }
}

void MultiplayerRoomProvider::ClearScroolCells()
{
    try {
        if (engine::RecycledList* list = targetScroll.get()) list->ClearCells();
    } catch (const std::exception&) {
    }
}

void MultiplayerRoomProvider::Disconnect()
{
    engine::RoomService& rooms = engine::RoomService::Instance();
    if (rooms.isConnected()) {
        if (RoomMenu* menu = engine::SceneSingletons::Find<RoomMenu>()) menu->OpenMultiplayerLoadingMenu();
        // Inside a room, a call only leaves that room; the connection itself is closed by a call
        // made while connected but in no room.
        if (rooms.inRoom())
            rooms.LeaveRoom(true);
        else
            rooms.Disconnect();
        return;
    }
    engine::MainThreadQueue::Post([] {
        // The menu is looked up when the work runs, so no pointer to it is held while waiting in
        // the queue.
        if (RoomMenu* menu = engine::SceneSingletons::Find<RoomMenu>()) menu->OpenHomeMenu();
    });
}

void MultiplayerRoomProvider::OnItemClicked(int roomIndex)
{
    // Stored before the event, so listeners that ask for the current index get the clicked one.
    currentRoomIndex = roomIndex;
    m_itemClicked.Raise(roomIndex);
}

void MultiplayerRoomProvider::OnItemsLoaded(int totalRooms) { m_itemsLoaded.Raise(totalRooms); }

void MultiplayerRoomProvider::OnFriendsLoaded(int count) { FriendsLoaded.Raise(count); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerRoomProvider);
