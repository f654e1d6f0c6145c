/*
 * Gives a song's best score and selected difficulty as a pair, or {0, 0} without a stats record.
 */
#include "state/Game_InfoProvider.h"
#include "state/UserSongStats.h"

namespace orvex {

std::pair<int, int> Game_InfoProvider::StatOf(const std::string& key) const
{
    if (!songStats) return {0, 0};
    SongStat stat = songStats->GetStats(key);
    return {stat.BestScore, stat.SelectedDifficulty};
}

}  // namespace orvex
