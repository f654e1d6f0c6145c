#pragma once

namespace orvex {

// What the results scene asks of the layers above it: the ways on that take
// over the scene change, the song's board and the achievements service. The
// results scene's builder (shell/ResultsScene.cpp) hands one to the scene's
// Game_ScoreSceneController as its `links`.
class ScoreSceneLinks {
public:
    virtual ~ScoreSceneLinks() = default;

    // A random song and the selected challenge take over the scene change
    // themselves.
    virtual void playRandomTrack() = 0;
    virtual void playSelectedChallenge() = 0;
    // Loads the song's board on the scene's board panel (the party board in
    // party mode).
    virtual void loadLeaderboard() = 0;
    // Where the achievements the play earned go, one id at a time, in the
    // order they are asked.
    virtual void unlockAchievement(int id) = 0;
};

}  // namespace orvex
