#pragma once

#include "engine/services/RoomService.h"
#include "state/OrvexFriendInfo.h"

#include <functional>
#include <vector>

namespace orvex {

// The menu's room list as the settings object's room glue reaches it (the
// rooms library's MultiplayerRoomProvider implements it). Main thread only.
class RoomListView {
public:
    virtual ~RoomListView() = default;
    // The list exists and is shown.
    virtual bool RoomListActive() const = 0;
    virtual bool OnFriendsView() const = 0;
    virtual void SetOnFriendsView(bool on) = 0;
    virtual void PopulateRooms(const std::vector<engine::Room>& rooms) = 0;
    virtual void PopulateFriends(const std::vector<OrvexFriendInfo>& friends) = 0;
};

// What the room glue hands on to parts of the game that come later (the
// voice service, the room panel's player list and lobby space, the menu's
// room list refresh). Each is empty until that part sets it.
struct RoomGlueHooks {
    std::function<void(bool record)> setVoiceRecording;
    std::function<void()> rebuildRoomPlayerList;
    std::function<void()> lobbySpaceRoomEntered;
    std::function<void()> lobbySpaceLeaveRoom;
    std::function<void()> refreshRoomsList;
    std::function<void()> openHomeMenu;

    static RoomGlueHooks& Get();
    static void Reset();
};

}  // namespace orvex
