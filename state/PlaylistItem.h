#pragma once

#include "state/PlaylistSong.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex {

// One playlist, copied by value; the song list inside is shared by copies.
struct PlaylistItem {
    std::string Name;
    std::string Description;
    std::shared_ptr<std::vector<PlaylistSong>> Songs;
    bool FixedPlaylist = false;
    bool ShowFavorites = false;
    bool ShowAllSongs = false;
    bool ShowAllExperiences = false;
};

}  // namespace orvex
