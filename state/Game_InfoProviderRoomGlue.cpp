// The settings object as the room service's callback target: the table of
// the room's networked players, the lobby's room cache, the store presence,
// the friends view of the room list and the voice volumes.
#include "engine/core/CensusEntry.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/StorePlatform.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/UserManager.h"

#include <algorithm>
#include <exception>
#include <mutex>

namespace orvex {

namespace {

// Fetched anew at each use, so the code below keeps no reference to the service.
engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

// Gives null both when the scene has no room list and when it has one that is not active, so
// callers need a single test. Posted tasks call it again instead of capturing the pointer, because
// the list may have gone or closed by the time the queue runs them.
RoomListView* LiveRoomList()
{
    RoomListView* list = engine::SceneSingletons::Find<RoomListView>();
    return list && list->RoomListActive() ? list : nullptr;
}

// The arcade platform has no store presence.
bool OnArcadePlatform()
{
    return PlatformStatus::CurrentBoardPlatform() == PlatformStatus::LeaderboardPlatform::SPRINGBOARD;
}

// Presence is a side matter: a refusal is only logged and nothing waits for the reply. The context
// string is taken by value so that it can be moved into the record.
void SetPresence(const std::string& destination, int capacity, int maxCapacity, std::string context)
{
    engine::RichPresence presence;
    presence.destinationApiName = destination;
    presence.isJoinable = true;
    presence.currentCapacity = capacity;
    presence.maxCapacity = maxCapacity;
    presence.extraContext = std::move(context);
    engine::StorePlatform::Instance().SetRichPresence(presence, [](const auto& reply) {
        if (reply.IsError()) engine::Log::Info("rooms: the store presence was refused: " + reply.error->message);
    });
}

}  // namespace

// The hooks live in one function-local object, and the first call also registers a handler that
// empties them on a runtime reset. The once flag keeps later calls from adding that handler again.
RoomGlueHooks& RoomGlueHooks::Get()
{
    static RoomGlueHooks hooks;
    static std::once_flag hooked;
    std::call_once(hooked, [] { engine::Runtime::AddResetHandler([] { RoomGlueHooks::Reset(); }); });
    return hooks;
}

// Assigns a fresh value to the same object, so references from Get() stay valid but the functions
// in it become empty. Callers therefore test a hook before each call.
void RoomGlueHooks::Reset() { Get() = RoomGlueHooks{}; }

// Puts a networked player into the first free slot of the table and then asks for the player list
// to be rebuilt. With null it only makes sure that the table has its full size.
void Game_InfoProvider::RefreshSessionRooms(SessionPlayerState* toAdd)
{
    if (!Rooms().isConnected()) return;
    // ClearRoomSession leaves the table empty, so the first call afterwards lands here and creates
    // all the slots with empty handles.
    if (SessionPlayers.size() < SESSION_PLAYER_SLOTS) {
        SessionPlayers.assign(SESSION_PLAYER_SLOTS, engine::Handle<SessionPlayerState>());
    }
    if (!toAdd) return;
    for (auto& slot : SessionPlayers) {
        // A slot counts as free when its handle gives null, whether it was never filled or its
        // player no longer resolves.
        if (slot.get()) continue;
        slot = engine::Handle<SessionPlayerState>(toAdd);
        // The local player is also kept apart from the table, as CurrentSessionPlayerState and
        // StoreRoomSongResult reach it through this handle.
        if (toAdd->isMine) CurrentSessionPlayer = engine::Handle<SessionPlayerBadge>(toAdd);
        break;
    }
    if (RoomGlueHooks::Get().rebuildRoomPlayerList) {
        // The hook is tested again inside the task, since a reset may empty it between posting and
        // running.
        engine::MainThreadQueue::Post([] {
            if (auto& hooks = RoomGlueHooks::Get(); hooks.rebuildRoomPlayerList) hooks.rebuildRoomPlayerList();
        });
    }
}

// Matches the room's master client id against the owner of each filled slot. The result is null
// outside a room, and also while the master's player is not yet in the table.
SessionPlayerState* Game_InfoProvider::GetCurrentSessionMaster() const
{
    const engine::Room* room = Rooms().currentRoom();
    if (!room) return nullptr;
    for (const auto& slot : SessionPlayers) {
        SessionPlayerState* player = slot.get();
        if (player && player->OwnerActorNumber() == room->masterClientId) return player;
    }
    return nullptr;
}

SessionPlayerState* Game_InfoProvider::CurrentSessionPlayerState() const
{
    // The handle is held as the badge base type, so the cast recovers the full player state. An
    // empty handle or a badge of another type gives null.
    return dynamic_cast<SessionPlayerState*>(CurrentSessionPlayer.get());
}

// Full volume, 1.0, is the answer whenever nothing is stored: no instance, no map yet, or a user
// without an entry.
float Game_InfoProvider::GetMultiplayerPlayerVolume(const std::string& user)
{
    if (!s_instance || !s_instance->multiplayerPlayerVolumes) return 1.0f;
    const auto& volumes = *s_instance->multiplayerPlayerVolumes;
    auto it = volumes.find(user);
    return it == volumes.end() ? 1.0f : it->second;
}

// Creates the map on first use and limits the value to 0 to 1, so 1.4 is stored as 1.0. Without an
// instance the call does nothing.
void Game_InfoProvider::SetMultiplayerPlayerVolume(const std::string& user, float volume)
{
    if (!s_instance) return;
    auto& volumes = s_instance->multiplayerPlayerVolumes;
    if (!volumes) volumes.emplace();
    (*volumes)[user] = std::clamp(volume, 0.0f, 1.0f);
}

bool Game_InfoProvider::WasDisconnetedWhildePlaying() { return s_instance && s_instance->wasDisconnetedWhildePlaying; }

void Game_InfoProvider::SetWasDisconnetedWhildePlaying(bool value)
{
    if (s_instance) s_instance->wasDisconnetedWhildePlaying = value;
}

std::vector<std::string> Game_InfoProvider::InitConnectedClients()
{
    return s_instance ? s_instance->initConnectedClients : std::vector<std::string>{};
}

// Treats the list as changes and not as a full picture: a room that is not mentioned keeps its
// entry. Rooms are keyed by name, so a repeated one replaces its older entry, and one that is
// closed, hidden or removed is erased.
void Game_InfoProvider::UpdateCachedRoomList(const std::vector<engine::Room>& roomList)
{
    if (!LobbyRoomsCache) LobbyRoomsCache.emplace();
    for (const engine::Room& room : roomList) {
        if (room.isOpen && room.isVisible && !room.removedFromList)
            (*LobbyRoomsCache)[room.name] = room;
        else
            LobbyRoomsCache->erase(room.name);
    }
}

// Returns copies, so a view can keep the result while later updates change the cache.
std::vector<engine::Room> Game_InfoProvider::ChacheRoomsCacheToArray() const
{
    std::vector<engine::Room> rooms;
    if (!LobbyRoomsCache) return rooms;
    for (const auto& [name, room] : *LobbyRoomsCache) rooms.push_back(room);
    return rooms;
}

void Game_InfoProvider::SetHostUsernameRoomProperty()
{
    // Only the master client writes the property; the other players return here.
    if (!Rooms().isConnected() || !Rooms().isMasterClient()) return;
    try {
        Rooms().SetRoomProperties({{RoomKeys::HostUsername, PlatformStatus::MyUserName()}});
    } catch (const std::exception& e) {
        WriteToLogFile(std::string("SetHostUsernameRoomProperty error ") + e.what());
    }
}

// Flips the view first, so that the refresh hook already sees the new state. Going back to the
// full list also needs the rooms filled in again from the cache, which is done in a posted task.
void Game_InfoProvider::ToggleFriendsMultiView()
{
    RoomListView* list = LiveRoomList();
    if (!list) return;
    list->SetOnFriendsView(!list->OnFriendsView());
    if (auto& hooks = RoomGlueHooks::Get(); hooks.refreshRoomsList) hooks.refreshRoomsList();
    if (!list->OnFriendsView()) {
        engine::MainThreadQueue::Post([] {
            if (!s_instance) return;
            if (RoomListView* live = LiveRoomList()) live->PopulateRooms(s_instance->ChacheRoomsCacheToArray());
        });
    }
}

// Merges the store's friends into platformFriends, then asks the room service where they are. The
// answer is handled in OnFriendListUpdate, which fills in the room and the player counts.
void Game_InfoProvider::RequestFriendsRooms()
{
    engine::StorePlatform::Instance().GetLoggedInUserFriends([](const auto& reply) {
        if (!s_instance || reply.IsError()) return;
        std::vector<std::string> ids;
        for (const engine::PlatformUser& user : reply.data) {
            const std::string id = std::to_string(user.id);
            auto& friends = s_instance->platformFriends;
            auto it =
                std::find_if(friends.begin(), friends.end(), [&](const OrvexFriendInfo& f) { return f.ID == id; });
            // A known friend only gets a new name; the room and counts from an earlier answer stay
            // until the next one arrives.
            if (it == friends.end())
                friends.push_back(OrvexFriendInfo{id, user.displayName, 0, 0, {}});
            else
                it->Name = user.displayName;
            ids.push_back(id);
        }
        Rooms().FindFriends(std::move(ids));
    });
}

// --- callbacks of the room service ---

void Game_InfoProvider::OnConnectedToMaster()
{
    // The badge's binary form, before anything of the room is read.
    PlayerDecalData::RegisterRoomType();
    if (auto& hooks = RoomGlueHooks::Get(); hooks.setVoiceRecording) hooks.setVoiceRecording(true);
}

void Game_InfoProvider::OnRoomListUpdate(const std::vector<engine::Room>& rooms)
{
    // The cache is updated even with no list on screen, so a list opened later can start from
    // current rooms.
    UpdateCachedRoomList(rooms);
    if (!LiveRoomList()) return;
    engine::MainThreadQueue::Post([] {
        if (!s_instance) return;
        // The rooms are read from the cache when the task runs, so it also shows updates that came
        // in after it was posted.
        if (RoomListView* list = LiveRoomList()) list->PopulateRooms(s_instance->ChacheRoomsCacheToArray());
    });
}

void Game_InfoProvider::OnJoinedLobby()
{
    if (OnArcadePlatform()) return;
    SetPresence("orvex_lobby", Rooms().countOfPlayers(), 100, "LookingForAMatch");
}

void Game_InfoProvider::OnLeftLobby()
{
    // Updates only carry changes, so entries kept from this lobby could otherwise linger into the
    // next one.
    if (LobbyRoomsCache) LobbyRoomsCache->clear();
}

void Game_InfoProvider::OnJoinedRoom()
{
    Rooms().LeaveLobby();
    // The hook runs before the platform test, so the arcade platform gets it too and skips only
    // the presence.
    if (auto& hooks = RoomGlueHooks::Get(); hooks.lobbySpaceRoomEntered) hooks.lobbySpaceRoomEntered();
    if (OnArcadePlatform()) return;
    const engine::Room* room = Rooms().currentRoom();
    SetPresence("orvex_lobby_random", room ? room->playerCount() : 0, room ? room->maxPlayers : 0, "CurrentCapacity");
}

// Takes each friend's room from the answer and its player counts from the lobby cache, then shows
// the friends whose room has space.
void Game_InfoProvider::OnFriendListUpdate(const std::vector<engine::RoomFriend>& answer)
{
    for (const engine::RoomFriend& f : answer) {
        int count = 0;
        int max = 0;
        // A room missing from the cache leaves both counts at 0, and 0 < 0 keeps that friend out
        // of the list below.
        if (!f.room.empty() && LobbyRoomsCache) {
            auto cached = LobbyRoomsCache->find(f.room);
            if (cached != LobbyRoomsCache->end()) {
                count = cached->second.playerCount();
                max = cached->second.maxPlayers;
            }
        }
        auto it = std::find_if(platformFriends.begin(), platformFriends.end(),
                               [&](const OrvexFriendInfo& known) { return known.ID == f.userId; });
        // A friend not known yet is added with an empty name, which RequestFriendsRooms can fill
        // in later. The iterator is taken from insert because growing the vector invalidates the
        // old one.
        if (it == platformFriends.end())
            it = platformFriends.insert(platformFriends.end(), OrvexFriendInfo{f.userId, {}, 0, 0, {}});
        it->PlayerCount = count;
        it->MaxPlayers = max;
        it->MultiplayerInfo = f.room;
    }
    std::vector<OrvexFriendInfo> inRooms;
    for (const OrvexFriendInfo& f : platformFriends) {
        // With 3 of 4 players the friend is listed; with 4 of 4 the room is full and the friend is
        // left out.
        if (!f.MultiplayerInfo.empty() && f.PlayerCount < f.MaxPlayers) inRooms.push_back(f);
    }
    if (!LiveRoomList()) return;
    engine::MainThreadQueue::Post([inRooms = std::move(inRooms)] {
        if (RoomListView* list = LiveRoomList()) list->PopulateFriends(inRooms);
    });
}

// Returns false when there is no room or no local session player to hold the result, so the caller
// can tell that nothing was stored.
bool Game_InfoProvider::StoreRoomSongResult(const SongFinishFigures& figures, bool wasGameOverOrQuit)
{
    if (!Rooms().isConnected() || !Rooms().inRoom()) return false;
    SessionPlayerState* me = CurrentSessionPlayerState();
    if (!me) return false;
    // The figures go in before inGame is cleared, because TallyingWinners compares scores as soon
    // as no slot is in game.
    if (SessionStatsRecord* stats = me->SessionStats()) *stats = FinishStats(figures, wasGameOverOrQuit);
    me->inGame = false;
    return true;
}

// Drops the table and the local player's handle together, so neither outlives the room.
// RefreshSessionRooms builds the slots again.
void Game_InfoProvider::ClearRoomSession()
{
    returnSetSongEventData = nullptr;
    SessionPlayers.clear();
    CurrentSessionPlayer = engine::Handle<SessionPlayerBadge>();
}

}  // namespace orvex

ENGINE_HOOK("RoomGlueHooks::setVoiceRecording", orvex::RoomGlueHooks::Get().setVoiceRecording);
ENGINE_HOOK("RoomGlueHooks::rebuildRoomPlayerList", orvex::RoomGlueHooks::Get().rebuildRoomPlayerList);
ENGINE_HOOK("RoomGlueHooks::lobbySpaceRoomEntered", orvex::RoomGlueHooks::Get().lobbySpaceRoomEntered);
ENGINE_HOOK("RoomGlueHooks::lobbySpaceLeaveRoom", orvex::RoomGlueHooks::Get().lobbySpaceLeaveRoom);
ENGINE_HOOK("RoomGlueHooks::refreshRoomsList", orvex::RoomGlueHooks::Get().refreshRoomsList);
ENGINE_HOOK("RoomGlueHooks::openHomeMenu", orvex::RoomGlueHooks::Get().openHomeMenu);
ENGINE_SEAM(orvex::RoomListView);
