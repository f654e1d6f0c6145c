#pragma once

#include "chartdata/TrackDifficulty.h"
#include "charts/DirectPlay.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "state/OrvexSettings.h"
#include "ui/recordroom/RecordRoomHost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Camera;
class ControllerTooltips;
class GameObject;
class LaserPointer;
class Transform;
class VRControllerEvents;
struct ControllerInteractionEventArgs;
}  // namespace engine

namespace orvex {

class AudioPeer;
struct Chart;
class Game_InfoProvider;
class Game_PauseMenu;
class Game_Stage;
class Game_StagesProvider;
class Game_TracksLoad;
class Game_Track;
class GlitchCameraShader;
class PreloaderController;
class Room_Lights;
class Room_SleeveArranger;
class Room_StageCollision;
class Util_FadeOverlay;
class Util_PositionRewindCustom;
class Util_TwoStageButton;

// The scene component of the menu rooms "1.Room" and "1.Room 2". At creation
// it sends the game back to "0.AWarning" unless the song library and the
// chart reader are running; otherwise it takes a working copy of the user's
// settings (colours parsed from their stored text), and gives it back, saved,
// on every start of a song and every resume from the pause menu. It starts a
// song by fading to black and handing the chosen stage scene to the hub, and
// reloads the menu when the menu-scene setting changes.
//
// A scene singleton: s_instance lives as long as its scene. The statics that
// relay settings answer a default without an instance where said.
class Room_SceneManager : public engine::Behaviour, public DirectPlayRoom, public RecordRoomHost {
public:
    static constexpr const char* WARNING_SCENE = "0.AWarning";
    static constexpr unsigned HEIGHT_CALC_MIN_FRAMES = 45;
    // From the start of the fade to the end of the arranger's preview.
    static constexpr float DelayFadeWait = 0.7f;
    // Before the song selection opens by itself.
    static constexpr float autoplayWait = 1.0f;

    static inline Room_SceneManager* s_instance = nullptr;
    static bool ImActive() { return s_instance != nullptr; }

    // --- scene references (set before Awake) --------------------------------------
    Util_FadeOverlay* m_fadeOutOverlay = nullptr;
    Util_FadeOverlay* m_fadeInOverlay = nullptr;
    Game_TracksLoad* loader = nullptr;
    // The scene's controller for the way back to the warning scene (else the loader's).
    PreloaderController* preloaderController = nullptr;
    engine::AudioSource* m_mainSound = nullptr;
    engine::AudioSource* m_rainSound = nullptr;
    engine::AudioSource* m_ambientSound = nullptr;
    engine::AudioClipPtr m_vinylStartSound;
    engine::GameObject* m_roomMenu = nullptr;
    engine::GameObject* m_menuTooltip = nullptr;
    engine::GameObject* m_creditsScreen = nullptr;
    Game_PauseMenu* m_pauseMenu = nullptr;
    std::vector<engine::ControllerTooltips*> m_controllersToolTips;
    engine::GameObject* platFormHolder = nullptr;
    engine::GameObject* sceneObjects = nullptr;
    engine::GameObject* avatarWrap = nullptr;
    engine::LaserPointer* m_controlPointer = nullptr;   // right hand
    engine::LaserPointer* m_controlPointerL = nullptr;  // left hand
    // The camera whose picture the player sees; it carries the glitch image effect.
    engine::Camera* m_mainScreenCamera = nullptr;
    float delayBeforePlayingSong = 0.1f;
    // The room's song and stage lists (the providers of the room's lists).
    std::function<Game_Track*(int index)> TracksProvider;
    Game_StagesProvider* StagesProvider = nullptr;
    // The record-player room's sliders and floor ("1.Room 2").
    Room_SleeveArranger* m_sleeveArranger = nullptr;
    Room_StageCollision* m_stageCollision = nullptr;
    Room_Lights* m_roomLights = nullptr;
    engine::GameObject* leftMovementOptions = nullptr;
    engine::GameObject* rightMovementOptions = nullptr;
    // The room's song list in list order, as the mods are told of it.
    std::function<std::vector<std::shared_ptr<Chart>>()> SongCharts;
    // The room menu's window keys, each with its window and its on- and off-keys.
    Util_TwoStageButton* tutorialAsset = nullptr;
    Util_TwoStageButton* achievementsAsset = nullptr;
    Util_TwoStageButton* arrangerAsset = nullptr;
    Util_TwoStageButton* leaderboardAsset = nullptr;
    Util_TwoStageButton* creditsAsset = nullptr;
    // The keys and window shown while the sliders are open, and while they are closed.
    Util_TwoStageButton* ArrangerAssetOnUtils = nullptr;
    Util_TwoStageButton* ArrangerAssetOffUtils = nullptr;
    // The controllers whose buttons open the pause menu and switch the tool tips.
    engine::VRControllerEvents* m_leftControllerEvents = nullptr;
    engine::VRControllerEvents* m_rightControllerEvents = nullptr;
    // Puts the player back at a safe place; the spectrum analyser then
    // listens to the arranger's preview again.
    Util_PositionRewindCustom* m_positionRewind = nullptr;
    AudioPeer* m_audioPeer = nullptr;

    // --- state ---------------------------------------------------------------------
    Game_Track* selectedTrack = nullptr;
    engine::LaserPointer* selectedPointer = nullptr;
    Game_Stage* selectedStage = nullptr;
    bool isStarted = false;
    bool isPlaying = true;  // false while the pause menu is open
    bool isPauseActive = true;
    bool areTooltipsEnabled = true;
    bool m_enablePlayerMovement = false;
    bool onLoadOperation = false;
    bool isReloadMenu = false;
    int newMenuScene = 0;
    bool calcHeightMedia = false;
    unsigned currentCalc = 0;
    float standingHeightMedia = 0.0f;
    // The headset of the loaded VR set-up, taken each time the room is enabled.
    engine::Transform* headset = nullptr;
    Game_InfoProvider* infoProvider = nullptr;

    // --- working copy of the settings ------------------------------------------------
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
    int sfxType = 1;
    bool glichShaderEnabled = false;
    bool noteHitSFXEnabled = true;
    bool noteNeedBePunched = true;
    int notePunchThreshold = 1;
    int latencyOffset = 0;
    float eyeCenterOffset = 0.45f;
    float eyeTopOffset = 0.0f;
    float eyeBottomOffset = 0.0f;
    float gripScale = 1.0f;
    bool scaleInMeters = true;
    bool doAutoHeight = false;
    float savedHeight = 0.0f;
    bool notLoseMode = true;
    bool allowGlow = true;
    int lineQualitySelected = 0;
    bool switchControlsCollors = true;
    // The menu room's own speed table (the play's is PlaySpeed::speedLevels).
    static constexpr float MENU_SPEED_LEVELS[3] = {20.0f, 18.0f, 15.0f};
    float speedLevels[3] = {MENU_SPEED_LEVELS[0], MENU_SPEED_LEVELS[1], MENU_SPEED_LEVELS[2]};
    int speedSelected = 0;
    bool staticBackground = false;
    bool m_AllowObstacles = false;
    float renderViewScale = 1.0f;
    bool useSongTime = false;
    bool immersionMode = false;
    int hitParticles = 1;

    // Colours every note, wall and prompt of the next play takes.
    static inline engine::Color DefaultIndicatorColorLeft;
    static inline engine::Color DefaultIndicatorColorRight;
    static inline engine::Color OneHandSpecialIndicatorColor;
    static inline engine::Color TwoHandSpecialIndicatorColor;
    static inline engine::Color ObstaclesColor;
    static inline engine::Color PerfectPromtColor;
    static inline engine::Color GoodPromtColor;
    static inline engine::Color BadPromtColor;

    // The built-in colours a setting falls back to.
    static engine::Color DefaultLeftColor();
    static engine::Color DefaultRightColor();
    static engine::Color DefaultOneHandColor();
    static engine::Color DefaultTwoHandColor();
    static engine::Color DefaultObstaclesColor();
    // "#" + the stored text as an HTML colour, else the fallback.
    static engine::Color ParseStoredColor(const std::string& stored, const engine::Color& fallback);

    // --- relayed settings (defaults without an instance) ----------------------------
    static float MusicVolume() { return s_instance ? s_instance->musicVolume : 0.2f; }
    static void SetMusicVolume(float value);
    static float SFXVolume() { return s_instance ? s_instance->sfxVolume : 0.5f; }
    static void SetSFXVolume(float value);
    static bool NoteHitSFXEnabled() { return s_instance ? s_instance->noteHitSFXEnabled : false; }
    static bool NoteNeedBePunched() { return s_instance ? s_instance->notePunchThreshold > 0 : false; }
    static int NotePunchThreshold() { return s_instance ? s_instance->notePunchThreshold : 0; }
    static int SpeedSelected() { return s_instance ? s_instance->speedSelected : 0; }
    // The speed of the selected level; an index past the table reads the first level.
    static float SpeedLevel();
    static bool GlichShaderEnabled() { return s_instance ? s_instance->glichShaderEnabled : false; }
    // The glitch image effect on the main screen camera; null without the room or the camera.
    static GlitchCameraShader* GetGlichShader();
    // Switches that effect on when the glitch setting is on, off otherwise.
    static void TogglefGlichShader();
    static bool StaticBackground() { return s_instance ? s_instance->staticBackground : false; }
    static int LinesQualityIndex() { return s_instance ? s_instance->lineQualitySelected : 0; }
    static bool UseSongTime() { return s_instance ? s_instance->useSongTime : false; }
    static bool OnLoadOperation() { return s_instance ? s_instance->onLoadOperation : false; }
    // The room adjustments live in the process-wide object; setting one needs the room.
    static float RoomAdjustX();
    static float RoomAdjustY();
    static float RoomAdjustZ();
    static float RoomAdjustRotation();
    static void SetRoomAdjustX(float value);
    static void SetRoomAdjustY(float value);
    static void SetRoomAdjustZ(float value);
    static void SetRoomAdjustRotation(float value);
    // Written through to the user's settings; without them the getters read
    // the default and the setters do nothing.
    static int PointerController();
    static void SetPointerController(int value);
    static float HapticsIntensity();
    static void SetHapticsIntensity(float value);
    static float HapticsIntensityLine();
    static void SetHapticsIntensityLine(float value);
    static bool OneHandMode();
    static void SetOneHandMode(bool value);
    static bool OrvexIntroEnable();
    static void SetOrvexIntroEnable(bool value);

    // --- operations ------------------------------------------------------------------
    // The song library's direct play while the room is up: track and stage by
    // their list numbers, at this difficulty.
    static void StartGameDirect(int track, int stage, TrackDifficulty difficulty);
    void PlayDirect(int track, int stage, TrackDifficulty difficulty) override
    {
        StartGameDirect(track, stage, difficulty);
    }
    // Saves when both the process-wide object and the room exist.
    static void SaveSystemSettingsDirect();
    static void QuickStandingUpdate();
    static void DoFadeInScene();

    // Fades to black, saves, tells the mods the room goes, then the hand-over
    // runs when the fade completes. Once per room.
    void StartGame();
    void RestartGame();
    void ReloadNewMenuScene();
    // Opens the pause menu on its pause page, or resumes when it is open.
    void TogglePause();
    // The menu's resume: closes it and saves the working copy.
    void GameResume();
    void SaveSystemSettings();
    void GetStandingHeightMedian();
    void AutoPlayAfterInit();
    // The pointer of the hand the PointerController setting names, activated
    // by the first face button; the other one is turned off.
    static void SwitPointerHand();
    // Switches the controllers' tool tips on or off; off also hides the menu's tip.
    void ToggleTooltips();
    void TooltipMenuOn();
    void TooltipMenuOff();
    // Re-shows the tips of the tool-tip components that are switched on.
    void ResetToolTips();
    void FirstRunViewed() { ResetToolTips(); }
    // The pause menu and the room menu show while the headset has input focus.
    void OnInputFocus(bool hasFocus);
    // Plays the selected song's clip on the main source.
    void MainSoundSourcePlay();
    // The same after the wait fixed as the room woke (the scene's delayBeforePlayingSong).
    void MainSoundSourcePlayDelayed();
    void PlayBGM(engine::AudioClipPtr clip);
    void ShowCredits();
    // --- the record-player room's windows (Room_SceneManagerWindows.cpp) ---
    // Closes the modifiers panel, the boards, the keyboards and the sliders.
    static void CloseMenuWindows(bool isYUR);
    // Closes every window of the room menu but `toOmit`'s (none: all), the
    // fitness windows unless `isYUR`, the playlists unless `isPlalist`; with
    // `clearPause` an open pause menu resumes.
    void NormalizeMenuWindows(Util_TwoStageButton* toOmit, bool clearPause, bool isYUR, bool isPlalist);
    // Opens the sliders when a play mode is chosen (closes them when open), with the modifiers panel.
    void PlayFromRoomMenu() override;
    void DisableArrangerFromMenu() override;
    void WalkFromRoomMenu();
    // The window keys: each opens its window over the others, or closes it.
    void TutorialFromRoomMenu();
    void AchievementsFromRoomMenu();
    void LeaderboardsFromRoomMenu();
    // Shows or hides the credits; the room's music goes quiet while they show.
    void CreditsFromRoomMenu();
    void PlayListFromRoomMenu();
    void SettingsFromRoomMenu() { TogglePause(); }
    // Chooses the play mode, then opens the sliders as the play key does.
    void SetModsTypeFromMenu(OrvexSettings::ModifiersMode type);
    // The sliders close, the play mode goes back to none.
    void OnBackButtonFromRoomMenu();
    // Back to the modifiers panel's first page: no play mode, the sliders closed.
    void OnBackToModsHome();
    // The song selection opens a second after it starts, once the game is initialised.
    engine::Routine AutoPlayRoutine();
    // A board's answer for the shown song reaches the song panel.
    static void RefreshScoreFromLeaderboard(int netScore, const std::string& LeaderboardName);
    // The room menu's light switches.
    void ToggleCeilings();
    void ToggleWalls();
    void ToggleArea();
    void EnablePlayerMovements();
    void DisablePlayerMovements();

    // --- what the record-player room's components ask (RecordRoomHost) ---
    bool RoomIsPlaying() const override { return isPlaying; }
    bool RoomOnLoadOperation() const override { return onLoadOperation; }
    bool RoomPlayerMovementEnabled() const override { return m_enablePlayerMovement; }
    float RoomMusicVolume() const override { return musicVolume; }
    bool RoomStaticBackground() const override { return staticBackground; }
    void SetRoomStaticBackground(bool on) override { staticBackground = on; }
    void SetSelectedTrack(Game_Track* track) override { selectedTrack = track; }
    void SetSelectedStage(Game_Stage* stage) override { selectedStage = stage; }
    void StartRoomGame() override { StartGame(); }
    void ResetRoomToolTips() override { ResetToolTips(); }
    void CloseRoomMenuWindows(bool isYUR) override { CloseMenuWindows(isYUR); }
    void AutoPlayAfterRoomInit() override { AutoPlayAfterInit(); }
    void FadeInRoom() override { DoFadeInScene(); }
    void QuitGame();
    void ExitFromRoomMenu() { QuitGame(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override { OnInputFocus(hasFocus); }

private:
    void OnFadeOutComplete();
    // A window key: opens its window over the others, or closes it when open.
    void WindowFromRoomMenu(Util_TwoStageButton* button);
    void OnPositionRewound();
    void BindControllers();
    void UnbindControllers();
    void OnPauseButton(engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&) { TogglePause(); }
    void OnTooltipsButton(engine::VRControllerEvents&, const engine::ControllerInteractionEventArgs&)
    {
        ToggleTooltips();
    }
    // The arranger's preview goes quiet shortly after the fade starts.
    void StopArrangerPreviewSoon();
    engine::Routine EnableElementsAfterFade();

    bool m_active = false;  // passed the ready check
    bool m_followsSetup = false;
    float MainSoundSourcePlayDelayedWait = 0.1f;
    std::uint64_t m_fadeOutToken = 0;
    std::uint64_t m_menuResumeToken = 0, m_menuExitToken = 0, m_menuRestartToken = 0;
    std::uint64_t m_rewindToken = 0;
    bool m_controllersBound = false;
    engine::Handle<engine::Object> m_leftHeard, m_rightHeard, m_rewindHeard;
    engine::Handle<engine::Object> m_menuHeard;
};

}  // namespace orvex
