#pragma once

#include "state/PlaylistItem.h"
#include "state/UserItemFiles.h"

#include <string>
#include <vector>

namespace orvex {

// The player's playlists in display order; positions 0 and 1 are always the
// built-in "All Songs" and "Favorites". One ".playlist" file per user
// playlist, in the internal folder, or the external one it was read from.
struct CustomPlaylist {
    static inline const std::string PLAYLIST_SAVE_FOLDER = "Playlist";
    static inline const std::string PLAYLIST_FILE_EXT = "playlist";
    // Files read from each folder, and user playlists a folder may hold.
    static constexpr int MAX_PLAYLIST = 30;
    // Names keep 29 characters, descriptions 127.
    static constexpr int MAX_PLAYLIST_TITLE_LENGHT = 30;
    static constexpr int MAX_PLAYLIST_DESCRIPTION_LENGHT = 128;
    static constexpr int TOTAL_AMOUNT_TEXTURES_SUPPORTED = 11;
    static constexpr int TOTAL_AMOUNT_ICONS_SUPPORTED = 21;

    std::vector<PlaylistItem> playlists;

    // Set by a read that succeeded: a list that was never read, or whose read
    // failed, is never saved, so it cannot write over the stored files.
    bool readSucceeded = false;
    UserItemFolder internalFolder;
    UserItemFolder externalFolder;

    static PlaylistItem AllSongs();
    static PlaylistItem Favorites();

    // Reads the whole list. A missing folder reads as empty. False, with an
    // empty list, when a folder cannot be listed.
    static bool TryParsinFromString(const std::string& targetFolder, const std::string& fileExtension,
                                    CustomPlaylist& customPlaylist);
    // Writes every user playlist to its folder; false (logged) when the list
    // was not read or a write failed.
    bool SerializeToJSON(const std::string& targetFolder, const std::string& fileExtension);

    // Adds the playlist of one file's text, or finds the equal one already
    // listed. Returns its position, or -1 when the text does not hold a
    // playlist (logged) or the internal folder is full.
    int AddFromString(const std::string& playlistString);

    // User playlists stored in the internal folder (created and imported ones
    // go there).
    int InternalUserCount() const;
    bool CanAddPlaylist() const { return InternalUserCount() < MAX_PLAYLIST; }

    static std::string SanitizeString(std::string_view dirtyString) { return useritems::SanitizeString(dirtyString); }
    // Cuts the name and description, clamps cover indices and sets the
    // colours from their strings.
    static void Normalise(PlaylistItem& item, int position);
};

// All playlists as one text, for platforms that keep them in one record.
struct PS4PlaylistsList {
    std::vector<PlaylistItem> Playlist;
    ORVEX_JSON_FIELDS(Playlist)
    std::string SerializeToJSON() const { return engine::json::write(*this); }
};

}  // namespace orvex
