#pragma once

#include "state/PlaylistItem.h"

#include <cstdint>
#include <string>

namespace orvex {

// Filters and sorts of the song list (the same numbers are stored in the saved
// song-list position of the settings).
enum class SongListFilter : std::int32_t { None = 0, Search = 1, Pack = 2, Favorite = 3, Date = 4, PlayerPlaylist = 5 };
enum class SongListSort : std::int32_t { Default = 0, ABC = 1, Age = 2, Playcount = 3, BPM = 4 };

// The song list's sort, filter and panel state, kept by the settings object
// while the game runs and never written to a file. The all-zero record (not
// saved this session) stands for "nothing to restore".
struct SongListSortFilterSaveObject {
    bool SavedThisSession = false;
    bool LoadComplete = false;
    SongListFilter SongsFilter = SongListFilter::None;
    SongListSort SongsSort = SongListSort::Default;
    bool Reversed = false;
    bool ShowEasy = false;
    bool ShowNormal = false;
    bool ShowHard = false;
    bool ShowExpert = false;
    bool ShowMaster = false;
    bool ShowCustom = false;
    std::string SearchTerm;
    std::int32_t ScrollIndex = 0;
    std::int32_t SelectedPack = 0;
    PlaylistItem SelectedPlaylist;
    bool SortFilterPanelOpen = false;
};

}  // namespace orvex
