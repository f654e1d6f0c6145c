// The statically reached settings of Game_InfoProvider, one line each, read
// twice: state/InfoProviderSettings.h declares them, InfoProviderSettings.cpp
// defines them. The includer defines the six macros first.
//   ORVEX_LIVE(T, Name, field)              the instance's live field; throws without it
//   ORVEX_LIVE_OR(T, Name, field, missing)  the same, `missing` while no instance exists
//   ORVEX_SETTING(T, Name, Field)           the settings record's field; throws without it
//   ORVEX_SETTING_OR(T, Name, Field, none)  the same, `none` while the record is missing
//   ORVEX_AVATAR_OR(T, Name, missing)       the avatar options' field of that name
//   ORVEX_CREDENTIAL(Name, Field)           the chat-bot credentials, in memory only
// No include guard: it is read once per includer, on purpose.

// live, reached through the instance
ORVEX_LIVE(float, PracticePlaySpeed, practicePlaySpeed)
ORVEX_LIVE(int, PracticeTimeToStart, practiceTimeToStart)
ORVEX_LIVE(int, SpinChallengeModeEnabled, spinChallengeModeEnabled)
ORVEX_LIVE(float, SeatedModeHorizontal, seatedModeHorizontal)
ORVEX_LIVE(bool, ShowMultiPlayerDecal, showMultiPlayerDecal)
// 0 no badge, 1 the composed badge, 2 the user's own image.
ORVEX_LIVE(int, ShowSinglePlayerDecal, showSinglePlayerDecal)
ORVEX_LIVE(int, CurrentLanguageIndex, currentLanguageIndex)

// live, with a value while the instance is missing
ORVEX_LIVE_OR(bool, PracticeMode, practiceMode, false)
ORVEX_LIVE_OR(bool, PracticeLoopEnabled, practiceLoopEnabled, false)
ORVEX_LIVE_OR(bool, PracticeFlagForJump, practiceFlagForJump, false)
ORVEX_LIVE_OR(bool, PracticeFlagForLoop, practiceFlagForLoop, false)
ORVEX_LIVE_OR(bool, PracticeFlagLoopDisabled, practiceFlagLoopDisabled, false)
ORVEX_LIVE_OR(int, PracticeTimeToLoop, practiceTimeToLoop, 0)
ORVEX_LIVE_OR(bool, ShowTimeRemainingStage, showTimeRemainingStage, false)
ORVEX_LIVE_OR(bool, ShowTimeRemainingPractice, showTimeRemainingPractice, false)
ORVEX_LIVE_OR(bool, BHapticsEnabled, bHapticsEnabled, false)
ORVEX_LIVE_OR(PowerupMode, PowerupModeEnabled, powerupModeEnabled, PowerupMode::None)
ORVEX_LIVE_OR(bool, ShowSpiralTutorialPanel, showSpiralTutorialPanel, true)
ORVEX_LIVE_OR(bool, ArcadeGiftOpened, arcadeGiftOpened, true)
ORVEX_LIVE_OR(SongListSortFilterSaveObject, SavedSongListSortFilterSettings, savedSongListSortFilterSettings,
              SongListSortFilterSaveObject{})

// settings, reached through the instance
ORVEX_SETTING(bool, ChromaControlls, ChromaControlls)
ORVEX_SETTING(bool, DisplayNotesPointCounter, DisplayNotesPointCounter)
ORVEX_SETTING(bool, DirectionalNotes, DirectionalNotes)
ORVEX_SETTING(bool, AudioPreview, AudioPreview)
ORVEX_SETTING(bool, AllowFlashLights, AllowFlashLights)
ORVEX_SETTING(bool, WelcomeShow, WelcomeShow)
ORVEX_SETTING(int, ObstaclesReaction, ObstaclesReaction)
ORVEX_SETTING(int, LightsIntensity, LightsIntensity)
ORVEX_SETTING(int, WaterBreakTimer, WaterBreakTimer)
ORVEX_SETTING(int, PauseButtonDelay, PauseButtonDelay)
ORVEX_SETTING(int, CurrentStage, CurrentStage)
ORVEX_SETTING(int, CurrentSpinStage, CurrentSpinStage)
ORVEX_SETTING(int, CurrentSpiralStage, CurrentSpiralStage)
ORVEX_SETTING(int, CurrentVinyl, CurrentSong)
ORVEX_SETTING(std::vector<float>, SteamRotationOffset, SteamRotationOffset)
ORVEX_SETTING(std::vector<float>, LeftColorPickerPos, LeftColorPickerPos)
ORVEX_SETTING(std::vector<float>, RightColorPickerPos, RightColorPickerPos)
ORVEX_SETTING(std::vector<float>, SpecialOnePcikerPos, SpecialOnePcikerPos)
ORVEX_SETTING(std::vector<float>, SpecialTwoPickerPos, SpecialTwoPickerPos)
ORVEX_SETTING(std::vector<float>, ObstaclesPickerPos, ObstaclesPickerPos)
ORVEX_SETTING(std::vector<float>, PerfectColorPickerPos, PerfectColorPickerPos)
ORVEX_SETTING(std::vector<float>, GoodColorPickerPos, GoodColorPickerPos)
ORVEX_SETTING(std::vector<float>, BadColorPcikerPos, BadColorPcikerPos)
ORVEX_SETTING(float, ObstaclesOpacity, ObstaclesOpacity)
ORVEX_SETTING(float, AudioPreviewVolume, AudioPreviewVolume)
ORVEX_SETTING(float, NotesHeightAutoAdjustBreak, NotesHeightAutoAdjustBreak)
ORVEX_SETTING(float, NotesHeightAutoAdjustPos, NotesHeightAutoAdjustPos)
ORVEX_SETTING(float, LatencyOffset, LatencyOffset)
ORVEX_SETTING(std::string, DefaultPerfectPointsColor, DefaultPerfectPointsColor)
ORVEX_SETTING(std::string, DefaultGoodPointsColor, DefaultGoodPointsColor)
ORVEX_SETTING(std::string, DefaultBadPointsColor, DefaultBadPointsColor)
ORVEX_SETTING(std::string, ObstaclesColor, ObstaclesColor)
ORVEX_SETTING(std::string, ObstaclesRimColor, ObstaclesRimColor)
ORVEX_SETTING(std::string, CurrentLangString, CurrentLan)
ORVEX_SETTING(bool, OrvexIntroEnable, OrvexIntroEnable)
ORVEX_SETTING(bool, DisplayScoreCounter, DisplayScoreCounter)
ORVEX_SETTING(bool, DisplayMultiplierCounter, DisplayMultiplierCounter)
ORVEX_SETTING(bool, DisplayComboCounter, DisplayComboCounter)
ORVEX_SETTING(bool, DisplayEndOfSpecialCounter, DisplayEndOfSpecialCounter)
ORVEX_SETTING(bool, DisplayLinesCounter, DisplayLinesCounter)
ORVEX_SETTING(bool, DisplayHealthBar, DisplayHealthBar)
ORVEX_SETTING(bool, DisplayForceBar, DisplayForceBar)
ORVEX_SETTING(bool, DisplayTimeCounter, DisplayTimeCounter)
ORVEX_SETTING(bool, DisplaySpiralCentimeter, DisplaySpiralCentimeter)
ORVEX_SETTING(bool, NoteSpawnEffect, NoteSpawnEffect)
ORVEX_SETTING(bool, NotesHeightAutoAdjust, NotesHeightAutoAdjust)
ORVEX_SETTING(bool, NotesWidhtAutoAdjust, NotesHeightWidhtAdjust)
ORVEX_SETTING(bool, SafetyShow, SafetyShowAndHealth)
ORVEX_SETTING(int, TextureIdNote, TextureIdNote)
ORVEX_SETTING(int, TextureIdNote01, TextureIdNote01)
ORVEX_SETTING(int, TextureIdNote02, TextureIdNote02)
ORVEX_SETTING(int, TextureIdNote03, TextureIdNote03)

// settings, with a value while the record (and for MenuScene the instance) is missing
ORVEX_SETTING_OR(int, VoiceChat, VoiceChatType, 0)
ORVEX_SETTING_OR(float, VoiceChatVolume, VoiceChatVolume, 1.0f)
ORVEX_SETTING_OR(int, ActivatePowerupButton, ActivatePowerupButton, 4)
ORVEX_SETTING_OR(int, PushToTalk, PushToTalkType, 0)
ORVEX_SETTING_OR(bool, VoiceIngame, VoiceIngame, false)
ORVEX_SETTING_OR(int, AnnouncerVoice, AnnouncerVoice, 0)
ORVEX_SETTING_OR(bool, ProtectPersonalSpace, ProtectPersonalSpace, true)
ORVEX_SETTING_OR(int, MusicFadeForVoiceChatEnabled, MusicFadeForVoiceChatEnabled, 0)
ORVEX_SETTING_OR(int, DisplayYURWatch, DisplayYURWatch, 0)

// avatar options
ORVEX_AVATAR_OR(bool, ShowAvatarMenu, true)
ORVEX_AVATAR_OR(bool, ShowOculusAvatar, true)
ORVEX_AVATAR_OR(bool, ShowOtherOculusAvatars, true)

// chat-bot credentials, in memory only
ORVEX_CREDENTIAL(TwitchUserName, Username)
ORVEX_CREDENTIAL(TwitchChannel, Channel)
ORVEX_CREDENTIAL(TwitchOAuth, OauthKey)
