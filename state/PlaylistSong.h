#pragma once

#include <string>

namespace orvex {

// One song of a playlist, by identity hash or by name and author.
struct PlaylistSong {
    std::string hash;
    std::string name;
    std::string author;
};

}  // namespace orvex
