#pragma once

#include "engine/services/StoreTypes.h"
#include "online/server/BoardRecords.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// A server-made challenge: a built-in song at a fixed difficulty, mode and
// modifiers over a time window.
struct OrvexChallenge {
    std::int32_t Id = 0;
    std::string Name;
    std::string SongName;
    std::string SongAuthorName;
    std::int32_t Difficulty = 0;
    std::int32_t Modifiers = 0;
    std::int32_t Mode = 0;
    std::int32_t SongId = 0;
    std::string LeaderboardHash;
    std::string OculusLeaderboard;
    std::int32_t Participants = 0;
    bool IsUserParticipating = false;
    std::string StartDate;
    std::string EndDate;
    std::int32_t Featured = 0;
    std::optional<Score> StreamerScore;
    // The headset store's challenge of the same board, once joined to the list.
    std::optional<engine::Challenge> OculusChallenge;
    bool IsFinished = false;
};

// The challenge lists of the game server.
struct OrvexChallenges {
    std::vector<OrvexChallenge> challengesList;
    std::vector<OrvexChallenge> filteredChallengeList;
    std::vector<OrvexChallenge> finishedChallengesList;
    // The store's challenges by their board name; the first of a name wins.
    std::map<std::string, engine::Challenge> oculusChallengesLookUp;

    OrvexChallenges() = default;
    // The current list from the server's reply, joined with the store's
    // challenges; sorted by Featured, highest first. A reply that does not read
    // leaves every list empty and writes one line (the position, never the text).
    OrvexChallenges(const std::string& json, const std::optional<std::vector<engine::Challenge>>& storeChallenges,
                    bool onHeadsetStore);

    // The reply of a challenge list ({"Challenges": [...]}, keys in any case),
    // sorted by Featured, highest first. Off the headset store only challenges
    // without a store board stay. Throws std::exception on a reply of another shape.
    static std::vector<OrvexChallenge> ParseList(const std::string& json, bool onHeadsetStore);
    // The finished list: every entry finished, newest EndDate first; a reply
    // that does not read gives an empty list and one line.
    void SetFinishedChallenges(const std::string& json, bool onHeadsetStore);
    // Newest EndDate first; a date that does not read sorts last.
    static void SortFinished(std::vector<OrvexChallenge>& list);
    // Unix seconds (UTC) of a server date ("2026-03-01", "2026-03-01T10:20:30Z", with or
    // without fractions); none for a text that is not such a date.
    static std::optional<std::int64_t> ParseDate(const std::string& text);
    // The filtered list: only the player's challenges, or all of them.
    void ShowOnlyUserChallenges(bool onlyUser);
    // The first not-yet-joined challenge of that id gets the user and one more participant.
    void SetChallengedAsPlayedByUser(std::int32_t id);
    // Index in the current list of the first challenge of that store board; -1 for "" or none.
    int GetChallengeByOculusLeaderbaordName(const std::string& name) const;
};

}  // namespace orvex
