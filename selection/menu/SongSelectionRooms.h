#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The multiplayer lobby and room: connecting, the room list and its keyboards,
// the room panel, the host's start counter and the room service's callbacks.
//
// Connecting, the lobby's room list and its keyboards, the room panel and
// the host's start of a song for the whole room behind a three-second
// counter. The level-start event counts only from the room's host. A
// private room is an unlisted room joined by its name: there is no
// password.
//
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionRooms {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionRooms(SongSelectionManager& menu) : g(menu) {}

    void OpenMultiplayerLobbyMenu();
    void SetMultiplayerRoomListeners();
    void RefreshRoomsList();
    void FilterRoomList(int selectedFilter);
    void UpdateMultiplayerFilterSelected();
    MenuKeyLook* GetInteractableFromMultiplayerFilter(int filter) const;
    void OnMultiplayerRoomsLoad(int totalRooms);
    void OnMultiplayerRoomClicked(int index);
    void ShowSearchKeyboardMultiplayerLobby();
    void ShowCreateMultiplayerRoomKeyboard();
    void ShowPrivateRoomKeyboardMultiplayerRoomAccess();
    // The keyboards' Enter, also for the headless player.
    void OnSearchRoomEnter(const std::string& text);
    void OnCreateRoomEnter(const std::string& text);
    void OnPrivateRoomEnter(const std::string& text);
    void TryToJoinRandomRoom();
    void BackToMultiplayerLobby();
    void OpenMultiplayerPasswordChecFailMenu(const std::string& reason);
    void OpenMultiplayerGameStartCounter();
    void OpenMultiplayerNotAllReadyPanel();
    void MultiplayerRoomPlayButtonAction();
    void SendTryLevelStartEvent();
    // The frame's step of the counter: one down each START_COUNTER_WAIT.
    void StepStartCounter();
    void UpdateStartCounterDisplay();
    void TullasReadyMultiplayerAnnounce();
    void ToggleMultiplayerSettings();
    void FadeSongForVoiceChat(float _volumeFactor);
    // The room's message, at the main-thread queue's next turn.
    void QueueRoomMessage(std::string message);
    void OnConnectedToMaster();
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnLeftRoom();
    // The room service's callbacks, as far as the menu reads them.
    void OnDisconnected();
    void OnCreateRoomFailed(const std::string& message);
    void OnJoinRoomFailed(const std::string& message);
    void OnRoomListUpdate();
    // Room event 2 from the host: the song start.
    void OnEvent(const engine::RoomEvent& event);
    // In a room the local player is no longer ready: it went to a menu, and
    // the host must not start while it is there.
    static void LeaveReadyState();

private:
    SongSelectionManager& g;
    int startCounterClipIndex = 5;
    std::string networkGameVersion = "36";
    std::uint8_t levelStartEventCode = 2;
};

}  // namespace orvex
