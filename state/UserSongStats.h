#pragma once

#include "state/NumberedList.h"
#include "state/ScoreUser.h"
#include "state/SongStat.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The user's play statistics, kept in "songstats.bin": per-song records by
// statistic id, plays per stage, the songs completed all-perfect per
// difficulty name and the songs played per content pack. Any table may be
// missing in a file; it is created empty on first use.
struct UserSongStats {
    std::optional<std::map<std::string, SongStat>> statsBySong;
    std::optional<std::map<std::string, std::int32_t>> stageStats;
    std::optional<std::map<std::string, NumberedList<std::string>>> totalPerfectSongsByDiff;
    std::optional<std::map<std::string, NumberedList<std::string>>> totalPlayedSongsByPack;

    ORVEX_JSON_FIELDS(statsBySong, stageStats, totalPerfectSongsByDiff, totalPlayedSongsByPack)

    // Pack keys in priority order: a song counts under the first one its tags
    // hold. The base pack is third; a user song without one counts as "CUSTOM".
    static const std::array<std::string, 9>& PackPriority();
    static constexpr const char* CUSTOM_PACK_KEY = "CUSTOM";

    // What a play's record needs of the session besides its figures.
    struct PlayContext {
        int difficulty = 0;                              // TrackDifficulty
        int mode = 0;                                    // the settings' play mode
        bool hasSession = false;                         // false: no per-pack count
        const std::vector<std::string>* tags = nullptr;  // null: no per-pack count
        bool isCustom = false;
    };
    // The context of the info provider's current song (no session without it).
    static PlayContext CurrentContext();

    // A hit share in percent; 0 when there were no notes, so a chart without
    // notes never writes NaN into the file.
    static float SharePercent(float count, float total);

    // Creates every missing table.
    void Init();
    // Records one finished play (running sums, best score, per-difficulty and
    // per-pack lists). A record kept under oldID moves to scoreID first.
    // Exceptions end the update with the log line "Update stats error ...".
    void UpdateSongStat(const std::string& scoreID, const ScoreUser& score, float perfect, float good, float poor,
                        float force, const std::string& songName, const std::string& oldID, const std::string& artist);
    void UpdateSongStat(const PlayContext& context, const std::string& scoreID, const ScoreUser& score, float perfect,
                        float good, float poor, float force, const std::string& songName, const std::string& oldID,
                        const std::string& artist);
    // Counts one play of a stage.
    void UpdateStageStat(const std::string& stageID);
    // The record of a song, or an all-zero one.
    SongStat GetStats(const std::string& scoreID);
    // The file text: two-space indentation, lists in numbered form.
    std::string SerializeToJSON() const;
};

}  // namespace orvex
