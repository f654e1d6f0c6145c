#pragma once

#include "notes/ScoreSceneLinks.h"
#include "shell/ResultsScene.h"

#include <functional>
#include <vector>

namespace orvex::testing {

// The links a test registers the results scene with: counts what the scene
// asks for and hands it on to the game's own links, or to a test's own
// answer where one is set.
class ResultsLinksRecorder : public ScoreSceneLinks {
public:
    void playRandomTrack() override
    {
        ++randoms;
        if (onRandom)
            onRandom();
        else
            linked->playRandomTrack();
    }
    void playSelectedChallenge() override
    {
        ++challenges;
        if (onChallenge)
            onChallenge();
        else
            linked->playSelectedChallenge();
    }
    void loadLeaderboard() override
    {
        ++boardLoads;
        if (onBoardLoad)
            onBoardLoad();
        else
            linked->loadLeaderboard();
    }
    void unlockAchievement(int id) override
    {
        achievements.push_back(id);
        linked->unlockAchievement(id);
    }

    ScoreSceneLinks* linked = &GameResultsLinks();
    int randoms = 0, challenges = 0, boardLoads = 0;
    std::vector<int> achievements;
    // Taken instead of the game's links where set.
    std::function<void()> onRandom, onChallenge, onBoardLoad;
};

}  // namespace orvex::testing
