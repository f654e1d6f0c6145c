#pragma once

#include <functional>
#include <optional>
#include <string>

#include "chartdata/ChartCollections.h"
#include "chartdata/TrackDifficulty.h"
#include "engine/audio/AudioClip.h"
#include "state/PlayModifiers.h"

namespace orvex {

class Game_InfoProvider;

// What a stage scene reads of the process-wide state when it starts: the
// chart and song the menu chose, the play flags and the settings the driver
// and the track controller use. The driver takes Current() from the state
// object when it is created (FromState) and hands back what the play changes
// there (StoreInState: the settled difficulty, the practice requests it
// served). With readFromState off, Current() is used as it stands: tests pin
// a play that way. Values are the ones the game uses while nothing was chosen.
//
// Four links stand for the song library and the container reader: the
// tutorial's clip, the cache key of a built-in song, its cached clip, and the
// extraction of a custom song's audio, which calls back with the extracted
// file (or "" on error) and may not call back at all when the container is
// missing. FromState leaves them empty; the driver links the library
// (LinkSongLibrary) when it reads the state object.
struct PlayInputs {
    // Chart of the play (every difficulty).
    std::optional<Beats> beats;
    std::optional<Effects> effects;
    std::optional<Jumps> jumps;
    std::optional<Crouchs> crouchs;
    std::optional<Slides> slides;
    std::optional<Squares> squares;
    std::optional<Triangles> triangles;
    std::optional<Bookmarks> bookmarks;
    std::optional<Lights> lights;
    float SongOffset = 0;  // ms
    float SongBPMFloat = 120;
    bool UsingBeatMeasure = false;
    TrackDifficulty playDifficulty = TrackDifficulty::Normal;
    TrackDifficulty CurrentDifficulty = TrackDifficulty::Normal;
    std::string songDifficulty;
    float CustomDiffSpeed = 1;

    // Song audio.
    bool SongDataIntilialized = false;
    engine::AudioClipPtr source;
    float pitch = 1;
    int DurationOnSeconds = 0;
    bool IsCustomSong = false;
    std::string FilePath;  // the song container
    std::string name;
    std::string author;

    // Modes and practice.
    bool TutorialMode = false;
    int TutorialType = 0;  // 0 basic, 1 rhythm, 2 force
    engine::AudioClipPtr tutorialClip;
    bool PracticeMode = false;
    float PauseButtonDelayValue = 3;  // s the pause button is held
    float PracticePlaySpeed = 1;
    int PracticeTimeToStart = 0;
    int PracticeTimeToLoop = 0;
    bool PracticeLoopEnabled = false;
    bool PracticeFlagForJump = false;
    bool PracticeFlagForLoop = false;
    bool PracticeFlagLoopDisabled = false;
    int RotationModeEnabled = 0;  // spin amount, 0 none

    // The play's modifiers, read once through the state object's accessors.
    PlayModifiers modifiers;

    // Settings.
    int PointerController = 0;  // 0 right, 1 left
    bool SeatedModeEnabled = false;
    float SeatedModeHorizontalScale = 0;
    float SeatedModeVerticalScale = 1.32f;
    bool SwitchControllColors = false;
    float MusicVolume = 1;
    int MusicFadeForVoiceChatEnabled = 0;
    bool AutoHeight = false;
    float SavedHeight = 0;
    float CenterOffset = 0;
    float TopOffset = 0, BottomOffset = 0, GripScale = 1;
    float LatencyOffset = 0;  // ms
    float RoomAdjustX = 0, RoomAdjustY = 0, RoomAdjustZ = 0, RoomAdjustRotation = 0;
    float SeatedModeHorizontalObstacleAdjustment = 0, SeatedModeVerticalObstacleAdjustment = 0;
    std::string DefaultIndicatorColorLeft, DefaultIndicatorColorRight;
    std::string OneHandSpecialIndicatorColor, TwoHandSpecialIndicatorColor;
    std::string ObstaclesColor, ObstaclesRimColor;
    std::string DefaultPerfectPointsColor, DefaultGoodPointsColor, DefaultBadPointsColor;
    // What the play keeps and writes back when it saves the settings.
    int SFXEnabled = 1;  // the hit-sound type
    float SFXVolume = 0.5f;
    bool GlichEnabled = false;
    float RenderViewportScale = 1;
    int ScaleUnit = 1;  // 1 metres
    bool ImmersionMode = false;
    int HitParticles = 1;
    bool StaticBackground = false;
    int LinesQuality = 0;
    bool LineColorFill = true;

    // Song library and container reader.
    std::function<std::optional<std::string>(const std::string& authorDashName)> NameCacheKey;
    std::function<engine::AudioClipPtr(const std::string& key)> GetAudioFromCache;
    std::function<void(const std::string& zipPath, std::function<void(std::string)> callback)> GetAudioClipFromZip;

    static constexpr float GRID_SCALES[6] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    float GridScaleFactor() const
    {
        int index = TutorialMode ? 0 : modifiers.GridScale;
        return index >= 0 && index < 6 ? GRID_SCALES[index] : 1.0f;
    }

    static PlayInputs FromState(const Game_InfoProvider& state);
    void StoreInState(Game_InfoProvider& state) const;
    static inline bool readFromState = true;

    static PlayInputs& Current();
    // Back to the defaults (tests, and the engine reset).
    static void Reset();
};

}  // namespace orvex
