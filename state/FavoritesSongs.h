#pragma once

#include "engine/util/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex {

// The user's favourite songs in "favorites.bin", each entry
// name + "-" + author + "-" + identity hash.
struct FavoritesSongs {
    std::optional<std::vector<std::string>> Favorite;

    ORVEX_JSON_FIELDS(Favorite)

    // A record read without its list gets an empty one.
    void Repair()
    {
        if (!Favorite) Favorite.emplace();
    }
    std::string SerializeToJSON() const { return engine::json::write(*this); }
};

}  // namespace orvex
