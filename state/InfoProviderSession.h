#pragma once

#include "chartdata/TrackDifficulty.h"
#include "engine/core/Handle.h"
#include "state/DefaultUsersBadges.h"
#include "state/PowerupRules.h"
#include "state/SessionPlayerBadge.h"
#include "state/SongListSortFilterSaveObject.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace orvex {

// The live values of the session on Game_InfoProvider, never saved: the
// chosen difficulty, the practice and mode flags, the note textures, the
// tables indexed by settings values. The facade derives from it, so
// Game_InfoProvider::s_instance->CurrentDifficulty is this field; code that
// reads only these includes this header and reaches the instance's values
// through Current().
class InfoProviderSession {
public:
    // The instance's session values; null while there is no instance.
    static InfoProviderSession* Current();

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

    // The next play is an experience stage chosen in spin, in spiral mode.
    bool WasASpinExperience = false;
    bool WasASpiralExperience = false;
    // The last play was on an experience stage (set by the driver).
    bool WasLastPlayAndExperience = false;
    // The play is one of the online challenges.
    bool OnChallengePlay = false;
    // Challenge play: the chosen stage's scene, read by the challenge's start.
    std::string _scene;

    // Non-stop play: the songs still to play (file names) and the difficulty
    // of each, in the same order. They live on the instance so they outlast
    // the scene changes between songs (shell/Game_InfoProviderNonStop.cpp).
    std::deque<std::string> NonStopPlayList;
    std::deque<TrackDifficulty> NonStopDifficulty;
    int TotalNonStopSongsToPlay = 0;
    bool ShuffleNonStop = false;
    bool isOnNonStopPlay = false;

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
};

}  // namespace orvex
