#pragma once
// The room session of the settings object: the table of the room's networked
// players, the lobby's room cache, the friends and the rooms they are in, the
// voice volumes, the end of a song in a room and its winner. Game_InfoProvider
// keeps every name (it is the room service's callback target) and forwards to
// this part; the callbacks that call the scene's room hooks stay on it.

#include <string>
#include <vector>

namespace engine {
struct Room;
struct RoomFriend;
}  // namespace engine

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

private:
    Game_InfoProvider& g;
};

}  // namespace orvex
