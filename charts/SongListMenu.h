#pragma once

#include "engine/core/Behaviour.h"
#include "state/PlaylistItem.h"

#include <cstdint>
#include <string>

namespace orvex {

// What the song list reads of the menu around it. The menu's panels live in
// the libraries above and implement these; the list finds them through
// engine::SceneSingletons and stands alone while there are none.

// The playlist panel: the playlist the player has selected, and where a song
// stands in it.
class SongListPlaylists {
public:
    virtual ~SongListPlaylists() = default;
    virtual const PlaylistItem& SelectedPlaylist() const = 0;
    // The index of the first song of the selected playlist that is this song,
    // -1 when there is none.
    virtual int GetCurrentSelectedPlaylistSongIndex(const std::string& hash, const std::string& name,
                                                    const std::string& artist) const = 0;
};

// The song selection controller: whether the list's sort and filter panel is up.
class SongListSortPanel {
public:
    virtual ~SongListSortPanel() = default;
    virtual bool IsSongListSortFilterPanelActive() const = 0;
    // Others talking in the menu room: the menu music dips to
    // `volumeFactor` (1 brings it back), as far as the fade setting allows.
    virtual void FadeSongForVoiceChat(float volumeFactor) { (void)volumeFactor; }
};

// The arrows beside a scroll list: its position and the rows of one page. The
// song list reads and writes the position; the menu's arrow controller
// (LoopScrollArrowController) is one.
class ListScrollArrows : public engine::Behaviour {
public:
    std::int32_t currentIndex = 0;
    std::int32_t stepCount = 1;
};

}  // namespace orvex
