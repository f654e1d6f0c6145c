/*
 * Turns finished plays into running statistics held in four optional tables and writes them out as
 * JSON text. A play enters through the short UpdateSongStat, which takes a snapshot of the session
 * and passes it to the long overload; that one works on a copy of the song's record, stores it
 * back, then adds the song id to the all-perfect and per-pack lists. The tables are created on
 * demand, so calling Init first is optional. Hit figures pass through Finite before they are
 * summed, which keeps the text readable at the next start.
 */
#include "state/UserSongStats.h"

#include "chartdata/ContentPacks.h"
#include "chartdata/TrackDifficulty.h"
#include "engine/core/Log.h"
#include "state/CurrentSongState.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSession.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace orvex {

namespace {
// A non-finite sum cannot be written as a JSON number and would make the
// whole file unreadable at the next start; such a value counts as 0.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// Works on a copy and writes it back only when the id is new, so replaying a song leaves its list
// and order unchanged. An unknown key starts a new list.
void AddOnce(std::map<std::string, NumberedList<std::string>>& lists, const std::string& key, const std::string& id)
{
    NumberedList<std::string> list;
    if (auto it = lists.find(key); it != lists.end()) list = it->second;
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    lists[key] = list;
}
}  // namespace

// The table is filled on the first call and kept for the rest of the run, so
// ContentPacks::PackList() must hold at least nine entries by then.
const std::array<std::string, 9>& UserSongStats::PackPriority()
{
    // The first page of the pack list, in its order: the one table of packs.
    static const std::array<std::string, 9> keys = [] {
        std::array<std::string, 9> first{};
        for (std::size_t i = 0; i < first.size(); ++i) first[i] = ContentPacks::PackList()[i].tag;
        return first;
    }();
    return keys;
}

// The returned tags pointer refers to the current song's own list, so use the context at once
// rather than storing it. An existing session is taken to mean that the records and song state
// exist too.
UserSongStats::PlayContext UserSongStats::CurrentContext()
{
    PlayContext context;
    const InfoProviderSession* session = InfoProviderSession::Current();
    if (!session) return context;
    const InfoProviderRecords& records = *InfoProviderRecords::Current();
    const CurrentSongState& song = *CurrentSongState::Current();
    context.hasSession = true;
    context.difficulty = static_cast<int>(session->CurrentDifficulty);
    context.mode = records.orvexSettings ? static_cast<int>(records.orvexSettings->SelModsMode) : 0;
    context.tags = &song.SongTags;
    context.isCustom = song.IsCustomSong;
    return context;
}

float UserSongStats::SharePercent(float count, float total)
{
    // Written as a negated comparison so that a NaN total also gives 0. For example, 3 of 4 notes
    // gives 75.
    if (!(total > 0.0f)) return 0.0f;
    return Finite(count / total * 100.0f);
}

void UserSongStats::Init()
{
    if (!statsBySong) statsBySong.emplace();
    if (!stageStats) stageStats.emplace();
    if (!totalPerfectSongsByDiff) totalPerfectSongsByDiff.emplace();
    if (!totalPlayedSongsByPack) totalPlayedSongsByPack.emplace();
}

void UserSongStats::UpdateSongStat(const std::string& scoreID, const ScoreUser& score, float perfect, float good,
                                   float poor, float force, const std::string& songName, const std::string& oldID,
                                   const std::string& artist)
{
    UpdateSongStat(CurrentContext(), scoreID, score, perfect, good, poor, force, songName, oldID, artist);
}

void UserSongStats::UpdateSongStat(const PlayContext& context, const std::string& scoreID, const ScoreUser& score,
                                   float perfect, float good, float poor, float force, const std::string& songName,
                                   const std::string& oldID, const std::string& artist)
{
    try {
        if (!statsBySong) statsBySong.emplace();
        SongStat stat;
        if (auto it = statsBySong->find(scoreID); it != statsBySong->end())
            stat = it->second;
        else
            (*statsBySong)[scoreID] = SongStat{};

        if (auto old = statsBySong->find(oldID); old != statsBySong->end() && oldID != scoreID) {
            stat = old->second;
            statsBySong->erase(old);
        }

        stat.TimesComplete += 1;
        // Strictly greater, so an equal score keeps the difficulty and mode of the earlier best.
        if (score.score > stat.BestScore) {
            stat.BestScore = score.score;
            stat.SelectedDifficulty = context.difficulty;
            stat.SelectedMode = context.mode;
        }
        stat.TimesPerfect += score.wasPerfect;

        if (!stat.DifficultiesMap) stat.DifficultiesMap = NumberedList<std::int32_t>(6, 0);
        auto& map = *stat.DifficultiesMap;
        // A loaded list may be empty or of another length. Empty is skipped because clamp needs an
        // upper bound of at least 0; with six counters, difficulty 7 lands in index 5 and -2 in
        // index 0.
        if (!map.empty()) {
            int index = std::clamp(context.difficulty, 0, static_cast<int>(map.size()) - 1);
            map[static_cast<std::size_t>(index)] += 1;
        }

        // These four fields hold sums, not averages: plays of 90 and 80 store 170, to be divided
        // by TimesComplete for the mean. The inner Finite lets a bad figure add 0 and keep the
        // earlier sum; the outer one resets a sum that overflowed.
        stat.GoodHitPecent = Finite(stat.GoodHitPecent + Finite(good));
        stat.PoorHitPercent = Finite(stat.PoorHitPercent + Finite(poor));
        stat.PerfecHittPercent = Finite(stat.PerfecHittPercent + Finite(perfect));
        stat.PunchIntesityAVG = Finite(stat.PunchIntesityAVG + Finite(force));
        stat.SongName = songName;
        stat.SongArtist = artist;
        stat.LastTimePlayed = score.timeStamp;
        (*statsBySong)[scoreID] = stat;

        if (score.wasPerfect >= 1) {
            if (!totalPerfectSongsByDiff) totalPerfectSongsByDiff.emplace();
            AddOnce(*totalPerfectSongsByDiff,
                    std::string(TrackDifficultyName(static_cast<TrackDifficulty>(context.difficulty))), scoreID);
        }

        if (context.hasSession && context.tags) {
            std::string key;
            // The order of the packs decides, not the order of the tags: a song tagged with the
            // second and fifth pack counts only under the second.
            for (const std::string& pack : PackPriority()) {
                if (std::find(context.tags->begin(), context.tags->end(), pack) != context.tags->end()) {
                    key = pack;
                    break;
                }
            }
            if (key.empty()) key = context.isCustom ? CUSTOM_PACK_KEY : PackPriority()[2];
            if (!totalPlayedSongsByPack) totalPlayedSongsByPack.emplace();
            AddOnce(*totalPlayedSongsByPack, key, scoreID);
        }
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("Update stats error ") + e.what());
    }
}

void UserSongStats::UpdateStageStat(const std::string& stageID)
{
    // A new stage id starts at 0, so its first play stores 1.
    if (!stageStats) stageStats.emplace();
    (*stageStats)[stageID] += 1;
}

SongStat UserSongStats::GetStats(const std::string& scoreID)
{
    try {
        if (!statsBySong) statsBySong.emplace();
        // Uses find rather than the index operator, so asking about an unplayed song adds no empty
        // record to the saved table.
        auto it = statsBySong->find(scoreID);
        return it == statsBySong->end() ? SongStat{} : it->second;
    } catch (const std::exception&) {
        ErrorLogWriter::WriteToLogFile("There was a error getting stats");
        return SongStat{};
    }
}

std::string UserSongStats::SerializeToJSON() const
{
    // Not passed to the writer: it takes effect by being alive during the write, so it must stay a
    // named local declared before it.
    ListNumbering numbering;
    return engine::json::write(*this);
}

}  // namespace orvex
