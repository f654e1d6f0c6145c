#pragma once

#include "notes/NumberedList.h"
#include "notes/SongStat.h"

#include <map>
#include <optional>
#include <string>

namespace orvex {

// The user's play statistics, kept in "songstats.bin": per-song records by
// statistic id, plays per stage, the songs completed all-perfect per
// difficulty name and the songs played per content pack. Any table may be
// missing in a file; it is created empty.
struct UserSongStats {
    std::optional<std::map<std::string, SongStat>> statsBySong;
    std::optional<std::map<std::string, std::int32_t>> stageStats;
    std::optional<std::map<std::string, NumberedList<std::string>>> totalPerfectSongsByDiff;
    std::optional<std::map<std::string, NumberedList<std::string>>> totalPlayedSongsByPack;

    ORVEX_JSON_FIELDS(statsBySong, stageStats, totalPerfectSongsByDiff, totalPlayedSongsByPack)

    // Creates every missing table.
    void Init();
    // The record of a song, or an all-zero one.
    SongStat GetStats(const std::string& scoreID);
    // The file text: two-space indentation, lists in numbered form.
    std::string SerializeToJSON() const;
};

}  // namespace orvex
