#include "selection/menu/SongSelectionManager.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/PacksProvider.h"
#include "charts/Serializer.h"
#include "charts/SessionPlayState.h"
#include "charts/SongsProvider.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/XR.h"
#include "rig/ExtraSFXAudioController.h"
#include "rig/HeadPositionToUserHeight.h"
#include "charts/StageCatalogue.h"
#include "selection/PlaylistManagementController.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "selection/menu/MenuScreens.h"
#include "selection/menu/HomeNewsPrompt.h"
#include "selection/menu/VersusSongSelection.h"
#include "state/Game_InfoProvider.h"
#include "state/SessionPlayerState.h"
#include "state/SceneFade.h"
#include "state/StoredColor.h"
#include "state/TextKeyboard.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace orvex {

using Panel = SongSelectionManager::HomePanelType;

namespace {

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

bool IsShown(engine::GameObject* object) { return object && object->activeSelf(); }

// The settings object with its record, or null.
Game_InfoProvider* Settings()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings ? info : nullptr;
}

bool PartyMode()
{
    Game_InfoProvider* info = Settings();
    return info && info->orvexSettings->OnPartyMode;
}

void SetPartyMode(bool value)
{
    if (Game_InfoProvider* info = Settings()) info->orvexSettings->OnPartyMode = value;
}

void LeavePracticeFlags()
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        info->practiceMode = false;
        info->practiceFlagForJump = false;
        info->practiceFlagForLoop = false;
    }
}

// The room object a rig root stands on.
void PlaceRig(engine::GameObject* root, const engine::Vector3& position, float yRotation)
{
    if (!root) return;
    root->transform()->SetLocalPosition(position);
    root->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, yRotation, 0.0f));
}

}  // namespace

// --- life --------------------------------------------------------------------------------

void SongSelectionManager::Awake()
{
    currentSelectedPanel = Panel::Home;
    previousSelectedPanel = Panel::None;
    if (MenuSettingsPanel* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) {
        m_resumeToken = pause->GameResume.Add([this] { M_pauseMenu_GameResume(); });
        m_exitToken = pause->GameExit.Add([this] { M_pauseMenu_GameExit(); });
    }
    if (selectedGameTrack)
        m_clipLoadedToken = selectedGameTrack->AudioClipIsLoaded.Add([this](const std::string& song) { OnSongPreviewLoaded(song); });
    s_instance = this;
    engine::SceneSingletons::Register<SongSelectionManager, SongListSortPanel, SpiralPanelSongSelection, MenuMusic>(&s_instance);
    RegisterVersusSongSelection();
    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->ClearTrackData();
    if (platformPreview) defaultPlatformHeight = platformPreview->transform()->localPosition().y;
    if (menuObjectsPreview) defaultMenuHeight = menuObjectsPreview->transform()->localPosition().y;

    if (!headsetCamera)
        if (engine::Transform* head = engine::XR::headsetTransform()) headsetCamera = head->GetComponent<engine::Camera>();
    if (noRenderCamera && headsetCamera) {
        // Black from the first frame until the fade-in: nothing of a half-built room shows.
        HMDCullingMask = headsetCamera->cullingMask;
        HMDClearFlags = headsetCamera->clearFlags;
        HMDBackgroundColor = headsetCamera->backgroundColor;
        headsetCamera->cullingMask = 0;
        headsetCamera->clearFlags = engine::CameraClearFlags::SolidColor;
        headsetCamera->backgroundColor = engine::Color::black;
        headsetCamera->gameObject()->SetActive(false);
        noRenderCamera->SetActive(true);
    }
}

void SongSelectionManager::OnEnable()
{
    // Back from a room play, the room's events flow again.
    if (InRoom()) engine::RoomService::Instance().SetMessageQueueRunning(true);
    engine::RoomService::Instance().AddCallbackTarget(this);
    SetRoomStartHooks();
    m_ready = false;
    engine::AudioListener::setVolume(0.0f);
    if (!OrvexsFinder::Initialized() || !Serializer::Initialized()) {
        if (loadSceneNow) loadSceneNow(WARNING_SCENE);
        else if (engine::SceneManager::HasScene(WARNING_SCENE)) engine::SceneManager::LoadScene(WARNING_SCENE);
        return;
    }
    m_ready = true;
    if (noRenderCamera && headsetCamera) {
        headsetCamera->gameObject()->SetActive(true);
        noRenderCamera->SetActive(false);
    }
    // Foveation is a request to the headset store's runtime, which this build has not.

    SetActive(songsLoadingView, false);
    for (engine::LaserPointer* pointer : {leftPointer, rightPointer})
        if (pointer) pointer->activationButton = engine::ButtonAlias::None;
    selectedPointer = rightPointer;

    infoProvider = Game_InfoProvider::s_instance;
    if (!infoProvider)
        if (auto* object = engine::GameObject::Find(Game_InfoProvider::OBJECT_NAME))
            infoProvider = object->GetComponent<Game_InfoProvider>();

    if (infoProvider) {
        if (infoProvider->orvexSettings && infoProvider->PointerController() == 1) selectedPointer = leftPointer;
        ReadColors();
        SetRandomColorsValue();
        ChooseFirstPanel();
    }

    if (selectedPointer) selectedPointer->TurnOn();
    // The fitness overlay's hand offsets need its settings asset; our scenes ship none.
    AdjustRoom();
    if (infoProvider) infoProvider->UnmuteAllAudio();
    EnableMultiplayerPerformanceSettings();
    CheckAnimatorsToDisable();
    Invoke([this] { FadeCameraIn(); }, FADE_IN_DELAY);
}

void SongSelectionManager::ReadColors()
{
    const Game_InfoProvider& info = *infoProvider;
    const OrvexSettings* s = info.orvexSettings.get();
    DefaultIndicatorColorLeft = StoredColor::Parse(info.DefaultIndicatorColorLeft, DefaultLeftColor());
    DefaultIndicatorColorRight = StoredColor::Parse(info.DefaultIndicatorColorRight, DefaultRightColor());
    OneHandSpecialIndicatorColor = StoredColor::Parse(info.OneHandSpecialIndicatorColor, DefaultOneHandColor());
    TwoHandSpecialIndicatorColor = StoredColor::Parse(info.TwoHandSpecialIndicatorColor, DefaultTwoHandColor());
    ObstaclesColor = StoredColor::Parse(s ? s->ObstaclesColor : "", DefaultObstaclesColor());
    ObstaclesRimColor = StoredColor::Parse(s ? s->ObstaclesRimColor : "", DefaultObstaclesColor());
    PerfectPromtColor = StoredColor::Parse(s ? s->DefaultPerfectPointsColor : "", DefaultTwoHandColor());
    GoodPromtColor = StoredColor::Parse(s ? s->DefaultGoodPointsColor : "", engine::Color::white);
    BadPromtColor = StoredColor::Parse(s ? s->DefaultBadPointsColor : "", engine::Color::white);
}

void SongSelectionManager::ChooseFirstPanel()
{
    Game_InfoProvider& info = *infoProvider;
    const bool onboardingComplete = info.orvexSettings && info.OnboardingComplete();
    const bool safetyAccepted = info.orvexSettings && Game_InfoProvider::SafetyShow();
    if (!info.HasBeenInitialized) {
        // First entry into the menu in this process.
        if (OrvexsFinder::FilesLoaded()) CompleteInit(Panel::Home);
        else ShowSongsLoadingObject(Panel::Home);
        TogglePanelsOff();
        return;
    }
    if (!onboardingComplete) {
        currentSelectedPanel = Panel::OnboardingPanel;
        if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>()) onboarding->ShowOnboardingPage(5);
        TogglePanelsOff();
    } else if (!safetyAccepted) {
        currentSelectedPanel = Panel::OnboardingPanel;
        if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>()) onboarding->ShowSafetyAndWarningPage();
        TogglePanelsOff();
    } else if (Game_InfoProvider::ShowWaterBreak) {
        currentSelectedPanel = Panel::SafetyAndWelcome;
        Game_InfoProvider::ShowWaterBreak = false;
        if (auto* notices = engine::SceneSingletons::Find<MenuNoticeLayers>()) notices->ShowWaterBreakNotice();
        TogglePanelsOff();
    } else if (Game_InfoProvider::ExitingTutorial) {
        currentSelectedPanel = Panel::PlayableTutorial;
        Game_InfoProvider::ExitingTutorial = false;
        OpenPlayableTutorialPanel();
    } else if (OrvexsFinder::FilesLoaded()) {
        CompleteInit(Panel::SongSelection);
    } else {
        ShowSongsLoadingObject(Panel::SongSelection);
    }
}

void SongSelectionManager::OnDisable()
{
    engine::RoomService::Instance().RemoveCallbackTarget(this);
    CancelInvoke();
}

void SongSelectionManager::OnDestroy()
{
    if (MenuSettingsPanel* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) {
        if (m_resumeToken) pause->GameResume.Remove(m_resumeToken);
        if (m_exitToken) pause->GameExit.Remove(m_exitToken);
    }
    if (selectedGameTrack && m_clipLoadedToken) selectedGameTrack->AudioClipIsLoaded.Remove(m_clipLoadedToken);
    if (SongsProvider* songs = m_songsProvider.get()) {
        songs->ItemClicked().Remove(m_songClickToken);
        songs->ItemsLoaded().Remove(m_songsLoadedToken);
    }
    if (PacksProvider* packs = m_packsProvider.get()) packs->ItemClicked().Remove(m_packClickToken);
    if (auto* playlists = PlaylistManagementController::s_instance; playlists && m_playlistToken)
        playlists->PlaylistItemClicked.Remove(m_playlistToken);
    if (s_instance == this) s_instance = nullptr;
}

void SongSelectionManager::OnTriggerEnter(engine::Collider& other)
{
    if (other.gameObject()->CompareTag("StageTile") && updateTile) updateTile();
}

// --- start-up ----------------------------------------------------------------------------

void SongSelectionManager::ShowSongsLoadingObject(HomePanelType panelToOpenOnFinish)
{
    currentSelectedPanel = Panel::None;
    SetActive(songsLoadingView, true);
    waitForSongsLoad = true;
    loadedSongsPanelTarget = panelToOpenOnFinish;
}

void SongSelectionManager::CompleteInit(HomePanelType panel)
{
    if (SongsProvider* songs = SongsProvider::s_instance) songs->FillLists();
    SetActive(songsLoadingView, false);
    ActionAfterFirstLoad& action = SessionPlayState::FirstLoadAction;
    switch (action) {
    case ActionAfterFirstLoad::NONE: {
        const bool onboardingComplete = infoProvider && infoProvider->orvexSettings && infoProvider->OnboardingComplete();
        const bool safetyAccepted = infoProvider && infoProvider->orvexSettings && Game_InfoProvider::SafetyShow();
        if (!onboardingComplete) {
            currentSelectedPanel = Panel::OnboardingPanel;
            if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>()) onboarding->ShowOnboardingPage(5);
            TogglePanelsOff();
        } else if (!safetyAccepted) {
            currentSelectedPanel = Panel::OnboardingPanel;
            if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>())
                onboarding->ShowSafetyAndWarningPage();
            TogglePanelsOff();
        } else if (panel == Panel::Home) {
            if (!Connected()) OpenHomeMenu();
            else OpenMultiplayerLobbyMenu();
        } else if (panel == Panel::MultiplayerLobby) {
            OpenMultiplayerLobbyMenu();
        } else if (panel == Panel::SongSelection) {
            if (SongsProvider* songs = SongsProvider::s_instance) {
                songs->SetFilterList({});
                songs->SetIsListInitialized(false);
            }
            if (!Connected()) OpenSongSelectionMenu(PartyMode());
            else OpenMultiplayerLobbyMenu();
        }
        // The action stays as it is: only an action acted on is consumed.
        return;
    }
    case ActionAfterFirstLoad::MULTIPLAYER_LOBBY:
        OpenMultiplayerLobbyMenu();
        break;
    case ActionAfterFirstLoad::MULTIPLAYER_LOBBY_RANDOM:
    case ActionAfterFirstLoad::MULTIPLAYER_LOBBY_PRIVATE:
        joinARandomRoomOnConnect = true;
        OpenMultiplayerLobbyMenu();
        break;
    case ActionAfterFirstLoad::SONG:
    default:
        OpenHomeMenu();
        break;
    }
    action = ActionAfterFirstLoad::NONE;
}

std::string SongSelectionManager::SongsLoadingText(bool customSongsListed, bool songScanFinished, int loadedSongs,
                                                   int totalSongs, int loadedStages, int totalStages)
{
    if (customSongsListed && !songScanFinished)
        return engine::text::format("Loading Custom Songs {0}/{1}", std::to_string(loadedSongs), std::to_string(totalSongs));
    return engine::text::format("Loading Custom Stages {0}/{1}", std::to_string(loadedStages), std::to_string(totalStages));
}

void SongSelectionManager::LateUpdate()
{
    StepStartCounter();
    if (!m_ready) return;
    if (waitForSongsLoad) {
        if (OrvexsFinder::FilesLoaded()) {
            waitForSongsLoad = false;
            // The stage lists hold the library's custom stages: built once it is loaded (again after a refresh).
            if (StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>(); stages && !stages->StagesListInited()) {
                stages->InitStagesList();
                // A stage object that cannot be shown does not keep the menu from opening.
                try {
                    if (songsListWasForceRefresh) UpdateVisibleStageObject(0, stages->CurrentStageIndex(ActiveStageMode()));
                } catch (const std::exception& e) {
                    Game_InfoProvider::WriteToLogFile(std::string("There was a error Reloading Stages ") + e.what());
                }
            }
            CompleteInit(loadedSongsPanelTarget);
        } else if (songsLoadingLabel) {
            songsLoadingLabel->setText(SongsLoadingText(
                !OrvexsFinder::CustomOrvexsList().empty(), OrvexsFinder::IsLoadThreadFinished(),
                OrvexsFinder::CurrentLoadedSong(), OrvexsFinder::CurrentTotalSongs(), OrvexsFinder::CurrentLoadedStage(),
                OrvexsFinder::CurrentTotalStages()));
        }
    }
    if (infoProvider && infoProvider->orvexSettings && Game_InfoProvider::AudioPreviewVolume() > 0.0f &&
        previewAmplitude && colorStageLights && previewAmplitude() >= lightToSoundThreshold) {
        colorStageLights(randomColorsForLights[static_cast<std::size_t>(engine::Random::Range(0, 4))]);
    }
}

void SongSelectionManager::FadeCameraIn()
{
    try {
        if (!fadeIntro) throw std::runtime_error("no intro fade overlay");
        fadeIntro->DoFadeOut(-1.0f);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("Error while applying fade in ") + e.what());
        // Never leave the player in a black view.
        if (auto* overlay = dynamic_cast<engine::Component*>(fadeIntro)) overlay->gameObject()->SetActive(false);
    }
    if (headsetCamera) {
        headsetCamera->cullingMask = HMDCullingMask;
        headsetCamera->clearFlags = HMDClearFlags;
        headsetCamera->backgroundColor = HMDBackgroundColor;
    }
}

void SongSelectionManager::SetRandomColorsValue()
{
    randomColorsForLights = {DefaultIndicatorColorLeft, DefaultIndicatorColorRight, OneHandSpecialIndicatorColor,
                             TwoHandSpecialIndicatorColor};
}

void SongSelectionManager::TogglePanelsOff()
{
    const Panel current = currentSelectedPanel;
    if (current != Panel::SafetyAndWelcome)
        if (auto* notices = engine::SceneSingletons::Find<MenuNoticeLayers>()) notices->HideNoticeLayers();
    if (current != Panel::Settings)
        if (auto* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) pause->UnPause();
    const std::pair<Panel, engine::GameObject*> views[] = {
        {Panel::Tutorial, howToPlayPanel},
        {Panel::PlayableTutorial, playableTutorialPanel},
        {Panel::Home, homePanel},
        {Panel::StageSelection, stageSelectionPanel},
        {Panel::SongSelection, songSelectionPanel},
        {Panel::PlaylistMenu, playlistPanel},
        {Panel::MultiplayerLobby, multiplayerLobbyPanel},
        {Panel::MultiplayerRoom, multiplayerRoomPanel},
        {Panel::MultiplayerPasswordCheck, passwordCheckPanel},
        {Panel::Credits, creditsPanel},
        {Panel::Prompt, promptPanel},
        {Panel::OculusAvatar2LoadFail, avatarFailPromptPanel},
        {Panel::OculusHasNoAvatar, noAvatarPromptPanel},
    };
    for (const auto& [panel, view] : views)
        if (current != panel) SetActive(view, false);
    isSearchKeyboardOpen = false;
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
    SetActive(ExperiencePrePlayPanel, false);
    // The spiral tutorial notice hides with the modes panel.
}

// --- Open --------------------------------------------------------------------------------

bool SongSelectionManager::Connected() { return engine::RoomService::Instance().isConnected(); }

bool SongSelectionManager::InRoom()
{
    const engine::RoomService& service = engine::RoomService::Instance();
    return service.isConnected() && service.inRoom();
}

void SongSelectionManager::ShowPanel(engine::GameObject* view) { SetActive(view, true); }

void SongSelectionManager::SwitchTo(HomePanelType panel, engine::GameObject* view, bool rememberCurrent)
{
    if (rememberCurrent) previousSelectedPanel = currentSelectedPanel;
    currentSelectedPanel = panel;
    ShowPanel(view);
    TogglePanelsOff();
}

void SongSelectionManager::PlayBackSound()
{
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(0, -1.0f);
}

void SongSelectionManager::LeaveReadyState()
{
    if (!InRoom()) return;
    if (SessionPlayerState* me = SessionPlayerState::Local()) me->isSetAsReady = false;
}

void SongSelectionManager::OpenHomeMenu()
{
    if (ForceNewsPromptOpen(infoProvider, newsPrompt)) return;
    SwitchTo(Panel::Home, homePanel, false);
    PlayBgAudio();
    LeaveReadyState();
}

void SongSelectionManager::HidePracticeForPanelChange()
{
    LeavePracticeFlags();
    SetActive(difficultyRow, true);
    SetActive(playButton, true);
    SetActive(practiceButton, true);
    SetActive(practicePanel, false);
}

void SongSelectionManager::ShowSongPanelParts()
{
    ShowPanel(songSelectionPanel);
    SetActive(difficultyRow, true);
    SetActive(playButton, true);
    SetActive(practiceButton, true);
    SetActive(practicePanel, false);
}

void SongSelectionManager::OpenSongSelectionMenu(bool partyModeFlag)
{
    SetRandomColorsValue();
    SetPartyMode(partyModeFlag);
    if (Settings() && Game_InfoProvider::ModifiersMode() == OrvexSettings::ModifiersMode::None)
        Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode::Normal);

    currentSelectedPanel = Panel::SongSelection;
    ShowSongPanelParts();
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
    TogglePanelsOff();
    StopBgAudio();

    PacksProvider* packs = PacksProvider::s_instance;
    if (packs && packs->PackList().empty()) packs->LoadData();

    SongsProvider* songs = SongsProvider::s_instance;
    const SongSelectedItem remembered = Settings() ? Settings()->orvexSettings->SongSelected : SongSelectedItem{};
    if (remembered.isInit && songs) {
        songs->LoadSettings();
        if (songListSortFilterPanel) songListSortFilterPanel->LoadSettings();
        if (Game_InfoProvider::s_instance) {
            SongListSortFilterSaveObject saved = Game_InfoProvider::SavedSongListSortFilterSettings();
            saved.LoadComplete = true;
            Game_InfoProvider::SetSavedSongListSortFilterSettings(saved);
        }
        songs->SetCurrentFilter(remembered.filter >= 0 && remembered.filter < 6
                                    ? static_cast<SongsProvider::SongListFilter>(remembered.filter)
                                    : SongsProvider::SongListFilter::Pack);
        if (songs->CurrentFilter() == SongsProvider::SongListFilter::Pack && packs) {
            const int count = static_cast<int>(packs->PackList().size());
            packs->SetCurrentPack(remembered.packIndex >= 0 && remembered.packIndex < count ? remembered.packIndex : 0);
        } else if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
                   songs->CurrentFilter() == SongsProvider::SongListFilter::PlayerPlaylist && playlists &&
                   remembered.playlistIndex >= 0) {
            // Opened as a click on its row opens it: the panel holds the
            // playlist the song list reads, and its click reaches the menu.
            SubscribePlaylistClicks();
            playlists->Interface__OnPlaylistScrollItemClick(remembered.playlistIndex);
        }
        songs->SetSearchTerm(remembered.lastSearchTerm.value_or(""));
    }

    const auto rememberedSongRow = [&]() {
        const int count = songs ? static_cast<int>(songs->FilterList().size()) : 0;
        return remembered.songIndex >= 0 && remembered.songIndex < count ? remembered.songIndex : 0;
    };
    if (songs) {
        songs->LoadData();
        songs->ScrollToIndex(rememberedSongRow());
        if (!m_providerSubscribed) {
            m_providerSubscribed = true;
            m_songsProvider = songs;
            m_songClickToken = songs->ItemClicked().Add([this](int row) { OnSongItemClicked(row); });
            m_songsLoadedToken = songs->ItemsLoaded().Add([this](int count) { OnSongsLoaded(count); });
        }
    }
    if (previewVolumeLabel && Game_InfoProvider::s_instance && Settings())
        previewVolumeLabel->setText(
            std::to_string(static_cast<int>(std::lround(Game_InfoProvider::AudioPreviewVolume() * 100.0f))) + "%");
    UpdateModifersModeSelected();

    if (packs && !m_packSubscribed) {
        m_packSubscribed = true;
        m_packsProvider = packs;
        m_packClickToken = packs->ItemClicked().Add([this](int row) { OnPackClicked(row); });
    }
    SubscribePlaylistClicks();

    const bool trackReady = selectedGameTrack && !selectedGameTrack->m_name.empty() && selectedGameTrack->SongDataIntilialized;
    if (!trackReady || theHostWasChanged || !wasSongInfoUpdated) {
        theHostWasChanged = false;
        OnSongItemClicked(rememberedSongRow());
    } else if (songsListWasForceRefresh) {
        OnSongItemClicked(rememberedSongRow());
    } else {
        PlayPreviewAudio(true);
        AsyncLeaderboardCall();
    }
    if (setModifiersStatusAfterStart) {
        setModifiersStatusAfterStart = false;
        UpdateSelectedModifiersFromProfile();
    }
    SetPlayButtonLabel();
    SetPackHeader();
    UpdateSelectedStagePreview();
    songsListWasForceRefresh = false;
}

void SongSelectionManager::SubscribePlaylistClicks()
{
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        // One subscription however often the panel opens.
        if (m_playlistToken) playlists->PlaylistItemClicked.Remove(m_playlistToken);
        m_playlistToken = playlists->PlaylistItemClicked.Add([this](int row) { OnPlaylistItemClicked(row); });
    }
}

void SongSelectionManager::OpenSongSelectionMenuNoMultiplayer(bool partyModeFlag)
{
    partyFlagTraget = partyModeFlag;
    if (!Connected()) {
        OpenSongSelectionMenu(partyModeFlag);
        return;
    }
    const bool inRoom = InRoom();
    showDisconnectionMessage = inRoom;
    panelAfterDisconnect = inRoom ? Panel::None : Panel::SongSelection;
    OpenMultiplayerLoadingMenu();
    engine::RoomService::Instance().Disconnect();
}

void SongSelectionManager::OpenHomeOrMultiplayer()
{
    if (Connected()) OpenMultiplayerLobbyMenu();
    else if (infoProvider && infoProvider->HasBeenInitialized) OpenSongSelectionMenu(PartyMode());
    else OpenHomeMenu();
}

void SongSelectionManager::OpenHomeWhenNoMP()
{
    if (!InRoom()) OpenHomeMenu();
}

void SongSelectionManager::OpenMultiplayerLoadingMenu()
{
    SetActive(passwordCheckLoader, true);
    SetActive(passwordCheckKick, false);
    SetActive(passwordCheckStartCounter, false);
    SetActive(passwordCheckNotAllReady, false);
    SwitchTo(Panel::MultiplayerPasswordCheck, passwordCheckPanel, false);
}

void SongSelectionManager::OpenMultiplayerRoomMenu()
{
    UpdateSelectedStagePreview();
    SwitchTo(Panel::MultiplayerRoom, multiplayerRoomPanel, false);
    if (!Settings()) return;
    if (audioPreviewMultiplayerLabel)
        audioPreviewMultiplayerLabel->setText(
            std::to_string(static_cast<int>(std::lround(Game_InfoProvider::AudioPreviewVolume() * 100.0f))) + "%");
    // With the room's preview on, the room hears the song, not the menu music.
    if (Game_InfoProvider::MultiplayerAudioPreview() != 0) StopBgAudio();
    else PlayBgAudio();
}

void SongSelectionManager::OpenSettingsPanel(int jumpToPanel)
{
    if (currentSelectedPanel == Panel::SongSelection) HidePracticeForPanelChange();
    previousSelectedPanel = currentSelectedPanel;
    currentSelectedPanel = Panel::Settings;
    if (auto* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) pause->Pause(false, jumpToPanel);
    TogglePanelsOff();
    HidePackInfo();
    LeaveReadyState();
}

void SongSelectionManager::OpenTutorialPanel()
{
    const bool fromSongPanel = currentSelectedPanel == Panel::SongSelection;
    // Read while the song panel, and the modifiers panel on it, still show.
    const int tab = fromSongPanel && modifiersHowToPlayTab ? modifiersHowToPlayTab() : 0;
    previousSelectedPanel = currentSelectedPanel;
    currentSelectedPanel = Panel::Tutorial;
    // A panel that cannot be placed or paged still opens: the player can leave it.
    bool shown = false;
    try {
        if (!howToPlayPanel) throw std::runtime_error("the menu has no how-to-play panel");
        // Beside the song panel when opened from it, in front of the player otherwise.
        engine::Transform* t = howToPlayPanel->transform();
        t->SetLocalPosition(fromSongPanel ? engine::Vector3(2.737f, 0.848f, 1.34f) : engine::Vector3(0.01f, 0.848f, 0.0f));
        t->SetLocalEulerAngles(fromSongPanel ? engine::Vector3(0.0f, -50.0f, 0.0f) : engine::Vector3(0.0f, 0.0f, 0.0f));
        ShowPanel(howToPlayPanel);
        TogglePanelsOff();
        shown = true;
        auto* pages = howToPlayPanel->GetComponent<MenuHowToPlay>();
        if (!pages) throw std::runtime_error("the how-to-play panel has no tab pages");
        // The page of the mode the player is choosing songs for.
        pages->SetTab(tab);
    } catch (const std::exception& e) {
        if (!shown) {
            ShowPanel(howToPlayPanel);
            TogglePanelsOff();
        }
        Game_InfoProvider::WriteToLogFile(std::string("There was a error while loading how to play ") + e.what());
    }
    if (Connected()) engine::RoomService::Instance().Disconnect();
}

void SongSelectionManager::OpenPlayableTutorialPanel()
{
    SwitchTo(Panel::PlayableTutorial, playableTutorialPanel, true);
    if (Connected()) engine::RoomService::Instance().Disconnect();
}

void SongSelectionManager::OpenPlaylistMenu()
{
    SwitchTo(Panel::PlaylistMenu, playlistPanel, false);
}

void SongSelectionManager::OpenCreditsPanel()
{
    SwitchTo(Panel::Credits, creditsPanel, false);
    PlayBgAudio();
}

void SongSelectionManager::SetPromptLayout(bool threeButtons)
{
    promptHasThreeButtons = threeButtons;
    SetActive(promptThreeButtons, threeButtons);
    SetActive(promptTwoButtons, !threeButtons);
}

void SongSelectionManager::OpenPromptPanel(int promptTarget)
{
    previousSelectedPanel = currentSelectedPanel;
    currentSelectedPanel = Panel::Prompt;
    currentPompt = promptTarget;
    static constexpr const char* PROMPT_IDS[] = {"refreshSongsWarning2", "resetWinsWarning", "changeHostWarning",
                                                 "exitGameWarning"};
    // A number outside the table keeps the text the prompt showed last.
    if (promptText && promptTarget >= 0 && promptTarget <= 3)
        promptText->setText(Game_InfoProvider::GetString(PROMPT_IDS[promptTarget]));
    else if (promptText && promptTarget == 4)
        promptText->setText(CONTROLLER_NOT_FOUND_TEXT);
    if (promptTarget == 0) SetPromptLayout(true);
    ShowPanel(promptPanel);
    TogglePanelsOff();
    HidePackInfo();
}

void SongSelectionManager::OpenOculusAvatarFailPromptPanel()
{
    SwitchTo(Panel::OculusAvatar2LoadFail, avatarFailPromptPanel, true);
    HidePackInfo();
}

void SongSelectionManager::OpenOculusHasNoAvatarPromptPanel()
{
    SwitchTo(Panel::OculusHasNoAvatar, noAvatarPromptPanel, true);
    HidePackInfo();
}

// --- Back --------------------------------------------------------------------------------

void SongSelectionManager::BackFromSongSelection()
{
    HidePracticeForPanelChange();
    if (IsShown(packInfoPanel)) {
        HidePackInfo();
    } else {
        if (SongsProvider* songs = SongsProvider::s_instance) songs->SetIsListInitialized(false);
        if (InRoom()) OpenMultiplayerLobbyMenu();
        else OpenHomeMenu();
    }
    PlayBackSound();
}

void SongSelectionManager::BackFromRoomSettings()
{
    if (previousSelectedPanel == Panel::SongSelection) {
        SwitchTo(Panel::SongSelection, songSelectionPanel, false);
    } else if (previousSelectedPanel == Panel::MultiplayerLobby || previousSelectedPanel == Panel::MultiplayerRoom) {
        OpenMultiplayerLobbyMenu();
    } else {
        OpenHomeMenu();
    }
    PlayBackSound();
}

void SongSelectionManager::BackFromTutorial()
{
    if (previousSelectedPanel == Panel::SongSelection) {
        currentSelectedPanel = Panel::SongSelection;
        OpenSongSelectionMenu(PartyMode());
    } else {
        OpenHomeMenu();
    }
    PlayBackSound();
}

void SongSelectionManager::BackFromPlayableTutorialPanel()
{
    OpenHomeMenu();
    PlayBackSound();
}

void SongSelectionManager::BackFromMultiplayer()
{
    OpenHomeMenu();
    PlayBackSound();
}

void SongSelectionManager::BackFromHowToPlay()
{
    OpenHomeMenu();
    PlayBackSound();
}

void SongSelectionManager::BackFromHeaderPack()
{
    if (currentSelectedPanel == Panel::Playlist) {
        currentSelectedPanel = Panel::SongSelection;
        previousSelectedPanel = Panel::Playlist;
        OpenSongSelectionMenu(PartyMode());
    }
    if (SongsProvider* songs = SongsProvider::s_instance) {
        songs->SetCurrentFilter(SongsProvider::SongListFilter::Pack);
        songs->SetIsListInitialized(false);
        songs->LoadData();
        songs->ScrollToIndex(Settings() ? Settings()->orvexSettings->SongSelected.songIndex : 0);
        SetPackHeader();
    }
}

void SongSelectionManager::BackFromPlaylistMenu()
{
    SwitchTo(Panel::SongSelection, songSelectionPanel, false);
    if (Settings()) {
        const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
        Game_InfoProvider::SetCurrentStage(stages ? std::max(0, stages->ActiveStageIndex(false, false)) : 0);
    }
    UpdateSelectedStagePreview();
    PlayBackSound();
}

void SongSelectionManager::BackFromStageSelection()
{
    // The choice made on the panel becomes the saved one (0 without a catalogue).
    if (Settings()) {
        StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
        const auto current = [stages](int mode) { return stages ? std::max(0, stages->CurrentStageIndex(mode)) : 0; };
        Game_InfoProvider::SetCurrentStage(current(0));
        Game_InfoProvider::SetCurrentSpinStage(current(1));
        Game_InfoProvider::SetCurrentSpiralStage(current(2));
    }
    UpdateSelectedStagePreview();
    if (previousSelectedPanel == Panel::MultiplayerLobby || previousSelectedPanel == Panel::MultiplayerRoom) {
        previousSelectedPanel = Panel::Home;
        OpenMultiplayerRoomMenu();
        return;
    }
    SwitchTo(Panel::SongSelection, songSelectionPanel, false);
    PlayBackSound();
}

// --- prompts -----------------------------------------------------------------------------

void SongSelectionManager::HidePrompt() { SetActive(promptPanel, false); }

void SongSelectionManager::OnPromptAccept()
{
    previousSelectedPanel = Panel::Home;
    HidePrompt();
    switch (currentPompt) {
    case 0: RefreshSongList(false); break;
    case 1:
        OpenMultiplayerLoadingMenu();
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SendResetWinsEvent();
        break;
    case 2:
        if (onHostChangeAccepted) onHostChangeAccepted();
        OpenMultiplayerLoadingMenu();
        break;
    case 3: QuitGame(); break;
    case 4: OpenHomeMenu(); break;
    default: break;
    }
    SetPromptLayout(false);
}

void SongSelectionManager::OnPromtDeleteCache()
{
    previousSelectedPanel = Panel::Home;
    HidePrompt();
    RefreshSongList(true);
    SetPromptLayout(false);
}

void SongSelectionManager::OnPromptCancel()
{
    currentSelectedPanel = previousSelectedPanel;
    if (waitForSongsLoad) HidePrompt();
    else BackFromRoomSettings();
    previousSelectedPanel = Panel::Home;
    SetPromptLayout(false);
}

void SongSelectionManager::OnAvatar2FailAccept()
{
    currentSelectedPanel = previousSelectedPanel;
    SetActive(avatarFailPromptPanel, false);
    previousSelectedPanel = Panel::Home;
    OpenSettingsPanel(-1);
}

void SongSelectionManager::OnNoAvatarPromptNo()
{
    currentSelectedPanel = previousSelectedPanel;
    SetActive(noAvatarPromptPanel, false);
    previousSelectedPanel = Panel::Home;
    OpenSettingsPanel(-1);
}

void SongSelectionManager::OnNoAvatarPromptYes()
{
    OnNoAvatarPromptNo();
    // The platform's avatar editor is the store's; this build has none to launch.
}

// --- others ------------------------------------------------------------------------------

void SongSelectionManager::QuitGame() { engine::Application::Quit(); }

void SongSelectionManager::AdjustRoom()
{
    const float x = RoomAdjustX(), y = RoomAdjustY(), z = RoomAdjustZ(), turn = RoomAdjustRotation();
    const std::pair<engine::GameObject*, engine::Vector3> rigs[] = {
        {oculusRigRoot, Game_InfoProvider::RoomAdjustOculusOriginalPosition},
        {steamRigRoot, Game_InfoProvider::RoomAdjustSteamVRSetupOriginalPosition},
        {simulatorRigRoot, Game_InfoProvider::RoomAdjustSimulatorOriginalPosition},
    };
    for (const auto& [root, start] : rigs) PlaceRig(root, engine::Vector3(-x, -y, start.z - z), -turn);
}

void SongSelectionManager::OnFloorCalibrationComplete(float AproxFloorDistance)
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->AproxFloorDistance = AproxFloorDistance;
    for (engine::GameObject* root : {oculusRigRoot, steamRigRoot, simulatorRigRoot}) {
        if (!root) continue;
        engine::Vector3 p = root->transform()->localPosition();
        p.y = AproxFloorDistance;
        root->transform()->SetLocalPosition(p);
    }
    if (Settings()) Game_InfoProvider::SetGridScaleToUserHeight();
}

void SongSelectionManager::EnableMultiplayerPerformanceSettings()
{
    // CPU and GPU levels and the display rate are requests to the headset
    // store's runtime; this build has none.
    try {
        ToggleMultiplayerSettings();
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("EnableMultiplayerPerformanceSettings ") + e.what());
    }
}

void SongSelectionManager::CheckAnimatorsToDisable()
{
    const bool moving = !StaticBackground();
    for (engine::GameObject* background : animatedBackgrounds) {
        if (!background) continue;
        if (auto* animator = background->GetComponent<engine::Animator>()) animator->SetEnabled(moving);
    }
}

void SongSelectionManager::SetSongInfoCounterLabel(const std::string& song, const std::string& difficulty)
{
    songInfoCounterLabel = song + "\n<size=60%>" + difficulty;
}

void SongSelectionManager::M_pauseMenu_GameResume()
{
    if (auto* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) pause->UnPause();
    SaveSystemSettings();
}

void SongSelectionManager::M_pauseMenu_GameExit() { QuitGame(); }

void SongSelectionManager::SetListSortFilterPanelObject(SongSelection::SongListSortFilterSettings* panelScript)
{
    if (!songListSortFilterPanel) songListSortFilterPanel = panelScript;
}

void SongSelectionManager::ToggleSongListSortFilterPanel()
{
    if (songListSortFilterPanel) songListSortFilterPanel->Toggle();
}

bool SongSelectionManager::IsSongListSortFilterPanelActive() const
{
    return songListSortFilterPanel && songListSortFilterPanel->Active();
}

void SongSelectionManager::RefreshSongList(bool deleteCache)
{
    currentSelectedPanel = Panel::None;
    TogglePanelsOff();
    // The stage lists hold the custom stages too: they are built again once the library is back.
    if (StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>()) stages->ClearStagesList();
    if (OrvexsFinder::Initialized()) {
        songsListWasForceRefresh = true;
        OrvexsFinder::RefreshCustomSongs(deleteCache);
    }
    ShowSongsLoadingObject(Panel::SongSelection);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::SongSelectionManager);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, loadSceneNow);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, previewAmplitude);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, colorStageLights);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, updateTile);
ENGINE_DORMANT_MEMBER_HOOK(orvex::SongSelectionManager, onSongItemClicked,
                           "an extra listener: the song click's steps all run in the menu controller, and nothing else listens to it");
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, onHostChangeAccepted);
ENGINE_DORMANT_MEMBER_HOOK(orvex::SongSelectionManager, onPackClicked,
                           "an extra listener: the pack click's steps all run in the menu controller, and nothing else listens to it");
ENGINE_DORMANT_MEMBER_HOOK(orvex::SongSelectionManager, onPlaylistItemClicked,
                           "an extra listener: the playlist click's steps all run in the menu controller, and nothing else listens to it");
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, setModifiersActivePanel);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, modifiersHowToPlayTab);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, tryGetLeaderboardFromServer);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, newsPrompt);
ENGINE_SEAM(orvex::MenuNoticeLayers);
ENGINE_SEAM(orvex::MenuOnboarding);
ENGINE_SEAM(orvex::MenuSettingsPanel);
