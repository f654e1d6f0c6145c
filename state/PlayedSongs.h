#pragma once

#include "engine/util/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The names of the songs played at least once, in "played.bin".
struct PlayedSongs {
    std::optional<std::vector<std::string>> Played;

    ORVEX_JSON_FIELDS(Played)

    // A record read without its list gets an empty one.
    void Repair()
    {
        if (!Played) Played.emplace();
    }
    std::string SerializeToJSON() const { return engine::json::write(*this); }
};

}  // namespace orvex
