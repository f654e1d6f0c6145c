// The room session of the settings object: the networked players' table, the
// lobby's room cache, the friends' rooms, the voice volumes, the end of a song
// in a room and its winner. The facade's forwarders are at the bottom.
#include "state/RoomSession.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "engine/services/StorePlatform.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/SessionPlayerState.h"
#include "state/UserManager.h"

#include <algorithm>
#include <exception>

namespace orvex {

namespace {

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

}  // namespace

// Gives null both when no list is registered with the scene and when one is registered but hidden.
// The posted tasks below call it again instead of keeping the pointer, because the list can be
// hidden or gone by the time they run.
RoomListView* RoomSession::LiveRoomList()
{
    RoomListView* list = engine::SceneSingletons::Find<RoomListView>();
    return list && list->RoomListActive() ? list : nullptr;
}

// Matches the room's masterClientId against the owner's actor number of each slot. With
// masterClientId 3 and slots owned by actors 1 and 3, the second slot's player is returned. Null
// outside a room, and also inside one while the host's player has not taken a slot yet, so callers
// must check.
SessionPlayerState* RoomSession::GetCurrentSessionMaster() const
{
    const engine::Room* room = Rooms().currentRoom();
    if (!room) return nullptr;
    for (const auto& slot : g.SessionPlayers) {
        SessionPlayerState* player = slot.get();
        if (player && player->OwnerActorNumber() == room->masterClientId) return player;
    }
    return nullptr;
}

// The handle is typed as the badge, so the cast yields null when it is empty or holds some other
// kind of badge.
SessionPlayerState* RoomSession::CurrentSessionPlayerState() const
{
    return dynamic_cast<SessionPlayerState*>(g.CurrentSessionPlayer.get());
}

// Falls back to full volume, 1, when there is no settings object, no volume table or no entry for
// this user. A player nobody has adjusted is therefore heard normally.
float RoomSession::GetMultiplayerPlayerVolume(const std::string& user)
{
    if (!Game_InfoProvider::s_instance || !Game_InfoProvider::s_instance->multiplayerPlayerVolumes) return 1.0f;
    const auto& volumes = *Game_InfoProvider::s_instance->multiplayerPlayerVolumes;
    auto it = volumes.find(user);
    return it == volumes.end() ? 1.0f : it->second;
}

void RoomSession::SetMultiplayerPlayerVolume(const std::string& user, float volume)
{
    if (!Game_InfoProvider::s_instance) return;
    auto& volumes = Game_InfoProvider::s_instance->multiplayerPlayerVolumes;
    // The table is optional and comes into being with the first volume set. Values are clamped
    // before they are stored, so 1.4 is kept as 1 and -0.2 as 0, and the getter can return entries
    // unchecked.
    if (!volumes) volumes.emplace();
    (*volumes)[user] = std::clamp(volume, 0.0f, 1.0f);
}

// Merges an update into the cache instead of replacing it: rooms the update does not name stay as
// they were. A room that is closed, hidden or flagged as removed is erased, and erasing a name
// that was never cached does nothing. If A and B are cached and the update holds only a closed B,
// A remains.
void RoomSession::UpdateCachedRoomList(const std::vector<engine::Room>& roomList)
{
    if (!g.LobbyRoomsCache) g.LobbyRoomsCache.emplace();
    for (const engine::Room& room : roomList) {
        if (room.isOpen && room.isVisible && !room.removedFromList)
            (*g.LobbyRoomsCache)[room.name] = room;
        else
            g.LobbyRoomsCache->erase(room.name);
    }
}

// Returns copies, so the result stays valid when a later update changes the cache. Empty when no
// cache has been made yet.
std::vector<engine::Room> RoomSession::ChacheRoomsCacheToArray() const
{
    std::vector<engine::Room> rooms;
    if (!g.LobbyRoomsCache) return rooms;
    for (const auto& [name, room] : *g.LobbyRoomsCache) rooms.push_back(room);
    return rooms;
}

// Does nothing on a client that is not the connected host, so callers such as the host-change
// event may call it on every client. A failure is logged and goes no further.
void RoomSession::SetHostUsernameRoomProperty()
{
    if (!Rooms().isConnected() || !Rooms().isMasterClient()) return;
    try {
        Rooms().SetRoomProperties({{RoomKeys::HostUsername, PlatformStatus::MyUserName()}});
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("SetHostUsernameRoomProperty error ") + e.what());
    }
}

void RoomSession::RequestFriendsRooms()
{
    // The callback captures nothing and looks the settings object up again, since that object may
    // be gone when the reply comes.
    engine::StorePlatform::Instance().GetLoggedInUserFriends([](const auto& reply) {
        if (!Game_InfoProvider::s_instance || reply.IsError()) return;
        std::vector<std::string> ids;
        for (const engine::PlatformUser& user : reply.data) {
            // The store's numeric id becomes text here because OnFriendListUpdate compares it with
            // the room service's textual userId.
            const std::string id = std::to_string(user.id);
            auto& friends = Game_InfoProvider::s_instance->roomSession->platformFriends;
            auto it =
                std::find_if(friends.begin(), friends.end(), [&](const OrvexFriendInfo& f) { return f.ID == id; });
            // A friend already known only gets a fresh name; the room and player counts from the
            // last friend update are kept. New friends start with no room and 0 of 0 players.
            if (it == friends.end())
                friends.push_back(OrvexFriendInfo{id, user.displayName, 0, 0, {}});
            else
                it->Name = user.displayName;
            ids.push_back(id);
        }
        Rooms().FindFriends(std::move(ids));
    });
}

void RoomSession::OnRoomListUpdate(const std::vector<engine::Room>& rooms)
{
    // The cache is updated before the check for a shown list, so a list opened later still finds
    // the rooms.
    UpdateCachedRoomList(rooms);
    if (!LiveRoomList()) return;
    engine::MainThreadQueue::Post([] {
        if (!Game_InfoProvider::s_instance) return;
        // The rooms are read when the task runs, not when it is posted. If several updates arrive
        // before that, each task shows the newest cache.
        if (RoomListView* list = LiveRoomList())
            list->PopulateRooms(Game_InfoProvider::s_instance->ChacheRoomsCacheToArray());
    });
}

void RoomSession::OnLeftLobby()
{
    // Empties the cache but leaves it in existence, unlike OnDisconnected, which drops it
    // altogether.
    if (g.LobbyRoomsCache) g.LobbyRoomsCache->clear();
}

void RoomSession::OnFriendListUpdate(const std::vector<engine::RoomFriend>& answer)
{
    for (const engine::RoomFriend& f : answer) {
        // Both figures stay 0 when the friend is in no room or in one the lobby cache does not
        // hold. The filter further down then leaves the friend out, since 0 is not below 0.
        int count = 0;
        int max = 0;
        if (!f.room.empty() && g.LobbyRoomsCache) {
            auto cached = g.LobbyRoomsCache->find(f.room);
            if (cached != g.LobbyRoomsCache->end()) {
                count = cached->second.playerCount();
                max = cached->second.maxPlayers;
            }
        }
        auto it = std::find_if(platformFriends.begin(), platformFriends.end(),
                               [&](const OrvexFriendInfo& known) { return known.ID == f.userId; });
        // An id the store never reported is added without a name. The iterator returned by insert
        // is used because growing the vector invalidates the old ones.
        if (it == platformFriends.end())
            it = platformFriends.insert(platformFriends.end(), OrvexFriendInfo{f.userId, {}, 0, 0, {}});
        it->PlayerCount = count;
        it->MaxPlayers = max;
        it->MultiplayerInfo = f.room;
    }
    std::vector<OrvexFriendInfo> inRooms;
    for (const OrvexFriendInfo& f : platformFriends) {
        // Keeps friends whose room still has a free place: 3 of 4 players passes, 4 of 4 does not.
        if (!f.MultiplayerInfo.empty() && f.PlayerCount < f.MaxPlayers) inRooms.push_back(f);
    }
    if (!LiveRoomList()) return;
    // The filtered copy moves into the task, so the task does not depend on this object or on
    // later changes to platformFriends.
    engine::MainThreadQueue::Post([inRooms = std::move(inRooms)] {
        if (RoomListView* list = LiveRoomList()) list->PopulateFriends(inRooms);
    });
}

bool RoomSession::StoreRoomSongResult(const SongFinishFigures& figures, bool wasGameOverOrQuit)
{
    if (!Rooms().isConnected() || !Rooms().inRoom()) return false;
    SessionPlayerState* me = CurrentSessionPlayerState();
    if (!me) return false;
    // The figures are written before inGame is cleared, because TallyingWinners takes a cleared
    // flag as a sign that this player's result is ready. The flag is cleared even if the player
    // has no stats record.
    if (SessionStatsRecord* stats = me->SessionStats()) *stats = FinishStats(figures, wasGameOverOrQuit);
    me->inGame = false;
    return true;
}

// Shared by leaving a room and losing the connection. The lobby's room cache is not touched here;
// OnDisconnected drops it separately.
void RoomSession::ClearRoomSession()
{
    g.returnSetSongEventData = nullptr;
    g.SessionPlayers.clear();
    g.CurrentSessionPlayer = engine::Handle<SessionPlayerBadge>();
}

// The winner of a room's song: counted by every player for itself once the
// whole room has finished; the others learn of the win through the streamed
// wins.

SessionPlayerState* RoomSession::TallyTopScorer() const
{
    // The highest score above 0; of equal scores the lowest actor number.
    // Not the first slot: each player's table starts with its own session
    // player, so on a tie every player would name itself the winner.
    SessionPlayerState* top = nullptr;
    // With actor 2 at 500, actor 1 at 500 and actor 3 at 0, actor 2 is taken first, actor 1
    // replaces it on the tie and actor 3 is skipped. Any other slot order also ends with actor 1,
    // so all clients holding the same scores agree.
    for (const auto& slot : g.SessionPlayers) {
        SessionPlayerState* player = slot.get();
        if (!player || player->StatsScore() <= 0) continue;
        if (!top || player->StatsScore() > top->StatsScore() ||
            (player->StatsScore() == top->StatsScore() && player->OwnerActorNumber() < top->OwnerActorNumber()))
            top = player;
    }
    return top;
}

void RoomSession::TallyingWinners()
{
    try {
        engine::RoomService& rooms = engine::RoomService::Instance();
        if (!rooms.isConnected() || !rooms.inRoom()) {
            // Outside a room a pending tally is given up, and talliesDone does not move.
            g.doTallyWinners = false;
            return;
        }
        for (const auto& slot : g.SessionPlayers) {
            if (slot.get() && slot->inGame) {
                // Someone still plays: the periodic tasks try again.
                g.doTallyWinners = true;
                return;
            }
        }
        // Cleared before the win is counted. If writing the room property then throws, no retry is
        // left pending that could count the same win twice.
        g.doTallyWinners = false;
        if (SessionPlayerState* top = TallyTopScorer(); top && top->IsLocal()) ++top->wins;
        // The host alone marks the song as over, so the property is written by one client and not
        // by everyone who tallies.
        if (rooms.isMasterClient()) rooms.SetRoomProperties({{RoomKeys::IsPlaying, false}});
        // Also counts a song that nobody scored in; a tally that ended in an exception is not
        // counted.
        ++talliesDone;
    } catch (const std::exception& e) {
        g.doTallyWinners = false;
        Game_InfoProvider::WriteToLogFile(std::string("There was a error while Tallying the scores ") + e.what());
    }
}

// --- the facade's names -------------------------------------------------------------

RoomSession& Game_InfoProvider::RoomSessionPart() const { return *roomSession; }

// The forwarders use roomSession without a check, so the part must exist before any of these names
// is called.
SessionPlayerState* Game_InfoProvider::GetCurrentSessionMaster() const
{
    return roomSession->GetCurrentSessionMaster();
}
SessionPlayerState* Game_InfoProvider::CurrentSessionPlayerState() const
{
    return roomSession->CurrentSessionPlayerState();
}
// Goes to the static function, which reaches the table through s_instance and not through
// roomSession.
float Game_InfoProvider::GetMultiplayerPlayerVolume(const std::string& user)
{
    return RoomSession::GetMultiplayerPlayerVolume(user);
}
void Game_InfoProvider::SetMultiplayerPlayerVolume(const std::string& user, float volume)
{
    RoomSession::SetMultiplayerPlayerVolume(user, volume);
}
void Game_InfoProvider::UpdateCachedRoomList(const std::vector<engine::Room>& roomList)
{
    roomSession->UpdateCachedRoomList(roomList);
}
std::vector<engine::Room> Game_InfoProvider::ChacheRoomsCacheToArray() const
{
    return roomSession->ChacheRoomsCacheToArray();
}
void Game_InfoProvider::SetHostUsernameRoomProperty() { roomSession->SetHostUsernameRoomProperty(); }
void Game_InfoProvider::RequestFriendsRooms() { roomSession->RequestFriendsRooms(); }
void Game_InfoProvider::OnRoomListUpdate(const std::vector<engine::Room>& rooms)
{
    roomSession->OnRoomListUpdate(rooms);
}
void Game_InfoProvider::OnLeftLobby() { roomSession->OnLeftLobby(); }
void Game_InfoProvider::OnFriendListUpdate(const std::vector<engine::RoomFriend>& answer)
{
    roomSession->OnFriendListUpdate(answer);
}
bool Game_InfoProvider::StoreRoomSongResult(const SongFinishFigures& figures, bool wasGameOverOrQuit)
{
    return roomSession->StoreRoomSongResult(figures, wasGameOverOrQuit);
}
void Game_InfoProvider::ClearRoomSession() { roomSession->ClearRoomSession(); }
SessionPlayerState* Game_InfoProvider::TallyTopScorer() const { return roomSession->TallyTopScorer(); }
void Game_InfoProvider::TallyingWinners() { roomSession->TallyingWinners(); }

}  // namespace orvex
