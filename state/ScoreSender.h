#pragma once

namespace orvex {

class Game_InfoProvider;

// Sends a finished play's score to the online boards (the challenge upload
// when `challenge`), restarting a send in progress. On a failure outside
// non-stop play it sets isOnUploadRetry, counts OnRetryAttemp up and calls
// TrySendScoreToLeaderboard again. The online boards' client
// (GameServerClient, online/) is the one kind: it hands itself to
// Game_InfoProvider::ScoreUploadSender when it becomes the game's client and
// takes itself back when it goes.
class ScoreSender {
public:
    virtual ~ScoreSender() = default;
    virtual void SendScore(Game_InfoProvider& info, bool challenge) = 0;
};

}  // namespace orvex
