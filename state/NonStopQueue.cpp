/*
 * Builds the queue of songs for a non-stop run and hands it out from the front. File names and
 * difficulties sit in two parallel lists that are filled and trimmed together but popped by
 * separate calls, so a caller must take one of each per song to keep them paired. The
 * Game_InfoProvider methods at the end only forward to the queue object.
 */
#include "state/NonStopQueue.h"

#include "state/Game_InfoProvider.h"
#include "state/OrvexExtensions.h"

#include "chartdata/Chart.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Random.h"
#include "state/SongListLibrary.h"

#include <algorithm>
#include <numeric>

namespace orvex {

namespace {

// Whether the song list's library holds a chart of this name.
bool Listed(const std::string& name)
{
    // Without a library no song counts as listed, and the queue stays empty.
    const SongListLibrary* list = engine::SceneSingletons::Find<SongListLibrary>();
    return list && list->HoldsSongNamed(name);
}

}  // namespace

void NonStopQueue::FillNonStopList(std::vector<std::shared_ptr<Chart>>& songs, std::vector<int>* DifficultyList,
                                   int startIndex)
{
    // Cleared before the check below, so a refused build leaves no songs of an earlier run.
    g.NonStopPlayList.clear();
    g.NonStopDifficulty.clear();
    g.TotalNonStopSongsToPlay = 0;

    // A short difficulty list once left a half-built queue that still played;
    // now nothing is queued and the run falls back to the menu.
    if (DifficultyList && DifficultyList->size() < songs.size()) {
        // Only a shorter list is refused: 2 difficulties for 3 songs queue nothing, while with 4
        // for 3 the fourth is never used.
        Game_InfoProvider::WriteToLogFile("Non stop list not built: " + std::to_string(DifficultyList->size()) +
                                          " difficulties for " + std::to_string(songs.size()) + " songs");
        return;
    }

    if (g.ShuffleNonStop && songs.size() > 1) {
        // Songs and difficulties move as pairs: shuffling only the songs put
        // playlist difficulties on the wrong songs (even ones without notes).
        std::vector<std::size_t> order(songs.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        Util::Extensions::OrvexExtensions::Shuffle(order);
        std::vector<std::shared_ptr<Chart>> shuffled;
        std::vector<int> shuffledDifficulties;
        // With the order 2, 0, 1, songs A, B, C with difficulties 1, 2, 3 become C, A, B with 3,
        // 1, 2.
        for (std::size_t i : order) {
            shuffled.push_back(songs[i]);
            if (DifficultyList) shuffledDifficulties.push_back((*DifficultyList)[i]);
        }
        // Both parameters belong to the caller, who sees the shuffled order afterwards.
        songs = std::move(shuffled);
        if (DifficultyList) {
            // Copied over the front rather than assigned, so a longer list keeps its size and its
            // extra entries.
            std::copy(shuffledDifficulties.begin(), shuffledDifficulties.end(), DifficultyList->begin());
        }
    }

    for (std::size_t position = 0; position < songs.size(); ++position) {
        const auto& chart = songs[position];
        if (!chart || chart->DisplayAsSoon || !Listed(chart->Name)) continue;
        g.NonStopPlayList.push_back(chart->OrvexFileName);
        // Indexed by the position in songs, not in the queue, so a skipped song takes its
        // difficulty with it.
        g.NonStopDifficulty.push_back(DifficultyList ? static_cast<TrackDifficulty>((*DifficultyList)[position])
                                                     : g.CurrentDifficulty);
    }
    // Counted before the trim below: 5 queued songs with startIndex 2 leave 3 to play but a total
    // of 5.
    g.TotalNonStopSongsToPlay = static_cast<int>(g.NonStopPlayList.size());

    // startIndex counts queued songs, after shuffling and skipping. Zero, a negative value or one
    // past the last song keeps the whole queue.
    if (startIndex > 0 && startIndex < g.TotalNonStopSongsToPlay) {
        g.NonStopPlayList.erase(g.NonStopPlayList.begin(), g.NonStopPlayList.begin() + startIndex);
        g.NonStopDifficulty.erase(g.NonStopDifficulty.begin(), g.NonStopDifficulty.begin() + startIndex);
    }
}

std::string NonStopQueue::GetNextNonStopSongInQueue()
{
    // An empty name tells the caller that the queue has run out.
    if (g.NonStopPlayList.empty()) return {};
    std::string next = std::move(g.NonStopPlayList.front());
    g.NonStopPlayList.pop_front();
    return next;
}

TrackDifficulty NonStopQueue::GetNextNonStopSongDifficultyInQueue()
{
    // The fallback is PlayDifficulty, not the CurrentDifficulty used while filling.
    if (g.NonStopDifficulty.empty()) return g.PlayDifficulty;
    const TrackDifficulty next = g.NonStopDifficulty.front();
    g.NonStopDifficulty.pop_front();
    return next;
}

// --- the facade's names -------------------------------------------------------------

void Game_InfoProvider::FillNonStopList(std::vector<std::shared_ptr<Chart>>& songs, std::vector<int>* DifficultyList,
                                        int startIndex)
{
    nonStopQueue->FillNonStopList(songs, DifficultyList, startIndex);
}
std::string Game_InfoProvider::GetNextNonStopSongInQueue() { return nonStopQueue->GetNextNonStopSongInQueue(); }
TrackDifficulty Game_InfoProvider::GetNextNonStopSongDifficultyInQueue()
{
    return nonStopQueue->GetNextNonStopSongDifficultyInQueue();
}

}  // namespace orvex

ENGINE_SEAM(orvex::SongListLibrary);
