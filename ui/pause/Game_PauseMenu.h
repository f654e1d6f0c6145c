#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "multiplayer/AvatarMenuHost.h"
#include "selection/menu/MenuScreens.h"
#include "state/PauseMenuView.h"

namespace engine {
class Button;
class Graphic;
class InputField;
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

struct PauseBodyRows;
struct PauseFrame;
struct PauseGraphicsRows;
struct PauseOtherRows;

// One page of the menu: its help line and the marker beside the row the
// pointer is on (both bound to the rows by the scene).
class Game_PauseMenuPanel : public engine::Behaviour {
public:
    engine::Text* m_TipText = nullptr;
    engine::GameObject* m_Marker = nullptr;

    void ShowHelpTip(const std::string& tip);
    // Moves the marker to local height `markerPos`, keeping its other coordinates.
    void ShowMarker(float markerPos);
};

// The one menu that pauses a song and edits the user's settings. It lives in
// three scenes and behaves by which controller is there: during a song (the
// driver) it opens on page 0, the pause page, or on the game-over page; in
// the menu room (the song selection manager) it is the settings panel, always
// on a settings page, and page 0 closes it; in the older record-player room it
// opens on page 0 and the room hears its events.
//
// Page switches wait a moment and change currentPanel only at their end; two
// started together both run and the later one wins. Tab i opens page i + 1.
// Pages 10, 11 and 13 are sub-pages of 2, 1 and 5: Back takes them there.
//
// Its scene-wide instance is cleared by every scene change.
class Game_PauseMenu : public engine::Behaviour,
                       public PauseMenuView,
                       public MenuSettingsPanel,
                       public AvatarSettingToggle {
public:
    static inline Game_PauseMenu* s_instance = nullptr;

    static constexpr float VOLUME_STEP = 0.1f;
    static constexpr float ROOM_ADJUST_STEP = 0.1f;
    static constexpr float ROOM_ADJUST_ROTATION_STEP = 5.0f;
    // The fixed pages.
    static constexpr int PAUSE_PAGE = 0;
    static constexpr int HAPTICS_PAGE = 6;
    static constexpr int MULTIPLAYER_PAGE = 7;
    static constexpr int ORB_CALIBRATION_PAGE = 13;

    Game_PauseMenu();
    ~Game_PauseMenu() override;
    using PauseMenuView::GameExit;
    using PauseMenuView::GameResume;

    // Each page's own labels and keys, in a header of its own so that a
    // change to one page rebuilds only what binds or reads that page.
    PauseBodyRows& BodyRows() { return *m_bodyRows; }
    PauseGraphicsRows& GraphicsRows() { return *m_graphicsRows; }
    PauseOtherRows& OtherRows() { return *m_otherRows; }

    // --- scene values (any may be missing) ---
    engine::GameObject* menuWrapper = nullptr;       // shown while open
    std::vector<Game_PauseMenuPanel*> m_menuPanels;  // by page number
    engine::GameObject* m_gameOverPanel = nullptr;
    engine::GameObject* tabsPanel = nullptr;
    std::vector<engine::Button*> tabs;  // item i opens page i + 1; null where a page has no tab
    engine::GameObject* m_navBar = nullptr;
    engine::GameObject* m_nonStopBar = nullptr;
    engine::GameObject* m_nonStopBarOnlyInfo = nullptr;
    engine::GameObject* m_nonStopBarButtons = nullptr;
    engine::Text* m_nonStopSongInfo = nullptr;
    engine::Text* m_nonStopSongInfo2 = nullptr;
    engine::GameObject* m_normalPausePanel = nullptr;
    engine::GameObject* m_practicePausePanel = nullptr;
    engine::GameObject* m_practicePanelHeader = nullptr;
    engine::GameObject* m_practicePanelHeaderFailed = nullptr;
    engine::Text* m_normalPanelHeaderText = nullptr;
    engine::GameObject* normalPauseButtonsPanel = nullptr;
    engine::GameObject* normalGameOverButtonPanel = nullptr;
    engine::GameObject* multiplayerPauseButtonsPanel = nullptr;
    engine::GameObject* multiplayerGameOverButtonPanel = nullptr;
    engine::GameObject* multiplayerGameOverButtons = nullptr;
    engine::GameObject* multiplayerGameOverMessage = nullptr;
    engine::GameObject* multiplayerDisconnectedButtonPanel = nullptr;
    engine::GameObject* multiplayerDisconnectedButtons = nullptr;
    engine::GameObject* m_playerDecalPanel = nullptr;
    engine::GameObject* m_mainColorPanel = nullptr;
    engine::GameObject* m_colorTexturePreviewPanel = nullptr;
    engine::GameObject* m_ColorPicker = nullptr;
    engine::Text* m_VersionField = nullptr;
    engine::GameObject* m_bHapticsPanel = nullptr;
    // Page 0's buttons and the game-over page's (the runner aims at them).
    engine::Button* resumeButton = nullptr;
    engine::Button* restartButton = nullptr;
    engine::Button* exitButton = nullptr;
    engine::Button* gameOverRestartButton = nullptr;
    engine::Button* gameOverExitButton = nullptr;

    // --- opening and closing ---
    void Pause(bool gameOver, int jumpToPanel) override;
    void UnPause() override;
    bool IsPaused() const { return isPaused; }
    bool IsActive() const;
    bool onGameOverState() const { return m_gameOver; }
    int lastSettingPanelSelected() const { return m_lastSettingPanel; }

    // --- pages ---
    void ChangeSelectedPanel(int newPanelIndex) override;
    void NormailzePanels();
    void SetActiveTabpanel();
    void BackButtonAction(bool isRoom);
    void SetDecalPanelVisibility(bool show);

    // --- page 0 and the save button ---
    void OnGameResume();
    void OnGameRestart();
    void OnGameExit();
    void OnSaveSettings();
    void OnGameRecenter();
    void OnSongSkip();

    // Raised with an info method to call on every loaded script mod; the
    // scene builders that place the menu hand it to the mod host above
    // (Util_ModFinder::LinkPauseMenu).
    engine::Event<const std::string&> callModsInfo;

    // --- labels ---
    void UpdateAllSettingsStrings();
    // The localised text of `StringID`, or the id itself when there is none.
    static std::string GetLabelLocale(const std::string& StringID);

    // --- audio rows ---
    // Hit-sound types by value; 0 is no hit sound.
    std::vector<std::string> m_sfxLabelTypes{"none", "Blast", "Electric", "Noise"};
    engine::Text* m_SFXButtonText = nullptr;
    engine::Text* m_MusicVolumeText = nullptr;
    engine::Text* m_SFXVolumeText = nullptr;
    void OnSFXChange(bool increment);
    void UpdateSFXText();
    void UpdateMusicVolume(bool increment);
    void UpdateMusicVolumeText();
    void UpdateSFXVolume(bool increment);
    void UpdateSFXVolumeText();
    // One of the sound volumes (its index in SoundVolumes()) by one step.
    void UpdateSoundVolume(int index, bool increment);
    void UpdateSFXVolFieldsText();
    void ResetSFXVolValues();
    struct SoundVolume {
        const char* name;
        float (*get)();
        void (*set)(float);
        float reset;
    };
    static const std::vector<SoundVolume>& SoundVolumes();

    // --- body, play area and calibration rows ---
    engine::Text* m_userHeightField = nullptr;
    engine::Text* m_unitScaleField = nullptr;
    engine::Text* m_autoHeightField = nullptr;
    engine::Text* calibrationScaleLabel = nullptr;
    engine::Text* m_scaleGridHeight = nullptr;
    engine::Text* m_scaleGridWidth = nullptr;
    engine::Text* m_LatencyField = nullptr;
    engine::Text* m_RoomAdjustXAxisField = nullptr;
    engine::Text* m_RoomAdjustYAxisField = nullptr;
    engine::Text* m_RoomAdjustZAxisField = nullptr;
    engine::Text* m_RoomAdjustRotationField = nullptr;
    engine::Text* m_seatedModeEnabledText = nullptr;
    engine::Text* m_adjustedHorizontalField = nullptr;
    engine::Text* m_adjustedVerticalField = nullptr;
    engine::Text* m_obstacleAdjustmentField = nullptr;
    engine::Text* m_obstacleAdjustmentVerticalField = nullptr;
    void CenterOffsetUpdate(bool increment);
    void OnAutoHeightChange();
    void ResetUserHeight();
    // Whether a measure would change the height (PauseBodyRows).
    static bool MeasureChangesHeight(bool clearsOffset);
    void SetScaleUnit();
    void Interface__OnTrySetPlayAreaScale(bool increment);
    void UpdatePlayAreaSettingMinText();
    void CalibrationInterface_GridHeight();
    void CalibrationInterface_GridWidth();
    void UpdateScaleGridHeightText();
    void UpdateScaleGridWidthText();
    void CalibrationInterface_LatencyOffset(bool increment);
    // From the latency calibration panel: the whole milliseconds of `latency`.
    void CalibrationInterface_LatencyOffset(float latency);
    void UpdateLatencyOffset();
    void UpdateRoomAdjustX(bool increment);
    void UpdateRoomAdjustY(bool increment);
    void UpdateRoomAdjustZ(bool increment);
    void UpdateRoomAdjustRotation(bool increment);
    void ResetRoomAdjust();
    static bool RoomAdjusted();  // any of the four away from 0
    void UpdateRoomAdjustXText();
    void UpdateRoomAdjustYText();
    void UpdateRoomAdjustZText();
    void UpdateRoomAdjustRotationText();
    void UpdateSeatedModeEnabled(bool increment);
    void UpdateSeatedModeHorizontal(bool increment);
    void UpdateSeatedModeVertical(bool increment);
    void UpdateObstacleAdjustment(bool increment);
    void UpdateObstacleAdjustmentVertical(bool increment);
    void ResetSeatedMode();
    void UpdateSeatedModeEnabledText();
    void UpdateSeatedModeHorizontalText();
    void UpdateSeatedModeVerticalText();
    void UpdateObstacleAdjustmentText();
    void Interface__ShowOrbsCalibrationPanel() { ChangeSelectedPanel(ORB_CALIBRATION_PAGE); }
    // axis 0 X, 1 Y, 2 Z; hand 0 right, 1 left.
    void TryUpdateOrbPosition(int axis, bool increment, int hand);
    void TryUpdateOrbRotation(int axis, bool increment, int hand);
    void Interface__ResetOrbsPosRot();
    static bool OrbsMoved();  // either orb away from where a reset puts it
    void UpdateOrbsPositionText();
    // The older play-area rows, acting during a song only: the grip scale
    // (which sets both eye offsets), the top and bottom eye offsets, and a
    // refresh of their labels.
    void GripScaleUpdate(bool increment);
    void TopOffsetUpdate(bool increment);
    void BottomOffsetUpdate(bool increment);
    void LatencyOffsetUpdate(bool increment);
    // The latency and the height in both units.
    void UpdatePlayAreaSettingText();

    // --- graphics and interface rows ---
    // The desktop screen sizes: the row shows and sets the same entry.
    struct ScreenSize {
        const char* label;
        int width, height;
        bool fullScreen;
    };
    static constexpr ScreenSize SCREEN_SIZES[] = {
        {"1024x768", 1024, 768, false},
        {"1280x720", 1280, 720, false},
        {"1920x1080", 1920, 1080, false},
        {"Full Screen", 1920, 1080, true},
    };
    int currentScreenResolution = 0;
    void UpdateScreenResolutionText(bool increment);
    void UpdateScreenResolutionText();
    // The entry of the screen as it is now.

    std::vector<std::string> m_lightsIntelabels{"valueDefault", "valueIntense"};
    // The heads-up display rows, dimmed and unpressable in immersion mode.
    std::vector<engine::GameObject*> m_scoreCounterItemsGroups;
    void UpdateHitEffectMode(bool increment);
    void UpdateHitEffectText();
    void UpdateImmersonMode();
    void UpdateImmersionText();
    void UpdateAllowGlow(bool increase);
    void UpdateGlowText();
    void SetLightsIntensity(bool increment);
    void UpdateLightsIntensity();
    void Interface__UpdateLanguage(bool increment);
    void UpdateLanguageText();
    void Interface__TryChangeTexQuality(bool increase);
    void Interface__TryChangeAntiAliasing(bool increase);
    void Interface__TryChangeAnisoLevel(bool increase);
    void Interface__TrySoftParticles(bool increase);
    void Interface__TryWallsIntesity(bool increase);
    void Interface__TryShowCosmeticWalls(bool increase);
    void Interface__TryResetGraphicsSettings();
    void UpdateAdvancedGraphicsSettingsTest();

    void Interface__OnTrySetDisplayFrecuency(bool increment);
    void UpdateDipslayFrecuencyText();
    void UpdateAllowFlash();
    void UpdateAllowFlashText();
    void GraphicsInterface_NoteSpawnEffect();
    void UpdateSpawnEffectText();
    void Interface__UpdateMissNoteParticles(bool increase);
    void Interface__UpdateHitObstacleParticle(bool increase);
    void UpdateMissParticlesText();
    void UpdateShowTimeRemainingStage();
    void UpdateShowTimeRemainingPractice();
    void UpdateShowTimeRemainingStageText();
    void UpdateShowTimeRemainingPracticeText();
    struct HudFlag {
        const char* name;
        bool (*get)();
        void (*set)(const bool&);
    };
    static const std::vector<HudFlag>& HudFlags();
    void ToggleHudFlag(int index);
    void UpdateInterfaceDisplayText();

    // Shown in the room scenes once the menu scene changed.
    engine::GameObject* m_reloadSceneButton = nullptr;
    // The reload key: the room loads again as the menu scene now chosen.
    void ReloadMenuRoom();
    void UpdateStaticBackground();
    void UpdateStaticBackgroundText();
    void SetMenuScene(bool increment);
    void UpdateMenuSceneText();
    void Interface__OnContrastCorridorChanged();
    void UpdateContrastCorridorText();
    void SetOtherOculusAvatars(bool increment);
    void UpdateOtherAvatarsText();
    void UpdateOrvexIntro();
    void UpdateOrvexIntroText();
    // The camera types by value; the row shows the first, as no row changes it.
    std::vector<std::string> m_CameraTypeLabel{"First Person", "Third Person", "Spectatoc", "Cinematic"};
    void UpdateCameraTypeText();

    // --- colours page ---
    engine::Graphic* m_leftHandNoteColor = nullptr;
    engine::Graphic* m_rightHandNoteColor = nullptr;
    engine::Graphic* m_oneHandNoteColor = nullptr;
    engine::Graphic* m_twoHandNoteColor = nullptr;
    // The reset buttons' colours, set by the scene.
    engine::Color m_defaultIndicatorColorLeft = engine::Color::white;
    engine::Color m_defaultIndicatorColorRight = engine::Color::white;
    engine::Color m_OneHandSpecialIndicatorColor = engine::Color::black;
    engine::Color m_TwoHandSpecialIndicatorColor = engine::Color::black;
    // The swatches show the note colours the next play takes.
    void UpdateColorsPreviews();
    void ResetAllColor();
    void DoSwapColors();
    // The note colour the picker edits: 0 left hand, 1 right hand, 2 one-hand
    // special, any other the two-hand special.
    int currentColorPicker = 0;
    // Shows the picker with the note kind's colour, loaded a frame later;
    // nothing while the picker is shown.
    void OpenColorPicker(int targetPicker);
    // The picker's accept: its colour becomes the note kind's.
    void OnColorPicked();
    void ClosePicker();
    // Loads the note kind's default colour into the picker, uncommitted.
    void ResetPicker();

    // --- controls ---
    void UpdatePointerController(bool increment);
    void UpdateHandPointerText();
    void UpdateOneHandMode();
    void UpdateOneHandModeText();
    void UpdateHapticsIntensity(bool increment);
    void UpdateHapticsText();
    void UpdateHapticsIntensityLine(bool increment);
    void UpdateHapticsLineText();
    void UpdateBHapticsEnabled(bool increment);
    void UpdateEnableBHapticsText();

    // --- multiplayer, avatar and other rows ---
    // Reminder intervals in minutes; index 0 is off.
    std::vector<float> m_waterBreakTimes{0, 10, 15, 30, 45, 60};
    void Multiplayer__OnActivatePowerupButtonChange(bool increment);
    void Multiplayer__UpdateActivatePowerupButtonText();
    void Multiplayer__OnPushToTalkChange(bool increment);
    void Multiplayer__UpdatePushToTalkText();
    void Multiplayer__OnVoiceChatChange(bool increment);
    void Multiplayer__UpdateVoiceChatTypeText();
    void Multiplayer__OnVoiceChatFadeChange(bool increment);
    void Multiplayer__UpdateVoiceChatFadeText();
    void Multiplayer__OnAnnoucerChange(bool increment);
    void Multiplayer__UpdateAnnoucerText();
    void Multiplayer__OnShowPlayerDecalChange(bool increment);
    void Multiplayer__UpdateShowPlayerDecalText();
    // 0 no badge, 1 the composed badge, 2 the user's own image (only while it is loaded).
    void Multiplayer__OnShowSPPlayerDecalChange(bool increment);
    void Multiplayer__UpdateShowSPPlayerDecalText();
    // The badge page shows the user's image or the composed badge, as the row says.
    void ShowPlayerDecal();
    // The row only shows the setting: nothing in the menu changes it.
    void Multiplayer__OnProtectPersonalSpace(bool increment);
    void Multiplayer__UpdateProtectPersonalSpaceText();
    void Multiplayer__UpdateShowSendingUser(bool increase);
    void UpdateShowSendingUserLabel();
    void Multiplayer__OnAudioPreviewChange(bool increment);
    void UpdateMissMultiplayerAudioPrevText();
    void UpdateVoiceInGame(bool increment);
    void UpdateVoiceInGameText();
    void SetWaterBreakTimer(bool increment);
    void UpdateWaterBreakText();
    void SetPauseButtonDelay(bool increment);
    void UpdatePauseButtonDelayText();
    void DisplaySettings_DisplayYURWatch(bool increment);
    void UpdateYURWatchDisplayText();
    // The own avatar's toggle (the menu room only).
    void SetOculusAvatar(bool increment);
    // For the avatar loading menu when the avatar failed to load or the user
    // has none: the own avatar goes off, whatever it was (the toggle would
    // turn a failed avatar back on).
    void SetOculusAvatarOff() override;
    void UpdateOculusAvatarsText();
    // Destroys the avatar and opens the platform's avatar editor; the edited
    // avatar is made anew when the game has the input focus again.
    void OpenAvatarEditorDeepLink();
    bool deepLinkEditorOpen = false, lostFocusDeepLinkCheck = false;
    // Whether an avatar object exists (none without the avatar service).
    bool avatarLoaded = false;
    // What the own avatar was asked to do, in order (the avatar service is
    // not built: its calls are kept here).
    std::vector<std::string> avatarCalls;

    // --- the chat-bot credentials ---
    // The key field is a masked entry: the key shows in no label and goes to
    // no log or file.
    engine::InputField* twitch_userField = nullptr;
    engine::InputField* twitch_channelField = nullptr;
    engine::InputField* twitch_oauthField = nullptr;
    void DisplayTwitchAuthSettings();
    void SaveTwitchAuthSettings();

    // The refreshers UpdateAllSettingsStrings runs, in order; a test may add one.
    std::vector<std::function<void()>> m_labelRefreshers;

    // The waits of a page switch, of the resume after saving and of the
    // tracking-space restore after a PC recentre.
    float panelChangeWait = 0.15f;
    float resumePlayWait = 0.15f;
    float resetTrackWait = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The pages hold the row methods' bodies and reach the menu's own state.
    friend struct PauseBodyRows;
    friend struct PauseFrame;
    friend struct PauseGraphicsRows;
    friend struct PauseOtherRows;

    std::unique_ptr<PauseBodyRows> m_bodyRows;
    std::unique_ptr<PauseGraphicsRows> m_graphicsRows;
    std::unique_ptr<PauseOtherRows> m_otherRows;
    std::unique_ptr<PauseFrame> m_frame;

    engine::Routine ResumeAfterSave();
    engine::Routine RestoreStandingTracking();
    static bool InMenuRoom();
    static bool DuringSong();
    static bool InNetworkRoom();
    static bool OnNonStopPlay();
    static bool PracticeDuringSong();
    void ShowPage(int page, bool show);

    void OnInputFocusLost();
    void OnInputFocusAcquired();
    std::uint64_t m_focusLostToken = 0, m_focusAcquiredToken = 0;
    bool m_gameOver = false;
    int m_lastSettingPanel = 1;
    engine::Vector3 m_unspunVector;
};

}  // namespace orvex
