#pragma once

#include "engine/util/Json.h"

#include <cstdint>
#include <string>

namespace orvex {

// One song of a playlist, by identity hash or by name and author, with the
// difficulty it is played at from the playlist.
struct PlaylistSong {
    std::string hash;
    std::string name;
    std::string author;
    std::string beatmapper;
    std::int32_t difficulty = 0;
    float trackDuration = 0.0f;
    std::int64_t addedTime = 0;

    ORVEX_JSON_FIELDS(hash, name, author, beatmapper, difficulty, trackDuration, addedTime)

    bool operator==(const PlaylistSong&) const = default;
};

}  // namespace orvex
