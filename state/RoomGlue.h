#pragma once

#include "engine/math/Vector3.h"
#include "engine/services/RoomService.h"
#include "state/OrvexFriendInfo.h"

#include <nlohmann/json_fwd.hpp>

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
    // A host's ban naming the local player: leaves the room as the list's own
    // leave does, whether or not the list is shown.
    virtual void LeaveRoom() = 0;
};

// The lobby space of the menu room as the room glue and the room events reach
// it: the local player joins or leaves a room, becomes host (event 4), and
// the lobby's events 10 to 13 while the room panel shows.
// MultiplayerAvatarPositionController (multiplayer, placed by the lobby
// space's builder) answers as this while it is the scene's; without one
// nothing happens. Main thread only.
class RoomLobbySpace {
public:
    virtual ~RoomLobbySpace() = default;
    virtual void RoomEntered() = 0;
    virtual void RoomLeft() = 0;
    virtual void BecameHost() = 0;
    virtual void TeleportEvent(int newIndex, int oldIndex, const std::string& userId) = 0;
    virtual void DisintegrateEvent(bool isIntegration, const engine::Vector3& position) = 0;
    virtual void BallIdEvent(int ballId) = 0;
    virtual void DecalEvent(const std::string& playerId, const nlohmann::json& decal) = 0;
};

// The room panel's player list, rebuilt on the main thread when a networked
// player takes a slot. MultiplayerRoomController (multiplayer, placed by the
// room panel's builder) answers as this while it is the scene's panel.
class RoomPlayerList {
public:
    virtual ~RoomPlayerList() = default;
    virtual void RebuildRoomPlayerList() = 0;
};

// The room panel as the room events reach it: whether it shows, and the
// host's song (event 1) and power-ups (event 8) it applies while it does.
// MultiplayerRoomController (multiplayer, placed by the room panel's builder)
// answers as this while it is enabled; without one the panel reads as hidden
// and the lobby's events 10 to 13 are dropped too. Main thread only.
class RoomPanelView {
public:
    virtual ~RoomPanelView() = default;
    virtual bool RoomPanelActive() const = 0;
    virtual void FillSelectedTrackData(const nlohmann::json& data) = 0;
    virtual void HandleSelectedPowerupsData(const nlohmann::json& data) = 0;
};

// The menu's panels as the room events, the room glue and the room list reach
// them: the loading view while the room changes, the lobby, the start
// counter of a song start (code 2), the new host's mark (event 4: the room
// panel loads the song again on its next refresh), the room list's refresh
// and the home panel once the room service is gone. SongSelectionManager
// (selection, placed by the menu room's builder) answers as this while it is
// the scene's menu; without one nothing happens. Main thread only.
class RoomMenu {
public:
    virtual ~RoomMenu() = default;
    virtual void OpenMultiplayerLoadingMenu() = 0;
    virtual void OpenMultiplayerLobbyMenu() = 0;
    virtual void OpenMultiplayerGameStartCounter() = 0;
    virtual void MarkHostWasChanged() = 0;
    virtual void RefreshRoomsList() = 0;
    virtual void OpenHomeMenu() = 0;
};

// The room voice's recorder as the room glue reaches it: started once
// connected to the room service, stopped on a disconnection.
// MultiplayerRoomController (multiplayer; the menu room's room panel builder
// places it) hands over its stateless link when a panel wakes (HookMenu);
// until one has, the glue leaves the recorder alone. The engine reset takes
// it back. Main thread only.
class RoomVoiceRecorder {
public:
    virtual ~RoomVoiceRecorder() = default;
    virtual void SetVoiceRecording(bool record) = 0;
};

// What the room glue hands on to parts of the game above it.
struct RoomGlueHooks {
    // See RoomVoiceRecorder.
    RoomVoiceRecorder* voiceRecorder = nullptr;

    static RoomGlueHooks& Get();
    static void Reset();
};

}  // namespace orvex
