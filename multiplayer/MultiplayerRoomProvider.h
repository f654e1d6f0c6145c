#pragma once

#include "charts/IProvider.h"
#include "charts/SongListMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RecycledList.h"
#include "state/MenuRoomList.h"
#include "state/OrvexFriendInfo.h"
#include "state/RoomGlue.h"

#include <string>
#include <vector>

namespace orvex {

// The room list of the menu's lobby: the lobby's rooms without those that ban
// the local user, narrowed by the search text (which ignores the access
// filter) or the access filter, in the current culture's name order (stable).
// A cell at index i shows entry i of filterList. Its scene-wide instance is
// cleared by every scene change, so a scene never sees the one before it.
class MultiplayerRoomProvider : public engine::Behaviour, public IProvider, public RoomListView, public MenuRoomList {
public:
    enum class MultiplayerRoomFilter : int { None = 0, ALL = 1, Private = 2, Public = 3 };

    static inline MultiplayerRoomProvider* s_instance = nullptr;
    static MultiplayerRoomProvider* GetInstance() { return s_instance; }

    engine::Handle<engine::RecycledList> targetScroll;
    bool loadDataOnEnable = false;
    engine::Handle<ListScrollArrows> scrollArrowsController;
    std::string searchTerm;
    std::vector<engine::Room> roomsList;
    std::vector<engine::Room> filterList;
    int currentRoomIndex = 0;
    MultiplayerRoomFilter currentFilter = MultiplayerRoomFilter::ALL;
    bool bOnFriendsView = false;
    std::vector<OrvexFriendInfo> friendsList;
    ListProviderEvent FriendsLoaded;

    // --- IProvider ---
    engine::RecycledList* TargetScroll() const override { return targetScroll.get(); }
    void SetTargetScroll(engine::RecycledList* value) override { targetScroll = value; }
    bool LoadDataOnEnable() const override { return loadDataOnEnable; }
    void SetLoadDataOnEnable(bool value) override { loadDataOnEnable = value; }
    bool IsListInitialized() const override { return m_isListInitialized; }
    // Stores false whatever it is given.
    void SetIsListInitialized(bool) override { m_isListInitialized = false; }
    ListProviderEvent& ItemClicked() override { return m_itemClicked; }
    ListProviderEvent& ItemsLoaded() override { return m_itemsLoaded; }
    // Empties both lists and the scroll list; at the main thread's next turn
    // they fill again from the lobby's room cache (when there is one), so a
    // new filter or search shows its rooms without waiting for the lobby to
    // change.
    void LoadData() override;
    void OnItemClicked(int roomIndex) override;
    void OnItemsLoaded(int totalRooms) override;

    // --- the room glue's side ---
    // The provider and, when it has one, its scroll list are live.
    bool RoomListActive() const override;
    bool OnFriendsView() const override { return bOnFriendsView; }
    void SetOnFriendsView(bool on) override { bOnFriendsView = on; }
    void PopulateRooms(const std::vector<engine::Room>& rooms) override;
    void PopulateFriends(const std::vector<OrvexFriendInfo>& friends) override;

    // The named room of roomsList bans the local user.
    bool CheckForRoomBan(const std::string& roomName) const override;
    void ScrollToIndex(int index) override;
    void ClearScroolCells() override;
    // Leaves the room (kept as inactive), or disconnects; without a
    // connection the home menu opens on the main thread.
    void Disconnect();
    void LeaveRoom() override { Disconnect(); }
    void OnFriendsLoaded(int count);
    int ScrollIndex() const { return scrollArrowsController ? scrollArrowsController->currentIndex : 0; }

    const std::string& SearchTerm() const { return searchTerm; }
    void SetSearchTerm(std::string term) override { searchTerm = std::move(term); }
    MultiplayerRoomFilter CurrentFilter() const { return currentFilter; }
    void SetCurrentFilter(MultiplayerRoomFilter filter) { currentFilter = filter; }
    int CurrentRoomIndex() const { return currentRoomIndex; }
    void SetCurrentRoomIndex(int index) override { currentRoomIndex = index; }
    const std::vector<engine::Room>& RoomsList() const { return roomsList; }
    void SetRoomsList(std::vector<engine::Room> rooms) { roomsList = std::move(rooms); }
    const std::vector<engine::Room>& FilterList() const override { return filterList; }
    void SetFilterList(std::vector<engine::Room> rooms) { filterList = std::move(rooms); }
    const std::vector<OrvexFriendInfo>& FriendsList() const { return friendsList; }
    void SetFriendsList(std::vector<OrvexFriendInfo> friends) { friendsList = std::move(friends); }

    // --- the menu controller's side ---
    int FilterValue() const override { return static_cast<int>(currentFilter); }
    void SetFilterValue(int filter) override { currentFilter = static_cast<MultiplayerRoomFilter>(filter); }
    void ListenRoomClicked(std::function<void(int)> listener) override { m_itemClicked.Add(std::move(listener)); }
    void ListenRoomsLoaded(std::function<void(int)> listener) override { m_itemsLoaded.Add(std::move(listener)); }

    // Whether a room's banned list holds this user id (a missing list holds none).
    static bool Bans(const engine::Room& room, const std::string& userId);

protected:
    void Awake() override;
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
    void OnEnable() override
    {
        if (loadDataOnEnable) LoadData();
    }

private:
    void FillScroll(int count);

    bool m_isListInitialized = false;
    bool m_refillQueued = false;
    ListProviderEvent m_itemClicked;
    ListProviderEvent m_itemsLoaded;
};

}  // namespace orvex
