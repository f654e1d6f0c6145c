#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// One score of a game server board.
struct Score {
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t Rank = 0;
    std::int32_t BaseScore = 0;
    std::int32_t ModifiedScore = 0;
    std::int32_t NotesHit = 0;
    std::int32_t Modifiers = 0;
    std::string PlayerId;
    double GoodHitPercent = 0;
    double PoorHitPercent = 0;
    double PerfectHitPercent = 0;
    double PunchIntensityAvg = 0;
    std::int32_t MaxCombo = 0;
    std::int32_t Pb = 0;
    std::int32_t Hmd = 0;
    std::string TimeSet;
    std::int32_t ChallengeWins = 0;
};

struct LeaderboardInfoDownload {
    std::int32_t Id = 0;
    std::string CreatedDate;
    std::optional<Score> PlayerScore;
    std::int32_t MaxCombo = 0;
};

// A board query's reply: {"Leaderboard": {"LeaderboardInfo": ..., "Scores": [...]}},
// keys in any case, null values skipped.
struct RequestLeaderboard {
    std::optional<LeaderboardInfoDownload> LeaderboardInfo;
    std::vector<Score> Scores;

    // Throws std::exception on text that is not such a reply.
    static RequestLeaderboard Parse(const std::string& text);
};

namespace serverjson {

// Why a server reply could not be read, fit for the log: the byte where the
// text stops being JSON, or the shape that was not met. Never the reply's text.
std::string ReadFailure(const std::exception& e);

}  // namespace serverjson

}  // namespace orvex
