#pragma once

#include "charts/SongListMenu.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingletons.h"
#include "engine/util/Unicode.h"
#include "state/CustomPlaylist.h"
#include "state/PlaylistItem.h"

#include <string>

namespace orvex {

// The playlists panel of the menu. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
class PlaylistManagementController : public engine::Behaviour, public SongListPlaylists {
public:
    static inline PlaylistManagementController* s_instance = nullptr;

    // Raised with the row of a playlist the player clicks.
    engine::Event<int> PlaylistItemClicked;

    // What the song panel reads and sets of the panel: the open playlist (-1
    // none), whether playlists (not packs) are listed, the playlist songs are
    // being added to (-1 none), and whether its header and edit keys show.
    int currentPlaylistIndex = -1;
    int currentSongSelectionType = 0;
    int currentAddingSongsSelectedPlaylistIndex = -1;
    bool playlistHeaderShown = false;
    bool editControlsShown = false;
    void HidePlaylistHeader() { playlistHeaderShown = false; }
    void Interface_SetSongSelectionType(int type) { currentSongSelectionType = type; }
    void ShowPlaylistHome() { currentSongSelectionType = 0; }
    void TogglePlaylistEditControls(bool show) { editControlsShown = show; }

    // The player's playlists, read when the panel is made and written when
    // it goes (the menu scene ends).
    CustomPlaylist userPlaylistList;
    bool refreshPlaylistList = false;

    // Adds (or finds) the playlist of a shared text and opens it.
    static void TryParsinFromStringSingle(const std::string& playlistString);
    // Opens the playlist at `index` of the list.
    void SelectPlaylist(int index);

    // The playlist the player has selected (no songs: none).
    PlaylistItem currentSelectedPlaylist;
    const PlaylistItem& SelectedPlaylist() const override { return currentSelectedPlaylist; }

    // The index of the first song of the selected playlist that is this song:
    // by hash when the entry has one, else by lower-cased name and artist; -1
    // when the selected playlist is fixed, has no songs or lacks the song.
    int GetCurrentSelectedPlaylistSongIndex(const std::string& hash, const std::string& name,
                                            const std::string& artist) const override
    {
        const PlaylistItem& playlist = currentSelectedPlaylist;
        if (playlist.FixedPlaylist || !playlist.Songs) return -1;
        const std::string lowerName = engine::unicode::toLower(name);
        const std::string lowerArtist = engine::unicode::toLower(artist);
        for (std::size_t i = 0; i < playlist.Songs->size(); ++i) {
            const PlaylistSong& song = (*playlist.Songs)[i];
            const bool same = !song.hash.empty()
                                  ? song.hash == hash
                                  : engine::unicode::toLower(song.name) == lowerName &&
                                        engine::unicode::toLower(song.author) == lowerArtist;
            if (same) return static_cast<int>(i);
        }
        return -1;
    }

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register<PlaylistManagementController, SongListPlaylists>(&s_instance);
        LoadPlaylists();
    }
    void OnDestroy() override
    {
        SavePlaylists();
        if (s_instance == this) s_instance = nullptr;
    }
    void LoadPlaylists();
    void SavePlaylists();
};

}  // namespace orvex
