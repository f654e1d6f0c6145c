/*
 * Brings the song selection menu from a blacked-out camera to its first panel, and from then on
 * opens panels, goes back from them and answers the prompts. SongSelectionStartUp does the first
 * part and SongSelectionPanels the second; both work on the state of one SongSelectionManager,
 * reached through g, whose methods at the end forward to them. Awake subscribes and blanks the
 * view, OnEnable chooses a panel, and LateUpdate polls the library loader and calls CompleteInit
 * when it is done. A panel change writes currentSelectedPanel before calling TogglePanelsOff,
 * which hides the other views, while previousSelectedPanel tells several of the Back methods where
 * to return.
 */
#include "selection/menu/SongSelectionManager.h"
#include "selection/menu/SongSelectionChoice.h"
#include "selection/menu/SongSelectionHandOver.h"
#include "selection/menu/SongSelectionInfo.h"
#include "selection/menu/SongSelectionModes.h"
#include "selection/menu/SongSelectionMusic.h"
#include "selection/menu/SongSelectionNonStop.h"
#include "selection/menu/SongSelectionPanels.h"
#include "selection/menu/SongSelectionRooms.h"
#include "selection/menu/SongSelectionSettings.h"
#include "selection/menu/SongSelectionStages.h"
#include "selection/menu/SongSelectionStartUp.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/PacksProvider.h"
#include "charts/Serializer.h"
#include "charts/SessionPlayState.h"
#include "charts/SongsProvider.h"
#include "charts/StageCatalogue.h"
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
#include "selection/PlaylistManagementController.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "selection/menu/HomeNewsPrompt.h"
#include "selection/menu/MenuScreens.h"
#include "state/Game_InfoProvider.h"
#include "state/SceneFade.h"
#include "state/SessionPlayerState.h"
#include "state/StoredColor.h"
#include "state/TextKeyboard.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace orvex {

using Panel = SongSelectionManager::HomePanelType;

// Each helper is handed the manager while the manager is still being built, so a helper's
// constructor may keep the reference but must not read the manager's fields or call another helper
// through it.
SongSelectionManager::SongSelectionManager()
    : m_panels(std::make_unique<SongSelectionPanels>(*this)),
      m_startUp(std::make_unique<SongSelectionStartUp>(*this)),
      m_rooms(std::make_unique<SongSelectionRooms>(*this)),
      m_settings(std::make_unique<SongSelectionSettings>(*this)),
      m_choice(std::make_unique<SongSelectionChoice>(*this)),
      m_handOver(std::make_unique<SongSelectionHandOver>(*this)),
      m_info(std::make_unique<SongSelectionInfo>(*this)),
      m_modes(std::make_unique<SongSelectionModes>(*this)),
      m_music(std::make_unique<SongSelectionMusic>(*this)),
      m_stages(std::make_unique<SongSelectionStages>(*this)),
      m_nonStop(std::make_unique<SongSelectionNonStop>(*this))
{
}

// Destroying the unique_ptr members needs the complete helper types, and their headers are
// included here, so the destructor is defined in this place.
SongSelectionManager::~SongSelectionManager() = default;

namespace {

// Ignores a null object, so a scene that leaves a panel or button unassigned still runs through
// the open and back paths below.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

bool IsShown(engine::GameObject* object) { return object && object->activeSelf(); }

// The settings object with its record, or null.
Game_InfoProvider* Settings()
{
    // A non-null result promises both the provider and its settings record, so callers may
    // dereference orvexSettings without a second check.
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    return info && info->orvexSettings ? info : nullptr;
}

bool PartyMode()
{
    // Without a settings record party mode reads as off, and SetPartyMode below drops the value it
    // is given.
    Game_InfoProvider* info = Settings();
    return info && info->orvexSettings->OnPartyMode;
}

void SetPartyMode(bool value)
{
    if (Game_InfoProvider* info = Settings()) info->orvexSettings->OnPartyMode = value;
}

void LeavePracticeFlags()
{
    // These three flags sit on the provider itself and not in the settings record, so this asks
    // for the instance directly and works without a record.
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
    // Position and rotation are overwritten, not added to, so repeating the call with the same
    // values does not make the rig drift.
    root->transform()->SetLocalPosition(position);
    root->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, yRotation, 0.0f));
}

}  // namespace

// --- life --------------------------------------------------------------------------------

void SongSelectionStartUp::Awake()
{
    g.currentSelectedPanel = Panel::Home;
    g.previousSelectedPanel = Panel::None;
    // The handlers capture this helper, so their tokens are kept and OnDestroy removes them; a
    // handler left behind would call into a destroyed object.
    if (MenuSettingsPanel* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) {
        m_resumeToken = pause->GameResume.Add([this] { g.M_pauseMenu_GameResume(); });
        m_exitToken = pause->GameExit.Add([this] { g.M_pauseMenu_GameExit(); });
    }
    if (g.selectedGameTrack)
        m_clipLoadedToken = g.selectedGameTrack->AudioClipIsLoaded.Add(
            [this](const std::string& song) { g.OnSongPreviewLoaded(song); });
    SongSelectionManager::s_instance = (&g);
    // One manager answers under seven types, its own and six narrower ones, so other code can look
    // up just the interface it needs.
    engine::SceneSingletons::Register<SongSelectionManager, SongListSortPanel, SpiralPanelSongSelection, MenuMusic,
                                      RoomMenu, BoardSongSelection, Versus::VersusSongSelection>(
        &SongSelectionManager::s_instance);
    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->ClearTrackData();
    // The preview objects' heights as the scene places them become the defaults, so they have to
    // be read before anything moves the objects.
    if (g.platformPreview) g.defaultPlatformHeight = g.platformPreview->transform()->localPosition().y;
    if (g.menuObjectsPreview) g.defaultMenuHeight = g.menuObjectsPreview->transform()->localPosition().y;

    // A camera assigned in the scene wins; only without one is the camera taken from the headset's
    // transform.
    if (!g.headsetCamera)
        if (engine::Transform* head = engine::XR::headsetTransform())
            g.headsetCamera = head->GetComponent<engine::Camera>();
    if (g.noRenderCamera && g.headsetCamera) {
        // Black from the first frame until the fade-in: nothing of a half-built room shows.
        g.HMDCullingMask = g.headsetCamera->cullingMask;
        // Mask, clear flags and background are saved here because the lines below overwrite them;
        // FadeCameraIn later writes the saved values back to the camera.
        g.HMDClearFlags = g.headsetCamera->clearFlags;
        g.HMDBackgroundColor = g.headsetCamera->backgroundColor;
        g.headsetCamera->cullingMask = 0;
        g.headsetCamera->clearFlags = engine::CameraClearFlags::SolidColor;
        g.headsetCamera->backgroundColor = engine::Color::black;
        // The headset camera is switched off as well, with noRenderCamera standing in for it.
        // OnEnable swaps the two again, but the empty culling mask and black background stay until
        // FadeCameraIn runs.
        g.headsetCamera->gameObject()->SetActive(false);
        g.noRenderCamera->SetActive(true);
    }
}

void SongSelectionStartUp::OnEnable()
{
    // Back from a room play, the room's events flow again.
    if (SongSelectionManager::InRoom()) engine::RoomService::Instance().SetMessageQueueRunning(true);
    // Registered before the early return below, so the removal in OnDisable has its counterpart on
    // either path.
    engine::RoomService::Instance().AddCallbackTarget((&g));
    // While this is false, LateUpdate does nothing beyond stepping the room's start counter. It
    // turns true only after the check below has passed.
    m_ready = false;
    // The listener is silenced before any of the panels opened below can start music.
    engine::AudioListener::setVolume(0.0f);
    // Without an initialized song finder and serializer there is no library to choose from, so the
    // warning scene is loaded instead. The loadSceneNow hook takes precedence when set; otherwise
    // the scene manager is used, and only if it knows the scene. The return leaves the cameras and
    // panels as Awake left them.
    if (!OrvexsFinder::Initialized() || !Serializer::Initialized()) {
        if (g.loadSceneNow)
            g.loadSceneNow(SongSelectionManager::WARNING_SCENE);
        else if (engine::SceneManager::HasScene(SongSelectionManager::WARNING_SCENE))
            engine::SceneManager::LoadScene(SongSelectionManager::WARNING_SCENE);
        return;
    }
    m_ready = true;
    if (g.noRenderCamera && g.headsetCamera) {
        g.headsetCamera->gameObject()->SetActive(true);
        g.noRenderCamera->SetActive(false);
    }
    // Foveation is a request to the headset store's runtime, which this build has not.

    SetActive(g.songsLoadingView, false);
    for (engine::LaserPointer* pointer : {g.leftPointer, g.rightPointer})
        if (pointer) pointer->activationButton = engine::ButtonAlias::None;
    // The right pointer is the default; the left one replaces it further down when
    // PointerController() returns 1.
    g.selectedPointer = g.rightPointer;

    g.infoProvider = Game_InfoProvider::s_instance;
    // When the static instance is not set, the provider is looked up in the scene by its object
    // name. If that fails too, no first panel is chosen and the colours stay unread.
    if (!g.infoProvider)
        if (auto* object = engine::GameObject::Find(Game_InfoProvider::OBJECT_NAME))
            g.infoProvider = object->GetComponent<Game_InfoProvider>();

    if (g.infoProvider) {
        if (g.infoProvider->orvexSettings && g.infoProvider->PointerController() == 1)
            g.selectedPointer = g.leftPointer;
        // The order matters: the colours are read first, then copied into the light palette, and
        // only then is a panel opened that may use them.
        ReadColors();
        SetRandomColorsValue();
        ChooseFirstPanel();
    }

    if (g.selectedPointer) g.selectedPointer->TurnOn();
    // The fitness overlay's hand offsets need its settings asset; our scenes ship none.
    g.AdjustRoom();
    if (g.infoProvider) g.infoProvider->UnmuteAllAudio();
    g.EnableMultiplayerPerformanceSettings();
    g.CheckAnimatorsToDisable();
    // The view stays black for FADE_IN_DELAY while the panel settles. OnDisable cancels the
    // pending call if the menu is switched off before that.
    g.Invoke([this] { FadeCameraIn(); }, SongSelectionManager::FADE_IN_DELAY);
}

void SongSelectionStartUp::ReadColors()
{
    // Dereferenced without a check, so callers must make sure infoProvider is set, as OnEnable
    // does.
    const Game_InfoProvider& info = *g.infoProvider;
    // The indicator colours are read from the provider, while the obstacle and prompt colours are
    // read from the settings record. The record may be null, which is why each of those reads
    // tests s.
    const OrvexSettings* s = info.orvexSettings.get();
    g.DefaultIndicatorColorLeft =
        StoredColor::Parse(info.DefaultIndicatorColorLeft, SongSelectionManager::DefaultLeftColor());
    g.DefaultIndicatorColorRight =
        StoredColor::Parse(info.DefaultIndicatorColorRight, SongSelectionManager::DefaultRightColor());
    g.OneHandSpecialIndicatorColor =
        StoredColor::Parse(info.OneHandSpecialIndicatorColor, SongSelectionManager::DefaultOneHandColor());
    g.TwoHandSpecialIndicatorColor =
        StoredColor::Parse(info.TwoHandSpecialIndicatorColor, SongSelectionManager::DefaultTwoHandColor());
    g.ObstaclesColor = StoredColor::Parse(s ? s->ObstaclesColor : "", SongSelectionManager::DefaultObstaclesColor());
    g.ObstaclesRimColor =
        StoredColor::Parse(s ? s->ObstaclesRimColor : "", SongSelectionManager::DefaultObstaclesColor());
    g.PerfectPromtColor =
        StoredColor::Parse(s ? s->DefaultPerfectPointsColor : "", SongSelectionManager::DefaultTwoHandColor());
    g.GoodPromtColor = StoredColor::Parse(s ? s->DefaultGoodPointsColor : "", engine::Color::white);
    g.BadPromtColor = StoredColor::Parse(s ? s->DefaultBadPointsColor : "", engine::Color::white);
}

void SongSelectionStartUp::ChooseFirstPanel()
{
    // Expects infoProvider to be set. After the first entry the checks run in order of priority:
    // unfinished onboarding, then the safety page, then the water break, then the return from the
    // tutorial, and last the song list. A notice higher up therefore hides the reasons below it
    // for this entry.
    Game_InfoProvider& info = *g.infoProvider;
    const bool onboardingComplete = info.orvexSettings && info.OnboardingComplete();
    const bool safetyAccepted = info.orvexSettings && Game_InfoProvider::SafetyShow();
    if (!info.HasBeenInitialized) {
        // First entry into the menu in this process.
        if (OrvexsFinder::FilesLoaded())
            CompleteInit(Panel::Home);
        else
            ShowSongsLoadingObject(Panel::Home);
        // If the library is still loading, currentSelectedPanel is now None, so every view in the
        // toggle table is hidden. The loading view is not in that table and stays visible.
        TogglePanelsOff();
        return;
    }
    if (!onboardingComplete) {
        g.currentSelectedPanel = Panel::OnboardingPanel;
        if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>()) onboarding->ShowOnboardingPage(5);
        TogglePanelsOff();
    } else if (!safetyAccepted) {
        g.currentSelectedPanel = Panel::OnboardingPanel;
        if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>()) onboarding->ShowSafetyAndWarningPage();
        TogglePanelsOff();
    } else if (Game_InfoProvider::ShowWaterBreak) {
        // The panel has to be set before TogglePanelsOff, which closes the notice layers for any
        // other panel and would take the water break notice away again. The flag is cleared so the
        // notice shows once each time it is raised.
        g.currentSelectedPanel = Panel::SafetyAndWelcome;
        Game_InfoProvider::ShowWaterBreak = false;
        if (auto* notices = engine::SceneSingletons::Find<MenuNoticeLayers>()) notices->ShowWaterBreakNotice();
        TogglePanelsOff();
    } else if (Game_InfoProvider::ExitingTutorial) {
        // Cleared at once, so the next entry into the menu does not land on the tutorial panel
        // again.
        g.currentSelectedPanel = Panel::PlayableTutorial;
        Game_InfoProvider::ExitingTutorial = false;
        g.OpenPlayableTutorialPanel();
    } else if (OrvexsFinder::FilesLoaded()) {
        // On a later entry the player returns to the song list instead of Home. If files are still
        // loading, the same target is stored and LateUpdate opens it when they are ready.
        CompleteInit(Panel::SongSelection);
    } else {
        ShowSongsLoadingObject(Panel::SongSelection);
    }
}

void SongSelectionStartUp::OnDisable()
{
    engine::RoomService::Instance().RemoveCallbackTarget((&g));
    // Drops the delayed fade if it has not run yet.
    g.CancelInvoke();
}

void SongSelectionStartUp::OnDestroy()
{
    if (MenuSettingsPanel* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) {
        if (m_resumeToken) pause->GameResume.Remove(m_resumeToken);
        if (m_exitToken) pause->GameExit.Remove(m_exitToken);
    }
    if (g.selectedGameTrack && m_clipLoadedToken) g.selectedGameTrack->AudioClipIsLoaded.Remove(m_clipLoadedToken);
    // The tokens belong to the provider that was subscribed to, so the remembered pointer is used
    // and not SongsProvider::s_instance, which may be a different object by now.
    if (SongsProvider* songs = g.m_panels->m_songsProvider.get()) {
        songs->ItemClicked().Remove(g.m_panels->m_songClickToken);
        songs->ItemsLoaded().Remove(g.m_panels->m_songsLoadedToken);
    }
    if (PacksProvider* packs = g.m_panels->m_packsProvider.get())
        packs->ItemClicked().Remove(g.m_panels->m_packClickToken);
    if (auto* playlists = PlaylistManagementController::s_instance; playlists && g.m_panels->m_playlistToken)
        playlists->PlaylistItemClicked.Remove(g.m_panels->m_playlistToken);
    // Cleared only if it still points here: when another manager has already run its Awake, its
    // registration must survive the destruction of this one.
    if (SongSelectionManager::s_instance == (&g)) SongSelectionManager::s_instance = nullptr;
}

void SongSelectionStartUp::OnTriggerEnter(engine::Collider& other)
{
    if (other.gameObject()->CompareTag("StageTile") && g.updateTile) g.updateTile();
}

// --- start-up ----------------------------------------------------------------------------

void SongSelectionStartUp::ShowSongsLoadingObject(HomePanelType panelToOpenOnFinish)
{
    // Only sets up the wait: LateUpdate polls the loader and passes the stored target to
    // CompleteInit. No other view is hidden here, so a caller that needs a bare loading view calls
    // TogglePanelsOff itself.
    g.currentSelectedPanel = Panel::None;
    SetActive(g.songsLoadingView, true);
    g.waitForSongsLoad = true;
    g.loadedSongsPanelTarget = panelToOpenOnFinish;
}

void SongSelectionStartUp::CompleteInit(HomePanelType panel)
{
    // The lists are filled before any panel opens, because opening the song panel reads rows and
    // counts from them.
    if (SongsProvider* songs = SongsProvider::s_instance) songs->FillLists();
    SetActive(g.songsLoadingView, false);
    // Taken by reference, so the assignment of NONE at the end clears the stored action itself and
    // it is not carried out a second time.
    ActionAfterFirstLoad& action = SessionPlayState::FirstLoadAction;
    switch (action) {
    case ActionAfterFirstLoad::NONE: {
        // Asked again here because the first entry into the menu comes straight to this method,
        // without passing the same checks in ChooseFirstPanel.
        const bool onboardingComplete =
            g.infoProvider && g.infoProvider->orvexSettings && g.infoProvider->OnboardingComplete();
        const bool safetyAccepted = g.infoProvider && g.infoProvider->orvexSettings && Game_InfoProvider::SafetyShow();
        if (!onboardingComplete) {
            g.currentSelectedPanel = Panel::OnboardingPanel;
            if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>()) onboarding->ShowOnboardingPage(5);
            TogglePanelsOff();
        } else if (!safetyAccepted) {
            g.currentSelectedPanel = Panel::OnboardingPanel;
            if (auto* onboarding = engine::SceneSingletons::Find<MenuOnboarding>())
                onboarding->ShowSafetyAndWarningPage();
            TogglePanelsOff();
        } else if (panel == Panel::Home) {
            // A player who is still connected to the room service is taken to the lobby, whether
            // Home or the song list was asked for.
            if (!SongSelectionManager::Connected())
                g.OpenHomeMenu();
            else
                g.OpenMultiplayerLobbyMenu();
        } else if (panel == Panel::MultiplayerLobby) {
            g.OpenMultiplayerLobbyMenu();
        } else if (panel == Panel::SongSelection) {
            if (SongsProvider* songs = SongsProvider::s_instance) {
                // Drops the filtered list from before the load and marks the list as not built, so
                // that rows of the old library are not kept.
                songs->SetFilterList({});
                songs->SetIsListInitialized(false);
            }
            if (!SongSelectionManager::Connected())
                g.OpenSongSelectionMenu(PartyMode());
            else
                g.OpenMultiplayerLobbyMenu();
        }
        // The action stays as it is: only an action acted on is consumed.
        return;
    }
    // For any action other than NONE the panel argument is ignored: the action alone decides which
    // panel opens, and the onboarding and safety checks are not made.
    case ActionAfterFirstLoad::MULTIPLAYER_LOBBY: g.OpenMultiplayerLobbyMenu(); break;
    case ActionAfterFirstLoad::MULTIPLAYER_LOBBY_RANDOM:
    case ActionAfterFirstLoad::MULTIPLAYER_LOBBY_PRIVATE:
        g.joinARandomRoomOnConnect = true;
        g.OpenMultiplayerLobbyMenu();
        break;
    case ActionAfterFirstLoad::SONG:
    default: g.OpenHomeMenu(); break;
    }
    action = ActionAfterFirstLoad::NONE;
}

// Songs come first, stages after. With custom songs listed and the scan still running at 3 of 12,
// the text is "Loading Custom Songs 3/12"; once the scan has finished and stages stand at 1 of 4,
// it is "Loading Custom Stages 1/4". With no custom songs listed the stage text shows from the
// start.
std::string SongSelectionStartUp::SongsLoadingText(bool customSongsListed, bool songScanFinished, int loadedSongs,
                                                   int totalSongs, int loadedStages, int totalStages)
{
    if (customSongsListed && !songScanFinished)
        return engine::text::format("Loading Custom Songs {0}/{1}", std::to_string(loadedSongs),
                                    std::to_string(totalSongs));
    return engine::text::format("Loading Custom Stages {0}/{1}", std::to_string(loadedStages),
                                std::to_string(totalStages));
}

void SongSelectionStartUp::LateUpdate()
{
    // Stepped before the readiness test, so a room's start countdown keeps running even if the
    // menu itself did not get ready.
    g.m_rooms->StepStartCounter();
    if (!m_ready) return;
    if (g.waitForSongsLoad) {
        if (OrvexsFinder::FilesLoaded()) {
            // Cleared before CompleteInit so that this block runs once per wait.
            g.waitForSongsLoad = false;
            // The stage lists hold the library's custom stages: built once it is loaded (again after a refresh).
            if (StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
                stages && !stages->StagesListInited()) {
                stages->InitStagesList();
                // A stage object that cannot be shown does not keep the menu from opening.
                try {
                    // The refresh mark is still set at this point; OpenSongSelectionMenu, reached
                    // through CompleteInit, clears it. The visible stage is therefore reloaded
                    // after a forced refresh but not after the first load.
                    if (g.songsListWasForceRefresh)
                        g.UpdateVisibleStageObject(0,
                                                   stages->CurrentStageIndex(SongSelectionManager::ActiveStageMode()));
                } catch (const std::exception& e) {
                    Game_InfoProvider::WriteToLogFile(std::string("There was a error Reloading Stages ") + e.what());
                }
            }
            CompleteInit(g.loadedSongsPanelTarget);
        } else if (g.songsLoadingLabel) {
            g.songsLoadingLabel->setText(SongSelectionManager::SongsLoadingText(
                !OrvexsFinder::CustomOrvexsList().empty(), OrvexsFinder::IsLoadThreadFinished(),
                OrvexsFinder::CurrentLoadedSong(), OrvexsFinder::CurrentTotalSongs(),
                OrvexsFinder::CurrentLoadedStage(), OrvexsFinder::CurrentTotalStages()));
        }
    }
    // The lights follow the preview: in each frame where its amplitude reaches
    // lightToSoundThreshold, one colour of the palette is picked at random. A preview volume of 0
    // or an unset hook switches this off.
    if (g.infoProvider && g.infoProvider->orvexSettings && Game_InfoProvider::AudioPreviewVolume() > 0.0f &&
        g.previewAmplitude && g.colorStageLights && g.previewAmplitude() >= g.lightToSoundThreshold) {
        // The index has to stay within 0 to 3, because SetRandomColorsValue fills the palette with
        // four colours.
        g.colorStageLights(g.randomColorsForLights[static_cast<std::size_t>(engine::Random::Range(0, 4))]);
    }
}

void SongSelectionStartUp::FadeCameraIn()
{
    try {
        // A missing overlay is thrown as an error so that it is logged and handled in the same
        // place as a fade that fails.
        if (!g.fadeIntro) throw std::runtime_error("no intro fade overlay");
        g.fadeIntro->DoFadeOut(-1.0f);
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("Error while applying fade in ") + e.what());
        // Never leave the player in a black view.
        if (auto* overlay = dynamic_cast<engine::Component*>(g.fadeIntro)) overlay->gameObject()->SetActive(false);
    }
    // Outside the try block on purpose: the saved camera settings are put back whether or not the
    // fade worked.
    if (g.headsetCamera) {
        g.headsetCamera->cullingMask = g.HMDCullingMask;
        g.headsetCamera->clearFlags = g.HMDClearFlags;
        g.headsetCamera->backgroundColor = g.HMDBackgroundColor;
    }
}

void SongSelectionStartUp::SetRandomColorsValue()
{
    // The palette holds copies, so a later change of an indicator colour shows in the lights only
    // after this runs again, as it does each time the song panel opens.
    g.randomColorsForLights = {g.DefaultIndicatorColorLeft, g.DefaultIndicatorColorRight,
                               g.OneHandSpecialIndicatorColor, g.TwoHandSpecialIndicatorColor};
}

void SongSelectionStartUp::TogglePanelsOff()
{
    // This method only hides. The caller must have set currentSelectedPanel first, or the view it
    // wants to keep is hidden with the rest.
    const Panel current = g.currentSelectedPanel;
    if (current != Panel::SafetyAndWelcome)
        if (auto* notices = engine::SceneSingletons::Find<MenuNoticeLayers>()) notices->HideNoticeLayers();
    // The settings panel is closed through UnPause and has no row in the table below, which is why
    // OpenSettingsPanel sets the current panel before it comes here.
    if (current != Panel::Settings)
        if (auto* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) pause->UnPause();
    // Each row ties a panel to its view. A panel without a row, such as None, Settings or
    // OnboardingPanel, hides all thirteen views when it is current. A new view needs a row here,
    // or it stays open behind the next panel.
    const std::pair<Panel, engine::GameObject*> views[] = {
        {Panel::Tutorial, g.howToPlayPanel},
        {Panel::PlayableTutorial, g.playableTutorialPanel},
        {Panel::Home, g.homePanel},
        {Panel::StageSelection, g.stageSelectionPanel},
        {Panel::SongSelection, g.songSelectionPanel},
        {Panel::PlaylistMenu, g.playlistPanel},
        {Panel::MultiplayerLobby, g.multiplayerLobbyPanel},
        {Panel::MultiplayerRoom, g.multiplayerRoomPanel},
        {Panel::MultiplayerPasswordCheck, g.passwordCheckPanel},
        {Panel::Credits, g.creditsPanel},
        {Panel::Prompt, g.promptPanel},
        {Panel::OculusAvatar2LoadFail, g.avatarFailPromptPanel},
        {Panel::OculusHasNoAvatar, g.noAvatarPromptPanel},
    };
    for (const auto& [panel, view] : views)
        if (current != panel) SetActive(view, false);
    // Search and keyboard close on any panel change, even when the same panel is opened again.
    g.isSearchKeyboardOpen = false;
    if (auto* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
    SetActive(g.ExperiencePrePlayPanel, false);
    // The spiral tutorial notice hides with the modes panel.
}

// --- Open --------------------------------------------------------------------------------

bool SongSelectionManager::Connected() { return engine::RoomService::Instance().isConnected(); }

bool SongSelectionManager::InRoom()
{
    // Narrower than Connected(): a player who is connected to the service but has not entered a
    // room gets false.
    const engine::RoomService& service = engine::RoomService::Instance();
    return service.isConnected() && service.inRoom();
}

void SongSelectionPanels::ShowPanel(engine::GameObject* view) { SetActive(view, true); }

void SongSelectionPanels::SwitchTo(HomePanelType panel, engine::GameObject* view, bool rememberCurrent)
{
    // Has to come before the next line overwrites the current panel. With rememberCurrent false
    // the older previousSelectedPanel is kept, not cleared, so a later Back can still rely on it.
    if (rememberCurrent) g.previousSelectedPanel = g.currentSelectedPanel;
    g.currentSelectedPanel = panel;
    ShowPanel(view);
    g.TogglePanelsOff();
}

void SongSelectionPanels::PlayBackSound()
{
    if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(0, -1.0f);
}

void SongSelectionPanels::OpenHomeMenu()
{
    // If the news prompt takes over, Home does not open at all: the current panel, the music and
    // the ready state stay as they were.
    if (ForceNewsPromptOpen(g.infoProvider, g.newsPrompt)) return;
    SwitchTo(Panel::Home, g.homePanel, false);
    g.PlayBgAudio();
    SongSelectionRooms::LeaveReadyState();
}

void SongSelectionPanels::HidePracticeForPanelChange()
{
    // Leaves practice for good and not just from view: the provider's flags go down together with
    // the practice panel, and the normal difficulty row and buttons come back.
    LeavePracticeFlags();
    SetActive(g.difficultyRow, true);
    SetActive(g.playButton, true);
    SetActive(g.practiceButton, true);
    SetActive(g.practicePanel, false);
}

void SongSelectionPanels::ShowSongPanelParts()
{
    ShowPanel(g.songSelectionPanel);
    SetActive(g.difficultyRow, true);
    SetActive(g.playButton, true);
    SetActive(g.practiceButton, true);
    SetActive(g.practicePanel, false);
}

// Works in a fixed order: show the panel, restore the remembered filter and search, load the list,
// subscribe, then choose a song and refresh the labels. Each step reads what the one before it has
// set. With nothing remembered, the restoring step is skipped and the list loads with the filter
// the provider already has.
void SongSelectionPanels::OpenSongSelectionMenu(bool partyModeFlag)
{
    g.SetRandomColorsValue();
    SetPartyMode(partyModeFlag);
    // The song panel does not work with modifiers mode None, so it is raised to Normal here; any
    // other stored mode is kept.
    if (Settings() && Game_InfoProvider::ModifiersMode() == OrvexSettings::ModifiersMode::None)
        Game_InfoProvider::SetModifiersMode(OrvexSettings::ModifiersMode::Normal);

    g.currentSelectedPanel = Panel::SongSelection;
    ShowSongPanelParts();
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->practiceMode = false;
    g.TogglePanelsOff();
    g.StopBgAudio();

    PacksProvider* packs = PacksProvider::s_instance;
    // The packs must be loaded before the remembered pack is checked against their number further
    // down; with an empty list every remembered pack would fall back to 0.
    if (packs && packs->PackList().empty()) packs->LoadData();

    SongsProvider* songs = SongsProvider::s_instance;
    // Copied by value, so the row asked for later is the one stored when the panel opened,
    // whatever the calls in between write to the settings.
    const SongSelectedItem remembered = Settings() ? Settings()->orvexSettings->SongSelected : SongSelectedItem{};
    if (remembered.isInit && songs) {
        songs->LoadSettings();
        if (g.songListSortFilterPanel) g.songListSortFilterPanel->LoadSettings();
        if (Game_InfoProvider::s_instance) {
            // The saved record is read into a local, changed and stored back, since changing the
            // local alone would not reach the settings.
            SongListSortFilterSaveObject saved = Game_InfoProvider::SavedSongListSortFilterSettings();
            saved.LoadComplete = true;
            Game_InfoProvider::SetSavedSongListSortFilterSettings(saved);
        }
        // The stored number is checked before the cast: 0 to 5 is taken as it is, while -1 or 6
        // gives the Pack filter.
        songs->SetCurrentFilter(remembered.filter >= 0 && remembered.filter < 6
                                    ? static_cast<SongsProvider::SongListFilter>(remembered.filter)
                                    : SongsProvider::SongListFilter::Pack);
        if (songs->CurrentFilter() == SongsProvider::SongListFilter::Pack && packs) {
            const int count = static_cast<int>(packs->PackList().size());
            // A pack that has gone since the last visit falls back to the first one: with 12 packs
            // a stored 11 is kept, a stored 12 becomes 0.
            packs->SetCurrentPack(remembered.packIndex >= 0 && remembered.packIndex < count ? remembered.packIndex : 0);
        } else if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance;
                   songs->CurrentFilter() == SongsProvider::SongListFilter::PlayerPlaylist && playlists &&
                   remembered.playlistIndex >= 0) {
            // Opened as a click on its row opens it: the panel holds the
            // playlist the song list reads, and its click reaches the menu.
            SubscribePlaylistClicks();
            playlists->Interface__OnPlaylistScrollItemClick(remembered.playlistIndex);
        }
        // Set before LoadData below, so the list is loaded with the remembered search in place.
        // With no stored term, a search left over from before is cleared.
        songs->SetSearchTerm(remembered.lastSearchTerm.value_or(""));
    }

    // Reads the list at the moment it is called, so it must be called after LoadData. With 40 rows
    // a stored row 39 is kept, while 40 or -1 gives row 0; without a provider the result is also
    // 0.
    const auto rememberedSongRow = [&]() {
        const int count = songs ? static_cast<int>(songs->FilterList().size()) : 0;
        return remembered.songIndex >= 0 && remembered.songIndex < count ? remembered.songIndex : 0;
    };
    if (songs) {
        songs->LoadData();
        songs->ScrollToIndex(rememberedSongRow());
        // The panel opens many times but subscribes once, since a second subscription would run
        // the handlers twice for one click. The provider is remembered together with the tokens
        // for OnDestroy.
        if (!m_providerSubscribed) {
            m_providerSubscribed = true;
            m_songsProvider = songs;
            m_songClickToken = songs->ItemClicked().Add([this](int row) { g.OnSongItemClicked(row); });
            m_songsLoadedToken = songs->ItemsLoaded().Add([this](int count) { g.OnSongsLoaded(count); });
        }
    }
    // The volume is a fraction and is shown as a percentage, so 0.35 reads "35%". Rounding keeps a
    // float just below a whole number from showing one percent too little.
    if (g.previewVolumeLabel && Game_InfoProvider::s_instance && Settings())
        g.previewVolumeLabel->setText(
            std::to_string(static_cast<int>(std::lround(Game_InfoProvider::AudioPreviewVolume() * 100.0f))) + "%");
    g.UpdateModifersModeSelected();

    // Guarded by its own flag, because the pack provider may appear at a different opening than
    // the song provider.
    if (packs && !m_packSubscribed) {
        m_packSubscribed = true;
        m_packsProvider = packs;
        m_packClickToken = packs->ItemClicked().Add([this](int row) { g.OnPackClicked(row); });
    }
    SubscribePlaylistClicks();

    // A track counts as ready only when it has a name and its song data has been initialized; an
    // existing track object is not enough.
    const bool trackReady =
        g.selectedGameTrack && !g.selectedGameTrack->m_name.empty() && g.selectedGameTrack->SongDataIntilialized;
    // The remembered row is clicked again when there is no usable track, when the host has changed
    // or when the song information was never filled in, and likewise after a forced refresh.
    // Otherwise the chosen track stays, and only its preview and leaderboard are started again.
    if (!trackReady || g.theHostWasChanged || !g.wasSongInfoUpdated) {
        g.theHostWasChanged = false;
        g.OnSongItemClicked(rememberedSongRow());
    } else if (g.songsListWasForceRefresh) {
        g.OnSongItemClicked(rememberedSongRow());
    } else {
        g.PlayPreviewAudio(true);
        g.AsyncLeaderboardCall();
    }
    // A request left for the moment the panel is ready; it is cleared here, so it is met once.
    if (g.setModifiersStatusAfterStart) {
        g.setModifiersStatusAfterStart = false;
        g.UpdateSelectedModifiersFromProfile();
    }
    g.SetPlayButtonLabel();
    g.SetPackHeader();
    g.UpdateSelectedStagePreview();
    // Cleared last, because the choice of song above and the stage reload in LateUpdate both
    // depend on it.
    g.songsListWasForceRefresh = false;
}

void SongSelectionPanels::SubscribePlaylistClicks()
{
    if (PlaylistManagementController* playlists = PlaylistManagementController::s_instance) {
        // One subscription however often the panel opens.
        if (m_playlistToken) playlists->PlaylistItemClicked.Remove(m_playlistToken);
        m_playlistToken = playlists->PlaylistItemClicked.Add([this](int row) { g.OnPlaylistItemClicked(row); });
    }
}

void SongSelectionPanels::OpenSongSelectionMenuNoMultiplayer(bool partyModeFlag)
{
    // Stored in case the song panel cannot open right away: a connected player has to be
    // disconnected first, and the party mode must outlast that wait.
    g.partyFlagTraget = partyModeFlag;
    if (!SongSelectionManager::Connected()) {
        OpenSongSelectionMenu(partyModeFlag);
        return;
    }
    // Read before Disconnect, which ends the state it asks about. Someone in a room gets the
    // disconnection message and no follow-up panel; someone merely connected gets no message and
    // has the song panel set as the next one.
    const bool inRoom = SongSelectionManager::InRoom();
    g.showDisconnectionMessage = inRoom;
    g.panelAfterDisconnect = inRoom ? Panel::None : Panel::SongSelection;
    OpenMultiplayerLoadingMenu();
    engine::RoomService::Instance().Disconnect();
}

void SongSelectionPanels::OpenHomeOrMultiplayer()
{
    // There are three outcomes: the lobby while connected, the song list once the menu has been
    // initialized, and Home only before that.
    if (SongSelectionManager::Connected())
        g.OpenMultiplayerLobbyMenu();
    else if (g.infoProvider && g.infoProvider->HasBeenInitialized)
        OpenSongSelectionMenu(PartyMode());
    else
        OpenHomeMenu();
}

void SongSelectionPanels::OpenHomeWhenNoMP()
{
    if (!SongSelectionManager::InRoom()) OpenHomeMenu();
}

void SongSelectionPanels::OpenMultiplayerLoadingMenu()
{
    // Waiting is shown on the password check panel with only its loader visible; the kick,
    // countdown and not-ready parts are switched off so that none is left over from earlier use.
    SetActive(g.passwordCheckLoader, true);
    SetActive(g.passwordCheckKick, false);
    SetActive(g.passwordCheckStartCounter, false);
    SetActive(g.passwordCheckNotAllReady, false);
    SwitchTo(Panel::MultiplayerPasswordCheck, g.passwordCheckPanel, false);
}

void SongSelectionPanels::OpenMultiplayerRoomMenu()
{
    g.UpdateSelectedStagePreview();
    SwitchTo(Panel::MultiplayerRoom, g.multiplayerRoomPanel, false);
    // Without settings the room panel is already open, but neither the volume label nor the music
    // is touched.
    if (!Settings()) return;
    if (g.audioPreviewMultiplayerLabel)
        g.audioPreviewMultiplayerLabel->setText(
            std::to_string(static_cast<int>(std::lround(Game_InfoProvider::AudioPreviewVolume() * 100.0f))) + "%");
    // With the room's preview on, the room hears the song, not the menu music.
    if (Game_InfoProvider::MultiplayerAudioPreview() != 0)
        g.StopBgAudio();
    else
        g.PlayBgAudio();
}

void SongSelectionPanels::OpenSettingsPanel(int jumpToPanel)
{
    // Tested before the current panel is overwritten below; afterwards it could no longer be told
    // that the player came from the song panel, and practice would stay on.
    if (g.currentSelectedPanel == Panel::SongSelection) HidePracticeForPanelChange();
    g.previousSelectedPanel = g.currentSelectedPanel;
    g.currentSelectedPanel = Panel::Settings;
    if (auto* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) pause->Pause(false, jumpToPanel);
    g.TogglePanelsOff();
    // The pack information has no row in the table of TogglePanelsOff, so it has to be hidden
    // separately.
    g.HidePackInfo();
    SongSelectionRooms::LeaveReadyState();
}

void SongSelectionPanels::OpenTutorialPanel()
{
    // Taken before the current panel changes, because both the tab and the placement depend on
    // where the player came from.
    const bool fromSongPanel = g.currentSelectedPanel == Panel::SongSelection;
    // Read while the song panel, and the modifiers panel on it, still show.
    const int tab = fromSongPanel && g.modifiersHowToPlayTab ? g.modifiersHowToPlayTab() : 0;
    g.previousSelectedPanel = g.currentSelectedPanel;
    g.currentSelectedPanel = Panel::Tutorial;
    // A panel that cannot be placed or paged still opens: the player can leave it.
    bool shown = false;
    try {
        if (!g.howToPlayPanel) throw std::runtime_error("the menu has no how-to-play panel");
        // Beside the song panel when opened from it, in front of the player otherwise.
        engine::Transform* t = g.howToPlayPanel->transform();
        t->SetLocalPosition(fromSongPanel ? engine::Vector3(2.737f, 0.848f, 1.34f)
                                          : engine::Vector3(0.01f, 0.848f, 0.0f));
        t->SetLocalEulerAngles(fromSongPanel ? engine::Vector3(0.0f, -50.0f, 0.0f) : engine::Vector3(0.0f, 0.0f, 0.0f));
        ShowPanel(g.howToPlayPanel);
        g.TogglePanelsOff();
        // From here on the panel is already up, so a missing tab page is only logged. If something
        // fails earlier, the catch block shows the panel and hides the others itself.
        shown = true;
        auto* pages = g.howToPlayPanel->GetComponent<MenuHowToPlay>();
        if (!pages) throw std::runtime_error("the how-to-play panel has no tab pages");
        // The page of the mode the player is choosing songs for.
        pages->SetTab(tab);
    } catch (const std::exception& e) {
        if (!shown) {
            ShowPanel(g.howToPlayPanel);
            g.TogglePanelsOff();
        }
        Game_InfoProvider::WriteToLogFile(std::string("There was a error while loading how to play ") + e.what());
    }
    // Stands after the try block, so the player leaves the room service even if the panel opened
    // with an error.
    if (SongSelectionManager::Connected()) engine::RoomService::Instance().Disconnect();
}

void SongSelectionPanels::OpenPlayableTutorialPanel()
{
    SwitchTo(Panel::PlayableTutorial, g.playableTutorialPanel, true);
    if (SongSelectionManager::Connected()) engine::RoomService::Instance().Disconnect();
}

void SongSelectionPanels::OpenPlaylistMenu() { SwitchTo(Panel::PlaylistMenu, g.playlistPanel, false); }

void SongSelectionPanels::OpenCreditsPanel()
{
    SwitchTo(Panel::Credits, g.creditsPanel, false);
    g.PlayBgAudio();
}

void SongSelectionPanels::SetPromptLayout(bool threeButtons)
{
    // The two button sets exclude each other. Two buttons are the resting state: OpenPromptPanel
    // switches to three for prompt 0 only, and every answer to a prompt switches back.
    promptHasThreeButtons = threeButtons;
    SetActive(g.promptThreeButtons, threeButtons);
    SetActive(g.promptTwoButtons, !threeButtons);
}

void SongSelectionPanels::OpenPromptPanel(int promptTarget)
{
    // OnPromptCancel returns to this panel, so it is stored before Prompt takes its place.
    g.previousSelectedPanel = g.currentSelectedPanel;
    g.currentSelectedPanel = Panel::Prompt;
    g.currentPompt = promptTarget;
    // The position in this table is the prompt number, and the same number picks the action in
    // OnPromptAccept, so the two must be changed together. Prompt 2, for example, shows
    // "changeHostWarning" and accepting it runs the host change. Prompt 4 uses a fixed text
    // instead of a table entry.
    static constexpr const char* PROMPT_IDS[] = {"refreshSongsWarning2", "resetWinsWarning", "changeHostWarning",
                                                 "exitGameWarning"};
    // A number outside the table keeps the text the prompt showed last.
    if (g.promptText && promptTarget >= 0 && promptTarget <= 3)
        g.promptText->setText(Game_InfoProvider::GetString(PROMPT_IDS[promptTarget]));
    else if (g.promptText && promptTarget == 4)
        g.promptText->setText(SongSelectionManager::CONTROLLER_NOT_FOUND_TEXT);
    if (promptTarget == 0) SetPromptLayout(true);
    ShowPanel(g.promptPanel);
    g.TogglePanelsOff();
    g.HidePackInfo();
}

void SongSelectionPanels::OpenOculusAvatarFailPromptPanel()
{
    SwitchTo(Panel::OculusAvatar2LoadFail, g.avatarFailPromptPanel, true);
    g.HidePackInfo();
}

void SongSelectionPanels::OpenOculusHasNoAvatarPromptPanel()
{
    SwitchTo(Panel::OculusHasNoAvatar, g.noAvatarPromptPanel, true);
    g.HidePackInfo();
}

// --- Back --------------------------------------------------------------------------------

void SongSelectionPanels::BackFromSongSelection()
{
    HidePracticeForPanelChange();
    // Back works in two steps: with a pack's information open, the first press closes only that
    // and stays on the song panel; the next one leaves it.
    if (IsShown(g.packInfoPanel)) {
        g.HidePackInfo();
    } else {
        // Marks the list as not built, so the next visit does not rely on the rows of this one.
        if (SongsProvider* songs = SongsProvider::s_instance) songs->SetIsListInitialized(false);
        if (SongSelectionManager::InRoom())
            g.OpenMultiplayerLobbyMenu();
        else
            OpenHomeMenu();
    }
    PlayBackSound();
}

void SongSelectionPanels::BackFromRoomSettings()
{
    // Also used by OnPromptCancel, so previousSelectedPanel must still hold the panel to return
    // to. The song panel is only shown again, without reloading its list, and both the lobby and
    // the room go through the lobby's opening.
    if (g.previousSelectedPanel == Panel::SongSelection) {
        SwitchTo(Panel::SongSelection, g.songSelectionPanel, false);
    } else if (g.previousSelectedPanel == Panel::MultiplayerLobby ||
               g.previousSelectedPanel == Panel::MultiplayerRoom) {
        g.OpenMultiplayerLobbyMenu();
    } else {
        OpenHomeMenu();
    }
    PlayBackSound();
}

void SongSelectionPanels::BackFromTutorial()
{
    if (g.previousSelectedPanel == Panel::SongSelection) {
        g.currentSelectedPanel = Panel::SongSelection;
        // Opens the song panel in full, not with SwitchTo, so the list, the song preview and the
        // labels are set up again.
        OpenSongSelectionMenu(PartyMode());
    } else {
        OpenHomeMenu();
    }
    PlayBackSound();
}

void SongSelectionPanels::BackFromPlayableTutorialPanel()
{
    OpenHomeMenu();
    PlayBackSound();
}

void SongSelectionPanels::BackFromMultiplayer()
{
    OpenHomeMenu();
    PlayBackSound();
}

void SongSelectionPanels::BackFromHowToPlay()
{
    OpenHomeMenu();
    PlayBackSound();
}

void SongSelectionPanels::BackFromHeaderPack()
{
    // Coming from a playlist, the song panel opens first. That restores the remembered filter,
    // which is why the Pack filter is set only afterwards, in the block below.
    if (g.currentSelectedPanel == Panel::Playlist) {
        g.currentSelectedPanel = Panel::SongSelection;
        g.previousSelectedPanel = Panel::Playlist;
        OpenSongSelectionMenu(PartyMode());
    }
    if (SongsProvider* songs = SongsProvider::s_instance) {
        songs->SetCurrentFilter(SongsProvider::SongListFilter::Pack);
        // Reset before LoadData, so the list is loaded anew for the changed filter.
        songs->SetIsListInitialized(false);
        songs->LoadData();
        songs->ScrollToIndex(Settings() ? Settings()->orvexSettings->SongSelected.songIndex : 0);
        g.SetPackHeader();
    }
}

void SongSelectionPanels::BackFromPlaylistMenu()
{
    SwitchTo(Panel::SongSelection, g.songSelectionPanel, false);
    if (Settings()) {
        const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
        // A negative index, meaning no active stage, is stored as 0, and so is the case without a
        // catalogue.
        Game_InfoProvider::SetCurrentStage(stages ? std::max(0, stages->ActiveStageIndex(false, false)) : 0);
    }
    g.UpdateSelectedStagePreview();
    PlayBackSound();
}

void SongSelectionPanels::BackFromStageSelection()
{
    // The choice made on the panel becomes the saved one (0 without a catalogue).
    if (Settings()) {
        StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
        // Each mode keeps its own stage, and the three calls below ask for them one by one. With
        // indexes 4, -1 and 2 the saved stages become 4, 0 and 2.
        const auto current = [stages](int mode) { return stages ? std::max(0, stages->CurrentStageIndex(mode)) : 0; };
        Game_InfoProvider::SetCurrentStage(current(0));
        Game_InfoProvider::SetCurrentSpinStage(current(1));
        Game_InfoProvider::SetCurrentSpiralStage(current(2));
    }
    // Comes after the stages have been saved, so the preview can show the new choice.
    g.UpdateSelectedStagePreview();
    if (g.previousSelectedPanel == Panel::MultiplayerLobby || g.previousSelectedPanel == Panel::MultiplayerRoom) {
        // Back in the room the way here is forgotten: a later step back that reads
        // previousSelectedPanel finds Home and not the room itself.
        g.previousSelectedPanel = Panel::Home;
        OpenMultiplayerRoomMenu();
        return;
    }
    SwitchTo(Panel::SongSelection, g.songSelectionPanel, false);
    PlayBackSound();
}

// --- prompts -----------------------------------------------------------------------------

void SongSelectionPanels::HidePrompt() { SetActive(g.promptPanel, false); }

void SongSelectionPanels::OnPromptAccept()
{
    g.previousSelectedPanel = Panel::Home;
    HidePrompt();
    // Runs the action for the number OpenPromptPanel stored; the numbers match PROMPT_IDS there,
    // plus 4 for the missing controller. An unknown number only closes the prompt.
    switch (g.currentPompt) {
    case 0: RefreshSongList(false); break;
    case 1:
        OpenMultiplayerLoadingMenu();
        if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->SendResetWinsEvent();
        break;
    case 2:
        if (g.onHostChangeAccepted) g.onHostChangeAccepted();
        OpenMultiplayerLoadingMenu();
        break;
    case 3: QuitGame(); break;
    case 4: OpenHomeMenu(); break;
    default: break;
    }
    SetPromptLayout(false);
}

void SongSelectionPanels::OnPromtDeleteCache()
{
    g.previousSelectedPanel = Panel::Home;
    HidePrompt();
    // The third answer to the refresh prompt: the same steps as accepting it, but the cache is
    // deleted too.
    RefreshSongList(true);
    SetPromptLayout(false);
}

void SongSelectionPanels::OnPromptCancel()
{
    g.currentSelectedPanel = g.previousSelectedPanel;
    // While the library is loading, hiding the prompt is enough: the loading view is still there
    // and LateUpdate opens the target panel later. Otherwise the panel under the prompt is opened
    // again.
    if (g.waitForSongsLoad)
        HidePrompt();
    else
        BackFromRoomSettings();
    // Must follow BackFromRoomSettings, which reads the old value to find its way back.
    g.previousSelectedPanel = Panel::Home;
    SetPromptLayout(false);
}

void SongSelectionPanels::OnAvatar2FailAccept()
{
    // Undoes the prompt's own switch first, so that OpenSettingsPanel records the panel beneath
    // the prompt as the one to return to, and not the prompt.
    g.currentSelectedPanel = g.previousSelectedPanel;
    SetActive(g.avatarFailPromptPanel, false);
    g.previousSelectedPanel = Panel::Home;
    OpenSettingsPanel(-1);
}

void SongSelectionPanels::OnNoAvatarPromptNo()
{
    // Same order as in OnAvatar2FailAccept, for the same reason: settings must remember the panel
    // beneath the prompt.
    g.currentSelectedPanel = g.previousSelectedPanel;
    SetActive(g.noAvatarPromptPanel, false);
    g.previousSelectedPanel = Panel::Home;
    OpenSettingsPanel(-1);
}

void SongSelectionPanels::OnNoAvatarPromptYes()
{
    OnNoAvatarPromptNo();
    // The platform's avatar editor is the store's; this build has none to launch.
}

// --- others ------------------------------------------------------------------------------

void SongSelectionPanels::QuitGame() { engine::Application::Quit(); }

void SongSelectionPanels::AdjustRoom()
{
    // The room is adjusted by moving the player's rig the opposite way, hence the minus signs.
    // With x 0.5, y 0.1, z 0.2, a turn of 30 and a rig starting at z -1, the rig goes to (-0.5,
    // -0.1, -1.2) and is turned by -30. Only z builds on the rig's starting position.
    const float x = g.RoomAdjustX(), y = g.RoomAdjustY(), z = g.RoomAdjustZ(), turn = g.RoomAdjustRotation();
    const std::pair<engine::GameObject*, engine::Vector3> rigs[] = {
        {g.oculusRigRoot, Game_InfoProvider::RoomAdjustOculusOriginalPosition},
        {g.steamRigRoot, Game_InfoProvider::RoomAdjustSteamVRSetupOriginalPosition},
        {g.simulatorRigRoot, Game_InfoProvider::RoomAdjustSimulatorOriginalPosition},
    };
    for (const auto& [root, start] : rigs) PlaceRig(root, engine::Vector3(-x, -y, start.z - z), -turn);
}

void SongSelectionPanels::OnFloorCalibrationComplete(float AproxFloorDistance)
{
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) info->AproxFloorDistance = AproxFloorDistance;
    for (engine::GameObject* root : {g.oculusRigRoot, g.steamRigRoot, g.simulatorRigRoot}) {
        if (!root) continue;
        // Only the height changes, so the x and z set by AdjustRoom are kept. A later AdjustRoom
        // sets the height again from the room settings.
        engine::Vector3 p = root->transform()->localPosition();
        p.y = AproxFloorDistance;
        root->transform()->SetLocalPosition(p);
    }
    if (Settings()) Game_InfoProvider::SetGridScaleToUserHeight();
}

void SongSelectionPanels::EnableMultiplayerPerformanceSettings()
{
    // CPU and GPU levels and the display rate are requests to the headset
    // store's runtime; this build has none.
    try {
        g.ToggleMultiplayerSettings();
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string("EnableMultiplayerPerformanceSettings ") + e.what());
    }
}

void SongSelectionPanels::CheckAnimatorsToDisable()
{
    // With a static background only the animators stop; the background objects themselves remain
    // visible.
    const bool moving = !g.StaticBackground();
    for (engine::GameObject* background : g.animatedBackgrounds) {
        if (!background) continue;
        if (auto* animator = background->GetComponent<engine::Animator>()) animator->SetEnabled(moving);
    }
}

void SongSelectionPanels::SetSongInfoCounterLabel(const std::string& song, const std::string& difficulty)
{
    // The size tag is rich text and is not closed, so everything after the line break is drawn
    // smaller: "Name" and "Hard" give the name in full size with "Hard" at 60% below it.
    songInfoCounterLabel = song + "\n<size=60%>" + difficulty;
}

void SongSelectionPanels::M_pauseMenu_GameResume()
{
    if (auto* pause = engine::SceneSingletons::Find<MenuSettingsPanel>()) pause->UnPause();
    g.SaveSystemSettings();
}

void SongSelectionPanels::M_pauseMenu_GameExit() { QuitGame(); }

void SongSelectionPanels::SetListSortFilterPanelObject(SongSelection::SongListSortFilterSettings* panelScript)
{
    // The first panel to register is kept, and later calls change nothing while it is set.
    if (!g.songListSortFilterPanel) g.songListSortFilterPanel = panelScript;
}

void SongSelectionPanels::ToggleSongListSortFilterPanel()
{
    if (g.songListSortFilterPanel) g.songListSortFilterPanel->Toggle();
}

bool SongSelectionPanels::IsSongListSortFilterPanelActive() const
{
    return g.songListSortFilterPanel && g.songListSortFilterPanel->Active();
}

void SongSelectionPanels::RefreshSongList(bool deleteCache)
{
    // With None as the current panel, the call below hides every view in the table, leaving room
    // for the loading view.
    g.currentSelectedPanel = Panel::None;
    g.TogglePanelsOff();
    // The stage lists hold the custom stages too: they are built again once the library is back.
    if (StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>()) stages->ClearStagesList();
    if (OrvexsFinder::Initialized()) {
        // Marks the coming load as forced before it starts. LateUpdate then reloads the visible
        // stage, and OpenSongSelectionMenu selects the song again instead of keeping a track from
        // the old library.
        g.songsListWasForceRefresh = true;
        OrvexsFinder::RefreshCustomSongs(deleteCache);
    }
    g.ShowSongsLoadingObject(Panel::SongSelection);
}

// ---------------------------------------------------------------- the menu's names (SongSelectionStartUp)

void SongSelectionManager::Awake() { m_startUp->Awake(); }
// The engine's life-cycle calls arrive here because the manager is the type registered as a
// component below; the helpers are plain members and would not receive them.
void SongSelectionManager::OnEnable() { m_startUp->OnEnable(); }
void SongSelectionManager::OnDisable() { m_startUp->OnDisable(); }
void SongSelectionManager::OnDestroy() { m_startUp->OnDestroy(); }
void SongSelectionManager::OnTriggerEnter(engine::Collider& other) { m_startUp->OnTriggerEnter(other); }
void SongSelectionManager::ShowSongsLoadingObject(HomePanelType panelToOpenOnFinish)
{
    m_startUp->ShowSongsLoadingObject(panelToOpenOnFinish);
}
void SongSelectionManager::CompleteInit(HomePanelType panel) { m_startUp->CompleteInit(panel); }
// Static like the method it forwards to, so the text can be worked out from six values without a
// menu.
std::string SongSelectionManager::SongsLoadingText(bool customSongsListed, bool songScanFinished, int loadedSongs,
                                                   int totalSongs, int loadedStages, int totalStages)
{
    return SongSelectionStartUp::SongsLoadingText(customSongsListed, songScanFinished, loadedSongs, totalSongs,
                                                  loadedStages, totalStages);
}
void SongSelectionManager::LateUpdate() { m_startUp->LateUpdate(); }
void SongSelectionManager::FadeCameraIn() { m_startUp->FadeCameraIn(); }
void SongSelectionManager::SetRandomColorsValue() { m_startUp->SetRandomColorsValue(); }
void SongSelectionManager::TogglePanelsOff() { m_startUp->TogglePanelsOff(); }

// ---------------------------------------------------------------- the menu's names (SongSelectionPanels)

void SongSelectionManager::OpenHomeMenu() { m_panels->OpenHomeMenu(); }
void SongSelectionManager::OpenSongSelectionMenu(bool partyModeFlag) { m_panels->OpenSongSelectionMenu(partyModeFlag); }
void SongSelectionManager::OpenSongSelectionMenuNoMultiplayer(bool partyModeFlag)
{
    m_panels->OpenSongSelectionMenuNoMultiplayer(partyModeFlag);
}
void SongSelectionManager::OpenHomeOrMultiplayer() { m_panels->OpenHomeOrMultiplayer(); }
void SongSelectionManager::OpenHomeWhenNoMP() { m_panels->OpenHomeWhenNoMP(); }
void SongSelectionManager::OpenMultiplayerLoadingMenu() { m_panels->OpenMultiplayerLoadingMenu(); }
void SongSelectionManager::OpenMultiplayerRoomMenu() { m_panels->OpenMultiplayerRoomMenu(); }
void SongSelectionManager::OpenSettingsPanel(int jumpToPanel) { m_panels->OpenSettingsPanel(jumpToPanel); }
void SongSelectionManager::OpenTutorialPanel() { m_panels->OpenTutorialPanel(); }
void SongSelectionManager::OpenPlayableTutorialPanel() { m_panels->OpenPlayableTutorialPanel(); }
void SongSelectionManager::OpenPlaylistMenu() { m_panels->OpenPlaylistMenu(); }
void SongSelectionManager::OpenCreditsPanel() { m_panels->OpenCreditsPanel(); }
void SongSelectionManager::OpenPromptPanel(int promptTarget) { m_panels->OpenPromptPanel(promptTarget); }
void SongSelectionManager::OpenOculusAvatarFailPromptPanel() { m_panels->OpenOculusAvatarFailPromptPanel(); }
void SongSelectionManager::OpenOculusHasNoAvatarPromptPanel() { m_panels->OpenOculusHasNoAvatarPromptPanel(); }
void SongSelectionManager::BackFromSongSelection() { m_panels->BackFromSongSelection(); }
void SongSelectionManager::BackFromRoomSettings() { m_panels->BackFromRoomSettings(); }
void SongSelectionManager::BackFromTutorial() { m_panels->BackFromTutorial(); }
void SongSelectionManager::BackFromPlayableTutorialPanel() { m_panels->BackFromPlayableTutorialPanel(); }
void SongSelectionManager::BackFromMultiplayer() { m_panels->BackFromMultiplayer(); }
void SongSelectionManager::BackFromHowToPlay() { m_panels->BackFromHowToPlay(); }
void SongSelectionManager::BackFromHeaderPack() { m_panels->BackFromHeaderPack(); }
void SongSelectionManager::BackFromPlaylistMenu() { m_panels->BackFromPlaylistMenu(); }
void SongSelectionManager::BackFromStageSelection() { m_panels->BackFromStageSelection(); }
void SongSelectionManager::OnPromptAccept() { m_panels->OnPromptAccept(); }
void SongSelectionManager::OnPromtDeleteCache() { m_panels->OnPromtDeleteCache(); }
void SongSelectionManager::OnPromptCancel() { m_panels->OnPromptCancel(); }
void SongSelectionManager::OnAvatar2FailAccept() { m_panels->OnAvatar2FailAccept(); }
void SongSelectionManager::OnNoAvatarPromptNo() { m_panels->OnNoAvatarPromptNo(); }
void SongSelectionManager::OnNoAvatarPromptYes() { m_panels->OnNoAvatarPromptYes(); }
void SongSelectionManager::QuitGame() { m_panels->QuitGame(); }
void SongSelectionManager::AdjustRoom() { m_panels->AdjustRoom(); }
void SongSelectionManager::OnFloorCalibrationComplete(float AproxFloorDistance)
{
    m_panels->OnFloorCalibrationComplete(AproxFloorDistance);
}
void SongSelectionManager::EnableMultiplayerPerformanceSettings() { m_panels->EnableMultiplayerPerformanceSettings(); }
void SongSelectionManager::CheckAnimatorsToDisable() { m_panels->CheckAnimatorsToDisable(); }
void SongSelectionManager::SetSongInfoCounterLabel(const std::string& song, const std::string& difficulty)
{
    m_panels->SetSongInfoCounterLabel(song, difficulty);
}
void SongSelectionManager::M_pauseMenu_GameResume() { m_panels->M_pauseMenu_GameResume(); }
void SongSelectionManager::M_pauseMenu_GameExit() { m_panels->M_pauseMenu_GameExit(); }
void SongSelectionManager::SetListSortFilterPanelObject(SongSelection::SongListSortFilterSettings* panelScript)
{
    m_panels->SetListSortFilterPanelObject(panelScript);
}
void SongSelectionManager::ToggleSongListSortFilterPanel() { m_panels->ToggleSongListSortFilterPanel(); }
bool SongSelectionManager::IsSongListSortFilterPanelActive() const
{
    return m_panels->IsSongListSortFilterPanelActive();
}
void SongSelectionManager::RefreshSongList(bool deleteCache) { m_panels->RefreshSongList(deleteCache); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::SongSelectionManager);
// These hooks are callables that may stay unset. The ones called in the code above are tested
// first, and loadSceneNow even has a fallback in the scene manager; a new call needs the same
// test.
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, loadSceneNow);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, previewAmplitude);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, colorStageLights);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, updateTile);
ENGINE_DORMANT_MEMBER_HOOK(
    orvex::SongSelectionManager, onSongItemClicked,
    "an extra listener: the song click's steps all run in the menu controller, and nothing else listens to it");
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, onHostChangeAccepted);
ENGINE_DORMANT_MEMBER_HOOK(
    orvex::SongSelectionManager, onPackClicked,
    "an extra listener: the pack click's steps all run in the menu controller, and nothing else listens to it");
ENGINE_DORMANT_MEMBER_HOOK(
    orvex::SongSelectionManager, onPlaylistItemClicked,
    "an extra listener: the playlist click's steps all run in the menu controller, and nothing else listens to it");
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, setModifiersActivePanel);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, modifiersHowToPlayTab);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, tryGetLeaderboardFromServer);
ENGINE_MEMBER_HOOK(orvex::SongSelectionManager, newsPrompt);
// The code above finds these three through SceneSingletons and checks each result for null, so the
// menu also runs in a scene that provides none of them.
ENGINE_SEAM(orvex::MenuNoticeLayers);
ENGINE_SEAM(orvex::MenuOnboarding);
ENGINE_SEAM(orvex::MenuSettingsPanel);
