/*
 * Keeps the player's choices and progress as plain data whose in-class defaults make a newly built
 * object a complete first-start state. Each struct ends with a field list that the JSON utility
 * follows, and SerializeToJSON turns the whole object into text through it, nested records
 * included. A field is therefore named twice, at its declaration and in the list, and the two must
 * be changed together. Field names double as keys in saved files, so even an odd spelling has to
 * stay: after a rename the old key is unknown and the value falls back to its default.
 */
#pragma once

#include "state/ModifiersProfile.h"

#include "engine/util/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The song list position saved between visits of the menu.
struct SongSelectedItem {
    std::int32_t filter = 0;  // a SongListFilter number
    std::int32_t scrollIndex = 0;
    std::int32_t songIndex = 0;
    std::int32_t packIndex = 0;
    std::int32_t playlistIndex = 0;
    std::int32_t challengeIndex = 0;
    // The numbers above all start at 0, which also reads as a first entry, so they cannot show by
    // themselves whether a position was ever stored. This flag starts false and must be set along
    // with them.
    bool isInit = false;
    // No value and an empty text are different states here: the first is written as null, the
    // second as "". Test for a value before reading the text.
    std::optional<std::string> lastSearchTerm;

    // Written as an object of its own under the SongSelected key of the settings, so these short
    // names cannot clash with the outer fields.
    ORVEX_JSON_FIELDS(filter, scrollIndex, songIndex, packIndex, playlistIndex, challengeIndex, isInit, lastSearchTerm)
};

// The user's settings, stored whole as JSON in "settings.bin": one member per
// field, in this order, under the field's own name. A file written by an older
// or newer build reads too: missing members keep these defaults and unknown
// ones are ignored. Colours are hexadecimal strings ("" for the built-in
// colour); picker positions of (-2000, -5000, 0) mean "not placed yet".
//
// Fields store what they are given, with no check: the accessors of
// Game_InfoProvider that clamp or compute do so themselves.
struct OrvexSettings {
    // The play mode.
    enum class ModifiersMode : std::int32_t {
        // Saved settings carry a value of this type, so existing numbers must keep their meaning;
        // a new mode takes the next free one, 6, rather than a place in the middle. Because the
        // underlying type is fixed, a variable can hold any 32-bit number, also one outside 0 to
        // 5, and a switch over the mode needs a branch for that.
        None = 0,
        Normal = 1,
        Boxing = 2,
        Challenge = 3,
        BossFight = 4,
        BoxingNormal = 5
    };

    // Starts at -1 rather than 0, so code that uses it as an index has to handle the negative
    // value first.
    std::int32_t Tip = -1;
    bool WelcomeShow = false;
    bool SafetyShow = false;
    // A number although it is named like a switch: it is stored as 1, not as true. Making it a
    // bool would change the form of the value in the file.
    std::int32_t SFXEnabled = 1;
    bool GlichEnabled = false;
    float LatencyOffset = 0.0f;
    float CenterOffset = 0.0f;
    float TopOffset = 0.0f;
    float BottomOffset = 0.0f;
    bool UseSongTime = false;
    float MusicVolume = 0.9f;
    float SFXVolume = 0.5f;
    float RenderViewportScale = 1.0f;
    bool AllowGlow = true;
    bool SwitchControllColors = false;
    bool ImmersionMode = false;
    std::int32_t LinesQuality = 0;
    bool StaticBackground = false;
    float GripScale = 1.0f;
    std::int32_t ScaleUnit = 1;
    float SavedHeight = 1.68f;
    bool AutoHeight = false;
    std::int32_t HitParticlesType = 1;
    std::string DefaultIndicatorColorLeft = "";
    std::string DefaultIndicatorColorRight = "";
    std::string OneHandSpecialIndicatorColor = "";
    std::string TwoHandSpecialIndicatorColor = "";
    std::string ObstaclesColor = "";
    std::string ObstaclesRimColor = "";
    bool LineColorFill = true;
    std::int32_t PointerController = 0;
    float HapticsIntensity = 1.0f;
    float HapticsIntensityLine = 1.0f;
    bool OneHandMode = false;
    bool OrvexIntroEnable = false;
    std::string CurrentLan = "en";
    bool ModifiersEnable = true;
    // Independent of ModifiersEnable: new settings have that switch on while the mode is still
    // None, so neither field can be worked out from the other.
    ModifiersMode SelModsMode = ModifiersMode::None;
    std::int32_t AccuracityRadius = 0;
    std::int32_t NotePunchThreshold = 0;
    bool NotLoseMode = false;
    std::int32_t NoteSize = 0;
    std::int32_t SpeedLevel = 0;
    bool Obstacles = true;
    std::int32_t ObstaclesReaction = 0;
    bool DirectionalNotes = false;
    // Four numbers by default, but a vector does not fix its length, and a file may supply another
    // count. Check the size before reading index 3; the same holds for the other number lists
    // below.
    std::vector<float> SteamRotationOffset = {0.67f, -0.08f, -0.08f, 0.51f};
    bool MirrorMode = false;
    std::int32_t EnergyLimited = 0;
    bool HoloMode = false;
    bool TamselMode = false;
    std::int32_t BoxingIntensity = 0;
    bool RainbowMode = false;
    std::int32_t ColliderSizeTest = 0;
    bool AudioPreview = true;
    float AudioPreviewVolume = 0.3f;
    // The three marker values are whole numbers that a float holds exactly, so an exact comparison
    // can recognise an unplaced picker. Compare the whole triple, since a single coordinate such
    // as the 0 may also occur in a real position.
    std::vector<float> LeftColorPickerPos = {-2000.0f, -5000.0f, 0.0f};
    std::vector<float> RightColorPickerPos = {-2000.0f, -5000.0f, 0.0f};
    std::vector<float> SpecialOnePcikerPos = {-2000.0f, -5000.0f, 0.0f};
    std::vector<float> SpecialTwoPickerPos = {-2000.0f, -5000.0f, 0.0f};
    std::vector<float> ObstaclesPickerPos = {-2000.0f, -5000.0f, 0.0f};
    float ObstaclesOpacity = 0.5f;
    bool ChromaControlls = false;
    std::int32_t MenuScene = 0;
    bool AllowFlashLights = true;
    std::int32_t LightsIntensity = 0;
    std::string DefaultPerfectPointsColor = "";
    std::string DefaultGoodPointsColor = "";
    std::string DefaultBadPointsColor = "";
    std::vector<float> PerfectColorPickerPos = {-2000.0f, -5000.0f, 0.0f};
    std::vector<float> GoodColorPickerPos = {-2000.0f, -5000.0f, 0.0f};
    std::vector<float> BadColorPcikerPos = {-2000.0f, -5000.0f, 0.0f};
    std::int32_t WaterBreakTimer = 0;
    std::int32_t PauseButtonDelay = 2;
    bool DisplayScoreCounter = true;
    bool DisplayMultiplierCounter = true;
    bool DisplayComboCounter = true;
    bool DisplayEndOfSpecialCounter = true;
    bool DisplayLinesCounter = false;
    bool DisplayHealthBar = true;
    bool DisplayForceBar = true;
    bool DisplayTimeCounter = true;
    bool DisplayNotesPointCounter = true;
    bool DisplaySpiralCentimeter = true;
    bool NoteSpawnEffect = true;
    bool NotesHeightAutoAdjust = false;
    bool NotesHeightWidhtAdjust = false;
    // This value and the next have non-zero defaults although NotesHeightAutoAdjust starts off, so
    // turning the switch on finds numbers already in place.
    float NotesHeightAutoAdjustBreak = 0.3f;
    float NotesHeightAutoAdjustPos = 0.1f;
    // The three stage numbers are stored apart, so changing one leaves the other two as they were.
    std::int32_t CurrentStage = 0;
    std::int32_t CurrentSpinStage = 0;
    std::int32_t CurrentSpiralStage = 0;
    std::int32_t CurrentSong = 0;
    bool OnPartyMode = false;
    // Starts without a value, which is not the same as an empty list: null in the file against [].
    // Code must test for a value before it loops over the names.
    std::optional<std::vector<std::string>> LastPartyModeUsers;
    SongSelectedItem SongSelected;
    bool VoiceChat = true;
    float VoiceChatVolume = 1.0f;
    bool PushToTalk = false;
    bool VoiceIngame = false;
    float RoomAdjustX = 0.0f;
    float RoomAdjustY = 0.0f;
    float RoomAdjustZ = 0.0f;
    float RoomAdjustRotation = 0.0f;
    std::int32_t ActivatePowerupButton = 4;
    std::int32_t PushToTalkType = 0;
    std::int32_t VoiceChatType = 0;
    std::int32_t AnnouncerVoice = 1;
    bool ProtectPersonalSpace = true;
    std::int32_t MusicFadeForVoiceChatEnabled = 0;
    std::int32_t ModfierSubMode = 0;
    bool OneNineThreeReset = false;
    std::int32_t GridScale = 0;
    std::int32_t DisplayYURWatch = 2;
    bool ShowTimeRemainingPractice = false;
    bool ShowTimeRemainingStage = true;
    bool SeatedModeEnabled = false;
    float SeatedModeHorizontal = 1.76f;
    float SeatedModeVertical = 1.32f;
    float SeatedModeHorizontalObstacleAdjustment = 0.25f;
    float SeatedModeVerticalObstacleAdjustment = 0.25f;
    std::int32_t LeaderboardViewFilterType = 0;
    std::int32_t TexQuality = 3;
    std::int32_t AntiAliasing = 2;
    std::int32_t AnisoLevel = 1;
    std::int32_t SoftParticles = 1;
    std::int32_t GlowLevel = 0;
    // The levels are stored side by side and never multiplied here: lowering SFXMasterVol from 0.4
    // to 0.2 leaves NoteHitVol at 1.0. A reader that wants a combined level has to compute it.
    float SFXMasterVol = 0.4f;
    float NoteHitVol = 1.0f;
    float RailHitVol = 0.4f;
    float SpecialHitVol = 0.6f;
    float SpecialCompleteVol = 0.8f;
    float SpecialFailVol = 0.8f;
    float NoteFailVol = 1.0f;
    float WallHitVol = 1.0f;
    float x6NotifVol = 1.0f;
    float GameOverVol = 0.7f;
    float PowerupVol = 0.7f;
    float MenuUIVol = 0.5f;
    float ArcadeMusicVol = 0.3f;
    float ArcadeSFXVol = 0.3f;
    std::int32_t MissNoteParticle = 1;
    std::int32_t HitObstacleParticle = 1;
    // Held by value, so this is the settings' own profile object; a change made to another profile
    // object reaches the file only after it is assigned here.
    ModifiersProfile CurrentSelectedModifiersProfile;
    // A separate key from SafetyShow: a file that has only the older-placed field leaves this one
    // false, whatever the other says.
    bool SafetyShowAndHealth = false;
    bool OnboardingComplete = false;
    float VanishModSpeed = 2.0f;
    float VanishModDistance = 20.0f;
    std::int32_t TextureIdNote = 0;
    std::int32_t TextureIdNote01 = 0;
    std::int32_t TextureIdNote02 = 0;
    std::int32_t TextureIdNote03 = 0;
    std::int32_t WallsIntesity = 2;
    std::int32_t ShowCosmeticWalls = 1;
    std::int32_t ShowPowerUpsSendingUserName = 1;
    // Declared with 64 bits, unlike the counters around it, so it can hold values above
    // 2147483647. Copying it into a 32-bit variable could lose the upper part.
    std::int64_t LastNewsPrompt = 0;
    std::int32_t TimesOpenedBeforeCanShowNews = 0;
    std::int32_t MultiplayerAudioPreview = 1;
    bool BHapticsEnabled = false;
    // Here too -1 lies below every index, so it must be tested before it is used to look anything
    // up.
    std::int32_t DisplayFrecuencySelected = -1;
    bool ContrastCorridor = false;
    // This list and the next are flat runs of six numbers. The rotation default repeats 180, 180,
    // 90, so its second triple starts at index 3.
    std::vector<float> ControllersOrbsPosition = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> ControllersOrbsRotation = {180.0f, 180.0f, 90.0f, 180.0f, 180.0f, 90.0f};
    std::int32_t SpiralUnlockLevel = 1;
    // Starting at -1 puts this below level 0 as well: a test for "level greater than highest"
    // holds for 0 at first, which it would not if the default were 0. The check value that follows
    // starts the same way.
    std::int32_t SpiralHighestLevelAnimated = -1;
    std::int32_t SpiralHighestLevelAnimatedCheck = -1;
    bool ShowSpiralTutorialPanel = true;
    bool ArcadeGiftOpened = false;
    bool ShowMultiPlayerDecal = true;
    // Stored as the number 1, while its multiplayer counterpart just above is stored as true; the
    // two fields cannot share one reading routine without a conversion.
    std::int32_t ShowSinglePlayerDecal = 1;
    // Kept beside CurrentLan, with nothing in this struct deriving one from the other; code that
    // changes the language has to consider both.
    std::int32_t CurrentLanguageIndex = 0;

    // A field left out of this list still compiles, but it is neither written nor read, so it
    // returns to its default at each start. The order here is the order of the members in the
    // file, while reading goes by name.
    ORVEX_JSON_FIELDS(
        Tip, WelcomeShow, SafetyShow, SFXEnabled, GlichEnabled, LatencyOffset, CenterOffset, TopOffset, BottomOffset,
        UseSongTime, MusicVolume, SFXVolume, RenderViewportScale, AllowGlow, SwitchControllColors, ImmersionMode,
        LinesQuality, StaticBackground, GripScale, ScaleUnit, SavedHeight, AutoHeight, HitParticlesType,
        DefaultIndicatorColorLeft, DefaultIndicatorColorRight, OneHandSpecialIndicatorColor,
        TwoHandSpecialIndicatorColor, ObstaclesColor, ObstaclesRimColor, LineColorFill, PointerController,
        HapticsIntensity, HapticsIntensityLine, OneHandMode, OrvexIntroEnable, CurrentLan, ModifiersEnable, SelModsMode,
        AccuracityRadius, NotePunchThreshold, NotLoseMode, NoteSize, SpeedLevel, Obstacles, ObstaclesReaction,
        DirectionalNotes, SteamRotationOffset, MirrorMode, EnergyLimited, HoloMode, TamselMode, BoxingIntensity,
        RainbowMode, ColliderSizeTest, AudioPreview, AudioPreviewVolume, LeftColorPickerPos, RightColorPickerPos,
        SpecialOnePcikerPos, SpecialTwoPickerPos, ObstaclesPickerPos, ObstaclesOpacity, ChromaControlls, MenuScene,
        AllowFlashLights, LightsIntensity, DefaultPerfectPointsColor, DefaultGoodPointsColor, DefaultBadPointsColor,
        PerfectColorPickerPos, GoodColorPickerPos, BadColorPcikerPos, WaterBreakTimer, PauseButtonDelay,
        DisplayScoreCounter, DisplayMultiplierCounter, DisplayComboCounter, DisplayEndOfSpecialCounter,
        DisplayLinesCounter, DisplayHealthBar, DisplayForceBar, DisplayTimeCounter, DisplayNotesPointCounter,
        DisplaySpiralCentimeter, NoteSpawnEffect, NotesHeightAutoAdjust, NotesHeightWidhtAdjust,
        NotesHeightAutoAdjustBreak, NotesHeightAutoAdjustPos, CurrentStage, CurrentSpinStage, CurrentSpiralStage,
        CurrentSong, OnPartyMode, LastPartyModeUsers, SongSelected, VoiceChat, VoiceChatVolume, PushToTalk, VoiceIngame,
        RoomAdjustX, RoomAdjustY, RoomAdjustZ, RoomAdjustRotation, ActivatePowerupButton, PushToTalkType, VoiceChatType,
        AnnouncerVoice, ProtectPersonalSpace, MusicFadeForVoiceChatEnabled, ModfierSubMode, OneNineThreeReset,
        GridScale, DisplayYURWatch, ShowTimeRemainingPractice, ShowTimeRemainingStage, SeatedModeEnabled,
        SeatedModeHorizontal, SeatedModeVertical, SeatedModeHorizontalObstacleAdjustment,
        SeatedModeVerticalObstacleAdjustment, LeaderboardViewFilterType, TexQuality, AntiAliasing, AnisoLevel,
        SoftParticles, GlowLevel, SFXMasterVol, NoteHitVol, RailHitVol, SpecialHitVol, SpecialCompleteVol,
        SpecialFailVol, NoteFailVol, WallHitVol, x6NotifVol, GameOverVol, PowerupVol, MenuUIVol, ArcadeMusicVol,
        ArcadeSFXVol, MissNoteParticle, HitObstacleParticle, CurrentSelectedModifiersProfile, SafetyShowAndHealth,
        OnboardingComplete, VanishModSpeed, VanishModDistance, TextureIdNote, TextureIdNote01, TextureIdNote02,
        TextureIdNote03, WallsIntesity, ShowCosmeticWalls, ShowPowerUpsSendingUserName, LastNewsPrompt,
        TimesOpenedBeforeCanShowNews, MultiplayerAudioPreview, BHapticsEnabled, DisplayFrecuencySelected,
        ContrastCorridor, ControllersOrbsPosition, ControllersOrbsRotation, SpiralUnlockLevel,
        SpiralHighestLevelAnimated, SpiralHighestLevelAnimatedCheck, ShowSpiralTutorialPanel, ArcadeGiftOpened,
        ShowMultiPlayerDecal, ShowSinglePlayerDecal, CurrentLanguageIndex)

    // Indented JSON (two spaces a level, one member a line).
    std::string SerializeToJSON() const { return engine::json::write(*this); }
};

}  // namespace orvex
