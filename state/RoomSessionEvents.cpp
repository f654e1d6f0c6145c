// The room events the settings object sends and receives. Receivers that
// belong to parts of the game above this library are found in the scene or
// handed over (RoomEventHooks). The facade's forwarders are at the bottom.
#include "state/Game_InfoProvider.h"
#include "state/RoomDriver.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/RoomSession.h"

#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"

#include <exception>
#include <stdexcept>

namespace orvex {

namespace {

using Json = nlohmann::json;
using G = Game_InfoProvider;

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

// The scene's room panel while it shows, or none.
RoomPanelView* ShownPanel()
{
    RoomPanelView* panel = engine::SceneSingletons::Find<RoomPanelView>();
    return panel && panel->RoomPanelActive() ? panel : nullptr;
}

bool PanelActive() { return ShownPanel() != nullptr; }

// The scene's driver while it plays, or none.
RoomDriver* ActiveDriver()
{
    RoomDriver* driver = engine::SceneSingletons::Find<RoomDriver>();
    return driver && driver->RoomDriverActive() ? driver : nullptr;
}

// The scene's lobby space, or none.
RoomLobbySpace* LobbySpace() { return engine::SceneSingletons::Find<RoomLobbySpace>(); }
RoomMenu* Menu() { return engine::SceneSingletons::Find<RoomMenu>(); }

// Items are read by position and type; a wrong one throws here.
const Json& Item(const Json& items, std::size_t index)
{
    // The bounds check has to come first: the const index operator of nlohmann::json does not
    // check the range itself. Content that is null or a bare value fails the array test and throws
    // too.
    if (!items.is_array() || index >= items.size()) throw std::out_of_range("no item " + std::to_string(index));
    return items[index];
}

// For events that need no caching; SendAllocateBallIDRoomEvent builds its own options instead.
void Raise(std::uint8_t code, Json content, engine::ReceiverGroup receivers)
{
    Rooms().RaiseEvent(code, std::move(content), receivers, true);
}

}  // namespace

// Looks the scene's receivers up afresh for each event, so one that has gone since the last event
// is skipped and no stale pointer is used. The item order each case expects must match the sender
// of the same code further down.
void RoomSession::OnEvent(const engine::RoomEvent& event)
{
    const Json& items = event.content;
    switch (event.code) {
    case 1:  // SetSelectedVersusTrack: kept even when no panel shows it
        g.returnSetSongEventData = items;
        if (RoomPanelView* panel = ShownPanel()) panel->FillSelectedTrackData(items);
        // Every receiver runs this case, but only the host copies the song into the room's
        // properties, so it is written once.
        if (Rooms().isMasterClient()) Rooms().SetRoomProperties({{RoomKeys::LastTrack, items}});
        return;
    case G::ResetWinsEvent:
        // The wins and the menu are handled independently: the wins are reset even where no menu
        // is in the scene.
        if (RoomLocalPlayer* me = RoomEventHooks::localPlayer) me->ResetLocalWins();
        if (RoomMenu* menu = Menu()) menu->OpenMultiplayerLobbyMenu();
        return;
    case G::HostWasChanged:
        // The change of views and the lobby space's part happen only while the room panel shows.
        // The mark and the host's name below are handled either way.
        if (PanelActive()) {
            if (RoomMenu* menu = Menu()) menu->OpenMultiplayerLoadingMenu();
            if (RoomLobbySpace* space = LobbySpace()) space->BecameHost();
            // The loading view stays for half a second before the lobby returns. The menu is
            // looked up again inside the callback because the scene may have changed in that time.
            g.Invoke(
                [] {
                    if (RoomMenu* menu = Menu()) menu->OpenMultiplayerLobbyMenu();
                },
                0.5f);
        }
        if (RoomMenu* menu = Menu()) menu->MarkHostWasChanged();
        // A new host writes its name into the room itself.
        if (G::s_instance) G::s_instance->SetHostUsernameRoomProperty();
        return;
    case 5:  // PlayerBanned (a settable static, so not a case label)
        // Clients other than the banned player can receive this too, so the id in the event is
        // compared with the local one and only a match leaves the room. Content that is not a
        // string is ignored.
        if (const RoomLocalPlayer* me = RoomEventHooks::localPlayer;
            me && items.is_string() && items.get<std::string>() == me->LocalSessionPlayerId()) {
            // Found directly and not through LiveRoomList, which would give none for a hidden list
            // and so skip the leave.
            if (RoomListView* list = engine::SceneSingletons::Find<RoomListView>()) list->LeaveRoom();
        }
        return;
    case G::FinalSyncCountdown:
        // Whole and fractional numbers are both accepted and read as double; other content, or a
        // scene without a playing driver, drops the event.
        if (RoomDriver* driver = ActiveDriver(); driver && items.is_number()) {
            driver->BeginFinalSyncCountdown(items.get<double>(), false);
        }
        return;
    case G::PowerupActivated:
        // Power-ups need a song being played as well as an active manager; otherwise the event is
        // dropped without a log entry.
        if (!ActiveDriver() || !RoomEventHooks::powerups || !RoomEventHooks::powerups->PowerupManagerActive()) return;
        try {
            if (RoomPowerups* powerups = RoomEventHooks::powerups) powerups->ReceivePowerupEvent(items, event.sender);
        } catch (const std::exception& e) {
            G::WriteToLogFile("Error receiving powerup event from " + Rooms().ServiceName() + ":\n" + e.what());
        }
        return;
    case 8:  // SetSelectedPowerups: kept even when no panel shows it
        g.returnSetPowerupsEventData = items;
        if (RoomPanelView* panel = ShownPanel()) panel->HandleSelectedPowerupsData(items);
        return;
    case G::GlobalMuteEvent:
        try {
            // Expects the id first and the flag second. Both are read before anything is muted, so
            // a bad second item leaves the mute state unchanged.
            const std::string id = Item(items, 0).get<std::string>();
            const bool muted = Item(items, 1).get<bool>();
            if (RoomLocalPlayer* me = RoomEventHooks::localPlayer) me->SetGlobalMuted(id, muted);
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("The global-mute event could not be received from the room service\n") +
                              e.what());
        }
        return;
    case G::TeleportRoomEvent:
        // Another player's items: one of the wrong kind drops the event, never the game.
        if (RoomLobbySpace* space = PanelActive() ? LobbySpace() : nullptr) {
            // The items are read into locals inside the try and handed over after it. A malformed
            // event thus never reaches the space half read, and an exception from the space itself
            // is not logged as a receiving error.
            int newIndex = 0;
            int oldIndex = 0;
            std::string id;
            try {
                newIndex = Item(items, 0).get<int>();
                oldIndex = Item(items, 1).get<int>();
                id = Item(items, 2).get<std::string>();
            } catch (const std::exception& e) {
                engine::Log::Info(std::string("The teleport event could not be received from the room service\n") +
                                  e.what());
                return;
            }
            space->TeleportEvent(newIndex, oldIndex, id);
        }
        return;
    case G::DisintegrateRoomEvent:
        if (RoomLobbySpace* space = PanelActive() ? LobbySpace() : nullptr) {
            bool isIntegration = false;
            engine::Vector3 at;
            try {
                // The position is an array nested in the second item, as in [true, [1.5, 0, -2]].
                // Its parts go through Item as well, so a position with only two numbers throws
                // and drops the event.
                const Json& p = Item(items, 1);
                at = engine::Vector3(Item(p, 0).get<float>(), Item(p, 1).get<float>(), Item(p, 2).get<float>());
                isIntegration = Item(items, 0).get<bool>();
            } catch (const std::exception& e) {
                engine::Log::Info(
                    std::string("The disintegration event could not be received from the room service\n") + e.what());
                return;
            }
            space->DisintegrateEvent(isIntegration, at);
        }
        return;
    case G::AllocateBallID:
        // The id is sent bare, not in an array. Testing the type first keeps get from throwing, so
        // no try is needed; a fractional number such as 3.0 is dropped.
        if (RoomLobbySpace* space = PanelActive() ? LobbySpace() : nullptr; space && items.is_number_integer()) {
            space->BallIdEvent(items.get<int>());
        }
        return;
    case G::DecalChangeEvent:
        if (RoomLobbySpace* space = PanelActive() ? LobbySpace() : nullptr) {
            std::string player;
            try {
                player = Item(items, 0).get<std::string>();
                // Called only for its check: it throws when the second item is absent, which makes
                // the plain index after the try valid. The item is passed on whole, still in the
                // wrapper that SendDecalChangeRoomEvent puts around the decal.
                Item(items, 1);
            } catch (const std::exception& e) {
                engine::Log::Info(std::string("The badge event could not be received from the room service\n") +
                                  e.what());
                return;
            }
            space->DecalEvent(player, items[1]);
        }
        return;
    default: return;  // code 2 is the menu's; unknown codes are ignored
    }
}

void RoomSession::OnLeftRoom()
{
    // The lobby space is told first, while the table of session players is still filled;
    // ClearRoomSession empties it afterwards.
    if (RoomLobbySpace* space = LobbySpace()) space->RoomLeft();
    ClearRoomSession();
}

void RoomSession::OnDisconnected()
{
    if (RoomVoiceRecorder* recorder = RoomGlueHooks::Get().voiceRecorder) recorder->SetVoiceRecording(false);
    // Drops the whole cache, so reading the rooms gives an empty list until the next room list
    // update creates a new one.
    g.LobbyRoomsCache.reset();
    ClearRoomSession();
}

void RoomSession::SendResetWinsEvent()
{
    // Only the host may reset the wins. The event goes to everyone, the host included, so its own
    // wins are reset in OnEvent like the others' and not here. It carries no content, and the
    // receiving case reads none.
    if (Rooms().isMasterClient()) Raise(G::ResetWinsEvent, nullptr, engine::ReceiverGroup::All);
}

void RoomSession::SendGlobalMuteEvent(const std::string& id, bool muted)
{
    engine::Log::Info("SendGlobalMuteEvent");
    // The order, id and then flag, is what the receiving case reads by position. A client that is
    // not the host logs the call but sends nothing.
    if (Rooms().isMasterClient()) Raise(G::GlobalMuteEvent, Json::array({id, muted}), engine::ReceiverGroup::All);
}

// Has no host check, as any client may send it. It is addressed to the current host alone, whose
// OnEvent then refreshes the views and writes the host's name into the room.
void RoomSession::SendHostChangedEvent() { Raise(G::HostWasChanged, nullptr, engine::ReceiverGroup::MasterClient); }

void RoomSession::SendTeleportRoomEvent(int newIndex, int oldIndex, const std::string& id)
{
    // Sent to the others only, so the sender gets no teleport event back and its own lobby space
    // is not driven by this call.
    Raise(G::TeleportRoomEvent, Json::array({newIndex, oldIndex, id}), engine::ReceiverGroup::Others);
}

void RoomSession::SendDisintegrateRoomEvent(bool isIntegration, float x, float y, float z)
{
    // The coordinates travel as one nested array, keeping the event at two items; the receiver
    // unpacks them in the order x, y, z.
    Raise(G::DisintegrateRoomEvent, Json::array({isIntegration, Json::array({x, y, z})}),
          engine::ReceiverGroup::Others);
}

void RoomSession::SendAllocateBallIDRoomEvent(int ballID)
{
    // Cached globally: a later joiner gets it, and it outlives its sender.
    engine::RaiseEventOptions options;
    // Options are filled in by hand because Raise takes only a receiver group and has no way to
    // ask for caching.
    options.receivers = engine::ReceiverGroup::Others;
    options.caching = engine::EventCaching::AddToRoomCacheGlobal;
    Rooms().RaiseEvent(G::AllocateBallID, ballID, options);
}

void RoomSession::SendDecalChangeRoomEvent(const std::string& playerID, const Json& decalData)
{
    // Each inner pair starts with a string, so nlohmann::json builds an object with two keys here
    // and not an array. The receiver does not unwrap it, so whoever handles DecalEvent finds the
    // decal under "value". Being sent to all, it reaches the sender's own lobby space the same
    // way.
    Json decal{{"$type", kDecalTypeCode}, {"value", decalData}};
    Raise(G::DecalChangeEvent, Json::array({playerID, std::move(decal)}), engine::ReceiverGroup::All);
}

// --- the facade's names -------------------------------------------------------------

void Game_InfoProvider::OnEvent(const engine::RoomEvent& event) { roomSession->OnEvent(event); }
void Game_InfoProvider::OnLeftRoom() { roomSession->OnLeftRoom(); }
// The cause is not passed on: every disconnection gets the same cleanup.
void Game_InfoProvider::OnDisconnected(engine::DisconnectCause) { roomSession->OnDisconnected(); }
void Game_InfoProvider::SendResetWinsEvent() { roomSession->SendResetWinsEvent(); }
void Game_InfoProvider::SendGlobalMuteEvent(const std::string& id, bool muted)
{
    roomSession->SendGlobalMuteEvent(id, muted);
}
void Game_InfoProvider::SendHostChangedEvent() { roomSession->SendHostChangedEvent(); }
void Game_InfoProvider::SendTeleportRoomEvent(int newIndex, int oldIndex, const std::string& id)
{
    roomSession->SendTeleportRoomEvent(newIndex, oldIndex, id);
}
void Game_InfoProvider::SendDisintegrateRoomEvent(bool isIntegration, float x, float y, float z)
{
    roomSession->SendDisintegrateRoomEvent(isIntegration, x, y, z);
}
void Game_InfoProvider::SendAllocateBallIDRoomEvent(int ballID) { roomSession->SendAllocateBallIDRoomEvent(ballID); }
void Game_InfoProvider::SendDecalChangeRoomEvent(const std::string& playerID, const Json& decalData)
{
    roomSession->SendDecalChangeRoomEvent(playerID, decalData);
}

}  // namespace orvex
