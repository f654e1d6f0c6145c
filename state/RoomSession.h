#pragma once
// The room session of the settings object: the table of the room's networked
// players, the lobby's room cache, the friends and the rooms they are in, the
// voice volumes, the room events it sends and receives, the room service's
// callbacks, the end of a song in a room and its winner. Game_InfoProvider
// keeps every name (it is the room service's callback target) and forwards to
// this part.

#include "engine/services/RoomService.h"
#include "state/OrvexFriendInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace orvex {

class Game_InfoProvider;
class RoomListView;
class SessionPlayerState;
struct SongFinishFigures;

class RoomSession {
public:
    explicit RoomSession(Game_InfoProvider& facade) : g(facade) {}

    // The scene's room list while it is showing, or none.
    static RoomListView* LiveRoomList();

    SessionPlayerState* GetCurrentSessionMaster() const;
    SessionPlayerState* CurrentSessionPlayerState() const;
    static float GetMultiplayerPlayerVolume(const std::string& user);
    static void SetMultiplayerPlayerVolume(const std::string& user, float volume);
    void UpdateCachedRoomList(const std::vector<engine::Room>& roomList);
    std::vector<engine::Room> ChacheRoomsCacheToArray() const;
    void SetHostUsernameRoomProperty();
    void RequestFriendsRooms();
    void OnRoomListUpdate(const std::vector<engine::Room>& rooms);
    void OnLeftLobby();
    void OnFriendListUpdate(const std::vector<engine::RoomFriend>& answer);
    bool StoreRoomSongResult(const SongFinishFigures& figures, bool wasGameOverOrQuit);
    void ClearRoomSession();
    // The room song's winner: the highest score above 0, of equal scores the
    // lowest actor number; none when nobody scored.
    SessionPlayerState* TallyTopScorer() const;
    // Once nobody in the room is still in the song, the local player counts
    // a win if it topped the scores; until then the periodic tasks retry.
    void TallyingWinners();

    // The room events (state/RoomSessionEvents.cpp): every received code
    // but 2, which is the menu's, and the senders.
    void OnEvent(const engine::RoomEvent& event);
    void OnLeftRoom();
    void OnDisconnected();
    void SendResetWinsEvent();
    void SendGlobalMuteEvent(const std::string& id, bool muted);
    void SendHostChangedEvent();
    void SendTeleportRoomEvent(int newIndex, int oldIndex, const std::string& id);
    void SendDisintegrateRoomEvent(bool isIntegration, float x, float y, float z);
    void SendAllocateBallIDRoomEvent(int ballID);
    void SendDecalChangeRoomEvent(const std::string& playerID, const nlohmann::json& decalData);

    // Connecting, the lobby, joining and the players' slots
    // (state/RoomSessionGlue.cpp): the parts that call the scene's room hooks
    // and the store presence.
    void RefreshSessionRooms(SessionPlayerState* toAdd);
    static bool WasDisconnetedWhildePlaying();
    static void SetWasDisconnetedWhildePlaying(bool value);
    static std::vector<std::string> InitConnectedClients();
    void ToggleFriendsMultiView();
    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnJoinedRoom();

    // The platform friends and the rooms they are in.
    std::vector<OrvexFriendInfo> platformFriends;
    // Songs whose tally has ended, for whoever waits on one (the runner).
    int talliesDone = 0;

private:
    Game_InfoProvider& g;
};

}  // namespace orvex
