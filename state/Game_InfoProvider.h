#pragma once

#include "chartdata/TrackDifficulty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/RoomService.h"
#include "engine/tween/Tween.h"
#include "state/BannedWordFilter.h"
#include "state/BodyAdjustments.h"
#include "state/CurrentSongState.h"
#include "state/DefaultUsersBadges.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/InternetCheck.h"
#include "state/LeaderboardModifier.h"
#include "state/LocalisedText.h"
#include "state/OrvexAvatarsSettings.h"
#include "state/OrvexFriendInfo.h"
#include "state/OrvexSettings.h"
#include "state/PeriodicShellTasks.h"
#include "state/PlayerDecalData.h"
#include "state/PowerupRules.h"
#include "state/ScoreUser.h"
#include "state/SessionPlayerBadge.h"
#include "state/SessionPlayerState.h"
#include "state/SongListSortFilterSaveObject.h"
#include "state/SpinSettings.h"
#include "state/TwitchAuthSettings.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace orvex {

struct Chart;
struct FavoritesSongs;
struct PartyModeModel;
struct PlayedSongs;
struct Strings;
struct UserSongStats;

// The one object that lives for the whole run: the user's settings and
// records, the live copies of the settings, the song chosen for play and the
// last results, the session's mode flags and the statics through which scenes
// hand data to each other. It is a component on the scene object
// "[InfoProvider]", created by the first scene that holds it and kept across
// scene loads; later copies of that object destroy themselves before they read
// any file.
//
// When created it reads the user's files from the internal data folder
// ("settings.bin", "Avatars/avatars.settings.bin", "played.bin",
// "favorites.bin", "strings.bin", "twith.auth.bin", "partymode.bin",
// "songstats.bin", "decal.bin"): a missing file leaves the defaults, a broken
// one the defaults and a log line; creation never stops on a file. Files are
// written only by Save and the single-record writers, each by atomic replace.
//
// Other code reaches it through s_instance or through static accessors. A few
// answer a default while no instance exists; the others need the instance (and
// the settings record, for settings): asking one without them is a caller
// error and throws engine::MissingReferenceError. Further members (current
// song, run results, modifier and spin rules, graphics, body adjustments…) are
// added beside these by the code that owns them.
//
// Threads: everything runs on the main thread except WriteToLogFile, which any
// thread may call (the engine's log callback runs on the thread that logged).
class Game_InfoProvider : public engine::Behaviour,
                          public CurrentSongState,
                          public engine::RoomCallbacks,
                          public ErrorLogWriter,
                          public LocalisedText,
                          public InfoProviderStatics,
                          public InfoProviderSettings {
    // The error log and the texts reach the instance's log path and strings
    // table; code that needs only them includes their own headers.
    friend class ErrorLogWriter;
    friend class LocalisedText;
    friend class InfoProviderSettings;

public:
    static constexpr const char* OBJECT_NAME = "[InfoProvider]";

    Game_InfoProvider();
    ~Game_InfoProvider() override;
    Game_InfoProvider(const Game_InfoProvider&);

    // Makes "[InfoProvider]" with this component in the current scene (or the
    // scene being built); outside a scene builder its creation runs inside
    // this call.
    static Game_InfoProvider* Create();

    // --- constants ------------------------------------------------------------

    static constexpr float MIN_TOP_POS = 0.3501f;
    static constexpr float MIN_BOTTOM_POS = -0.25f;
    static constexpr float OFFSET_STEP = 0.01f;
    static constexpr float CENTER_STEP_MAX = 2.3f;
    static constexpr float TOP_STEP_MAX = 1.15f;
    static constexpr float BOTTOM_STEP_MAX = 1.18f;
    static constexpr float MIN_NOTES_DISTANCE_ALLOWED = 0.15f;
    static constexpr float NOTE_AUTOSEPARATION_OFFSET = 0.25f;
    static constexpr float MAX_LATENCY_OFFSET_ALLOWED = 2.0f;
    static constexpr float MIN_RENDER_SCALE = 0.6f;
    static constexpr float DEFAULT_HEIGHT = 1.68f;
    static constexpr float MIN_INTERVAL_BETWEEN_LOGS = 1.0f;
    static constexpr float seatedModeHorizontalDefault = 1.76f;
    static constexpr float seatedModeVerticalDefault = 1.32f;
    static constexpr float MAX_ORB_POSITION = 0.05f;
    static constexpr float MAX_ORB_ROTATION = 360.0f;
    static constexpr int maxNetPlayers = 10;

    // Room event codes.
    static constexpr std::uint8_t ResetWinsEvent = 3;
    static constexpr std::uint8_t HostWasChanged = 4;
    static constexpr std::uint8_t FinalSyncCountdown = 6;
    static constexpr std::uint8_t PowerupActivated = 7;
    static constexpr std::uint8_t GlobalMuteEvent = 9;
    static constexpr std::uint8_t TeleportRoomEvent = 10;
    static constexpr std::uint8_t DisintegrateRoomEvent = 11;
    static constexpr std::uint8_t AllocateBallID = 12;
    static constexpr std::uint8_t DecalChangeEvent = 13;

    // --- process-wide statics (kept across scene loads; ResetStatics restores them)
    //
    // s_instance, ImAlive and the hand-over statics come from
    // InfoProviderStatics (state/InfoProviderStatics.h).

    // Raised when the game server's login sequence has ended.
    static inline engine::Event<> UserAuthenticationCompleteAction;
    static void OnAuthenticationComplete();

    // Sets the static instance of every per-scene singleton to none (nothing
    // is destroyed). The loading hub calls it when it starts, so a scene never
    // sees the singletons of the scene before it. The persistent singletons,
    // this one among them, are not touched.
    static void ClearAllStaticRef();

    // Every static of this class back to its value at process start (tests).
    static void ResetStatics();

    // --- records read from the user's files (null: not there) -----------------

    std::unique_ptr<OrvexSettings> orvexSettings;
    std::unique_ptr<OrvexAvatarsSettings> orvexAvatarsSettings;
    std::unique_ptr<PlayedSongs> playedSongs;
    std::unique_ptr<FavoritesSongs> favoritesSongs;
    std::unique_ptr<Strings> orvexStrings;
    std::unique_ptr<TwitchAuthSettings> twitchAuth;
    std::unique_ptr<PartyModeModel> partyModeScores;
    std::unique_ptr<UserSongStats> songStats;
    PlayerDecalData multiPlayerDecalData;

    // Path of the folder that holds the user's files (empty before creation).
    const std::string& recordFolder() const { return m_recordFolder; }

    // --- live copies of settings (copied in at creation, back on Save) --------

    int tip = 0;
    int SFXEnabled = 1;
    bool GlichEnabled = false;
    float CenterOffset = 0.0f;
    float TopOffset = 0.0f;
    float BottomOffset = 0.0f;
    bool UseSongTime = false;
    float MusicVolume = 0.0f;
    float SFXVolume = 0.0f;
    float RenderViewportScale = 0.0f;
    bool AllowGlow = false;
    bool SwitchControllColors = false;
    bool ImmersionMode = false;
    int LinesQuality = 0;
    bool StaticBackground = false;
    float GripScale = 0.0f;
    int ScaleUnit = 0;
    float SavedHeight = 0.0f;
    bool AutoHeight = false;
    std::string DefaultIndicatorColorLeft;
    std::string DefaultIndicatorColorRight;
    std::string OneHandSpecialIndicatorColor;
    std::string TwoHandSpecialIndicatorColor;
    bool LineColorFill = false;
    float RoomAdjustX = 0.0f;
    float RoomAdjustY = 0.0f;
    float RoomAdjustZ = 0.0f;
    float RoomAdjustRotation = 0.0f;
    bool showTimeRemainingStage = true;
    bool showTimeRemainingPractice = false;
    bool seatedModeEnabled = false;
    float seatedModeHorizontal = seatedModeHorizontalDefault;
    float seatedModeVertical = seatedModeVerticalDefault;
    float seatedModeVerticalObstacleAdjustment = 0.25f;
    float seatedModeHorizontalObstacleAdjustment = 0.25f;
    bool bHapticsEnabled = false;
    int spiralUnlockLevel = 1;
    int spiralHighestLevelAnimated = 0;
    int spiralHighestLevelAnimatedCheck = 0;
    bool showSpiralTutorialPanel = true;
    bool arcadeGiftOpened = false;
    bool showMultiPlayerDecal = true;
    int showSinglePlayerDecal = 1;
    int currentLanguageIndex = 0;

    // --- other live values of the session (never saved) ----------------------

    TrackDifficulty CurrentDifficulty = TrackDifficulty::Easy;
    bool CanUpdateLeaderboard = false;
    bool HasBeenInitialized = false;
    // The floor's distance below the headset as the last floor calibration measured it.
    float AproxFloorDistance = 0.0f;
    // (The current song's fields and the run results live in CurrentSongState.)
    bool LeaderBoardsEnabled = true;
    // (The hits of the last play by quality are the score manager's
    // Game_ScoreManager::CurrentPlayTotals.)
    bool DoOhGlowFlash = false;
    bool DoOhGlowFadeOut = false;
    bool DoOhGlowFadeIn = false;
    std::vector<std::shared_ptr<engine::Texture>> NotesTexture;
    int UserMultiplayerBanStatus = 0;
    float lastRenderScale = 1.0f;
    bool canSaveWhenBackground = true;
    float psvrLastSave = 0.0f;
    float PSVR_MAX_SAVE_TIME = 5.0f;
    bool AllowExperienceInMultiplayer = true;
    std::vector<std::string> FriendsLUT;

    bool practiceMode = false;
    bool practiceLoopEnabled = false;
    bool practiceFlagForJump = false;
    bool practiceFlagForLoop = false;
    bool practiceFlagLoopDisabled = false;
    int practiceTimeToLoop = 0;
    float practicePlaySpeed = 1.0f;
    int practiceTimeToStart = 0;
    int spinChallengeModeEnabled = 0;
    PowerupMode powerupModeEnabled = PowerupMode::None;
    SongListSortFilterSaveObject savedSongListSortFilterSettings;

    // The built-in special users whose board rows carry a badge.
    std::vector<orvex::DefaultUsersBadges> defaultUserBadges;
    // The local player's networked object while in a room.
    engine::Handle<SessionPlayerBadge> CurrentSessionPlayer;

    // Tables indexed by settings values.
    const std::array<float, 6> m_waterBreakTimes = {0, 10, 15, 30, 45, 60};  // minutes, by WaterBreakTimer
    const std::array<int, 4> wallsIntensityValues = {1000, 500, 200, 50};    // by WallsIntesity
    const std::array<int, 3> antiAliasingValues = {0, 2, 4};                 // by AntiAliasing
    const std::array<const char*, 4> texQualityLabels = {"valueLow", "valueNorm", "valueHigh", "valueMax"};
    const std::array<const char*, 3> antiAlisingLabels = {"valueOFF", "value2X", "value4X"};
    const std::array<const char*, 3> anisotropicFilteringLabels = {"valueOFF", "valuePerTex", "valueForOn"};
    const std::array<const char*, 4> glowLevelLabels = {"valueOFF", "valueLow", "valueMedium", "valueHigh"};
    const std::array<const char*, 4> showPowerUpsSendingUserNameLabels = {"valueOFF", "powerUpsBoth", "powerUpsOnSend",
                                                                          "powerUpsOnReceive"};

    // --- settings file ----------------------------------------------------------

    // Copies the record into the live fields (a stored SavedHeight of 0 or
    // less gives DEFAULT_HEIGHT), sets CurrentDifficulty Normal, resets the
    // saved song-list position before onboarding is complete, and replaces a
    // blank badge by a preset. Throws when there is no settings record.
    void SetSettingsDefaults();
    // Copies the live fields back into the record and writes every user file.
    void Save();
    // Writes, in this order, "settings.bin", "played.bin", "favorites.bin",
    // "partymode.bin", "songstats.bin", "decal.bin" and
    // "Avatars/avatars.settings.bin"; the first failure is logged and stops
    // the rest (the later files keep their contents).
    void FlushDataToDisk();

    // --- played songs, favourites, badge ---------------------------------------

    static bool IsOnPlayedList(const std::string& song);
    // Adds a name once and writes "played.bin" at once.
    static void AddToPlayedList(const std::string& song);
    // False for an empty name or author.
    static bool IsFavoritesList(const std::string& song, const std::string& author, const std::string& hash);
    static void AddToFavoritesList(const std::string& song, const std::string& artist, const std::string& hash);
    static void RemoveFromFavoritesList(const std::string& song, const std::string& artist, const std::string& hash);
    // The badge; all zero without an instance.
    static PlayerDecalData MultiPlayerDecalData();
    // Stores the badge and hands it to the current session player.
    static void SetMultiPlayerDecalData(const PlayerDecalData& decal);
    // Reads "decal.bin" into the badge.
    void LoadPlayerDecalData();
    static void SavePlayedToDisk();
    static void SaveFavoiteToDisk();
    static void SaveDecalToDisk();

    // --- error log ------------------------------------------------------------

    // Real time since start-up of the last written entry, and its message.
    float LastErrorLogTime = 0.0f;
    std::string LastLoggedMSG;
    // When true nothing is dropped. Set at creation and never cleared, so every
    // entry is written; the repeat and 1 s throttle only apply when it is off.
    bool OnDebugMode = true;

    // WriteToLogFile and HandleLog come from ErrorLogWriter (state/ErrorLogWriter.h).

    // Path of "ErrorLog.txt" (empty before creation).
    const std::string& logFilePath() const { return m_logFilePath; }

    // --- helpers --------------------------------------------------------------

    // Lower-case hexadecimal SHA-256 of the UTF-8 bytes of `value`.
    static std::string sha256_hash(const std::string& value);

    // --- settings accessors -----------------------------------------------------
    //
    // Statics that need the instance (and its settings record) throw
    // engine::MissingReferenceError without them; the ones with a fallback say so.

#define ORVEX_SETTING_INSTANCE(T, Name, Field)                                                                         \
    T Name() const { return Record(orvexSettings).Field; }                                                             \
    void Set##Name(const T& value) { Record(orvexSettings).Field = value; }
#define ORVEX_AVATAR_INSTANCE(T, Name)                                                                                 \
    T Name() const { return Record(orvexAvatarsSettings).Name; }                                                       \
    void Set##Name(const T& value) { Record(orvexAvatarsSettings).Name = value; }

    // The static pairs (PracticeMode, AudioPreview, VoiceChat, ShowAvatarMenu, the
    // credentials …) come from InfoProviderSettings (state/InfoProviderSettings.h).

    // settings, on the instance
    ORVEX_SETTING_INSTANCE(int, HitParticles, HitParticlesType)
    ORVEX_SETTING_INSTANCE(int, PointerController, PointerController)
    ORVEX_SETTING_INSTANCE(float, HapticsIntensity, HapticsIntensity)
    ORVEX_SETTING_INSTANCE(float, HapticsIntensityLine, HapticsIntensityLine)
    ORVEX_SETTING_INSTANCE(int, LeaderboardViewFilterType, LeaderboardViewFilterType)
    ORVEX_SETTING_INSTANCE(bool, OnboardingComplete, OnboardingComplete)
    ORVEX_SETTING_INSTANCE(int, DisplayFrecuencySelected, DisplayFrecuencySelected)
    ORVEX_SETTING_INSTANCE(int, TimesOpenedBeforeCanShowNews, TimesOpenedBeforeCanShowNews)
    // The selected modifier profile, stored whole.
    ORVEX_SETTING_INSTANCE(ModifiersProfile, CurrentSelectedModifiersProfile, CurrentSelectedModifiersProfile)

    // avatar options
    ORVEX_AVATAR_INSTANCE(bool, SupportAvatar)
    ORVEX_AVATAR_INSTANCE(bool, HideInFirtPersonView)
    ORVEX_AVATAR_INSTANCE(int, CameraType)

#undef ORVEX_SETTING_INSTANCE
#undef ORVEX_AVATAR_INSTANCE

    // Seconds before the pause button acts: 0 to 3 by the setting, 3 for any other value.
    static float PauseButtonDelayValue();
    bool PowerupModeActivated() const { return powerupModeEnabled != PowerupMode::None; }
    void SetPowerupModeActivated(bool value) { powerupModeEnabled = value ? PowerupMode::Flat : PowerupMode::None; }
    // Notes of the song not completed, to the nearest integer.
    int TotalFailNotes() const;
    // Friends boards exist on the headset store and on Steam only.
    static bool AllowFriendsLeaderboards();
    // Deletes every engine preference (the game keeps no setting there).
    static void ResetPrefs();

    // --- modifiers ----------------------------------------------------------------
    //
    // The menu's modifier selection, in the settings record. Setters store the
    // value as given (no check, no save). While TutorialMode is set the reads
    // are neutral (no-fail on, walls off, every other modifier off); the stored
    // choice is untouched and reads back once the tutorial ends.

    static OrvexSettings::ModifiersMode ModifiersMode();
    static void SetModifiersMode(OrvexSettings::ModifiersMode value);
    // 0 when the instance or its settings record is missing.
    static int ModfierSubMode();
    static void SetModfierSubMode(int value);
    static bool ModifiersEnable();
    static void SetModifiersEnable(bool value);
    static bool OneHandMode();
    static void SetOneHandMode(bool value);
    static int AccuracityRadius();
    static void SetAccuracityRadius(int value);
    static int NotePunchThreshold();
    static void SetNotePunchThreshold(int value);
    // No-fail.
    static bool NotLoseMode();
    static void SetNotLoseMode(bool value);
    // 0 normal, 1 small, 2 big.
    static int NoteSize();
    static void SetNoteSize(int value);
    // 0 normal, 1 to 3 faster.
    static int SpeedLevel();
    static void SetSpeedLevel(int value);
    static bool Obstacles();
    static void SetObstacles(bool value);
    static bool MirrorMode();
    static void SetMirrorMode(bool value);
    // A flag kept as an int (settings field EnergyLimited).
    static int SuddenDeath();
    static void SetSuddenDeath(int value);
    static bool HoloMode();
    static void SetHoloMode(bool value);
    // One miss ends the song.
    static bool TamselMode();
    static void SetTamselMode(bool value);
    static bool RainbowMode();
    static void SetRainbowMode(bool value);
    static int ColliderSizeTest();
    static void SetColliderSizeTest(int value);
    static int BoxingIntensity();
    static void SetBoxingIntensity(int value);
    static float VanishModSpeed();
    static void SetVanishModSpeed(float value);
    static float VanishModDistance();
    static void SetVanishModDistance(float value);

    // The default selection (a song started by a launch deep link): Challenge
    // mode, every modifier off, walls on, no spin or spiral, spin intensity 2.
    // One-hand, mirror, one-miss, directional notes and boxing intensity keep
    // their values.
    static void ResetAllSelectedModifiers();
    // The points of one hit of `baseValue` under the current selection, and
    // {sum of the addons, multiplier}. Only while a song plays: they read the
    // note size the gameplay driver runs with (normal without a driver).
    static int ApplyModifiersValueToBase(int baseValue, bool overrideNotLose);
    static std::array<float, 2> GetTotalModifiersAndMultipliersValue(bool overrideNotLose);
    // The score flags of the current selection (state/ScoreFlags.cpp). An
    // upload carries no-fail only when the player was saved by it, and double
    // speed on a Custom chart by the chart's own speed.
    static std::vector<LeaderboardModifier> GetCurrentModifiersListSelected(bool isUpload);
    // Chooses a challenge's play: its mode (0 rhythm, 1 and above force) and
    // its flags; within a group the last flag in value order wins.
    static void SetModifiersOfChallenge(int mode, std::int32_t modifiers);

    // --- spin and spiral ------------------------------------------------------------

    using RotationMode = orvex::RotationMode;
    using SpiralIntensity = orvex::SpiralIntensity;

    // Live for the session, never saved.
    RotationMode rotationModeEnabled = RotationMode::NONE;
    SpiralIntensity currentSpiralIntensity = SpiralIntensity::None;

    // NONE without the instance.
    static RotationMode RotationModeEnabled();
    static void SetRotationModeEnabled(RotationMode value);
    // None while a spin amount is chosen (the stored level returns with NONE);
    // the setter stores at most the unlocked level.
    static SpiralIntensity CurrentSpiralIntensity();
    static void SetCurrentSpiralIntensity(SpiralIntensity value);
    // 1 without the instance; the setter stores 1 for anything below 2.
    static int SpiralUnlockLevel();
    static void SetSpiralUnlockLevel(int value);
    // 0 without the instance.
    static int SpiralHighestLevelAnimated();
    static void SetSpiralHighestLevelAnimated(int value);
    static int SpiralHighestLevelAnimatedCheck();
    static void SetSpiralHighestLevelAnimatedCheck(int value);

    static bool SpiralModeEnabled();
    static float RotationModeAngle();
    static float SpinIntervalAngle();
    static float MinSpinMagnitude();
    static float MaxSpinMagnitude();
    static int SpinModeTypeToInt();

    // --- graphics, display and audio -------------------------------------------------

    static int TexQuality();
    static void SetTexQuality(int value);
    static int AntiAliasing();
    static void SetAntiAliasing(int value);
    static int AnisoLevel();
    static void SetAnisoLevel(int value);
    static int SoftParticles();
    static void SetSoftParticles(int value);
    static int GlowLevel();
    static void SetGlowLevel(int value);
    static int WallsIntesity();
    static void SetWallsIntesity(int value);
    static int ShowCosmeticWalls();
    static void SetShowCosmeticWalls(int value);
    // False when the settings record is missing.
    static bool ContrastCorridor();
    static void SetContrastCorridor(bool value);
    // Effect volumes and the values below read 0 when the instance or its
    // settings record is missing.
    static float SFXMasterVol();
    static void SetSFXMasterVol(float value);
    static float NoteHitVol();
    static void SetNoteHitVol(float value);
    static float RailHitVol();
    static void SetRailHitVol(float value);
    static float SpecialHitVol();
    static void SetSpecialHitVol(float value);
    static float SpecialCompleteVol();
    static void SetSpecialCompleteVol(float value);
    static float SpecialFailVol();
    static void SetSpecialFailVol(float value);
    static float NoteFailVol();
    static void SetNoteFailVol(float value);
    static float WallHitVol();
    static void SetWallHitVol(float value);
    static float x6NotifVol();
    static void Setx6NotifVol(float value);
    static float GameOverVol();
    static void SetGameOverVol(float value);
    static float PowerupVol();
    static void SetPowerupVol(float value);
    static float MenuUIVol();
    static void SetMenuUIVol(float value);
    static float ArcadeMusicVol();
    static void SetArcadeMusicVol(float value);
    static float ArcadeSFXVol();
    static void SetArcadeSFXVol(float value);
    static int MissNoteParticle();
    static void SetMissNoteParticle(int value);
    static int HitObstacleParticle();
    static void SetHitObstacleParticle(int value);
    static int ShowPowerUpsSendingUserName();
    static void SetShowPowerUpsSendingUserName(int value);
    static int MultiplayerAudioPreview();
    static void SetMultiplayerAudioPreview(int value);
    // A local date and time in ticks.
    static std::int64_t LastNewsPrompt();
    static void SetLastNewsPrompt(std::int64_t value);

    // Applies the options to the engine: texture mip limit 3 − TexQuality, the
    // anti-aliasing samples (a stored value outside 0..2 is first stored as
    // 1), anisotropic filtering, soft particles, eye texture scale 1.
    void SetGraphicsQualtyValues();
    // The pause menu's reset of the graphics options, then applies them.
    void SetAdvanceGraphicsSettingsToDefault();
    static int GetAntiAliasingValue(int antiAliasing);
    static int GetAnisoLevelValue(int anisoLevel);
    static int GetWallsIntensityValue(int intensity);
    // Localised labels of the current options.
    std::string GetTexQualityLabelValue() const;
    std::string GetAntiAliasingLabelValue() const;
    std::string GetAnisoLevelLabelVale() const;
    std::string GetGlowLevelLabelValue() const;
    std::string GetShowUsernameLabelValue() const;
    std::string GetWallsIntesityLabelValue() const;
    std::string GetSoftParticlesLabelValue() const;
    std::string GetShowCosmeticWallsLabelValue() const;
    // Chooses the headset refresh rate. Left alone while other players'
    // avatars are shown in a room outside a song; an error goes to the log.
    void SetDisplayFrecuency();
    void UpdateViewportScale() {}
    // One mute fade at a time: each call stops the running one first.
    void MuteAllAudio();
    void UnmuteAllAudio();
    static bool ShowNewsPrompt();

    // --- localised strings and word filter -------------------------------------------

    // GetString and GetLocalizedDiff come from LocalisedText (state/LocalisedText.h).
    static std::string GetLocalizedGameMode(OrvexSettings::ModifiersMode mode);

    // The banned-word list (a scene value): words separated by line breaks or
    // blanks. Empty: the list is read from "BannedWords.txt" in the packaged
    // assets when the object starts.
    std::string bannedWordsList;
    // Builds the mask from the list; called once when the object starts.
    void InitFilterWordsList();
    // `target` with every banned whole word (same case) masked by '*'.
    static std::string FilterTextOfBannedWords(const std::string& target);

    // --- body, room and controller adjustments ----------------------------------------

    static constexpr const std::array<float, 6>& HEIGHT_TO_GRIDSCALE = BodyAdjustments::HEIGHT_TO_GRIDSCALE;
    static constexpr const std::array<float, 6>& GRID_SCALES = BodyAdjustments::GRID_SCALES;

    // Index into GRID_SCALES; 0 while TutorialMode is set.
    static int GridScale();
    static void SetGridScale(int value);
    // Sets GridScale from SavedHeight and returns it as read afterwards.
    static int SetGridScaleToUserHeight();

    // The zero vector without the instance.
    static engine::Vector3 RoomAdjustPositionVector();
    static engine::Vector3 RoomAdjustRotationVector();
    static engine::Quaternion RoomAdjustRotationQuaternion();

    // Reads clamp each element (positions to ±MAX_ORB_POSITION, rotations to
    // 0..MAX_ORB_ROTATION) and keep the clamped copy; the stored array keeps
    // what was written until a setter writes it.
    static engine::Vector3 ControllersOrbsPositionRight();
    static void SetControllersOrbsPositionRight(const engine::Vector3& value);
    static engine::Vector3 ControllersOrbsPositionLeft();
    static void SetControllersOrbsPositionLeft(const engine::Vector3& value);
    static engine::Vector3 ControllersOrbsRotationRight();
    static void SetControllersOrbsRotationRight(const engine::Vector3& value);
    static engine::Vector3 ControllersOrbsRotationLeft();
    static void SetControllersOrbsRotationLeft(const engine::Vector3& value);
    engine::Vector3 m_controllersOrbsPositionRight;
    engine::Vector3 m_controllersOrbsPositionLeft;
    engine::Vector3 m_controllersOrbsRotationRight;
    engine::Vector3 m_controllersOrbsRotationLeft;
    // Places the orb indicators of the menu's calibration preview and of the
    // running song.
    static void SetControllersOrbsPositions();

    // False without the instance.
    static bool SeatedModeEnabled();
    static void SetSeatedModeEnabled(bool value);
    static float SeatedModeHorizontalDefault() { return seatedModeHorizontalDefault; }
    static float SeatedModeVerticalDefault() { return seatedModeVerticalDefault; }
    // The stored value while seated mode is on, the default otherwise.
    static float SeatedModeVertical();
    static void SetSeatedModeVertical(float value);
    static float SeatedModeHorizontalScale();
    static float SeatedModeVerticalScale();
    // 0 without the instance.
    static float SeatedModeHorizontalObstacleAdjustment();
    static void SetSeatedModeHorizontalObstacleAdjustment(float value);
    static float SeatedModeVerticalObstacleAdjustment();
    static void SetSeatedModeVerticalObstacleAdjustment(float value);

    // The texture of a note kind (1..3 their own choice, any other kind the
    // first); a choice past NotesTexture shows the first texture. Null without
    // the instance or without textures.
    std::shared_ptr<engine::Texture> GetSelectedNoteTexture(int index) const;

    // --- non-stop play -------------------------------------------------------------
    //
    // The songs of a non-stop run still to play (file names) and the
    // difficulty of each, in the same order. They live here so they outlast
    // the scene changes between songs (shell/Game_InfoProviderNonStop.cpp).

    std::deque<std::string> NonStopPlayList;
    std::deque<TrackDifficulty> NonStopDifficulty;
    int TotalNonStopSongsToPlay = 0;
    bool ShuffleNonStop = false;
    bool isOnNonStopPlay = false;

    // Queues the charts of `songs` that the song list provider's library
    // holds (by name) and that are playable (not coming soon), each with the
    // entry of `DifficultyList` at its position in `songs`, or the current
    // difficulty without a list; then drops the first `startIndex` entries
    // when that many were queued. With ShuffleNonStop, `songs` and
    // `DifficultyList` are shuffled in place together, so each song keeps its
    // difficulty. A DifficultyList shorter than `songs` queues nothing (log
    // line, both queues empty, total 0).
    void FillNonStopList(std::vector<std::shared_ptr<Chart>>& songs, std::vector<int>* DifficultyList, int startIndex);
    // Removes and returns the next file name; "" when the queue is empty.
    std::string GetNextNonStopSongInQueue();
    // Removes and returns the next difficulty; PlayDifficulty when empty.
    TrackDifficulty GetNextNonStopSongDifficultyInQueue();

    // --- experience stages and the score upload -----------------------------------

    // The next play is an experience stage chosen in spin, in spiral mode.
    bool WasASpinExperience = false;
    bool WasASpiralExperience = false;
    // The last play was on an experience stage (set by the driver).
    bool WasLastPlayAndExperience = false;
    // The play is one of the online challenges.
    bool OnChallengePlay = false;
    // Challenge play: the chosen stage's scene, read by the challenge's start.
    std::string _scene;

    // Starts the upload of the finished play's score (shell/Game_InfoProviderUpload.cpp).
    // Nothing in party mode; after more than 2 failed retries it writes the
    // limit line (forced) and stops; nothing while the platform's user proof
    // or the session key is empty; else ScoreUploadSender sends it.
    void TrySendScoreToLeaderboard();
    // Re-arms the retries (the results scene calls it).
    void ClearRetryAttemps();
    // The party board's new entry (the results scene, once the party player
    // named itself): the play's figures and modifiers as it ended
    // (PartyScoreTemp) under PartyModeUserName, with the spin, vanish and
    // seated modes, the song and the time now, kept under the song's board
    // name and the party difficulty; the last party score and time follow
    // and the user's files are saved.
    void SavePartyScore();
    // Set by the online boards' client: sends the play's score (the challenge
    // upload when `challenge`), restarting a send in progress. On a failure
    // outside non-stop play it sets isOnUploadRetry, counts OnRetryAttemp up
    // and calls TrySendScoreToLeaderboard again. Unset: nothing is sent.
    static inline std::function<void(Game_InfoProvider& info, bool challenge)> ScoreUploadSender;

    // --- periodic tasks -----------------------------------------------------------

    // The water-break and winner-tally timers (lastWaterBreak, lastTally).
    PeriodicShellTasks periodicTasks;
    static constexpr float TALLY_INTERVAL = PeriodicShellTasks::TALLY_INTERVAL;
    // Set and cleared by the room code while the winners of a song are counted.
    bool doTallyWinners = false;
    // Counts the win of the song just played once every room player is done;
    // while one still plays it stays pending (doTallyWinners) for the next try.
    void TallyingWinners();
    // The room player with the highest score above 0, the earlier slot on a
    // tie; none when nobody scored.
    SessionPlayerState* TallyTopScorer() const;

    // --- room events (state/RoomSessionEvents.cpp) ---
    // The last items of event 1 and event 8 as received; the song's go when
    // the player leaves the room or is disconnected.
    nlohmann::json returnSetSongEventData;
    nlohmann::json returnSetPowerupsEventData;
    // Every room event: codes 1, 3, 4 … 13 (2 is the menu's).
    void OnEvent(const engine::RoomEvent& event) override;

    // The room host only: raises the final count-down event to every player,
    // carrying the network time 3 s on, once no player in the game is still
    // loading, or at once with `abortSyncCheck`.
    static void CheckForSongStartSync(bool abortSyncCheck);

    void OnLeftRoom() override;
    void OnDisconnected(engine::DisconnectCause cause) override;
    void SendResetWinsEvent();
    void SendGlobalMuteEvent(const std::string& id, bool muted);
    void SendHostChangedEvent();
    void SendTeleportRoomEvent(int newIndex, int oldIndex, const std::string& id);
    void SendDisintegrateRoomEvent(bool isIntegration, float x, float y, float z);
    void SendAllocateBallIDRoomEvent(int ballID);
    void SendDecalChangeRoomEvent(const std::string& playerID, const nlohmann::json& decalData);

    // --- room connection, lobby and friends (state/RoomSessionGlue.cpp, state/RoomSession.cpp) ---
    static constexpr int SESSION_PLAYER_SLOTS = 10;
    // The room's networked players: 10 slots (a slot may be empty); empty
    // outside a room. CurrentSessionPlayer is the local player's entry.
    std::vector<engine::Handle<SessionPlayerState>> SessionPlayers;
    // The lobby's open, visible rooms by name; none until the first list update.
    std::optional<std::map<std::string, engine::Room>> LobbyRoomsCache;
    // Voice volumes by user id, 0..1, kept for the process.
    std::optional<std::map<std::string, float>> multiplayerPlayerVolumes;
    // The player chosen to become host.
    engine::Handle<SessionPlayerState> nextHostTarget;
    // (wasDisconnetedWhildePlaying is the current song's, in CurrentSongState.)
    std::vector<std::string> initConnectedClients;
    // (The platform friends and the songs tallied are the room session's own.)

    // A networked player made in the room takes the first empty slot (none
    // past ten); the local one becomes CurrentSessionPlayer. Only while connected.
    void RefreshSessionRooms(SessionPlayerState* toAdd);
    // The first player whose owner is the room's host, or none.
    SessionPlayerState* GetCurrentSessionMaster() const;
    SessionPlayerState* CurrentSessionPlayerState() const;
    static float GetMultiplayerPlayerVolume(const std::string& user);
    static void SetMultiplayerPlayerVolume(const std::string& user, float volume);
    static bool WasDisconnetedWhildePlaying();
    static void SetWasDisconnetedWhildePlaying(bool value);
    static std::vector<std::string> InitConnectedClients();
    // Keeps each listed room that is open, visible and still listed; drops the others.
    void UpdateCachedRoomList(const std::vector<engine::Room>& roomList);
    // The cached rooms; empty without a cache.
    std::vector<engine::Room> ChacheRoomsCacheToArray() const;
    void SetHostUsernameRoomProperty();
    void ToggleFriendsMultiView();
    void FindFriendsOnMultiplayer() {}
    // Asks the store for the friends list, then the room service where they are.
    void RequestFriendsRooms();

    void OnConnectedToMaster() override;
    void OnRoomListUpdate(const std::vector<engine::Room>& rooms) override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override;
    void OnJoinedRoom() override;
    void OnFriendListUpdate(const std::vector<engine::RoomFriend>& friends) override;
    // The song hand-over, the session-player table and the local player go.
    void ClearRoomSession();
    // The end of a song in a room: the local player's statistics take the
    // result and it is no longer in game. Nothing outside a room. False when
    // nothing was written.
    bool StoreRoomSongResult(const SongFinishFigures& figures, bool wasGameOverOrQuit);

    // The page the one internet check asks (see InternetCheck::ConfiguredUrl).
    std::string internetCheckUrl = InternetCheck::ConfiguredUrl();
    // Sends the check; a network error turns HasInternetConection off.
    void checkInternetConnection();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void LateUpdate() override;
    // The current song's statistics and tip counter (shell/Game_InfoProviderTrack.cpp).
    std::pair<int, int> StatOf(const std::string& key) const override;
    int& TipCounter() override { return tip; }

private:
    static void SetInstance(Game_InfoProvider* instance);
    static Game_InfoProvider& Self()
    {
        if (!s_instance) throw engine::MissingReferenceError("Game_InfoProvider does not exist");
        return *s_instance;
    }
    template <class R>
    static R& Record(const std::unique_ptr<R>& record)
    {
        if (!record) throw engine::MissingReferenceError("Game_InfoProvider record is missing");
        return *record;
    }
    static OrvexSettings& Settings() { return Record(Self().orvexSettings); }

    void ApplySettingsDefaults();
    void MakeDefaultUserBadges();
    void WritePowerupDefaults();
    void RepairModifiersProfile();

    std::string m_recordFolder;
    std::string m_logFilePath;
    std::string m_logNewline = "\n";  // the platform's, fixed at creation for writers on any thread
    engine::Log::Token m_logHandler = 0;

    BannedWordFilter m_bannedWordFilter;
    engine::Tween m_muteTween;
    InternetCheck m_internetCheck;

    // The parts the facade's definitions live in, each with its own header
    // (state/UserRecords.h, state/RoomSession.h, state/NonStopQueue.h); the
    // facade forwards its names to them and they reach its fields as friends.
    friend class UserRecords;
    friend class RoomSession;
    friend class NonStopQueue;
    std::unique_ptr<class UserRecords> userRecords;
    std::unique_ptr<class RoomSession> roomSession;
    std::unique_ptr<class NonStopQueue> nonStopQueue;

public:
    // The room session part, for its own fields (the platform friends, the
    // songs tallied).
    class RoomSession& RoomSessionPart() const;
};

}  // namespace orvex
