#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The information beside the song list: the selected song's lines or the open
// pack's totals, the list header, the play key's label and the board refresh.
//
// Beside the list stands either the selected song's information or,
// once a pack or playlist is opened, the pack's; never both.
//
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionInfo {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionInfo(SongSelectionManager& menu) : g(menu) {}

    void OnPackClicked(int packIndex);
    void OnPlaylistItemClicked(int playlistIndex);
    void DisplayCurrentSongInfo();
    void ShowPackInfo();
    void HidePackInfo();
    void DisplayCurrentPackInfo();
    static std::string GetDurationFormated(float duration);
    void SetPackHeader();
    void SetPlayButtonLabel();
    void OnSongsLoaded(int totalSongs);
    void AsyncLeaderboardCall();
    void RefreshBestScoreFromLeaderboard(int netScore, const std::string& LeaderboardName);
    // The selected track as the board panels read it (none while nothing is selected).
    std::optional<BoardSongSelection::SelectedTrack> BoardSelectedTrack() const;

private:
    SongSelectionManager& g;
};

}  // namespace orvex
