#pragma once

#include "engine/services/RoomService.h"

#include <functional>
#include <string>
#include <vector>

namespace orvex {

// The lobby's room list as the menu controller drives it (the rooms
// library's MultiplayerRoomProvider implements it; find it through
// engine::SceneSingletons::Find<MenuRoomList>()). Filters are the provider's
// values: 0 none, 1 all, 2 private, 3 public. Main thread only.
class MenuRoomList {
public:
    virtual ~MenuRoomList() = default;
    virtual void SetSearchTerm(std::string term) = 0;
    virtual int FilterValue() const = 0;
    virtual void SetFilterValue(int filter) = 0;
    // Empties the lists until the room glue fills them again.
    virtual void LoadData() = 0;
    virtual void SetIsListInitialized(bool initialized) = 0;
    virtual void SetCurrentRoomIndex(int index) = 0;
    virtual void ScrollToIndex(int index) = 0;
    virtual const std::vector<engine::Room>& FilterList() const = 0;
    // The listed room of that name bans the local user.
    virtual bool CheckForRoomBan(const std::string& roomName) const = 0;
    // A cell clicked (its index in FilterList) and a filled list (its count).
    virtual void ListenRoomClicked(std::function<void(int index)> listener) = 0;
    virtual void ListenRoomsLoaded(std::function<void(int totalRooms)> listener) = 0;
    // Drops the list's recycled cells before the menu scene goes.
    virtual void ClearScroolCells() {}
};

}  // namespace orvex
