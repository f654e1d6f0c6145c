#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The song choice: the clicked song's record, its difficulty, favourites, the
// random song and the search keyboard.
//
// One song is selected at a time: a click copies its chart into the one
// record `selectedGameTrack`, settles the difficulty and remembers the
// choice in the settings, so the panel reopens on the same song.
//
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionChoice {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionChoice(SongSelectionManager& menu) : g(menu) {}

    void SetSelectedGametrackData(const Chart& data, bool leaderboardEnabled);
    static std::string SanitizeString(const std::string& dirtyString);
    static std::string BPMText(float bpm);
    void SetTrackDifficulty(int difficulty);
    void UpdateDifficultySelected(bool updateDifficulty);
    int TotalNotesOfDifficulty(TrackDifficulty difficulty) const;
    MenuKeyLook* GetInteractableFromDifficulty(TrackDifficulty difficulty) const;
    void ToggleFavorite();
    void UpdateFavoriteButtonState();
    void ShowFavorites();
    // A list that is no playlist: the playlists panel closes its playlist and shows packs.
    void LeavePlaylist();
    void ShowRandomSong();
    void StartRandomButtonWait();
    void ShowSearchKeyboard();
    void HideKeyboard();
    void OnSearchEnter(const std::string& text);
    void SetProviderSelectedItem();
    engine::AudioClipPtr GetSelectedGameTrack() const;
    void OnSongItemClicked(int songIndex);
    void RebuildBoardName();

private:
    SongSelectionManager& g;
    bool m_fillFailed = false;
    CustomSongChartCache m_customSongsCache;
};

}  // namespace orvex
