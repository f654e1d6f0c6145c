#pragma once

#include "chartdata/Chart.h"
#include "chartdata/TrackDifficulty.h"
#include "engine/math/Random.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Game_Track;

// The menu room that plays a song of PlayTrackDirect itself while it is up:
// the older menu room controller, a singleton of the scene flow found through
// engine::SceneSingletons (the badge's position picker also asks whether that
// room is up, to follow its pointer hand).
class DirectPlayRoom {
public:
    virtual ~DirectPlayRoom() = default;
    // Plays built-in song `track` on stage `stage` at `difficulty`.
    virtual void PlayDirect(int track, int stage, TrackDifficulty difficulty) = 0;
};

// The song library's direct ways into a song, past the song selection menu:
// the next song of a non-stop list, a random song from the results scene, and
// a built-in song by index (challenges, launch deep links). Each builds a
// Game_Track record, names its leaderboards, hands it to the process-wide
// object and loads the hub "4.PreloaderRoom", which loads the stage. Every
// failure is caught and logged and ends in the hub on the way to the menu
// scene, so a song that cannot start never leaves the player stuck.
//
// Also the pieces that form a song's identity: the leaderboard root and board
// names, the full load of a header chart, a file hash.
//
// These are the song library's (OrvexsFinder's) static entry points.
class DirectPlay {
public:
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";
    static constexpr const char* SPIRAL_STAGE_SCENE = "01.Spiral Stage";
    // The sixth built-in song stands in for every "coming soon" chart.
    static constexpr std::size_t SOON_STAND_IN_INDEX = 5;

    struct BoardNames {
        std::string LeaderBoardRoot;
        std::string m_LeaderboardName;
        std::string OculusLeaderboardName;
    };

    // --- song identity ------------------------------------------------------------

    // The letters and decimal digits of the text, in order. Judged per UTF-16
    // unit, as the boards were named when they were made: letters outside the
    // basic plane are dropped with everything else.
    static std::string SanitizeString(std::string_view text);
    // Root and board names of a chart at difficulty `d`; `builtIn` by default
    // from the chart's IsAdminOnly.
    static BoardNames MakeBoardNames(const Chart& chart, TrackDifficulty d);
    static BoardNames MakeBoardNames(const Chart& chart, TrackDifficulty d, bool builtIn);
    // 1..5 map to themselves; every other value (NONE too) to Easy.
    static TrackDifficulty IndexToDifficulty(int index);
    static int DifficultyToIndex(TrackDifficulty difficulty);
    // Lower-case hex SHA-256 of the file's bytes; "" (and a log line) on failure.
    static std::string GetFileHash(const std::string& path);

    // --- entry points ---------------------------------------------------------------

    static void SetNewPlayingTrack(const std::string& key);
    static void PlayTrackDirect(int track, int stage, bool spinMode);
    // Draws a song not yet played this session and a stage of the list in use.
    // When every song has been played, goes back to the menu.
    static void PlayRandomTrack();
    static void PlayTrackFromMiddleware(int middlewareIndex, bool spinMode, TrackDifficulty difficulty,
                                        bool SetPlayMetadata, const std::string& TargetStage, bool customStage);
    // The generated tutorial of `type` (0 the basic course, 1 the rhythm
    // drill, 2 the force drill) on the first stage, without spin, spiral or a
    // leaderboard. False, with nothing changed, when the library holds no
    // tutorial chart.
    static bool PlayTutorial(int type);
    // The full chart of a header: nothing while the container reader has not
    // started or is busy, or when the read fails. The header keeps its place
    // in the chart cache; the caller owns the result.
    static std::shared_ptr<Chart> LoadNotInitChart(const Chart& header);

    // --- helpers the rules share ------------------------------------------------------

    // The index among `hashes` (the songs in library order, a coming-soon
    // song under its stand-in's hash) of a uniform draw among those not in
    // `played`; none when every one is played.
    static std::optional<int> DrawUnplayed(const std::vector<std::string>& hashes,
                                           const std::vector<std::string>& played, engine::RandomGenerator& random);
    // The menu scene of the MenuScene setting.
    static std::string MenuSceneName();
    // NextSceneToLoad = the menu scene, then the hub at once.
    static void GoBackToMenu();
    // The record filled from the chart, on a new object at the world origin.
    static Game_Track* BuildTrack(const Chart& chart, TrackDifficulty boardDifficulty);
    static Game_Track* BuildTrack(const Chart& chart, TrackDifficulty boardDifficulty, bool builtIn);
    // The same filling of a record that stands in a scene already.
    static void FillTrack(Game_Track& track, const Chart& chart, TrackDifficulty boardDifficulty, bool builtIn);
    // A song of the built-in list. Its chart's IsAdminOnly is set only once
    // the song list has been built, so direct play asks the library instead.
    static bool IsBuiltIn(const Chart& chart);
    // The song list position a direct start leaves for the menu.
    static void SetListPosition(const Chart& chart);
    static void SetListPosition(const Chart& chart, bool builtIn);
    // "song_selected" with the record's song, difficulty and the play mode.
    static void SendSongSelected(const Game_Track& track, const Chart& chart, const std::string& origin,
                                 bool isNonStop);

    // The random stream of the draws (seeded; tests reseed it).
    static engine::RandomGenerator& random();

private:
    static std::shared_ptr<Chart> FullChart(const std::shared_ptr<Chart>& cached);
    static std::shared_ptr<Chart> SoonStandIn();
    static std::string EffectiveHash(const std::string& key);
    static void HandOver(Game_Track& track);
};

}  // namespace orvex
