/*
 * Creates the statistics tables on demand, looks up one song's record and returns a copy of it,
 * and writes the whole struct as JSON text.
 */
#include "notes/UserSongStats.h"

namespace orvex {

void UserSongStats::Init()
{
    if (!statsBySong) statsBySong.emplace();
    if (!stageStats) stageStats.emplace();
    if (!totalPerfectSongsByDiff) totalPerfectSongsByDiff.emplace();
    if (!totalPlayedSongsByPack) totalPlayedSongsByPack.emplace();
}

SongStat UserSongStats::GetStats(const std::string& scoreID)
{
    if (!statsBySong) statsBySong.emplace();
    // A find instead of operator[], so asking for an unknown song adds no record.
    auto it = statsBySong->find(scoreID);
    return it == statsBySong->end() ? SongStat{} : it->second;
}

std::string UserSongStats::SerializeToJSON() const
{
    ListNumbering numbering;
    return engine::json::write(*this);
}

}  // namespace orvex
