#pragma once

#include "chartdata/TrackDifficulty.h"
#include "charts/CustomSongChartCache.h"
#include "charts/SongListMenu.h"
#include "charts/StageModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tween.h"
#include "selection/menu/MenuSettingValues.h"
#include "selection/menu/SingleModifier.h"
#include "state/BoardSongSelection.h"
#include "state/MenuMusicHooks.h"
#include "state/ModifiersProfile.h"
#include "state/OrvexSettings.h"
#include "state/RoomGlue.h"
#include "state/SpinSettings.h"
#include "state/SpiralPanelHooks.h"
#include "versus/VersusSeams.h"
#include <memory>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class AudioSource;
class Sprite;
class GameObject;
class LaserPointer;
class Text;
}  // namespace engine

namespace orvex {

class Game_InfoProvider;
class Game_Track_Kelvo;
class SceneFade;
namespace Util::View {
class StageListItem;
}
class ScenePreloader;
class SongsProvider;
class PacksProvider;
namespace SongSelection {
class SongListSortFilterSettings;
}
class AudioPeer;
class MenuKeyLook;
class MenuRoomList;
class NewsPrompt;
class SongSelectionPanels;
class SongSelectionStartUp;
class SongSelectionRooms;
class SongSelectionSettings;
class SongSelectionChoice;
class SongSelectionHandOver;
class SongSelectionInfo;
class SongSelectionModes;
class SongSelectionMusic;
class SongSelectionStages;
class SongSelectionNonStop;
struct Chart;

// The main controller of the menu room "1.Room": it runs the start-up of the
// scene (the song library wait, the first-run screens, the action asked for
// at launch, the camera fade-in), decides which panel is visible, moves
// between panels on the keys' Open and Back actions, answers the prompts,
// owns the menu's laser pointer, the nine colours being edited and the room
// offset, and forwards the settings pages' values to the settings object.
//
// `currentSelectedPanel` is the one truth of what shows: every Open shows its
// own view and then hides all the others (TogglePanelsOff).
//
// A scene singleton: its instance is cleared by every scene change.
class SongSelectionManager : public engine::Behaviour,
                             public SongListSortPanel,
                             public SpiralPanelSongSelection,
                             public MenuMusic,
                             public RoomMenu,
                             public BoardSongSelection,
                             public Versus::VersusSongSelection,
                             public MenuSettingValues,
                             public engine::RoomCallbacks {
public:
    SongSelectionManager();
    ~SongSelectionManager() override;
    SongSelectionManager(const SongSelectionManager&) = delete;
    SongSelectionManager& operator=(const SongSelectionManager&) = delete;

    // Room event 2: the host's song start. 4 is sent by nothing and never
    // tested: code 4 means only that the host changed.
    static constexpr std::uint8_t TryLevelStart = 2;
    static constexpr std::uint8_t TrySynchronizedStart = 4;
    // Every room event; acts on code 2 alone (SongSelectionRoomEvents.cpp).
    void OnEvent(const engine::RoomEvent& event) override;

    enum class HomePanelType : std::int32_t {
        None = 0,
        Home = 1,
        SongSelection = 2,
        Campaing = 3,
        MultiplayerLobby = 4,
        MultiplayerRoom = 5,
        MultiplayerPasswordCheck = 6,
        MultiplayerGameStartCounter = 7,
        Settings = 8,
        Tutorial = 9,
        PlayableTutorial = 10,
        SafetyAndWelcome = 11,
        StageSelection = 12,
        PlaylistMenu = 13,
        Playlist = 14,
        Credits = 15,
        Prompt = 16,
        OculusAvatar2LoadFail = 17,
        OculusHasNoAvatar = 18,
        OnboardingPanel = 19,
    };

    static constexpr const char* WARNING_SCENE = "0.AWarning";
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";
    static constexpr float START_COUNTER_WAIT = 1.0f;
    static constexpr float FADE_IN_DELAY = 0.25f;
    // The one prompt text that is not a string id.
    static constexpr const char* CONTROLLER_NOT_FOUND_TEXT =
        "motion controller not found, if you switched user, please switch back to initial user";

    static inline SongSelectionManager* s_instance = nullptr;
    static SongSelectionManager* GetInstance() { return s_instance; }

    // --- scene references (set before Awake; any may be missing) -----------------

    // Panel views, by the panel they belong to.
    engine::GameObject* homePanel = nullptr;
    engine::GameObject* songSelectionPanel = nullptr;
    engine::GameObject* multiplayerLobbyPanel = nullptr;
    engine::GameObject* multiplayerRoomPanel = nullptr;
    engine::GameObject* passwordCheckPanel = nullptr;
    engine::GameObject* passwordCheckLoader = nullptr;
    engine::GameObject* passwordCheckKick = nullptr;
    engine::GameObject* passwordCheckStartCounter = nullptr;
    engine::GameObject* passwordCheckNotAllReady = nullptr;
    engine::GameObject* howToPlayPanel = nullptr;
    engine::GameObject* playableTutorialPanel = nullptr;
    engine::GameObject* stageSelectionPanel = nullptr;
    engine::GameObject* playlistPanel = nullptr;
    engine::GameObject* creditsPanel = nullptr;
    engine::GameObject* promptPanel = nullptr;
    engine::GameObject* promptTwoButtons = nullptr;
    engine::GameObject* promptThreeButtons = nullptr;
    engine::Text* promptText = nullptr;
    engine::GameObject* avatarFailPromptPanel = nullptr;
    engine::GameObject* noAvatarPromptPanel = nullptr;
    // The song panel's parts.
    engine::GameObject* difficultyRow = nullptr;
    engine::GameObject* playButton = nullptr;
    engine::GameObject* practiceButton = nullptr;
    engine::GameObject* practicePanel = nullptr;
    engine::GameObject* ExperiencePrePlayPanel = nullptr;
    engine::GameObject* packInfoPanel = nullptr;
    engine::Text* previewVolumeLabel = nullptr;
    // The library wait.
    engine::GameObject* songsLoadingView = nullptr;
    engine::Text* songsLoadingLabel = nullptr;
    // Rig and view.
    engine::LaserPointer* leftPointer = nullptr;
    engine::LaserPointer* rightPointer = nullptr;
    engine::Camera* headsetCamera = nullptr;  // the rig's when not set
    engine::GameObject* noRenderCamera = nullptr;
    // The rig roots the room offset moves; the console rig is never moved.
    engine::GameObject* oculusRigRoot = nullptr;
    engine::GameObject* steamRigRoot = nullptr;
    engine::GameObject* simulatorRigRoot = nullptr;
    engine::GameObject* consoleRigRoot = nullptr;
    engine::GameObject* platformPreview = nullptr;
    engine::GameObject* menuObjectsPreview = nullptr;
    std::vector<engine::GameObject*> animatedBackgrounds;
    SceneFade* fadeIntro = nullptr;
    SceneFade* fadeOutro = nullptr;
    ScenePreloader* stageSceneLoader = nullptr;
    // The warning scene's way: the scene's preloader loads a scene at once.
    std::function<void(const std::string&)> loadSceneNow;
    // The stage light reaction: the preview analyser's amplitude, and the
    // stage lights taking a colour (both missing in a room without a stage).
    std::function<float()> previewAmplitude;
    std::function<void(const engine::Color&)> colorStageLights;
    // Advances the stage tile effect (the tile manager's step).
    std::function<void()> updateTile;
    // The one selected-song record of the menu.
    Game_Track_Kelvo* selectedGameTrack = nullptr;
    Game_Track_Kelvo* SelectedGameTrack() const { return selectedGameTrack; }

    // --- state ---------------------------------------------------------------------

    HomePanelType currentSelectedPanel = HomePanelType::Home;
    HomePanelType previousSelectedPanel = HomePanelType::None;
    HomePanelType loadedSongsPanelTarget = HomePanelType::None;
    bool waitForSongsLoad = false;
    bool songsListWasForceRefresh = false;
    bool joinARandomRoomOnConnect = false;
    int currentPompt = 0;
    bool isSearchKeyboardOpen = false;
    bool isOnSceneLoading = false;
    bool isPreloaderStarted = false;
    bool theHostWasChanged = false;
    bool wasSongInfoUpdated = false;
    bool setModifiersStatusAfterStart = true;
    bool forceStageExperienceOnPlay = false;
    bool partyFlagTraget = false;
    bool showDisconnectionMessage = true;
    HomePanelType panelAfterDisconnect = HomePanelType::Home;
    engine::LaserPointer* selectedPointer = nullptr;
    Game_InfoProvider* infoProvider = nullptr;

    // Construction values.
    float menuMusicFade = 1.5f;
    bool allowMultiplayerAvatarView = true;
    float lightToSoundThreshold = 5.0f;
    bool playButtonIsEnable = true;
    int startCounterValue = 5;
    std::uint8_t syncStartEventCode = 4;
    bool randomSongButtonEnabled = true;
    float modifierWait = 0.5f;
    float leaderboardRefreshWait = 0.35f;

    // The nine colours being edited (they reach the settings only through SaveSystemSettings).
    engine::Color DefaultIndicatorColorLeft = DefaultLeftColor();
    engine::Color DefaultIndicatorColorRight = DefaultRightColor();
    engine::Color OneHandSpecialIndicatorColor = DefaultOneHandColor();
    engine::Color TwoHandSpecialIndicatorColor = DefaultTwoHandColor();
    engine::Color ObstaclesColor = DefaultObstaclesColor();
    engine::Color ObstaclesRimColor = DefaultObstaclesColor();
    engine::Color PerfectPromtColor = DefaultTwoHandColor();
    engine::Color GoodPromtColor = engine::Color::white;
    engine::Color BadPromtColor = engine::Color::white;
    std::array<engine::Color, 4> randomColorsForLights{};

    static engine::Color DefaultLeftColor() { return {0.0f, 0.8745098f, 1.0f, 1.0f}; }
    static engine::Color DefaultRightColor() { return {0.9254902f, 0.019607844f, 0.4509804f, 1.0f}; }
    static engine::Color DefaultOneHandColor() { return {0.2901961f, 0.7372549f, 0.03137255f, 1.0f}; }
    static engine::Color DefaultTwoHandColor() { return {0.9843137f, 0.6156863f, 0.06666667f, 1.0f}; }
    static engine::Color DefaultObstaclesColor() { return {0.5372549f, 0.14901961f, 1.0f, 1.0f}; }

    // The headset camera as it was before the no-render camera covered the start.
    int HMDCullingMask = -1;
    engine::CameraClearFlags HMDClearFlags = engine::CameraClearFlags::Skybox;
    engine::Color HMDBackgroundColor;
    float defaultPlatformHeight = 0.0f;
    float defaultMenuHeight = 0.0f;
    float standingHeightMedia = 0.0f;
    bool voiceChat = false;

    // The song list's sort and filter panel (the first to register), and
    // whether it is shown.
    SongSelection::SongListSortFilterSettings* songListSortFilterPanel = nullptr;
    void SetListSortFilterPanelObject(SongSelection::SongListSortFilterSettings* panelScript);
    void ToggleSongListSortFilterPanel() override;
    bool IsSongListSortFilterPanelActive() const override;

    // --- start-up ------------------------------------------------------------------

    void CompleteInit(HomePanelType panelToOpenOnFinish);
    void ShowSongsLoadingObject(HomePanelType panelToOpenOnFinish);
    void WaitTest() { CompleteInit(HomePanelType::SongSelection); }
    void TogglePanelsOff();
    void FadeCameraIn();
    void SetRandomColorsValue();
    // The loading label: the custom songs' progress while user songs are
    // listed and their scan runs, else the custom stages' progress.
    static std::string SongsLoadingText(bool customSongsListed, bool songScanFinished, int loadedSongs, int totalSongs,
                                        int loadedStages, int totalStages);

    // --- Open ------------------------------------------------------------------------

    void OpenHomeMenu() override;
    void OpenSongSelectionMenu(bool partyModeFlag);
    void OpenSongSelectionMenuNoMultiplayer(bool partyModeFlag);
    void OpenHomeOrMultiplayer();
    void OpenHomeWhenNoMP();
    void OpenSettingsPanel(int jumpToPanel);
    void OpenSettingsPanel() { OpenSettingsPanel(-1); }
    void OpenTutorialPanel();
    void OpenPlayableTutorialPanel();
    // Starts the generated tutorial (0 the basic course, 1 the rhythm drill,
    // 2 the force drill); nothing without a tutorial chart in the library.
    void PlayTutorialSong(int type);
    void OpenPlaylistMenu();
    void OpenCreditsPanel();
    void OpenMultiplayerLoadingMenu() override;
    void OpenMultiplayerLobbyMenu() override;
    void OpenMultiplayerRoomMenu();
    void OpenPromptPanel(int promptTarget);
    void OpenOculusAvatarFailPromptPanel();
    void OpenOculusHasNoAvatarPromptPanel();

    // --- Back ------------------------------------------------------------------------

    void BackFromSongSelection();
    void BackFromRoomSettings();
    void BackFromTutorial();
    void BackFromPlayableTutorialPanel();
    void BackFromHeaderPack();
    void BackFromPlaylistMenu();
    void BackFromStageSelection();
    void BackFromMultiplayer();
    void BackFromHowToPlay();

    // --- prompt answers ----------------------------------------------------------------

    void OnPromptAccept();
    void OnPromptCancel();
    void OnPromtDeleteCache();
    void OnAvatar2FailAccept();
    void OnNoAvatarPromptNo();
    void OnNoAvatarPromptYes();

    // --- others --------------------------------------------------------------------

    void QuitGame();
    void AdjustRoom();
    void OnFloorCalibrationComplete(float AproxFloorDistance);
    void EnableMultiplayerPerformanceSettings();
    void CheckAnimatorsToDisable();
    void SetSongInfoCounterLabel(const std::string& song, const std::string& difficulty);
    void M_pauseMenu_GameResume();
    void M_pauseMenu_GameExit();

    bool VoiceChat() const { return voiceChat; }
    void SetVoiceChat(bool value) { voiceChat = value; }

    void SaveSystemSettings();
    void ToggleStaticBG();
    engine::Text* stageBackgroundLabel = nullptr;
    void ToggleRandomBG();
    void QuickStandingUpdate();
    void PreviewHeightChange() {}
    void SwitPointerHand();
    void HidePointer();
    void EnablePointer();

    // --- hooks of the song panel, music, stages and lobby -------------------------------
    //
    // The song panel's later parts (song choice, modifiers, pack information,
    // music, stage choice, the multiplayer lobby) hang their work here; until
    // they do, each is a place where nothing more happens.
    std::function<void(int songIndex)> onSongItemClicked;
    // The room panel's host change, once its prompt is accepted.
    std::function<void()> onHostChangeAccepted;

    // --- the song choice (SongSelectionChoice) -----------------------------------------

    // The six difficulty keys (Easy .. Custom) and their looks.
    std::array<engine::GameObject*, 6> difficultyButtons{};
    std::array<MenuKeyLook*, 6> difficultyInteractables{};
    MenuKeyLook* selectedDifficultyButton = nullptr;
    engine::GameObject* customButtonDisableObject = nullptr;
    engine::Text* customButtonDisableLabel = nullptr;
    engine::Text* customButtonEnableLabel = nullptr;
    engine::Text* favoriteBtnLabel = nullptr;
    // The spiral intensity panel's object, and the panel on it once it
    // registered (SetSpiralTutorialPanelObject); without the panel the
    // object alone stands for it.
    engine::GameObject* spiralTutorialPanel = nullptr;
    SpiralPanelView* spiralTutorialPanelView = nullptr;
    engine::GameObject* searchKeyboardAnchorDisplay = nullptr;
    bool startNonStopFrom0 = false;
    static constexpr float RANDOM_BUTTON_WAIT = 0.5f;
    static constexpr const char* SEARCH_TITLE = "Search Song";

    void SetSelectedGametrackData(const Chart& data, bool leaderboardEnabled);
    static std::string SanitizeString(const std::string& dirtyString);
    // The float as the shortest text that reads back as it (128, 127.5), whatever the locale.
    static std::string BPMText(float bpm);
    void SetTrackDifficulty(int difficulty);
    void UpdateDifficultySelected(bool updateDifficulty);
    int TotalNotesOfDifficulty(TrackDifficulty difficulty) const;
    MenuKeyLook* GetInteractableFromDifficulty(TrackDifficulty difficulty) const;
    void ToggleFavorite();
    void UpdateFavoriteButtonState();
    // Opens the favourites playlist (the playlists panel's second row).
    void ShowFavorites();
    void ShowRandomSong();
    void StartRandomButtonWait();
    void EnableRandomButton() { randomSongButtonEnabled = true; }
    void ShowSearchKeyboard();
    void HideKeyboard() override;
    // The search keyboard's Enter: lists what matches the text, selects nothing.
    void OnSearchEnter(const std::string& text);
    void SetProviderSelectedItem();
    engine::AudioClipPtr GetSelectedGameTrack() const;
    // --- the hand-over to play (SongSelectionHandOver) ---------------------------------
    static constexpr float MINI_WAIT_AFTER_FADE = 0.25f;
    static constexpr const char* STAGE_ERROR = "There was a error while loading song & stage ";
    static constexpr const char* FADE_ERROR = "Error while applying fade out ";
    void SongSelectionPlayButtonAction();
    void SongSelectionPracticePanelOpenButtonAction();
    void SongSelectionPracticePanelCancelButtonAction();
    void SongSelectionPracticePlayButtonAction() override;
    void HidePracticePanelButtonsAndPanel();
    void PlaySelectedSong(bool forcePlay) override;
    void OnFadeOutroStart();
    void OnFadeOutroComplete();
    void StartPleloaderOp();
    void ClearScrollListItems();
    // Reloads the menu's main stage scene through the hub, with the same fade.
    void ReestartScene();
    int fadeOutroStarts = 0;  // outro fades asked for (tests)
    bool IsRandomStage = false;
    std::function<void(int packIndex)> onPackClicked;
    std::function<void(int playlistIndex)> onPlaylistItemClicked;
    void OnSongItemClicked(int songIndex);
    void OnPackClicked(int packIndex);
    void OnPlaylistItemClicked(int playlistIndex);
    void RefreshSongList(bool deleteCache);

    // --- play modes and modifiers (SongSelectionModes) ---------------------------------
    static constexpr const char* PROFILE_ERROR = "There was a error setting the modifers from profile ";
    MenuKeyLook* normalModeInteractable = nullptr;
    MenuKeyLook* forceModeInteractable = nullptr;
    MenuKeyLook* challengeModeInteractable = nullptr;
    MenuKeyLook* bossFightInteractable = nullptr;
    MenuKeyLook* selectedModifierModeButton = nullptr;
    std::vector<MenuKeyLook*> normalSubmodes, challengeSubmodes;
    engine::GameObject* modesWrapper = nullptr;
    engine::GameObject* modesDescriptionWrapper = nullptr;
    engine::GameObject* normalDescriptionWindow = nullptr;
    engine::GameObject* boxingDescriptionWindow = nullptr;
    engine::GameObject* challengeDescriptionWindow = nullptr;
    engine::GameObject* bossFightDescriptionWindow = nullptr;
    engine::GameObject* selectedModifierMode = nullptr;
    engine::RoutineHandle onModifierChangeRoutine;
    // The modifiers panel of the play mode (the play side's) and the song
    // leaderboard's reload from the game server (the online side's), each
    // run when set.
    std::function<void()> setModifiersActivePanel;
    std::function<void()> tryGetLeaderboardFromServer;
    // The scene's news panel, which a due news prompt opens in front of the
    // home panel (the online side's; no prompt when not set).
    NewsPrompt* newsPrompt = nullptr;
    // The how-to-play tab of what the modifiers panel shows: 1 for its
    // endurance challenge, 2 for force, 0 otherwise (the play side's).
    std::function<int()> modifiersHowToPlayTab;
    // The spiral tutorial notice is showing (it hides itself when dismissed).
    bool SpiralTutorialShown() const;
    // Spiral play, the notice still to be shown and not showing now.
    bool MustShowSpiralTutorialPanel() const;
    // Keeps the first panel registered.
    void SetSpiralTutorialPanelObject(SpiralPanelView* panel) override;
    void HideExperiencePrePlayPanel() override;
    void ShowSpiralTutorialPanel(bool practiceMode);
    void HideSpiralTutorialPanel();

    void SetTrackModifierMode(int mode);
    void SetTrackModifierSubMode(int mode);
    void UpdateModifersModeSelected();
    MenuKeyLook* GetInteractableFomMode(OrvexSettings::ModifiersMode modifiersMode) const;
    void ShowModifierModeDescription(int mode);
    void HideModifierModeDescription();
    void EnableQuarterSpinModeButton();
    void EnableHalfSpinModeButton();
    void EnableFullSpinModeButton();
    void EnablePlusSpinModeButton();
    void DisableSpinModeButton();
    void DisableSpinChallengeMode();
    void EnableSpinChallengeMode();
    void EnableSpinMildMode();
    void SetSpiralMode(bool enabled, SpiralIntensity intensity);
    void UpdateSpinModeFromMultiplayer();
    void UpdateSpiralModeFromMultiplayer();
    void OnModifierItemClicked(const SingleModifier& modifierClicked);
    void OnProfileItemClicked(const ModifiersProfile& profile);
    void OnGamepLayTypeChanged(GameplayType type);
    void TryUpdatingLeaderboadModifiersFilter();
    void UpdateSelectedModifiersFromProfile();
    void CheckForSpiralPanel();
    void ReloadLeaderboard();

    // --- song and pack information (SongSelectionInfo) ---------------------------------
    static constexpr const char* GREY = "<color=#575454>";
    engine::Text* songNameField = nullptr;
    engine::Text* songArtistField = nullptr;
    engine::Text* songMapperField = nullptr;
    engine::Text* songTimeField = nullptr;
    engine::Text* songBPMField = nullptr;
    engine::Text* songNotesField = nullptr;
    engine::Text* songObstaclesField = nullptr;
    engine::Text* songTimesPlayedField = nullptr;
    engine::Text* songBestScoreField = nullptr;
    engine::GameObject* explicitField = nullptr;
    engine::Text* playButtonLabel = nullptr;
    engine::GameObject* noSongsFoundMessage = nullptr;
    engine::Text* noSongsFoundLabel = nullptr;
    // The list header's picture; the sprites of the favourites and search lists.
    std::shared_ptr<engine::Sprite> headerImage;
    std::shared_ptr<engine::Sprite> favoriteHeaderSprite, searchHeaderSprite;
    engine::GameObject* headerBackButton = nullptr;
    engine::GameObject* headerInteractable = nullptr;
    engine::GameObject* songInfoControls = nullptr;
    engine::GameObject* songInfoPanel = nullptr;
    engine::GameObject* selectedHeaderBg = nullptr;
    engine::GameObject* packDetailsArea = nullptr;
    engine::Text* packInfoTitle = nullptr;
    engine::Text* packInfoDesc = nullptr;
    engine::Text* packInfoTotalSogns = nullptr;
    engine::Text* packInfoTotalDurationSogns = nullptr;
    engine::GameObject* packInfoNonStopbuttonObject = nullptr;
    engine::GameObject* packInfoNonStopbuttonShuffleObject = nullptr;
    MenuKeyLook* packInfoNonStopbutton = nullptr;
    MenuKeyLook* packInfoNonStopbuttonShuffle = nullptr;
    engine::GameObject* SongSelectionBackgroundElement = nullptr;
    engine::RoutineHandle onTryRefreshLeaderboardRoutine;

    void DisplayCurrentSongInfo();
    void ShowPackInfo();
    void HidePackInfo();
    void DisplayCurrentPackInfo();
    // 215 s "03:35"; an hour or more "hh:mm:ss", a day or more in whole hours ("25:00:00").
    static std::string GetDurationFormated(float duration);
    void SetPackHeader();
    void SetPlayButtonLabel();
    void OnSongsLoaded(int totalSongs);
    void AsyncLeaderboardCall();
    // BoardSongSelection: the board panels' selected track and the player's own board score.
    std::optional<SelectedTrack> BoardSelectedTrack() const override;
    void RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName) override;
    void ShowLeaderBoardsData() {}

    // --- preview and menu music (SongSelectionMusic) -----------------------------------
    static constexpr float PREVIEW_LENGTH = 30.0f;
    engine::AudioSource* bgAudioSource = nullptr;
    engine::AudioSource* previewAudioSource = nullptr;
    engine::Text* audioPreviewMultiplayerLabel = nullptr;
    AudioPeer* audioPeer = nullptr;

    void PlayBgAudio() override;
    void StopBgAudio() override;
    void PlayPreviewAudio(bool withFadeIn);
    void StopPreviewAudio();
    void SetAudioPreviewVolume(bool increment);
    // The practice panel plays its own preview: ours fades out but keeps playing.
    void KillTweensAndFadePreviewAudio();
    void SetSpectrumSource(engine::AudioSource* source);
    void OnSongPreviewLoaded(const std::string& songName);

    // --- stage choice (SongSelectionStages) --------------------------------------------
    engine::Text* selectedStageName = nullptr;
    engine::Text* stagesCountField = nullptr;
    engine::Text* stageMenuRandomLabel = nullptr;
    engine::Text* stageMenuStaticBGLabel = nullptr;
    engine::Text* selectedStagePreviewName = nullptr;
    engine::Text* selectedStagePreviewNameMulti = nullptr;
    std::shared_ptr<engine::Sprite> selectedStagePreviewSprite, selectedStagePreviewSpriteMulti;
    // The picture of the chosen stage beside the song list.
    Util::View::StageListItem* selectedStagePreviewItem = nullptr;
    std::vector<StageModel> StageModelsCounter;
    static constexpr const char* NO_STAGES = "StagesProvider is null";
    // 0 normal, 1 spin, 2 spiral: the list the stage choice works on now.
    static int ActiveStageMode();

    void OpenStageSelectionMenu();
    void ShowNextStage();
    void ShowPrevStage();
    void UpdateVisibleStageObject(int prevItem, int newItem);
    void UpdateStageCountAndSelectedName();
    void UpdateSelectedStagePreview();
    void CheckIsTrackIsExperience();
    void UpdateSelectedStageFromClient(int stageID);

    // --- multiplayer lobby and room (SongSelectionRooms) -------------------------------
    static constexpr const char* MSG_CANT_CONNECT = "Can't connect to server";
    static constexpr const char* MSG_NO_ROOMS = "No rooms available";
    static constexpr const char* MSG_DISCONNECTED = "Disconnected from server";
    static constexpr const char* MSG_LEFT_ROOM = "Disconnected from room";
    static constexpr const char* MSG_CREATE_FAILED = "There was a error creating the Room\n";
    static constexpr const char* MSG_JOIN_FAILED = "There was a error joining the Room\n";
    static constexpr const char* SESSION_PLAYER_TEMPLATE = "OrvexSessionPlayer";
    // Characters a created room's name keeps, counted as the game counts
    // text (UTF-16 units); a letter the limit would split is left out.
    static constexpr std::size_t ROOM_NAME_MAX = 127;
    engine::GameObject* roomsPreloaderAnimation = nullptr;
    engine::GameObject* noRoomsFoundLabel = nullptr;
    engine::GameObject* roomLoadErrorLabel = nullptr;
    engine::Text* kickedErrorLabel = nullptr;
    engine::Text* gameStartCounterLabel = nullptr;
    MenuKeyLook* multiplayerAllFilter = nullptr;
    MenuKeyLook* multiplayerPrivateFilter = nullptr;
    MenuKeyLook* multiplayerPublicFilter = nullptr;
    MenuKeyLook* selectedMultiplayerFilterButton = nullptr;
    std::vector<engine::GameObject*> ObjectsToTurnOffInMultiplayer;
    MenuRoomList* multiplayerRoomProvider = nullptr;
    bool isPhotonConnecting = false;
    bool onGameStartCounter = false;
    int currentStartCounterValue = 5;
    float currentStartcounterTimer = 0.0f;
    int gameStartSFXIndex = 0;

    void SetMultiplayerRoomListeners();
    void RefreshRoomsList() override;
    void FilterRoomList(int selectedFilter);
    void UpdateMultiplayerFilterSelected();
    MenuKeyLook* GetInteractableFromMultiplayerFilter(int filter) const;
    void OnMultiplayerRoomsLoad(int totalRooms);
    void OnMultiplayerRoomClicked(int index);
    void ShowSearchKeyboardMultiplayerLobby();
    void ShowCreateMultiplayerRoomKeyboard();
    void ShowPrivateRoomKeyboardMultiplayerRoomAccess();
    // The create-room keyboard's Enter, also for the headless player (the search and
    // private-room keyboards' Enter live on the rooms part only).
    void OnCreateRoomEnter(const std::string& text);
    void TryToJoinRandomRoom();
    void BackToMultiplayerLobby();
    void OpenMultiplayerPasswordChecFailMenu(const std::string& reason);
    void OpenMultiplayerGameStartCounter() override;
    // A new host's room panel loads the song again on its next refresh.
    void MarkHostWasChanged() override { theHostWasChanged = true; }
    // The versus host hands the selected song's name to the server.
    std::string VersusSelectedTrackName() const override;
    void OpenMultiplayerNotAllReadyPanel();
    void MultiplayerRoomPlayButtonAction();
    void SendTryLevelStartEvent();
    void UpdateStartCounterDisplay();
    void TullasReadyMultiplayerAnnounce();
    void ToggleMultiplayerSettings();
    // Others talking in the menu: factor 0.5 lowers the menu music and the
    // preview to half of the smaller of the two volumes in 0.25 s, 1 brings
    // them back; only with the fade setting 1 or 2.
    void FadeSongForVoiceChat(float _volumeFactor) override;
    static constexpr float VOICE_FADE_TIME = 0.25f;
    engine::Tween voiceChatFadeBGTween, voiceChatFadePreviewTween;

    // --- non-stop and challenge play (SongSelectionNonStop) ----------------------------
    void PlayNonStopList(bool fromPlayList);
    void OnFadeOutroCompletePlayNonStop();
    void ToggleNonStopShuffle();
    void PlaySelectedChallengeAction();
    void PlaySelectedChalengeSong();

    void OnConnectedToMaster() override;
    void OnDisconnected(engine::DisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(engine::RoomError error, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(engine::RoomError error, const std::string& message) override;
    void OnLeftRoom() override;
    void OnRoomListUpdate(const std::vector<engine::Room>& rooms) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine AfterFadeWait();
    static bool InRoom();
    static bool Connected();

    engine::RoutineHandle NextSceneLoadRoutine;  // user charts read in full, by file path

    // Each part of the menu, made with the controller.
    friend class SongSelectionPanels;
    std::unique_ptr<SongSelectionPanels> m_panels;
    friend class SongSelectionStartUp;
    std::unique_ptr<SongSelectionStartUp> m_startUp;
    friend class SongSelectionRooms;
    std::unique_ptr<SongSelectionRooms> m_rooms;
    friend class SongSelectionSettings;
    std::unique_ptr<SongSelectionSettings> m_settings;
    friend class SongSelectionChoice;
    std::unique_ptr<SongSelectionChoice> m_choice;
    friend class SongSelectionHandOver;
    std::unique_ptr<SongSelectionHandOver> m_handOver;
    friend class SongSelectionInfo;
    std::unique_ptr<SongSelectionInfo> m_info;
    friend class SongSelectionModes;
    std::unique_ptr<SongSelectionModes> m_modes;
    friend class SongSelectionMusic;
    std::unique_ptr<SongSelectionMusic> m_music;
    friend class SongSelectionStages;
    std::unique_ptr<SongSelectionStages> m_stages;
    friend class SongSelectionNonStop;
    std::unique_ptr<SongSelectionNonStop> m_nonStop;
};

}  // namespace orvex
