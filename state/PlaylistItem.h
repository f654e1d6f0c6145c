#pragma once

#include "engine/math/Color.h"
#include "engine/util/Json.h"
#include "state/PlaylistSong.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// One playlist, copied by value; the song list inside is shared by copies.
// Only the members listed in its JSON form reach the ".playlist" file; the
// colours are kept there as their "#RRGGBB" strings.
struct PlaylistItem {
    std::shared_ptr<std::vector<PlaylistSong>> Songs;
    std::int32_t SelectedIconIndex = 0;
    std::int32_t SelectedTexture = 0;
    engine::Color GradientColor1;
    engine::Color GradientColor2;
    engine::Color TextColor;
    engine::Color TextureColor;
    std::string Name;
    std::string Description;
    std::int32_t CurrentIndex = 0;
    bool InExternalDrive = false;
    std::optional<std::string> GradientColor1String;
    std::optional<std::string> GradientColor2String;
    std::optional<std::string> TextColorString;
    std::optional<std::string> TextureColorString;
    std::optional<std::string> CreationDate;
    bool FixedPlaylist = false;
    bool ShowFavorites = false;
    bool ShowAllSongs = false;
    bool ShowAllExperiences = false;

    ORVEX_JSON_FIELDS(Songs, SelectedIconIndex, SelectedTexture, Name, Description, GradientColor1String,
                      GradientColor2String, TextColorString, TextureColorString, CreationDate)

    // Same name and the same entries in the same order; a playlist without a
    // song list equals nothing.
    bool IsEqual(const PlaylistItem& target) const
    {
        if (!Songs || !target.Songs) return false;
        return Songs->size() == target.Songs->size() && Name == target.Name && *Songs == *target.Songs;
    }
};

}  // namespace orvex
