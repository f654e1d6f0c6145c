/*
 * Runs the online side of the song menu: connecting, listing and joining rooms, and counting down
 * to a song the whole room starts. Key and keyboard methods send a request and show the loading
 * panel; the room service answers through the On... callbacks, which open the room panel or queue
 * a message for the check panel. The list methods depend on multiplayerRoomProvider, found when
 * the lobby opens. OpenMultiplayerGameStartCounter arms the countdown and StepStartCounter
 * advances it. OnDisconnected reads and then resets two shared fields that say what to show after
 * a disconnection.
 */
#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/SessionPlayState.h"
#include "engine/core/Handle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/util/Utf.h"
#include "rig/ExtraSFXAudioController.h"
#include "selection/menu/MenuKeyLook.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/MenuRoomList.h"
#include "state/PlatformStatus.h"
#include "state/PlayerDecalData.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/SessionPlayerState.h"
#include "state/TextKeyboard.h"
#include "state/UserManager.h"

#include <algorithm>
#include <string>

namespace orvex {

using Panel = SongSelectionManager::HomePanelType;

namespace {

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

// The connection is tested first, so the room state is only asked for while connected.
bool InRoomNow() { return Rooms().isConnected() && Rooms().inRoom(); }

bool OnHeadsetStore() { return PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS; }

// The provider's filter values.
constexpr int FILTER_NONE = 0, FILTER_ALL = 1, FILTER_PRIVATE = 2, FILTER_PUBLIC = 3;

// Every modifier back to its plain value: a room's modifiers do not outlive the connection.
void ResetModifiersAfterDisconnection()
{
    using G = Game_InfoProvider;
    // Without settings there is nothing to reset, and the setters below are not called.
    if (!G::s_instance || !G::s_instance->orvexSettings) return;
    G::SetModfierSubMode(0);
    G::SetModifiersMode(OrvexSettings::ModifiersMode::Challenge);
    G::SetAccuracityRadius(0);
    G::SetNotePunchThreshold(0);
    G::SetNotLoseMode(false);
    G::SetNoteSize(0);
    G::SetSpeedLevel(0);
    G::SetObstacles(true);
    G::SetObstaclesReaction(0);
    G::SetDirectionalNotes(false);
    G::SetMirrorMode(false);
    G::SetSuddenDeath(0);
    G::SetHoloMode(false);
    G::SetTamselMode(false);
    G::SetRainbowMode(false);
    G::SetColliderSizeTest(0);
}

void PlayExtraSFX(int clip, float volume)
{
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(clip, volume);
}

}  // namespace

// --- lobby --------------------------------------------------------------------------------

void SongSelectionManager::SetMultiplayerRoomListeners()
{
    // A provider already found means the listeners are set, so repeated lobby visits do not
    // register them again. If the search fails the pointer stays null and the next visit tries
    // again.
    if (multiplayerRoomProvider) return;
    multiplayerRoomProvider = engine::SceneSingletons::Find<MenuRoomList>();
    if (!multiplayerRoomProvider) return;
    // The provider may call back after this menu is gone. The handle then yields null and the call
    // is dropped, where a captured this would dangle.
    engine::Handle<SongSelectionManager> self(this);
    multiplayerRoomProvider->ListenRoomClicked([self](int index) {
        if (SongSelectionManager* menu = self.get()) menu->OnMultiplayerRoomClicked(index);
    });
    multiplayerRoomProvider->ListenRoomsLoaded([self](int total) {
        if (SongSelectionManager* menu = self.get()) menu->OnMultiplayerRoomsLoad(total);
    });
}

void SongSelectionManager::OpenMultiplayerLobbyMenu()
{
    SetMultiplayerRoomListeners();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // A player already in a room goes straight to the room panel. The in-game mark is cleared
    // first, because being in this menu means the song is over.
    if (InRoomNow()) {
        if (SessionPlayerState* me = info ? info->CurrentSessionPlayerState() : nullptr) me->inGame = false;
        OpenMultiplayerRoomMenu();
    } else {
        if (info && info->orvexSettings) info->orvexSettings->OnPartyMode = false;
        engine::RoomService& rooms = Rooms();
        // A status of 1 or more blocks the connection. With no provider there is no status to
        // read, and connecting is allowed.
        if (!info || info->UserMultiplayerBanStatus < 1) {
            // Three cases: not connected starts a connection, connected outside the lobby joins
            // it, and already in the lobby needs nothing. After a new connection
            // OnConnectedToMaster does the joining.
            if (!rooms.isConnected()) {
                // Identity, name and version are set before the connect call, since the connection
                // is made with them.
                rooms.SetAutomaticallySyncScene(false);
                rooms.SetAuthValues({UserManager::GetUserID()});
                rooms.SetNickName(UserManager::GetUserName());
                rooms.SetGameVersion(networkGameVersion);
                isPhotonConnecting = rooms.ConnectUsingSettings();
            } else if (!rooms.inLobby()) {
                rooms.JoinLobby();
            }
            if (auto& hooks = MenuRoomHooks::Get(); hooks.clearAvatarJoinedRoom) hooks.clearAvatarJoinedRoom();
        } else {
            // The game server's login is still running, or it barred this user.
            QueueRoomMessage(MSG_CANT_CONNECT);
        }
        // The lobby panel opens for a blocked user too; the reason comes separately through the
        // queued message.
        SwitchTo(Panel::MultiplayerLobby, multiplayerLobbyPanel, false);
        PlayBgAudio();
    }
    SetActive(roomLoadErrorLabel, false);
}

void SongSelectionManager::BackToMultiplayerLobby()
{
    // Without a connection there is no lobby to return to, so this leaves multiplayer altogether.
    if (!Rooms().isConnected()) {
        BackFromMultiplayer();
        return;
    }
    OpenMultiplayerLobbyMenu();
    PlayExtraSFX(0, -1.0f);
}

void SongSelectionManager::RefreshRoomsList()
{
    // The loader is switched on before LoadData, because OnMultiplayerRoomsLoad switches it off.
    // Set afterwards, it could stay on if the answer arrived during the call.
    SetActive(noRoomsFoundLabel, false);
    SetActive(roomsPreloaderAnimation, true);
    if (!multiplayerRoomProvider) return;
    // A refresh drops an earlier search but keeps the access filter, which the last line then
    // marks on its key.
    multiplayerRoomProvider->SetSearchTerm("");
    multiplayerRoomProvider->LoadData();
    UpdateMultiplayerFilterSelected();
}

void SongSelectionManager::OnMultiplayerRoomsLoad(int totalRooms)
{
    // Ends the waiting state that RefreshRoomsList began: the loader goes off, and the empty label
    // shows only for a total of 0.
    SetActive(noRoomsFoundLabel, totalRooms < 1);
    SetActive(roomsPreloaderAnimation, false);
}

void SongSelectionManager::FilterRoomList(int selectedFilter)
{
    if (!multiplayerRoomProvider) return;
    // The key numbers differ from the provider's values: key 1 stores FILTER_PUBLIC, which is 3,
    // key 2 stores FILTER_PRIVATE, which is 2, and anything else stores FILTER_ALL.
    multiplayerRoomProvider->SetFilterValue(selectedFilter == 2 ? FILTER_PRIVATE
                                            : selectedFilter == 1 ? FILTER_PUBLIC
                                                                  : FILTER_ALL);
    RefreshRoomsList();
}

void SongSelectionManager::UpdateMultiplayerFilterSelected()
{
    // The previous key is released before the pointer is replaced, or it would go on looking
    // chosen.
    if (selectedMultiplayerFilterButton) selectedMultiplayerFilterButton->SetActiveAndCheck();
    // Reads the filter back from the provider instead of trusting the key pressed, so it is also
    // right after a search has changed the filter.
    selectedMultiplayerFilterButton =
        GetInteractableFromMultiplayerFilter(multiplayerRoomProvider ? multiplayerRoomProvider->FilterValue() : FILTER_NONE);
    // The inactive look marks the chosen filter.
    if (selectedMultiplayerFilterButton) selectedMultiplayerFilterButton->SetInactive();
}

MenuKeyLook* SongSelectionManager::GetInteractableFromMultiplayerFilter(int filter) const
{
    if (!multiplayerRoomProvider) return nullptr;
    switch (filter) {
    case FILTER_ALL: return multiplayerAllFilter;
    case FILTER_PRIVATE: return multiplayerPrivateFilter;
    case FILTER_PUBLIC: return multiplayerPublicFilter;
    // FILTER_NONE has no key. The null result leaves every filter key unmarked, as after a search.
    default: return nullptr;
    }
}

void SongSelectionManager::OnMultiplayerRoomClicked(int index)
{
    if (!multiplayerRoomProvider) return;
    const auto& rooms = multiplayerRoomProvider->FilterList();
    // The index refers to the filtered list as it is now, which may have become shorter since the
    // row was drawn, so it is checked at both ends.
    if (index < 0 || index >= static_cast<int>(rooms.size())) return;
    // The name is copied, so it does not depend on the list staying unchanged during the calls
    // below.
    const std::string name = rooms[static_cast<std::size_t>(index)].name;
    // The listed ban list is at hand here: a banned player is not sent in.
    if (multiplayerRoomProvider->CheckForRoomBan(name)) return;
    // Join-or-create means that a listed room which has closed in the meantime is opened again
    // under the same name instead of failing.
    Rooms().JoinOrCreateRoom(name, RoomEvents::MakeRoomOptions(true));
    OpenMultiplayerLoadingMenu();
}

// --- keyboards ------------------------------------------------------------------------------

void SongSelectionManager::ShowSearchKeyboardMultiplayerLobby()
{
    // Clears the last term, so a new search starts from an empty one.
    if (multiplayerRoomProvider) multiplayerRoomProvider->SetSearchTerm("");
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(searchKeyboardAnchorDisplay, [this](const std::string& t) { OnSearchRoomEnter(t); },
                               "Search Room", true);
}

void SongSelectionManager::ShowCreateMultiplayerRoomKeyboard()
{
    // Shares its anchor with the other two room keyboards; they differ in the title and in the
    // method that receives the text.
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(searchKeyboardAnchorDisplay, [this](const std::string& t) { OnCreateRoomEnter(t); },
                               "Room Name", true);
}

void SongSelectionManager::ShowPrivateRoomKeyboardMultiplayerRoomAccess()
{
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(searchKeyboardAnchorDisplay, [this](const std::string& t) { OnPrivateRoomEnter(t); },
                               "Private Room Name", true);
}

namespace {

// Takes the menu's flag by reference because it is a free function. The three enter methods call
// it first, so the keyboard closes even when the text is then rejected.
void CloseRoomKeyboard(bool& isSearchKeyboardOpen)
{
    isSearchKeyboardOpen = false;
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
}

}  // namespace

void SongSelectionManager::OnSearchRoomEnter(const std::string& text)
{
    CloseRoomKeyboard(isSearchKeyboardOpen);
    if (!multiplayerRoomProvider) return;
    // The list state, the term and the filter are all set before LoadData, so that the load works
    // with the new search and not the old one.
    multiplayerRoomProvider->SetIsListInitialized(false);
    multiplayerRoomProvider->SetSearchTerm(text);
    // The search looks through every room: no access filter stays chosen.
    multiplayerRoomProvider->SetFilterValue(FILTER_NONE);
    multiplayerRoomProvider->LoadData();
    // Goes back to the top, since the old position may lie past the end of a shorter result.
    multiplayerRoomProvider->SetCurrentRoomIndex(0);
    multiplayerRoomProvider->ScrollToIndex(0);
    UpdateMultiplayerFilterSelected();
}

void SongSelectionManager::OnCreateRoomEnter(const std::string& text)
{
    CloseRoomKeyboard(isSearchKeyboardOpen);
    // Empty text counts as cancelling: the keyboard has closed and no request is sent.
    if (!Rooms().isConnected() || text.empty()) return;
    // The name is cut to ROOM_NAME_MAX first and filtered afterwards. The limit counts UTF-16
    // units, so a character outside the basic plane uses two of them.
    const std::string name = Game_InfoProvider::FilterTextOfBannedWords(engine::utf::prefixUtf16(text, ROOM_NAME_MAX));
    Rooms().JoinOrCreateRoom(name, RoomEvents::MakeRoomOptions(true));
    OpenMultiplayerLoadingMenu();
}

void SongSelectionManager::OnPrivateRoomEnter(const std::string& text)
{
    CloseRoomKeyboard(isSearchKeyboardOpen);
    if (!Rooms().isConnected() || text.empty()) return;
    // The ban check needs the provider; without one the join is still attempted and the room
    // service decides.
    if (multiplayerRoomProvider && multiplayerRoomProvider->CheckForRoomBan(text)) return;
    // A plain join, unlike the other paths: a mistyped private name must fail and reach
    // OnJoinRoomFailed, not open a new room under that name.
    Rooms().JoinRoom(text);
    OpenMultiplayerLoadingMenu();
}

void SongSelectionManager::TryToJoinRandomRoom()
{
    engine::RoomService& rooms = Rooms();
    if (!rooms.isConnected()) return;
    const DeeplinkData& link = SessionPlayState::DeeplinkData;
    // A room given by a link comes before a random one, and an id of 0 means there is no link. Id
    // 42 joins or creates the room named "42", public unless the link says private.
    if (link.RoomID != 0) {
        rooms.JoinOrCreateRoom(std::to_string(link.RoomID), RoomEvents::MakeRoomOptions(!link.IsPrivate));
        OpenMultiplayerLoadingMenu();
        return;
    }
    // With no rooms known, the player gets a message at once instead of a loading panel for a
    // request that has nothing to find.
    if (rooms.countOfRooms() < 1) {
        QueueRoomMessage(MSG_NO_ROOMS);
        return;
    }
    rooms.JoinRandomRoom();
    OpenMultiplayerLoadingMenu();
}

// --- the check panel's views ----------------------------------------------------------------

void SongSelectionManager::QueueRoomMessage(std::string message)
{
    // Room callbacks end here, so the panel change is posted to the main thread and not made on
    // the spot. The message is moved into the task, which can outlive the caller's text, and the
    // handle covers a menu that has gone by then.
    engine::Handle<SongSelectionManager> self(this);
    engine::MainThreadQueue::Post([self, message = std::move(message)] {
        if (SongSelectionManager* menu = self.get()) menu->OpenMultiplayerPasswordChecFailMenu(message);
    });
}

void SongSelectionManager::OpenMultiplayerPasswordChecFailMenu(const std::string& reason)
{
    // The check panel holds four views, and each method that opens one sets all four. Leaving one
    // out would let a view from an earlier use show through.
    SetActive(passwordCheckLoader, false);
    SetActive(passwordCheckKick, true);
    SetActive(passwordCheckStartCounter, false);
    SetActive(passwordCheckNotAllReady, false);
    if (kickedErrorLabel) kickedErrorLabel->setText(reason);
    SwitchTo(Panel::MultiplayerPasswordCheck, passwordCheckPanel, false);
}

void SongSelectionManager::OpenMultiplayerNotAllReadyPanel()
{
    SetActive(passwordCheckLoader, false);
    SetActive(passwordCheckKick, false);
    SetActive(passwordCheckStartCounter, false);
    SetActive(passwordCheckNotAllReady, true);
    SwitchTo(Panel::MultiplayerPasswordCheck, passwordCheckPanel, false);
}

void SongSelectionManager::OpenMultiplayerGameStartCounter()
{
    SetActive(passwordCheckLoader, false);
    SetActive(passwordCheckKick, false);
    SetActive(passwordCheckStartCounter, true);
    SetActive(passwordCheckNotAllReady, false);
    SwitchTo(Panel::MultiplayerPasswordCheck, passwordCheckPanel, false);
    // Arms StepStartCounter. From 3 it takes three waits, through 2 and 1, and the song starts at
    // 0; this first sound belongs to the 3.
    onGameStartCounter = true;
    currentStartCounterValue = 3;
    currentStartcounterTimer = 0.0f;
    PlayExtraSFX(startCounterClipIndex, -1.0f);
}

// --- the start of a song for the whole room ---------------------------------------------------

void SongSelectionManager::MultiplayerRoomPlayButtonAction()
{
    // Cleared before anything else, so a room song does not inherit practice mode from an earlier
    // solo start.
    if (Game_InfoProvider::s_instance) Game_InfoProvider::SetPracticeMode(false);
    if (!InRoomNow()) {
        OpenMultiplayerLobbyMenu();
        return;
    }
    // A second press while the not-all-ready view shows starts anyway.
    if (currentSelectedPanel != Panel::MultiplayerPasswordCheck) {
        // Without the hook nobody counts as unready, and the start goes ahead.
        if (auto& hooks = MenuRoomHooks::Get(); hooks.totalNotReady && hooks.totalNotReady() >= 1) {
            OpenMultiplayerNotAllReadyPanel();
            return;
        }
    }
    OpenMultiplayerLoadingMenu();
    // No countdown begins here. The event goes to All, and the countdown opens through the
    // openGameStartCounter hook set in SetRoomStartHooks.
    SendTryLevelStartEvent();
}

void SongSelectionManager::SendTryLevelStartEvent()
{
    // The chosen power-ups are sent before the start event, so they are on their way before the
    // room is told to begin.
    if (auto& hooks = MenuRoomHooks::Get(); hooks.sendSelectedPowerupsEvent) hooks.sendSelectedPowerupsEvent();
    engine::RoomService& rooms = Rooms();
    rooms.RaiseEvent(levelStartEventCode, nullptr, engine::ReceiverGroup::All, true);
    // Voice serves the lobby only.
    if (Game_InfoProvider::VoiceChat() >= 1 && rooms.voiceConnected()) rooms.DisconnectVoice();
}

// Meant to be called once per frame; it returns at once unless a countdown is armed.
void SongSelectionManager::StepStartCounter()
{
    if (!onGameStartCounter) return;
    currentStartcounterTimer += engine::Time::smoothDeltaTime();
    if (currentStartcounterTimer < START_COUNTER_WAIT) return;
    // The timer restarts from 0 and drops any excess, so each number lasts at least
    // START_COUNTER_WAIT and a slow frame cannot skip one.
    currentStartcounterTimer = 0.0f;
    --currentStartCounterValue;
    UpdateStartCounterDisplay();
}

void SongSelectionManager::UpdateStartCounterDisplay()
{
    if (currentStartCounterValue < 1) {
        // The flag goes down before the song starts, so later steps cannot start it a second time.
        onGameStartCounter = false;
        PlaySelectedSong(true);
    } else if (currentStartCounterValue <= 3) {
        PlayExtraSFX(startCounterClipIndex, -1.0f);
        if (gameStartCounterLabel) gameStartCounterLabel->setText(std::to_string(currentStartCounterValue));
    }
}

void SongSelectionManager::TullasReadyMultiplayerAnnounce()
{
    // Acts only while the counter is above 3, so it never overwrites the numbers of a running
    // countdown.
    if (currentStartCounterValue <= 3) return;
    PlayExtraSFX(gameStartSFXIndex, 1.0f);
    if (gameStartCounterLabel) gameStartCounterLabel->setText("<size=15%>ready...");
}

void SongSelectionManager::ToggleMultiplayerSettings()
{
    // The objects are hidden only when both hold, connected and other avatars shown; in every
    // other case this call brings them back.
    const bool hide = Rooms().isConnected() && Game_InfoProvider::ShowOtherOculusAvatars();
    for (engine::GameObject* object : ObjectsToTurnOffInMultiplayer) SetActive(object, !hide);
}

void SongSelectionManager::FadeSongForVoiceChat(float _volumeFactor)
{
    const int setting = Game_InfoProvider::s_instance ? Game_InfoProvider::MusicFadeForVoiceChatEnabled() : 0;
    // Only settings 1 and 2 fade the music. Without a provider the setting counts as 0 and nothing
    // changes.
    if (setting != 1 && setting != 2) return;
    // Running fades are stopped first; otherwise an old and a new one would both drive the same
    // volume.
    voiceChatFadeBGTween.Kill();
    voiceChatFadePreviewTween.Kill();
    // The quieter of the two volumes is scaled: with 0.8 and 0.5 and a factor of 0.2 the target is
    // 0.1. A factor of 1 brings the music back to 0.5.
    const float target = std::min(Game_InfoProvider::AudioPreviewVolume(), MusicVolume()) * _volumeFactor;
    if (bgAudioSource && bgAudioSource->isPlaying())
        voiceChatFadeBGTween = engine::Tweens::Volume(*bgAudioSource, target, VOICE_FADE_TIME);
    if (previewAudioSource && previewAudioSource->isPlaying())
        voiceChatFadePreviewTween = engine::Tweens::Volume(*previewAudioSource, target, VOICE_FADE_TIME);
}

void SongSelectionManager::SetRoomStartHooks()
{
    engine::Handle<SongSelectionManager> self(this);
    // Each call reaches the menu of the scene that set it, or nothing once it is gone.
    const auto on = [self](void (SongSelectionManager::*call)()) {
        // Holds its own copy of the handle and the method pointer, so it stays valid after this
        // setup method has returned.
        return [self, call] {
            if (SongSelectionManager* menu = self.get()) (menu->*call)();
        };
    };
    // The hooks are shared objects and are assigned, not added to, so the menu of a newly loaded
    // scene replaces the previous one.
    RoomEventHooks& events = RoomEventHooks::Get();
    events.openGameStartCounter = on(&SongSelectionManager::OpenMultiplayerGameStartCounter);
    events.openLoadingMenu = on(&SongSelectionManager::OpenMultiplayerLoadingMenu);
    events.openMultiplayerLobbyMenu = on(&SongSelectionManager::OpenMultiplayerLobbyMenu);
    // A new host's room panel loads the song again on its next refresh.
    events.markHostWasChanged = [self] {
        if (SongSelectionManager* menu = self.get()) menu->theHostWasChanged = true;
    };
    RoomGlueHooks& glue = RoomGlueHooks::Get();
    glue.refreshRoomsList = on(&SongSelectionManager::RefreshRoomsList);
    glue.openHomeMenu = on(&SongSelectionManager::OpenHomeMenu);
}

// --- the room service's callbacks -------------------------------------------------------------

void SongSelectionManager::OnConnectedToMaster()
{
    // The custom type is registered before any room is joined, so it is known by the time room
    // data can carry it.
    PlayerDecalData::RegisterRoomType();
    // The lobby join is posted to the main thread rather than made inside the service's callback.
    engine::MainThreadQueue::Post([] { Rooms().JoinLobby(); });
    isPhotonConnecting = false;
}

void SongSelectionManager::OnDisconnected(engine::DisconnectCause)
{
    // Comes first, so whichever panel opens next already sees the plain modifiers.
    ResetModifiersAfterDisconnection();
    // Three outcomes: the message by default, the song panel if that was asked for with the
    // message off, or no panel change when neither applies.
    if (showDisconnectionMessage) {
        QueueRoomMessage(MSG_DISCONNECTED);
    } else if (panelAfterDisconnect == Panel::SongSelection) {
        OpenSongSelectionMenuNoMultiplayer(partyFlagTraget);
    }
    // The song panel's wish steers only the disconnection it caused: the
    // next one shows its message again.
    showDisconnectionMessage = true;
    panelAfterDisconnect = Panel::Home;
    EnableMultiplayerPerformanceSettings();
}

void SongSelectionManager::OnCreatedRoom()
{
    // Only the creator receives this callback, so the host's name is written once and by the host.
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SetHostUsernameRoomProperty();
}

void SongSelectionManager::OnCreateRoomFailed(engine::RoomError, const std::string& message)
{
    QueueRoomMessage(MSG_CREATE_FAILED + message);
}

void SongSelectionManager::OnJoinedRoom()
{
    // A room shows its players' platform avatars, whose skinning needs full
    // textures; those avatars are the headset store's alone.
    if (OnHeadsetStore()) {
        if (auto& hooks = MenuRoomHooks::Get(); hooks.setTextureForGPUSkinning) hooks.setTextureForGPUSkinning();
    }
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // An existing local player object is kept. Creating another on a later join would put the same
    // user in the room twice.
    const bool hasLocalPlayer = info && info->CurrentSessionPlayer.get();
    if (!hasLocalPlayer) {
        // The user id and the avatar setting travel with the new object as its creation data, in
        // this order, so whoever reads them must use the same positions.
        Rooms().Instantiate(SESSION_PLAYER_TEMPLATE, engine::Vector3(0, 0, 0), engine::Quaternion::identity,
                            nlohmann::json::array({UserManager::GetUserID(), Game_InfoProvider::ShowOculusAvatar()}));
    }
    // Not placed on a lobby platform yet.
    if (SessionPlayerState* me = info ? info->CurrentSessionPlayerState() : nullptr) me->SetAvatarPositionIndex(-1);
    OpenMultiplayerRoomMenu();
    EnableMultiplayerPerformanceSettings();
}

void SongSelectionManager::OnJoinRoomFailed(engine::RoomError, const std::string& message)
{
    QueueRoomMessage(MSG_JOIN_FAILED + message);
}

void SongSelectionManager::OnLeftRoom()
{
    // Undoes the texture change of OnJoinedRoom under the same platform test; the two must stay a
    // pair.
    if (OnHeadsetStore()) {
        if (auto& hooks = MenuRoomHooks::Get(); hooks.restoreTextureValue) hooks.restoreTextureValue();
    }
    QueueRoomMessage(MSG_LEFT_ROOM);
}

void SongSelectionManager::OnRoomListUpdate(const std::vector<engine::Room>&)
{
    // The wish to join at random waits for this update, because TryToJoinRandomRoom needs the room
    // count. It is cleared before the attempt, so later list updates do not pull the player into
    // another room.
    if (!joinARandomRoomOnConnect) return;
    joinARandomRoomOnConnect = false;
    TryToJoinRandomRoom();
}

}  // namespace orvex
