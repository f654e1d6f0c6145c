#pragma once

#include "chartdata/TrackDifficulty.h"
#include "engine/util/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Game_Track;

// What the process-wide object tells the menu about how the game was
// launched: nothing special, a multiplayer lobby (joined at random, to a
// private room, or named by DeeplinkData.RoomID), or a song.
enum class ActionAfterFirstLoad : std::int32_t {
    NONE = 0,
    MULTIPLAYER_LOBBY = 1,
    MULTIPLAYER_LOBBY_RANDOM = 2,
    MULTIPLAYER_LOBBY_PRIVATE = 3,
    SONG = 4,
};

// The JSON message of a launch deep link; keys are the field names and
// missing keys keep these defaults.
struct DeepLinkMessageData {
    int SongIndex = 0;
    bool IsChallenge = false;
    std::string ChallengeLeaderboardName;
    int Difficulty = 0;  // a TrackDifficulty value

    bool operator==(const DeepLinkMessageData&) const = default;
    ORVEX_JSON_FIELDS(SongIndex, IsChallenge, ChallengeLeaderboardName, Difficulty)
};

// The launch deep link as the start-up scene understood it.
struct DeeplinkData {
    std::string MessageString;
    DeepLinkMessageData Message;
    std::string ApiName;
    std::string LaunchType;
    std::uint64_t RoomID = 0;
    bool IsPrivate = false;

    bool operator==(const DeeplinkData&) const = default;
};

// Where SessionPlayState::SetTrack hands a record over for play while one is
// linked. The game links none: the process-wide object's current song takes
// the record. A test links one to see each hand-over (the current song keeps
// only the last) and to keep the record from the current song.
class TrackHandOver {
public:
    virtual ~TrackHandOver() = default;
    virtual void HandOver(Game_Track& track) = 0;
};

// The session values that the start-up scene, the menu room and direct play
// hand to one another through the process-wide object: the launch action and
// deep link, the songs started this session.
// They live for the whole run; Reset (also run by the engine reset) restores
// them.
struct SessionPlayState {
    // --- launch -----------------------------------------------------------------
    static inline ActionAfterFirstLoad FirstLoadAction = ActionAfterFirstLoad::NONE;
    static inline orvex::DeeplinkData DeeplinkData;
    // The store's board of a challenge link; the challenge panel opens and clears it.
    static inline std::string DeepLinkOculusChallengeApiName;

    // --- the play being handed over ---------------------------------------------
    // (the difficulty, stage and custom-stage flag are the current song's, in
    // the process-wide object)
    // Leaderboard hashes of the songs started by non-stop and random play.
    static inline std::vector<std::string> PlayedCurrentSession;

    // The random-stage choice of the stage menu: direct play draws the stage
    // even when a stage scene is set.
    static inline bool RandomStage = false;

    // Hands the record of the song to play on: to `handOver` when linked
    // (tests), else to the process-wide object's current song.
    static inline TrackHandOver* handOver = nullptr;
    static void SetTrack(Game_Track& track);

    static bool IsPlayedThisSession(const std::string& hash);
    static void Reset();
};

}  // namespace orvex
