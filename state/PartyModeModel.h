#pragma once

#include "state/NumberedList.h"
#include "state/ScoreUser.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The local party-mode boards, kept in "partymode.bin": board key (board name,
// "-", difficulty name) to its rows, each board sorted by score, the newer of
// two equal scores first, and at most MAX_ROWS long. A file without the map
// reads as empty.
struct PartyModeModel {
    static constexpr std::size_t MAX_ROWS = 10;
    static constexpr std::size_t MAX_LAST_NAMES = 10;

    std::optional<std::map<std::string, NumberedList<ScoreUser>>> partyScores;

    ORVEX_JSON_FIELDS(partyScores)

    // The board key of a song's board and a difficulty name ("Expert").
    static std::string BoardKey(const std::string& leaderboardName, const std::string& difficulty)
    {
        return leaderboardName + "-" + difficulty;
    }

    // Gives a record read without its map an empty one.
    void Repair();
    // Adds a row to a board; the board keeps its best MAX_ROWS.
    void UpdateScore(const std::string& scoreID, const ScoreUser& score);
    // The board's rows by 0-based rank, each with position = rank + 1; empty
    // for a board that does not exist.
    std::map<int, ScoreUser> GetScores(const std::string& scoreID);
    // The file text: two-space indentation, each board's rows in numbered form.
    std::string SerializeToJSON() const;

    // The last party names (newest first, at most MAX_LAST_NAMES): a name not
    // yet there goes first, followed by the others in text order, so a full
    // list drops the one that sorts last. A name already there changes nothing.
    static void AddNameToUserList(std::vector<std::string>& names, const std::string& username);
    // The names in text order (culture-aware), as the name buttons show them.
    static void SortNames(std::vector<std::string>& names);
    // The party name an entered text gives: an empty text keeps the current
    // name, and an empty name becomes "None".
    static std::string NameFromKeyboard(const std::string& entered, const std::string& current);
};

}  // namespace orvex
