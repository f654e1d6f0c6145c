#pragma once

#include "notes/NumberedList.h"
#include "notes/ScoreUser.h"

#include <map>
#include <optional>
#include <string>

namespace orvex {

// The local party-mode boards, kept in "partymode.bin": board key (board name,
// "-", difficulty name) to its rows. A file without the map reads as empty.
struct PartyModeModel {
    std::optional<std::map<std::string, NumberedList<ScoreUser>>> partyScores;

    ORVEX_JSON_FIELDS(partyScores)

    // Gives a record read without its map an empty one.
    void Repair();
    // The file text: two-space indentation, each board's rows in numbered form.
    std::string SerializeToJSON() const;
};

}  // namespace orvex
