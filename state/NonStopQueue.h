#pragma once
// The non-stop queue of the settings object: the songs and difficulties
// played one after another while the scene changes between songs. The queue's
// fields stay on Game_InfoProvider, which forwards its names to this part.

#include "chartdata/TrackDifficulty.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex {

struct Chart;
class Game_InfoProvider;

class NonStopQueue {
public:
    explicit NonStopQueue(Game_InfoProvider& facade) : g(facade) {}

    void FillNonStopList(std::vector<std::shared_ptr<Chart>>& songs, std::vector<int>* DifficultyList, int startIndex);
    std::string GetNextNonStopSongInQueue();
    TrackDifficulty GetNextNonStopSongDifficultyInQueue();

private:
    Game_InfoProvider& g;
};

}  // namespace orvex
