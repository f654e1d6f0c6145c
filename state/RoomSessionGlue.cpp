// The room session's parts that call the scene's room hooks (a player's slot,
// the friends view, connecting, joining) and the store presence. The facade's
// forwarders are at the bottom.
#include "engine/core/CensusEntry.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/StorePlatform.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "state/RoomDriver.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/RoomSession.h"
#include "state/UserManager.h"

#include <algorithm>
#include <exception>
#include <mutex>

namespace orvex {

namespace {

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

// The arcade platform has no store presence.
bool OnArcadePlatform()
{
    return PlatformStatus::CurrentBoardPlatform() == PlatformStatus::LeaderboardPlatform::SPRINGBOARD;
}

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

// The reset handler is registered once, on first use, so a program that never touches the hooks
// registers nothing.
RoomGlueHooks& RoomGlueHooks::Get()
{
    static RoomGlueHooks hooks;
    static std::once_flag hooked;
    std::call_once(hooked, [] { engine::Runtime::AddResetHandler([] { RoomGlueHooks::Reset(); }); });
    return hooks;
}

// Assigns defaults over the same static object, so references handed out by Get stay valid but
// lose whatever was hooked in.
void RoomGlueHooks::Reset() { Get() = RoomGlueHooks{}; }

void RoomSession::RefreshSessionRooms(SessionPlayerState* toAdd)
{
    // Offline the call ends before the table is sized, and `toAdd` is not remembered for later.
    if (!Rooms().isConnected()) return;
    // assign replaces the whole table, so a table that is too short loses the handles it held. One
    // already long enough is left alone.
    if (g.SessionPlayers.size() < Game_InfoProvider::SESSION_PLAYER_SLOTS) {
        g.SessionPlayers.assign(Game_InfoProvider::SESSION_PLAYER_SLOTS, engine::Handle<SessionPlayerState>());
    }
    // A null player is a valid call that only makes sure the table has its slots.
    if (!toAdd) return;
    for (auto& slot : g.SessionPlayers) {
        // A slot is free when its handle yields null, and the first free one is taken. If none is
        // free the player is not stored, and CurrentSessionPlayer is not updated either, as that
        // happens only together with taking a slot. Nothing looks for the player in other slots,
        // so adding one twice takes two.
        if (slot.get()) continue;
        slot = engine::Handle<SessionPlayerState>(toAdd);
        if (toAdd->isMine) g.CurrentSessionPlayer = engine::Handle<SessionPlayerBadge>(toAdd);
        break;
    }
    if (engine::SceneSingletons::Find<RoomPlayerList>()) {
        // The rebuild is queued, and the list is looked up again when it runs because the one
        // found now may be gone by then.
        engine::MainThreadQueue::Post([] {
            if (auto* list = engine::SceneSingletons::Find<RoomPlayerList>()) list->RebuildRoomPlayerList();
        });
    }
}

bool RoomSession::WasDisconnetedWhildePlaying()
{
    return Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->wasDisconnetedWhildePlaying;
}

void RoomSession::SetWasDisconnetedWhildePlaying(bool value)
{
    // Without an instance the value is dropped, and the getter goes on answering false.
    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->wasDisconnetedWhildePlaying = value;
}

std::vector<std::string> RoomSession::InitConnectedClients()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->initConnectedClients
                                         : std::vector<std::string>{};
}

void RoomSession::ToggleFriendsMultiView()
{
    RoomListView* list = LiveRoomList();
    if (!list) return;
    // Flipped before the menu refresh, so the refresh and the test below both see the new view.
    list->SetOnFriendsView(!list->OnFriendsView());
    if (auto* menu = engine::SceneSingletons::Find<RoomMenu>()) menu->RefreshRoomsList();
    // Only the switch away from the friends view refills the list from the room cache. The queued
    // step checks the instance and the list again, since either may have gone in the meantime.
    if (!list->OnFriendsView()) {
        engine::MainThreadQueue::Post([] {
            if (!Game_InfoProvider::s_instance) return;
            if (RoomListView* live = LiveRoomList())
                live->PopulateRooms(Game_InfoProvider::s_instance->ChacheRoomsCacheToArray());
        });
    }
}

// --- callbacks of the room service ---

void RoomSession::OnConnectedToMaster()
{
    // The badge's binary form, before anything of the room is read.
    PlayerDecalData::RegisterRoomType();
    // The hook may be unset, and then recording is left as it is.
    if (RoomVoiceRecorder* recorder = RoomGlueHooks::Get().voiceRecorder) recorder->SetVoiceRecording(true);
}

void RoomSession::OnJoinedLobby()
{
    if (OnArcadePlatform()) return;
    SetPresence("orvex_lobby", Rooms().countOfPlayers(), 100, "LookingForAMatch");
}

void RoomSession::OnJoinedRoom()
{
    Rooms().LeaveLobby();
    // Stands before the platform test, so the lobby space is told of the room on the arcade
    // platform too.
    if (auto* space = engine::SceneSingletons::Find<RoomLobbySpace>()) space->RoomEntered();
    if (OnArcadePlatform()) return;
    // Without a current room the presence reports 0 of 0 instead of reading through null.
    const engine::Room* room = Rooms().currentRoom();
    SetPresence("orvex_lobby_random", room ? room->playerCount() : 0, room ? room->maxPlayers : 0, "CurrentCapacity");
}

// --- the facade's names -------------------------------------------------------------

void Game_InfoProvider::RefreshSessionRooms(SessionPlayerState* toAdd) { roomSession->RefreshSessionRooms(toAdd); }
// This forwarder, its setter and InitConnectedClients go to static functions and need no
// roomSession. The others here call through roomSession, which must be set first.
bool Game_InfoProvider::WasDisconnetedWhildePlaying() { return RoomSession::WasDisconnetedWhildePlaying(); }
void Game_InfoProvider::SetWasDisconnetedWhildePlaying(bool value)
{
    RoomSession::SetWasDisconnetedWhildePlaying(value);
}
std::vector<std::string> Game_InfoProvider::InitConnectedClients() { return RoomSession::InitConnectedClients(); }
void Game_InfoProvider::ToggleFriendsMultiView() { roomSession->ToggleFriendsMultiView(); }
void Game_InfoProvider::OnConnectedToMaster() { roomSession->OnConnectedToMaster(); }
void Game_InfoProvider::OnJoinedLobby() { roomSession->OnJoinedLobby(); }
void Game_InfoProvider::OnJoinedRoom() { roomSession->OnJoinedRoom(); }

}  // namespace orvex

ENGINE_HOOK("RoomGlueHooks::voiceRecorder", orvex::RoomGlueHooks::Get().voiceRecorder);
ENGINE_SEAM(orvex::RoomListView);
ENGINE_SEAM(orvex::RoomLobbySpace);
ENGINE_SEAM(orvex::RoomPlayerList);
ENGINE_SEAM(orvex::RoomMenu);
ENGINE_SEAM(orvex::RoomPanelView);
ENGINE_SEAM(orvex::RoomDriver);
