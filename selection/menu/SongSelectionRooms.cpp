/*
 * Takes the player from the menu through the lobby into a room, and from the room into a song that
 * starts for everyone. Opening the lobby starts the connection; the service's callbacks then lead
 * on to the lobby and its room list, and a click, a typed name or a deep link asks for a room. A
 * join request only puts up the loading menu: its outcome arrives later, as a callback that opens
 * the room panel or queues a message. Panels, flags and counter values live in the menu controller
 * `g`, so the callbacks, the keys and the frame step all work on the same state.
 */
#include "selection/menu/SongSelectionRooms.h"
#include "selection/menu/SongSelectionManager.h"
#include "selection/menu/SongSelectionPanels.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/SessionPlayState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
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

// Scene objects are optional here: a null one is passed over, so the panel code below can switch
// its views without testing each.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

// Both tests are needed by the callers: a false answer sends them to the lobby, which then
// connects or joins the lobby as required.
bool InRoomNow() { return Rooms().isConnected() && Rooms().inRoom(); }

bool OnHeadsetStore() { return PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS; }

// The provider's filter values.
constexpr int FILTER_NONE = 0, FILTER_ALL = 1, FILTER_PRIVATE = 2, FILTER_PUBLIC = 3;

// Every modifier back to its plain value: a room's modifiers do not outlive the connection.
void ResetModifiersAfterDisconnection()
{
    using G = Game_InfoProvider;
    // Without the provider or its settings there is nothing to reset, and none of the setters
    // below is reached.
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
    // With no sound controller in the scene the clip is dropped silently.
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(clip, volume);
}

}  // namespace

// --- lobby --------------------------------------------------------------------------------

void SongSelectionRooms::SetMultiplayerRoomListeners()
{
    // The provider field doubles as the "already listening" mark. Once it is set, later calls
    // return here, so one click is not answered twice. If the search below finds nothing the field
    // stays null, and the next opening of the lobby tries again.
    if (g.multiplayerRoomProvider) return;
    g.multiplayerRoomProvider = engine::SceneSingletons::Find<MenuRoomList>();
    if (!g.multiplayerRoomProvider) return;
    engine::Handle<SongSelectionManager> self((&g));
    // The callbacks hold a handle instead of `this` and test it on every call, because the room
    // list keeps them after this method has returned.
    g.multiplayerRoomProvider->ListenRoomClicked([self](int index) {
        if (SongSelectionManager* menu = self.get()) menu->OnMultiplayerRoomClicked(index);
    });
    g.multiplayerRoomProvider->ListenRoomsLoaded([self](int total) {
        if (SongSelectionManager* menu = self.get()) menu->OnMultiplayerRoomsLoad(total);
    });
}

// Connects when needed and shows the lobby, or goes straight to the room panel when the player is
// already in a room. It is safe to call in any connection state: offline it connects, connected
// but outside the lobby it joins the lobby, and inside the lobby it only switches the panel.
void SongSelectionRooms::OpenMultiplayerLobbyMenu()
{
    // Comes first, so that the rooms-loaded callback is in place before a list can arrive.
    SetMultiplayerRoomListeners();
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (InRoomNow()) {
        // Back in the menu but still in the room: the player's state must no longer say that it is
        // playing.
        if (SessionPlayerState* me = info ? info->CurrentSessionPlayerState() : nullptr) me->inGame = false;
        g.OpenMultiplayerRoomMenu();
    } else {
        // Party mode is switched off on the way into multiplayer.
        if (info && info->orvexSettings) info->orvexSettings->OnPartyMode = false;
        engine::RoomService& rooms = Rooms();
        // A status below 1 lets the user connect; so does a missing provider, as there is no
        // status to read.
        if (!info || info->UserMultiplayerBanStatus < 1) {
            if (!rooms.isConnected()) {
                // Identity, nickname and game version are handed over before the connect call, so
                // that the connection is opened with them. A change to any of them afterwards
                // would come too late for this connection.
                rooms.SetAutomaticallySyncScene(false);
                rooms.SetAuthValues({UserManager::GetUserID()});
                rooms.SetNickName(UserManager::GetUserName());
                rooms.SetGameVersion(networkGameVersion);
                // Stays set while the login runs; OnConnectedToMaster clears it.
                g.isPhotonConnecting = rooms.ConnectUsingSettings();
            } else if (!rooms.inLobby()) {
                rooms.JoinLobby();
            }
            if (auto* panel = engine::SceneSingletons::Find<MenuRoomPanel>()) panel->ClearAvatarJoinedRoom();
        } else {
            // The game server's login is still running, or it barred this user.
            QueueRoomMessage(SongSelectionManager::MSG_CANT_CONNECT);
        }
        // Runs in the refused case too. The message queued above opens at the queue's next turn,
        // after this switch, and so ends up on top of the lobby. Opened directly, it would be
        // replaced here at once.
        g.m_panels->SwitchTo(Panel::MultiplayerLobby, g.multiplayerLobbyPanel, false);
        g.PlayBgAudio();
    }
    SetActive(g.roomLoadErrorLabel, false);
}

// Without a connection there is no lobby to return to, so the player leaves multiplayer
// altogether.
void SongSelectionRooms::BackToMultiplayerLobby()
{
    if (!Rooms().isConnected()) {
        g.BackFromMultiplayer();
        return;
    }
    OpenMultiplayerLobbyMenu();
    PlayExtraSFX(0, -1.0f);
}

// Shows the loading animation and asks for the list again; OnMultiplayerRoomsLoad ends the wait
// when the provider reports its total. The search term is emptied first, so a refresh or a change
// of filter also drops an earlier search.
void SongSelectionRooms::RefreshRoomsList()
{
    SetActive(g.noRoomsFoundLabel, false);
    SetActive(g.roomsPreloaderAnimation, true);
    if (!g.multiplayerRoomProvider) return;
    g.multiplayerRoomProvider->SetSearchTerm("");
    g.multiplayerRoomProvider->LoadData();
    UpdateMultiplayerFilterSelected();
}

// The provider's answer to LoadData. A total of 0 shows the "no rooms" label, 1 or more hides it,
// and the loading animation stops either way.
void SongSelectionRooms::OnMultiplayerRoomsLoad(int totalRooms)
{
    SetActive(g.noRoomsFoundLabel, totalRooms < 1);
    SetActive(g.roomsPreloaderAnimation, false);
}

// The argument is the key's own number, not the provider's filter value: 1 becomes FILTER_PUBLIC
// (3), 2 becomes FILTER_PRIVATE (2), and everything else, 0 included, becomes FILTER_ALL (1).
// Passing the number straight through would swap the filters.
void SongSelectionRooms::FilterRoomList(int selectedFilter)
{
    if (!g.multiplayerRoomProvider) return;
    g.multiplayerRoomProvider->SetFilterValue(selectedFilter == 2   ? FILTER_PRIVATE
                                              : selectedFilter == 1 ? FILTER_PUBLIC
                                                                    : FILTER_ALL);
    // After the filter is set, so that the list is loaded with it.
    RefreshRoomsList();
}

// The key marked last time is restored before the new one is looked up, since the field is
// overwritten in the next step and the old key would otherwise keep its mark. With FILTER_NONE, as
// after a search, the lookup gives null and no key is marked.
void SongSelectionRooms::UpdateMultiplayerFilterSelected()
{
    if (g.selectedMultiplayerFilterButton) g.selectedMultiplayerFilterButton->SetActiveAndCheck();
    g.selectedMultiplayerFilterButton = GetInteractableFromMultiplayerFilter(
        g.multiplayerRoomProvider ? g.multiplayerRoomProvider->FilterValue() : FILTER_NONE);
    // The inactive look marks the chosen filter.
    if (g.selectedMultiplayerFilterButton) g.selectedMultiplayerFilterButton->SetInactive();
}

// Null is a normal answer: without a provider, and for FILTER_NONE, no key stands for the filter.
MenuKeyLook* SongSelectionRooms::GetInteractableFromMultiplayerFilter(int filter) const
{
    if (!g.multiplayerRoomProvider) return nullptr;
    switch (filter) {
    case FILTER_ALL: return g.multiplayerAllFilter;
    case FILTER_PRIVATE: return g.multiplayerPrivateFilter;
    case FILTER_PUBLIC: return g.multiplayerPublicFilter;
    default: return nullptr;
    }
}

// The index counts within the filtered list, the one on display, not within all rooms.
void SongSelectionRooms::OnMultiplayerRoomClicked(int index)
{
    if (!g.multiplayerRoomProvider) return;
    const auto& rooms = g.multiplayerRoomProvider->FilterList();
    // The list can change between its display and the click, so an index past its end is ignored.
    if (index < 0 || index >= static_cast<int>(rooms.size())) return;
    const std::string name = rooms[static_cast<std::size_t>(index)].name;
    // The listed ban list is at hand here: a banned player is not sent in.
    if (g.multiplayerRoomProvider->CheckForRoomBan(name)) return;
    // The argument `true` asks for a listed room; TryToJoinRandomRoom passes false for a private
    // link. It matters only if the room has closed meanwhile and is created anew under its name.
    Rooms().JoinOrCreateRoom(name, RoomEvents::MakeRoomOptions(true));
    g.OpenMultiplayerLoadingMenu();
}

// --- keyboards ------------------------------------------------------------------------------

void SongSelectionRooms::ShowSearchKeyboardMultiplayerLobby()
{
    // The old search term goes as soon as the keyboard opens, not only at Enter.
    if (g.multiplayerRoomProvider) g.multiplayerRoomProvider->SetSearchTerm("");
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(
            g.searchKeyboardAnchorDisplay, [this](const std::string& t) { OnSearchRoomEnter(t); }, "Search Room", true);
}

void SongSelectionRooms::ShowCreateMultiplayerRoomKeyboard()
{
    // The callback keeps a plain `this`, so this object has to live as long as the keyboard can
    // still report an Enter.
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(
            g.searchKeyboardAnchorDisplay, [this](const std::string& t) { OnCreateRoomEnter(t); }, "Room Name", true);
}

void SongSelectionRooms::ShowPrivateRoomKeyboardMultiplayerRoomAccess()
{
    // The text goes to OnPrivateRoomEnter, where the name alone decides which room is joined.
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(
            g.searchKeyboardAnchorDisplay, [this](const std::string& t) { OnPrivateRoomEnter(t); }, "Private Room Name",
            true);
}

namespace {

// Shared by the three Enter handlers. They call it before they check the text, so the keyboard
// closes even when the input is then turned down.
void CloseRoomKeyboard(bool& isSearchKeyboardOpen)
{
    isSearchKeyboardOpen = false;
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
}

}  // namespace

void SongSelectionRooms::OnSearchRoomEnter(const std::string& text)
{
    CloseRoomKeyboard(g.isSearchKeyboardOpen);
    if (!g.multiplayerRoomProvider) return;
    // Marks the list as not yet built, so that the load below does not count on the rows of the
    // previous search.
    g.multiplayerRoomProvider->SetIsListInitialized(false);
    g.multiplayerRoomProvider->SetSearchTerm(text);
    // The search looks through every room: no access filter stays chosen.
    g.multiplayerRoomProvider->SetFilterValue(FILTER_NONE);
    // Term and filter must both be set by now, as the load uses them.
    g.multiplayerRoomProvider->LoadData();
    // Back to the top: a position scrolled to in a longer list may not exist in the search result.
    g.multiplayerRoomProvider->SetCurrentRoomIndex(0);
    g.multiplayerRoomProvider->ScrollToIndex(0);
    UpdateMultiplayerFilterSelected();
}

// Creates a room under the typed name, or joins the one that already bears it. Offline or with an
// empty text nothing happens beyond closing the keyboard.
void SongSelectionRooms::OnCreateRoomEnter(const std::string& text)
{
    CloseRoomKeyboard(g.isSearchKeyboardOpen);
    if (!Rooms().isConnected() || text.empty()) return;
    // The text is first cut to ROOM_NAME_MAX, counted in UTF-16 units, and then passed through the
    // word filter, so the filter sees only the part that is kept. A character outside the basic
    // plane, such as most emoji, takes two units.
    const std::string name =
        Game_InfoProvider::FilterTextOfBannedWords(engine::utf::prefixUtf16(text, SongSelectionManager::ROOM_NAME_MAX));
    Rooms().JoinOrCreateRoom(name, RoomEvents::MakeRoomOptions(true));
    g.OpenMultiplayerLoadingMenu();
}

// Joins only, and never creates: a mistyped name ends in OnJoinRoomFailed with its message, where
// JoinOrCreateRoom would put the player alone into a new room.
void SongSelectionRooms::OnPrivateRoomEnter(const std::string& text)
{
    CloseRoomKeyboard(g.isSearchKeyboardOpen);
    if (!Rooms().isConnected() || text.empty()) return;
    // The ban check needs the provider's list; without a provider the request goes out unchecked
    // by the menu.
    if (g.multiplayerRoomProvider && g.multiplayerRoomProvider->CheckForRoomBan(text)) return;
    Rooms().JoinRoom(text);
    g.OpenMultiplayerLoadingMenu();
}

// A deep link's room goes before a random one. RoomID 0 means that no link is waiting; otherwise
// the number in decimal is the room's name, so 4711 joins or creates "4711", unlisted when the
// link is private.
void SongSelectionRooms::TryToJoinRandomRoom()
{
    engine::RoomService& rooms = Rooms();
    if (!rooms.isConnected()) return;
    const DeeplinkData& link = SessionPlayState::DeeplinkData;
    if (link.RoomID != 0) {
        rooms.JoinOrCreateRoom(std::to_string(link.RoomID), RoomEvents::MakeRoomOptions(!link.IsPrivate));
        g.OpenMultiplayerLoadingMenu();
        return;
    }
    // With no room open a random join could only fail, so the player is told directly and the
    // loading menu is not shown.
    if (rooms.countOfRooms() < 1) {
        QueueRoomMessage(SongSelectionManager::MSG_NO_ROOMS);
        return;
    }
    rooms.JoinRandomRoom();
    g.OpenMultiplayerLoadingMenu();
}

// --- the check panel's views ----------------------------------------------------------------

void SongSelectionRooms::QueueRoomMessage(std::string message)
{
    engine::Handle<SongSelectionManager> self((&g));
    engine::MainThreadQueue::Post([self, message = std::move(message)] {
        if (SongSelectionManager* menu = self.get()) menu->OpenMultiplayerPasswordChecFailMenu(message);
    });
}

// The check panel has four views of which one may show. This method and the two after it each set
// all four, because the panel keeps whatever view it had last.
void SongSelectionRooms::OpenMultiplayerPasswordChecFailMenu(const std::string& reason)
{
    SetActive(g.passwordCheckLoader, false);
    SetActive(g.passwordCheckKick, true);
    SetActive(g.passwordCheckStartCounter, false);
    SetActive(g.passwordCheckNotAllReady, false);
    if (g.kickedErrorLabel) g.kickedErrorLabel->setText(reason);
    g.m_panels->SwitchTo(Panel::MultiplayerPasswordCheck, g.passwordCheckPanel, false);
}

void SongSelectionRooms::OpenMultiplayerNotAllReadyPanel()
{
    SetActive(g.passwordCheckLoader, false);
    SetActive(g.passwordCheckKick, false);
    SetActive(g.passwordCheckStartCounter, false);
    SetActive(g.passwordCheckNotAllReady, true);
    g.m_panels->SwitchTo(Panel::MultiplayerPasswordCheck, g.passwordCheckPanel, false);
}

// Starts the count at 3 with an empty timer; StepStartCounter takes it down from there. The flag
// is what makes the frame step act, so the whole start state has to be set here, leftovers of an
// earlier count included.
void SongSelectionRooms::OpenMultiplayerGameStartCounter()
{
    SetActive(g.passwordCheckLoader, false);
    SetActive(g.passwordCheckKick, false);
    SetActive(g.passwordCheckStartCounter, true);
    SetActive(g.passwordCheckNotAllReady, false);
    g.m_panels->SwitchTo(Panel::MultiplayerPasswordCheck, g.passwordCheckPanel, false);
    g.onGameStartCounter = true;
    g.currentStartCounterValue = 3;
    g.currentStartcounterTimer = 0.0f;
    PlayExtraSFX(startCounterClipIndex, -1.0f);
}

// --- the start of a song for the whole room ---------------------------------------------------

void SongSelectionRooms::MultiplayerRoomPlayButtonAction()
{
    if (Game_InfoProvider::s_instance) Game_InfoProvider::SetPracticeMode(false);
    if (!InRoomNow()) {
        OpenMultiplayerLobbyMenu();
        return;
    }
    // A second press while the not-all-ready view shows starts anyway.
    if (g.currentSelectedPanel != Panel::MultiplayerPasswordCheck) {
        // With one player not ready, the first press stops here and shows the warning. That makes
        // MultiplayerPasswordCheck the current panel, so the second press skips this test and goes
        // on to the start.
        if (auto* panel = engine::SceneSingletons::Find<MenuRoomPanel>(); panel && panel->TotalNotReady() >= 1) {
            OpenMultiplayerNotAllReadyPanel();
            return;
        }
    }
    // Up before the event goes out, so that the counter's panel replaces the loading menu and not
    // the reverse.
    g.OpenMultiplayerLoadingMenu();
    SendTryLevelStartEvent();
}

// Tells the whole room to start. The host's chosen powerups go out ahead of the start event, so
// that they are sent before any counter begins.
void SongSelectionRooms::SendTryLevelStartEvent()
{
    if (auto* panel = engine::SceneSingletons::Find<MenuRoomPanel>()) panel->SendSelectedPowerupsEvent();
    engine::RoomService& rooms = Rooms();
    // The receiver group includes the sender: the host gets its own start through OnEvent, like
    // the other players, and needs no separate path.
    rooms.RaiseEvent(levelStartEventCode, nullptr, engine::ReceiverGroup::All, true);
    // Voice serves the lobby only.
    if (Game_InfoProvider::VoiceChat() >= 1 && rooms.voiceConnected()) rooms.DisconnectVoice();
}

// Does nothing unless a count is running. Time is gathered until START_COUNTER_WAIT is reached,
// then the value drops by one. From 3 it goes to 2, 1 and 0, so the song starts at the third step.
void SongSelectionRooms::StepStartCounter()
{
    if (!g.onGameStartCounter) return;
    g.currentStartcounterTimer += engine::Time::smoothDeltaTime();
    if (g.currentStartcounterTimer < SongSelectionManager::START_COUNTER_WAIT) return;
    // Set to zero rather than reduced by the wait: the excess is dropped, and a long frame still
    // counts down only once.
    g.currentStartcounterTimer = 0.0f;
    --g.currentStartCounterValue;
    UpdateStartCounterDisplay();
}

// Below 1 the song starts, from 1 to 3 the number is shown with its sound, and a higher value
// changes nothing here.
void SongSelectionRooms::UpdateStartCounterDisplay()
{
    if (g.currentStartCounterValue < 1) {
        // Cleared before the song starts, so that the next frame's step does not start it again.
        g.onGameStartCounter = false;
        g.PlaySelectedSong(true);
    } else if (g.currentStartCounterValue <= 3) {
        PlayExtraSFX(startCounterClipIndex, -1.0f);
        if (g.gameStartCounterLabel) g.gameStartCounterLabel->setText(std::to_string(g.currentStartCounterValue));
    }
}

// Acts only while the value is above 3; from 3 down the label belongs to the numbers, and the
// "ready" text would overwrite them.
void SongSelectionRooms::TullasReadyMultiplayerAnnounce()
{
    if (g.currentStartCounterValue <= 3) return;
    PlayExtraSFX(g.gameStartSFXIndex, 1.0f);
    if (g.gameStartCounterLabel) g.gameStartCounterLabel->setText("<size=15%>ready...");
}

// The objects are hidden only when connected with the other players' platform avatars shown. In
// every other case they are switched on again, so the method can be called after any change of
// either condition.
void SongSelectionRooms::ToggleMultiplayerSettings()
{
    const bool hide = Rooms().isConnected() && Game_InfoProvider::ShowOtherOculusAvatars();
    for (engine::GameObject* object : g.ObjectsToTurnOffInMultiplayer) SetActive(object, !hide);
}

// Moves the menu music and the song preview to the same target volume, for settings 1 and 2 only;
// without a provider the setting counts as 0 and nothing fades.
void SongSelectionRooms::FadeSongForVoiceChat(float _volumeFactor)
{
    const int setting = Game_InfoProvider::s_instance ? Game_InfoProvider::MusicFadeForVoiceChatEnabled() : 0;
    if (setting != 1 && setting != 2) return;
    // The running fades are stopped first. A fade still on its way to an older target would go on
    // writing the same volume as the new one.
    g.voiceChatFadeBGTween.Kill();
    g.voiceChatFadePreviewTween.Kill();
    // The lower of the two volumes counts, so neither source ends up louder than its own setting.
    // With a preview volume of 0.5, a music volume of 0.8 and a factor of 0.4 the target is 0.2; a
    // factor of 1 brings back 0.5.
    const float target = std::min(Game_InfoProvider::AudioPreviewVolume(), g.MusicVolume()) * _volumeFactor;
    if (g.bgAudioSource && g.bgAudioSource->isPlaying())
        g.voiceChatFadeBGTween =
            engine::Tweens::Volume(*g.bgAudioSource, target, SongSelectionManager::VOICE_FADE_TIME);
    if (g.previewAudioSource && g.previewAudioSource->isPlaying())
        g.voiceChatFadePreviewTween =
            engine::Tweens::Volume(*g.previewAudioSource, target, SongSelectionManager::VOICE_FADE_TIME);
}

// --- the room service's callbacks -------------------------------------------------------------

void SongSelectionRooms::OnConnectedToMaster()
{
    PlayerDecalData::RegisterRoomType();
    engine::MainThreadQueue::Post([] { Rooms().JoinLobby(); });
    g.isPhotonConnecting = false;
}

// Resets the modifiers, then either tells the player or, when the menu itself wanted to leave
// multiplayer, opens the song panel it was heading for. With the message off and another target
// panel, nothing is opened here.
void SongSelectionRooms::OnDisconnected()
{
    ResetModifiersAfterDisconnection();
    if (g.showDisconnectionMessage) {
        QueueRoomMessage(SongSelectionManager::MSG_DISCONNECTED);
    } else if (g.panelAfterDisconnect == Panel::SongSelection) {
        g.OpenSongSelectionMenuNoMultiplayer(g.partyFlagTraget);
    }
    // The song panel's wish steers only the disconnection it caused: the
    // next one shows its message again.
    g.showDisconnectionMessage = true;
    g.panelAfterDisconnect = Panel::Home;
    g.EnableMultiplayerPerformanceSettings();
}

void SongSelectionRooms::LeaveReadyState()
{
    if (!SongSelectionManager::InRoom()) return;
    if (SessionPlayerState* me = SessionPlayerState::Local()) me->isSetAsReady = false;
}

// Runs on the player who made the room and is therefore its first host, so the name stored in the
// room is the host's.
void SongSelectionRooms::OnCreatedRoom()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SetHostUsernameRoomProperty();
}

void SongSelectionRooms::OnCreateRoomFailed(const std::string& message)
{
    QueueRoomMessage(SongSelectionManager::MSG_CREATE_FAILED + message);
}

// Brings the local player into the room: textures first, then the player object if there is none
// yet, then the room panel.
void SongSelectionRooms::OnJoinedRoom()
{
    // A room shows its players' platform avatars, whose skinning needs full
    // textures; those avatars are the headset store's alone.
    if (OnHeadsetStore()) {
        if (auto* avatars = engine::SceneSingletons::Find<MenuAvatarTextures>()) avatars->SetTextureForGPUSkinning();
    }
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // A player object that already exists is kept; a second one would give this user two entries
    // in the room.
    const bool hasLocalPlayer = info && info->CurrentSessionPlayer.get();
    if (!hasLocalPlayer) {
        // The array travels with the new object and is read by position: user id first, then
        // whether to show the platform avatar. Its order is part of what the players' programs
        // agree on.
        Rooms().Instantiate(SongSelectionManager::SESSION_PLAYER_TEMPLATE, engine::Vector3(0, 0, 0),
                            engine::Quaternion::identity,
                            nlohmann::json::array({UserManager::GetUserID(), Game_InfoProvider::ShowOculusAvatar()}));
    }
    // Not placed on a lobby platform yet.
    if (SessionPlayerState* me = info ? info->CurrentSessionPlayerState() : nullptr) me->SetAvatarPositionIndex(-1);
    g.OpenMultiplayerRoomMenu();
    g.EnableMultiplayerPerformanceSettings();
}

void SongSelectionRooms::OnJoinRoomFailed(const std::string& message)
{
    QueueRoomMessage(SongSelectionManager::MSG_JOIN_FAILED + message);
}

// Undoes the texture change OnJoinedRoom made, under the same platform test, so the two stay a
// pair.
void SongSelectionRooms::OnLeftRoom()
{
    if (OnHeadsetStore()) {
        if (auto* avatars = engine::SceneSingletons::Find<MenuAvatarTextures>()) avatars->RestoreTextureValue();
    }
    QueueRoomMessage(SongSelectionManager::MSG_LEFT_ROOM);
}

// Serves a random join asked for before the rooms were known: TryToJoinRandomRoom counts them, so
// it has to wait for the first list.
void SongSelectionRooms::OnRoomListUpdate()
{
    if (!g.joinARandomRoomOnConnect) return;
    // Cleared before the attempt, so that later list updates do not send the player into another
    // room.
    g.joinARandomRoomOnConnect = false;
    TryToJoinRandomRoom();
}

// ---------------------------------------------------------------- the menu's names (SongSelectionRooms)

void SongSelectionManager::OnDisconnected(engine::DisconnectCause) { m_rooms->OnDisconnected(); }
// The service's error code is dropped here; only its text reaches the player.
void SongSelectionManager::OnCreateRoomFailed(engine::RoomError, const std::string& message)
{
    m_rooms->OnCreateRoomFailed(message);
}
void SongSelectionManager::OnJoinRoomFailed(engine::RoomError, const std::string& message)
{
    m_rooms->OnJoinRoomFailed(message);
}
// The list itself is not passed on, as the update serves only as the signal that rooms are known.
void SongSelectionManager::OnRoomListUpdate(const std::vector<engine::Room>&) { m_rooms->OnRoomListUpdate(); }

void SongSelectionManager::SetMultiplayerRoomListeners() { m_rooms->SetMultiplayerRoomListeners(); }
void SongSelectionManager::OpenMultiplayerLobbyMenu() { m_rooms->OpenMultiplayerLobbyMenu(); }
void SongSelectionManager::BackToMultiplayerLobby() { m_rooms->BackToMultiplayerLobby(); }
void SongSelectionManager::RefreshRoomsList() { m_rooms->RefreshRoomsList(); }
void SongSelectionManager::OnMultiplayerRoomsLoad(int totalRooms) { m_rooms->OnMultiplayerRoomsLoad(totalRooms); }
void SongSelectionManager::FilterRoomList(int selectedFilter) { m_rooms->FilterRoomList(selectedFilter); }
void SongSelectionManager::UpdateMultiplayerFilterSelected() { m_rooms->UpdateMultiplayerFilterSelected(); }
MenuKeyLook* SongSelectionManager::GetInteractableFromMultiplayerFilter(int filter) const
{
    return m_rooms->GetInteractableFromMultiplayerFilter(filter);
}
void SongSelectionManager::OnMultiplayerRoomClicked(int index) { m_rooms->OnMultiplayerRoomClicked(index); }
void SongSelectionManager::ShowSearchKeyboardMultiplayerLobby() { m_rooms->ShowSearchKeyboardMultiplayerLobby(); }
void SongSelectionManager::ShowCreateMultiplayerRoomKeyboard() { m_rooms->ShowCreateMultiplayerRoomKeyboard(); }
void SongSelectionManager::ShowPrivateRoomKeyboardMultiplayerRoomAccess()
{
    m_rooms->ShowPrivateRoomKeyboardMultiplayerRoomAccess();
}
void SongSelectionManager::OnCreateRoomEnter(const std::string& text) { m_rooms->OnCreateRoomEnter(text); }
void SongSelectionManager::TryToJoinRandomRoom() { m_rooms->TryToJoinRandomRoom(); }
void SongSelectionManager::OpenMultiplayerPasswordChecFailMenu(const std::string& reason)
{
    m_rooms->OpenMultiplayerPasswordChecFailMenu(reason);
}
void SongSelectionManager::OpenMultiplayerNotAllReadyPanel() { m_rooms->OpenMultiplayerNotAllReadyPanel(); }
void SongSelectionManager::OpenMultiplayerGameStartCounter() { m_rooms->OpenMultiplayerGameStartCounter(); }
void SongSelectionManager::MultiplayerRoomPlayButtonAction() { m_rooms->MultiplayerRoomPlayButtonAction(); }

// Empty when no song is selected, so callers need not test the track first.
std::string SongSelectionManager::VersusSelectedTrackName() const
{
    return selectedGameTrack ? selectedGameTrack->TrackName() : std::string();
}
void SongSelectionManager::SendTryLevelStartEvent() { m_rooms->SendTryLevelStartEvent(); }
void SongSelectionManager::UpdateStartCounterDisplay() { m_rooms->UpdateStartCounterDisplay(); }
void SongSelectionManager::TullasReadyMultiplayerAnnounce() { m_rooms->TullasReadyMultiplayerAnnounce(); }
void SongSelectionManager::ToggleMultiplayerSettings() { m_rooms->ToggleMultiplayerSettings(); }
void SongSelectionManager::FadeSongForVoiceChat(float _volumeFactor) { m_rooms->FadeSongForVoiceChat(_volumeFactor); }
void SongSelectionManager::OnConnectedToMaster() { m_rooms->OnConnectedToMaster(); }
void SongSelectionManager::OnCreatedRoom() { m_rooms->OnCreatedRoom(); }
void SongSelectionManager::OnJoinedRoom() { m_rooms->OnJoinedRoom(); }
void SongSelectionManager::OnLeftRoom() { m_rooms->OnLeftRoom(); }

}  // namespace orvex
