#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "chartdata/ChartCollections.h"
#include "chartdata/SpinEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "modes/SpinPlayback.h"
#include "modes/spiral/SpiralDriver.h"
#include "notes/PlayDriverView.h"
#include "notes/SpinWallHelper.h"
#include "play/ActiveModifiers.h"
#include "powerups/PowerupDriver.h"
#include "stages/hooks/StageEvents.h"
#include "state/PauseMenuView.h"
#include "state/RoomDriver.h"
#include "state/RunningSong.h"
#include "state/SpinSettings.h"
#include "versus/VersusSeams.h"

namespace engine {
class AudioClip;
class AudioSource;
class LaserPointer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class Text;
class VRControllerEvents;
}  // namespace engine

namespace orvex {

class PowerupManager;
class TrackController;
namespace Spiral {
class SpiralModeManager;
}
class TutorialManager;
namespace Bhaptics {
class OrvexBhapticsManager;
}
class SceneFade;
class ScenePreloader;
class Game_TileManager;
class GlitchCameraShader;
class HeadAndPointerChecks;
class PlayerPlacement;
class StageSetUp;
class ModifierReport;
class HitsAndFails;
class ReleaseQueues;
class MovementMeasures;
class PowerupPlay;
class SpiralPlay;
class SpinFollow;
class ZWarp;
class RoomPlay;
class PauseControls;
class OrbLooks;
class SpecialSections;

// The driver of one song in a stage scene, reached through s_instance.
//
// Set-up runs in this order: created (Awake) → enabled (OnEnable: chart and
// settings into the track controller, the song audio chosen and requested)
// → standing height known (at once, or after 45 measured frames) →
// CompleteInitialization → 0.15 s → FadeCameraIn (view shown, track built)
// → TrackLoaded → the load waits (audio and chart ready, whichever comes
// last) → 0.5 s → StartGame(true). The view stays dark until FadeCameraIn;
// the pause controls go live only when the load waits end.
//
// A song whose audio can never arrive (a failed request, a built-in song
// without its clip, a container whose extraction never calls back) is logged
// and the stage returns to the menu instead of waiting for ever.
//
// What the notes, the orbs and the score manager read of it is its
// PlayDriverView part, and they report hits to it as a HitSink. It is also
// the RunningSong the state object asks for the song's note size and orbs.
class GameControlManager : public engine::Behaviour,
                           public PlayDriverView,
                           public RunningSong,
                           public PausedSong,
                           public Spiral::SpiralDriver,
                           public RoomDriver,
                           public Versus::VersusDriver {
public:
    static inline GameControlManager* s_instance = nullptr;
    static bool ImActive() { return s_instance != nullptr; }
    // Registers s_instance with the scene singletons, as the driver and the
    // views the layers below read of it. Awake does it; code that sets
    // s_instance without one calls it first.
    static void RegisterInstance();
    GameControlManager();
    ~GameControlManager() override;

    // --- scene values ---
    float m_playDelay = 5;
    engine::GameObject* m_trackObject = nullptr;
    engine::GameObject* m_trackNotesObject = nullptr;
    engine::GameObject* m_trackWallsObject = nullptr;
    engine::GameObject* m_platformObject = nullptr;
    // The floor tiles: they slide while the song plays and stand still while it does not.
    Game_TileManager* m_tileManager = nullptr;
    engine::Camera* oculusHeadSetCamera = nullptr;
    engine::GameObject* NoRenderCamera = nullptr;
    engine::GameObject* headSetFollowerAvatarCollider = nullptr;
    // The fade to black on leaving, and the one from black on arrival.
    SceneFade* m_fadeOutOverlay = nullptr;
    SceneFade* m_fadeInOverlay = nullptr;
    std::string m_GameOverScene = "3.GameEnd";
    std::string m_MenuScene = "1.Room";
    bool currentStageIsSpiral = false;
    bool m_IsOneHandMode = false;
    // Rig roots moved by the room adjustment (those the scene has).
    engine::GameObject* roomAdjustOculus = nullptr;
    engine::GameObject* roomAdjustOVRSetup = nullptr;
    engine::GameObject* roomAdjustSteamVRSetup = nullptr;
    engine::GameObject* roomAdjustSimulator = nullptr;
    engine::GameObject* roomAdjustPSVR = nullptr;
    // How long a custom song's container may take to hand back its audio.
    float audioExtractionTimeout = 30;
    // Seconds the pause button must be held; from the settings at creation.
    float m_pauseButtonHold = 3;

    // --- flags (those the notes read are in PlayDriverView) ---
    bool isCounterDown = false;
    bool areNotesHide = false;
    bool canUsePaseButton = false;
    bool stageInitializationComplete = false;
    bool unzipWait = false;
    bool LoadingNextNonStopSong = false;
    bool isOnNonStopPlay = false;
    bool onLoadOperation = false;
    bool m_AllowObstacles = true;
    bool scoreUploadDisabled = false;

    // --- settings copied at set-up (and saved back by the end of the song) ---
    float musicVolume = 1;
    float sfxVolume = 0.5f;
    int sfxType = 1;
    bool glichShaderEnabled = false;
    float renderViewScale = 1;
    bool scaleInMeters = true;
    bool immersionMode = false;
    int hitParticles = 1;
    bool staticBackground = false;
    bool doAutoHeight = false;
    float eyeTopOffset = 0, eyeBottomOffset = 0;
    float gripScale = 1;
    int latencyOffset = 0;  // ms
    float roomAdjustX = 0, roomAdjustY = 0, roomAdjustZ = 0, roomAdjustRotation = 0;

    // --- colours (the orbs' in PlayDriverView) ---
    engine::Color ObstaclesRimColor() const { return m_obstaclesRimColor; }
    float m_disabledColorVMultipler = 0.75f;
    engine::Color m_disabledColorLeft = engine::Color::black, m_disabledColorRight = engine::Color::black;
    engine::Color m_disabledSPC1Color = engine::Color::black, m_disabledSPC2Color = engine::Color::black;

    // --- height ---
    static constexpr unsigned HEIGHT_CALC_MIN_FRAMES = 45;
    static constexpr float MIN_ALLOWED_HEIGHT = 0.8f;
    static constexpr float FALLBACK_HEIGHT = 1.68f;
    float standingHeightMedia = 0;
    // Movement measurements over the same 45 frames (they share currentCalc):
    // the standing x, and a jump, a crouch and a slide against the standing
    // pose. A measured movement scores 500. The game carries them for
    // movement sections, and nothing in play starts them.
    static constexpr float MIN_JUMP_POWER = 0.1f, MIN_CROUCH_POWER = 0.2f;
    static constexpr float MIN_SLIDE_POWER = 0.3f, MIN_SLIDE_POWER_DIAG = 0.15f;
    float standingXPosMedia = 0, jumpHeightMedia = 0, crouchHeightMedia = 0, slideXPosMedia = 0;
    bool calcJumpMedia = false, calcCrouchMedia = false, calcSlideMedia = false;
    int MovementCompleted = 0;
    void GetStandingXPosMedian();
    void GetJumpHeightMedian();
    void GetCrouchHeightMedian();
    void GetSlideMedian();
    void OnFloorCalibrationComplete(float AproxFloorDistance);
    bool calcHeightMedia = false;
    bool calcXPosMedia = false;
    unsigned currentCalc = 0;

    // --- release queues (times in ms) and their practice copies ---
    std::deque<float> effectsStack, effectsStackFull, lightsStack, lightsStackFull;
    std::deque<Crouch> crouchQueue, crouchQueueFull;
    std::deque<Slide> slideQueue, slideQueueFull;
    std::deque<Square> squareQueue, squareQueueFull;
    std::deque<Triangle> triangleQueue, triangleQueueFull;
    std::deque<Game_Note*> notesPool, notesPoolFull;
    int totalMovementSections = 0;
    engine::Transform* trackEndMarker = nullptr;
    float loopTimeSeconds = -1;  // the practice loop end set by SetLoopTime

    TrackController* trackController = nullptr;

    // --- queries (the ones the notes ask are in PlayDriverView) ---
    bool OneHandMode() const;
    int PointerController() const;
    bool PowerupModeActive() const;
    void ActivatePowerup() override;
    // Connected to the room service and in a room.
    static bool InRoom();
    bool IsPaused() const override;
    PlayTrackView* Track() const override;
    int SetUpNoteSize() const override { return noteSize; }
    engine::Transform* OrbToPlace(bool left) const override;

    // --- set-up ---
    void CompleteInitialization(bool checkHeight);
    void FadeCameraIn();
    void TrackLoadedEvent();
    void InitAudioClipForTesting(std::string url);
    void LoadOSTAudioClip();
    void StartGame(bool showPauseMenu);
    void StartTimeLine();
    void PauseTimeline();
    bool wasDirectorPlayed = false;
    void PauseWithMenu() override { StartGame(true); }

    // --- height and placement ---
    float BaseSpeedLevel() const;
    float SpeedLevelFactor() const { return SpeedLevel() / BaseSpeedLevel(); }
    float HyperBaseSpeed() const;
    void SetOffsetValues();
    void AdjustRoom() override;
    void GetStandingHeightMedian();
    void UpdateTrackOffset();
    void QuickStandingUpdate() override;
    void PreviewHeightChange() {}
    static float GetUserHeight();

    enum class ObstacleKind {
        JUMP = 0,
        CROUCH,
        WALL_LEFT,
        WALL_RIGHT,
        WALL_CENTER,
        WALL_DIAG_LEFT,
        WALL_DIAG_RIGHT,
        SQUARE,
        TRIANGLE
    };
    // The walls' seated-play push (PlayerPlacement).
    static engine::Vector3 SeatedObstaclePosition(int kind, engine::Vector3 pos, float h, float v);
    engine::Vector3 AdjustObstaclePositionForSeatedMode(int kind, engine::Vector3 pos) const;
    engine::Vector3 CalcObstPosition(float timeMs, engine::Vector3 pos) const;

    // --- queue hand-over from the track controller ---
    void AddToNotesPool(Game_Note* note) { notesPool.push_back(note); }
    void AddToFullNotesPool(Game_Note* note) { notesPoolFull.push_back(note); }
    void SetEndMarker(engine::Transform* marker);
    void DisableScoreUpload() { scoreUploadDisabled = true; }

    // --- practice and the notes layer ---
    void JumpToTime(int seconds);
    void SetLoopTime(int seconds);
    void GameRestartForLoop();
    void ToggleNotesLayerOn();
    void ToggleNotesLayerOff();
    bool CheckIfEmmiterNeedToBeHide = true;

    void ReturnToMenu() override;
    // What the pause menu reads of the song.
    bool InGameOver() const override { return isOnGameOver; }
    bool JustFailedPractice() const override { return justFailedPractice; }
    // Rooms of the networking service do not reach a stage yet.
    bool HostPlayerQuit() const override { return false; }
    bool WasDisconnectionError() const override { return false; }
    // Writes the user's settings; nothing while the song plays or in the tutorial.
    void SaveSystemSettingsDirect() override;
    SongSettingsCopy Copies() override
    {
        return {sfxType,       musicVolume,      sfxVolume,   savedHeight,  eyeCenterOffset,    doAutoHeight,
                scaleInMeters, roomAdjustX,      roomAdjustY, roomAdjustZ,  roomAdjustRotation, hitParticles,
                immersionMode, staticBackground, gripScale,   eyeTopOffset, eyeBottomOffset,    latencyOffset};
    }
    void M_pauseMenu_GameExit();
    // Called 8 s after the room host quit.
    void DelayQuitFromHost() { ReturnToMenu(); }

    // --- room start and finish (RoomPlay) ---
    static constexpr double NO_SYNC_TIME = 4294967.295;  // no count-down time known
    static constexpr float REMAIN_TIME_COOLDOWN = 15;    // s between two remaining-time publications
    static constexpr float SYNC_CHECK_INTERVAL = 0.5f;   // s between two readiness checks of the host
    static constexpr float HOST_SYNC_TIME_OUT = 15;      // s after which the host starts regardless
    static constexpr float LOCAL_SYNC_TIME_OUT = 20;     // s after which a player starts on its own
    bool multiplayerPlayersInSync = false;
    bool finalSyncCountdownStarted = false;
    double endSyncTimer = NO_SYNC_TIME;
    float timeUntilNextSyncCheck = 0;
    bool hostPlayerQuit = false;
    bool wasDisconectionError = false;
    float lastRemainTimeCheck = 0;
    void BeginFinalSyncCountdown(double endTime, bool forceStart) override;
    // The room events reach the driver while its object is active.
    bool RoomDriverActive() const override;
    engine::Routine SyncPlayersForMultiplayer();
    void SetRemainTimeRoomProperty();
    void SetFinishLevelMP(bool wasGameOverOrQuit);
    // The versus host's quit.
    void QuitGameFromMP() override;
    void FadeSongForVoiceChat(float volumeFactor) override;
    // The player chose to restart or leave: no non-stop continuation, and the
    // "returned to main menu" analytics event.
    bool isUserDirectAction = false;
    // Loads the next scene with its activation held (a scene value; without
    // one the chain loads the scene directly).
    ScenePreloader* m_preloadController = nullptr;
    // The spin and spiral settings an experience stage replaced, restored
    // after its fade.
    RotationMode PreExperienceRotationMode = RotationMode::NONE;
    SpiralIntensity PreExperienceSpiralIntensity = SpiralIntensity::None;

    // --- per-frame advance, release queues, object caches and driver queries (ReleaseQueues) ---
    static constexpr float SHOW_NOTES_THRESHOLD = 3500;
    static constexpr float LATE_RELEASE_LIMIT = 3000;
    static constexpr float RECYCLE_WINDOW = 5000;
    static constexpr float SONG_OVER_WAIT = 2;
    float SECONDS_FOR_OBSTACLE_INSTANCE = 10000;
    float OBSTACLE_OFFSET_CHECK = 0;
    // Least spacing (ms) of two walls of one kind; negative: from the walls-intensity setting.
    float MinObsclesDistFilter = -1;
    float lastCrouchTime = 0, lastSquareTime = 0, lastTriangleTime = 0;
    std::array<float, 7> lastSlideTime{};
    int currentSlideType = 0;
    std::deque<float> jumpQueue, jumpQueueFull, jumpQueueCheck;
    std::deque<Crouch> crouchQueueCheck;
    std::deque<Slide> slideQueueCheck;
    std::deque<Square> squareQueueCheck;
    std::deque<Triangle> triangleQueueCheck;
    bool m_cameraAutoStep = true;
    bool fadingForLoop = false;
    float playTime = 0, loopPlayTime = 0;
    // Whole loops of the tutorial's song played so far, and the clock's last read.
    int loopCount = 0;
    float lastLoopPlayTime = 0;
    float lastSongOverTimeCheck = 0, lastWallHitCheck = 0;
    float practiceStartOffset = 2;
    int totalEventsCompleted = 0, totalEventsToFilter = 0;
    engine::Vector3 moveVector, moveWallsVector;

    // Stand-ins for the driver's own hit, fail and end handling and the score
    // manager's restart: when a hook is set it is called instead (tests count
    // the outcomes through them).
    struct PlayOutcomeHooks {
        std::function<void(const HitResult& hit)> OnScore;
        std::function<void(const HitMiss& miss)> OnComboBreak;
        std::function<void()> GameOver;
        std::function<void()> LoopForSongEnd;
        // Practice jump: fail counts to 0, the life bar redrawn, the score manager started over.
        std::function<void()> ResetFailsAndScore;
    };
    PlayOutcomeHooks outcomes;

    void DoMovePlayArea(float seconds);
    void CheckNotesQueue(float ms);
    void CheckEffectsQueue(float ms);
    void CheckLightsQueue(float ms);
    void CheckCrouchQueue(float ms);
    void CheckSlideQueue(float ms);
    void CheckSquareQueue(float ms);
    void CheckTriangleQueue(float ms);
    void CheckJumpQueue(float ms);
    void ClearAllQueues();
    void RefreshQueues(float targetTime, float loopTime);
    // The number of notes the last refill put back into notesPool.
    int refilledNotes = 0;
    void RestartGame();
    void DoLoop();
    void RemoveOldNoteObjects();
    static int GetWallType(int slideType);
    float WallSpacing() const;

    // Power-up looks: every note released while a flag is set takes that look.
    bool colorPowerupActive = false, prismaticPowerupActive = false, vanishPowerupActive = false;
    bool smolPowerupActive = false, enbiggenPowerupActive = false;
    int baseVanishMode = 0;
    bool baseRainbowMode = false;
    void ActivateColorPowerup() { colorPowerupActive = true; }
    void DeactivateColorPowerup() { colorPowerupActive = false; }
    void ActivateVanishPowerup();
    void DeactivateVanishPowerup() { vanishPowerupActive = false; }
    void ActivatePrismaticPowerup();
    void DeactivatePrismaticPowerup() { prismaticPowerupActive = false; }
    void ActivateSmolPowerup();
    void DeactivateSmolPowerup() { smolPowerupActive = false; }
    void ActivateEnbiggenPowerup();
    void DeactivateEnbiggenPowerup() { enbiggenPowerupActive = false; }

    static bool ImPlaying() { return s_instance && s_instance->isPlaying; }
    float PlayTime() const { return playTime; }
    float PlayTimeMS() const { return playTime * 1000; }
    float ShowNotesThreshold() const { return SHOW_NOTES_THRESHOLD; }
    float SecondsForObstacleInstance() const { return SECONDS_FOR_OBSTACLE_INSTANCE; }
    float PracticeStartOffset() const { return practiceStartOffset; }
    void SetPracticeStartOffset(float seconds) { practiceStartOffset = seconds; }
    float PlayDelay() const { return m_playDelay; }
    bool AllowFlashLights() const;

    bool SongIsPlaying() const;
    engine::GameObject* ZorbitsParent();
    engine::GameObject* PowerupAttackParent();
    engine::Handle<engine::GameObject> m_zorbitsParent, m_powerupAttackParent;
    // The scene's haptic-suit manager; an empty one is made when the scene has none.
    Bhaptics::OrvexBhapticsManager* OrvexBHapticsManager();
    engine::Handle<Bhaptics::OrvexBhapticsManager> orvexBhapticsManager;
    void UpdateTrackVolume() override;
    void SetControllerIndicator(const std::string& alias, Game_ControllIndicator* indicator);
    void SetPitch(float pitch);
    void ActivateScoreMultiplierReward();
    // Objects to switch off later, ten at a time every intervalGCCheck seconds.
    std::vector<engine::GameObject*> gcStack;
    float intervalGCCheck = 1.5f;
    void AddToGCStack(engine::GameObject* object);
    void CheckGCStack();
    float lastYPost = 0;
    void MoveTrackToEyeLevel();
    // The camera of the screen beside the headset (under "[Main Camera]",
    // found when enabled) and its glitch effect, if it has one.
    engine::Camera* m_mainScreenCamera = nullptr;
    GlitchCameraShader* GetGlichShader() const;
    // The pause menu's pointer-hand change: the pointer of the chosen hand shows.
    void SwitPointerHand() override;
    bool OrvexIntroEnable() const;
    void SetOrvexIntroEnable(bool value);
    // The head's distance from the platform's centre, checked every
    // alignIntervalCheck seconds: beyond MIN_PLATFORM_DIST the warning shows.
    static constexpr float MIN_PLATFORM_DIST = 0.8f;
    engine::GameObject* m_AlignWarning = nullptr;  // scene value
    bool checkHDMAlignment = true;
    float alignIntervalCheck = 0.2f, lastAlignCheck = 0;
    void CheckHeadSetSafeBoundary();

    // --- pause, resume and the pause controls (PauseControls) ---
    engine::VRControllerEvents* m_leftControllerEvents = nullptr;  // scene values
    engine::VRControllerEvents* m_rightControllerEvents = nullptr;
    engine::LaserPointer* m_controlPointer = nullptr;   // right hand
    engine::LaserPointer* m_controlPointerL = nullptr;  // left hand
    engine::LaserPointer* selectedPointer = nullptr;
    engine::GameObject* pauseHoldWrap = nullptr;
    engine::Transform* pauseHoldIndicator = nullptr;
    engine::GameObject* m_CounterDownWrap = nullptr;
    engine::Text* m_CounterField = nullptr;
    std::shared_ptr<engine::AudioClip> m_CounterClip;
    int m_CounterTime = 3;
    int shadownCounterTime = 0;
    bool pausePressed = false;
    float lastPausePress = 0;
    bool waitingForPartyName = false;
    // Seconds the selected pointer has been off while the game waits for the
    // player; at INACTIVE_POINTER_CHECK it is switched on again.
    static constexpr float INACTIVE_POINTER_CHECK = 5;
    float lastInactivePointer = 0;

    void LeftController_StartMenuPressedQwick();
    void LeftController_StartMenuPressed();
    void LeftController_StartMenuReleased();
    void OnInputFocus(bool hasFocus);
    void OnInputFocus() { OnInputFocus(false); }
    void M_pauseMenu_GameResume();
    void M_pauseMenu_GameRestart();
    void DoPauseCountDown();

    // Hides the walls the player has asked not to see (cosmetic walls off).
    std::unique_ptr<SpinControl::SpinWallHelper> wallHelper;

    // --- spin play (SpinFollow; the turns in SpinPlayback) ---
    SpinControl::SpinPlayback spin;
    // The emitter ring (scene values) and its trail, which turn with the track.
    engine::Transform* spawnRingRotationWrap = nullptr;
    engine::Transform* spawnRingTrailRotationWrap = nullptr;
    // The stage's opening effects: the spin set replaces the plain one in spin play.
    engine::GameObject* ShowOpenEffectsSpinWrapper = nullptr;
    engine::GameObject* ShowOpenEffectsNormalWrapper = nullptr;
    bool SpinModeEnabled() const { return spin.spinModeEnabled; }
    float SpinOverride() const override { return spin.spinOverride; }
    bool SpinOnlyPlay() const override { return spin.spinModeEnabled && !spiralMode; }
    float PlayTimeSeconds() const override { return playTime; }
    std::shared_ptr<engine::AudioClip> TrackClip() const override;
    void EnqueueSpinEvent(const SpinEvent& e);
    void CompleteSpinSetup();
    void CheckSpinQueue(float ms) { spin.CheckSpinQueue(ms, MirrorMode()); }
    void PauseSpinTweens() override;
    void UnpauseSpinTweens() { spin.UnpauseSpinTweens(); }
    void ReturnEmitter() { spin.ReturnEmitter(); }
    void AddNoteToSpinList(Game_Note* note) override;
    void RemoveNoteFromSpinList(Game_Note* note) override;
    void AddWallToSpinList(engine::Transform* wall, float wallTime) override;
    void FollowSpin();

    // --- spiral play (SpiralPlay; the pipe in modes/spiral) ---
    // The spiral stage's manager (a scene value of spiral stages).
    Spiral::SpiralModeManager* spiralManager = nullptr;
    void SetUpSpiral();
    bool SpiralHidesWalls() const;
    bool SpiralPaused() const override { return IsPaused(); }
    bool SpiralSongPlaying() const override { return SongIsPlaying(); }
    float SpiralPlayTime() const override { return playTime; }
    float SpiralDelayedSpin() const override { return spin.delayedSpinOverride; }
    bool SpiralGameOver() const override { return isOnGameOver; }
    void SpiralStartGame(bool showPauseMenu) override { StartGame(showPauseMenu); }
    engine::AudioSource* SpiralTrackSong() const override;
    float SpiralSpeedLevelFactor() const override { return SpeedLevelFactor(); }
    std::optional<float> SpiralZWarp() const override;

    // --- hits, fails, life and game over (HitsAndFails) ---
    // Note and wall fails of this play; fractional because hits heal them, and
    // they may end slightly below 0.
    float TotalFailNotes = 0;
    float TotalFailWalls = 0;
    // Element 0 is the number of fails allowed in normal play.
    std::array<float, 5> notLoseThrehold{6, 6, 6, 6, 6};
    bool onGameOver = false;
    bool justFailedPractice = false;
    bool wasRewardPlayed = false;
    bool firstNoteHit = false;
    bool isInSlowMotion = false;
    bool SongFinishedCorrectly = false;
    // Developer switch: misses and walls count nothing while on.
    bool isOnNotFailMode = false;
    float m_targetPitch = -3;
    float m_effectDurationInInSeconds = 1, m_effectDurationOutInSeconds = 1;
    float defaultPitch = 1;
    static constexpr float WALL_HIT_COOLDOWN = 0.15f;
    std::shared_ptr<engine::AudioClip> m_GameOverClip;
    engine::AudioSource* m_SpecialsAudioSource = nullptr;
    engine::GameObject* scoreDisplayObject = nullptr;
    std::string theTargetSceneToLoad;
    // How many times the fail-out steps ran (once per play at most), and the
    // colour of the last platform flash of a hit.
    int failOutCount = 0;
    // Walls of this play: placed on the track, come to the player (their
    // time passed), and contacts that counted as wall fails.
    int wallsPlaced = 0, wallsPassed = 0, wallContacts = 0;
    engine::Color lastPlatformFlashColor = engine::Color::white;

    bool NotLoseMode() const { return notLoseMode; }
    void SetNotLoseMode(bool value) { notLoseMode = value; }
    bool BailedOut() const { return bailedOut; }
    void SetBailedOut(bool value) { bailedOut = value; }
    bool IsOnGameOver() const { return isOnGameOver; }
    bool OnGameOver() const { return onGameOver; }
    void SetOnGameOver(bool value) { onGameOver = value; }
    bool TamselMode() const;

    void OnScore(const HitResult& hit) override;
    void OnComboBreak(const HitMiss& miss) override;
    void OnTrackEnd() override;
    void CheckForGameOverAction();
    float GetMaxFailsAllowed() const;
    void BailOut();
    void ForceGameOver();
    void OnMovementCheck(engine::Transform* wallTransform, bool wasFailed) override;
    void GameOver();
    void LoopForSongEnd();
    void DoFadeInGameOverQuick();
    void PlaySpecialClip(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void DoSlowMotionIn();
    void DoSlowMotionOut();

    // --- active modifiers (ModifierReport) ---
    // How each modifier was used in this play (0 off); the results store them.
    int usingAccuracy = 0, usingBoxing = 0, usingHalo = 0, usingMirror = 0, usingNoFail = 0, usingJump = 0;
    int usingNoteSize = 0, usingObstacles = 0, usingEnergy = 0, usingRainbow = 0, usingGridScale = 0, usingCollSize = 0;
    bool IsCustomStage() const { return false; }
    bool HoloMode() const;
    bool RainbowMode() const;
    int GridScale() const;
    int ColliderSizeTest() const;
    std::vector<std::string> GetActiveModifers();
    ActiveModifierInput CurrentModifierInput() const;
    void DisableModsForTutorial();
    void EnableForceModeForTutorial();
    // The generated tutorial on this stage's track (none outside it).
    TutorialManager* tutorialManager = nullptr;

    // Why the stage gave up loading its song ("" while it has not).
    const std::string& StageLoadFailure() const { return m_stageLoadFailure; }

    // --- orb looks (OrbLooks) ---
    // Each hand's orb, its ring, its force-play punch ring and its neon rim
    // (scene values), and the ring objects UpdatePunchRings switches.
    engine::Renderer* m_leftIndicatorRenderer = nullptr;
    engine::Renderer* m_leftIndicadorRing = nullptr;
    engine::Renderer* m_leftIndicadorRingPunch = nullptr;
    engine::Renderer* m_leftNeonIndicatorRender = nullptr;
    engine::GameObject* m_leftIndicadorGO = nullptr;
    engine::GameObject* m_leftIndicadorPunchGO = nullptr;
    engine::Renderer* m_rightIndicatorRenderer = nullptr;
    engine::Renderer* m_rightIndicadorRing = nullptr;
    engine::Renderer* m_rightIndicadorRingPunch = nullptr;
    engine::Renderer* m_rightNeonIndicatorRender = nullptr;
    engine::GameObject* m_rightIndicadorGO = nullptr;
    engine::GameObject* m_rightIndicadorPunchGO = nullptr;
    engine::Color m_disabledIndicatorColor = engine::Color::black;
    std::array<float, 2> m_maxMinEmissionStrength{1, 0};
    // The two-hand look follows the hands: redrawn when they meet or part.
    bool updateControllRenders = false, areTheControllersChecked = false;
    void DoShader(bool chageColor, AllowedControl control);
    void UpdatePunchRingsL();
    void UpdatePunchRingsR();
    void ToggleChromaControllers() override;
    void DisableOneHandeController();
    void HideCloseEffects();
    void HideOpenEffects();

    // --- colours, platform and feet (OrbLooks) ---
    std::vector<engine::Renderer*> m_platformRenderers;
    std::vector<bool> isPlatformAnimating = std::vector<bool>(3, false);
    bool areAllAnimating = false;
    int currPlatformIndex = 0;
    float m_platformColorDurationAll = 0.5f, m_plataformColorDurationSingle = 0.5f;
    engine::ParticleSystem* m_platformSpcParticles = nullptr;
    std::vector<engine::ParticleSystem*> m_platformSpcParticlesChilds;
    engine::SpriteRenderer* m_feetRenderer = nullptr;
    float m_feetColorDuration = 0.5f;
    void SetNoteColors(const std::vector<engine::Color>& noteColors);
    void DoPlatformColors(const engine::Color& c, float glow = 0);
    void DoPlatformColorsSingle(const engine::Color& singleColor);
    void ResetPlatformColors();
    void DoPlatformParticles();
    void DoFeetColor();
    void ResetFeetColors();
    void UpdatePlatformRenderers(std::vector<engine::Renderer*> newRenderers);
    // The colour of the running special section.
    engine::Color SectionColor() const
    {
        return isType2Special ? m_TwoHandSpecialIndicatorColor : m_OneHandSpecialIndicatorColor;
    }
    // Stage hooks: a stage binds its scene objects to these components' events;
    // the lists and their firing rules are the stage's own (stages/hooks).
    Utils::StageHookLists stageHooks;
    void UpdateStageEventList(Utils::StageEvents* e) { stageHooks.UpdateStageEventList(e); }
    void UpdateStageScoreEventList(Utils::StageScoreEvents* e) { stageHooks.UpdateStageScoreEventList(e); }
    void UpdateStageTimeEventList(Utils::StageTimeEvents* e) { stageHooks.UpdateStageTimeEventList(e); }
    void UpdateStageComboEventList(Utils::StageComboEvents* e) { stageHooks.UpdateStageComboEventList(e); }
    void CallStageEvents(int evt_target);
    void CallStageScoreEvents();
    void CallStageTimeEvents();
    void CallStageComboEvents();

    // --- special sections (SpecialSections) ---
    std::optional<std::map<int, std::vector<Game_Note*>>> EventList;
    Game_Note* LastEventNote = nullptr;
    int lastEventID = -1;
    int _currentEventRunning = -1, _LastDisposeEvent = -1;
    bool isLowSpecialMode = false, notEnoughNotes = false;
    static constexpr int MIN_NOTES_TO_SPECIAL_EFFECTS = 3;
    float currentBlink = 0, blinkTarget = 50;
    engine::GameObject* m_endOfSpecialObject = nullptr;
    bool endOfSpecialActive = false;
    engine::Renderer* m_SpecialOpenRenderer1 = nullptr;
    engine::Renderer* m_SpecialOpenRenderer2 = nullptr;
    engine::Renderer* m_SpecialCloseRenderer1 = nullptr;
    engine::Renderer* m_SpecialCloseRenderer2 = nullptr;
    std::vector<engine::ParticleSystem*> m_StaticStageSpecialOpenParticles, m_StaticStageSpecialCloseParticles;
    engine::GameObject *m_Special1Open = nullptr, *m_Special1OpenSpin = nullptr, *m_Special1Close = nullptr,
                       *m_Special1CloseSpin = nullptr, *m_Special2Open = nullptr, *m_Special2OpenSpin = nullptr,
                       *m_Special2Close = nullptr, *m_Special2CloseSpin = nullptr;
    float m_CloseEffectsDuration = 2;
    engine::RoutineHandle specialEndCheckRoutine;
    bool m_DoSlowMotionOnSpecialEnd = false;
    int TotalEventsCompleted() const { return totalEventsCompleted; }
    int TotalEvents() const { return EventList ? static_cast<int>(EventList->size()) : 0; }
    void AddNoteToEventList(Game_Note* note) override;
    void ClearEvents();
    void EventsDebugger();
    void EventsDebuggerForTutorial() { EventsDebugger(); }
    int GetTotalNotesOnEvent(int evenID) const;
    void OnSpecialNoteHit(const std::string& alias, bool type2, int eventID) override;
    void OnSpecialEnd(bool wasFailed, int eventID, bool forceSuccess) override;
    void ClearFailedEventsNotes(int eventID);
    void ForceEndSpecial();
    void ShowOpenEffects();
    void ShowCloseEffects();
    bool AreSpecialEffectsBeingPlayed() const;
    engine::Routine SpecialsCloseEffectCheck();
    void StopCosumeEffect(const std::string& alias) override;
    void DoFlashEffect(const std::string& markerID);
    void ToggleEndOfSpecialObject();
    int GetSpecialBaseValue(bool isType2) const;
    // Ended sections to reset; nothing fills the list, so no section needs it.
    std::vector<int> lisfOfEndedEvents;
    bool NeedToBeReset(int index) const
    {
        return std::find(lisfOfEndedEvents.begin(), lisfOfEndedEvents.end(), index) != lisfOfEndedEvents.end();
    }
    void CleanBocchiSpecial();
    bool IsOnSpecialMode() const { return isOnSpecialMode; }
    int CurrentEventRunning() const { return _currentEventRunning; }

    // --- power-up manager and z-warp (ZWarp) ---
    engine::Handle<PowerupManager> powerupManager;
    engine::Vector3 unwarpedTrackEndPosition;
    std::optional<float> ActiveZWarpScale() const override;
    void ResetZWarpPowerupScale();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The per-frame advance (ReleaseQueues).
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override { OnInputFocus(hasFocus); }

private:
    engine::Routine UnzipWait();
    engine::Routine OrvexLoadedWait();
    engine::Routine M_fadeOverlay_FadeInComplete();
    engine::Routine GetAudioClipForTesting(std::string url);

    engine::RoutineHandle GetAudioClipRoutine;
    std::string m_stageLoadFailure;

    // Each part of the driver's work is its own type; the driver forwards
    // its names to them and they work on its state.
    friend class SpecialSections;
    std::unique_ptr<SpecialSections> m_specials;
    friend class OrbLooks;
    std::unique_ptr<OrbLooks> m_orbLooks;
    friend class PauseControls;
    std::unique_ptr<PauseControls> m_pauseControls;
    friend class RoomPlay;
    std::unique_ptr<RoomPlay> m_roomPlay;
    friend class ZWarp;
    std::unique_ptr<ZWarp> m_zWarp;
    friend class SpinFollow;
    std::unique_ptr<SpinFollow> m_spinFollow;
    friend class SpiralPlay;
    std::unique_ptr<SpiralPlay> m_spiralPlay;
    friend class PowerupPlay;
    std::unique_ptr<PowerupPlay> m_powerupPlay;
    friend class MovementMeasures;
    std::unique_ptr<MovementMeasures> m_movementMeasures;
    friend class ReleaseQueues;
    std::unique_ptr<ReleaseQueues> m_releaseQueues;
    friend class HitsAndFails;
    std::unique_ptr<HitsAndFails> m_hitsAndFails;
    friend class ModifierReport;
    std::unique_ptr<ModifierReport> m_modifierReport;
    friend class StageSetUp;
    std::unique_ptr<StageSetUp> m_stageSetUp;
    friend class PlayerPlacement;
    std::unique_ptr<PlayerPlacement> m_playerPlacement;
    friend class HeadAndPointerChecks;
    std::unique_ptr<HeadAndPointerChecks> m_headAndPointerChecks;
};

}  // namespace orvex
