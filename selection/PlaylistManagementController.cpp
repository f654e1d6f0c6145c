#include "selection/PlaylistManagementController.h"

#include "engine/core/Log.h"

namespace orvex {

namespace {
// currentSongSelectionType: 0 lists packs, 1 lists playlists.
constexpr int SONG_SELECTION_PLAYLIST = 1;
}  // namespace

void PlaylistManagementController::LoadPlaylists()
{
    if (!userPlaylistList.playlists.empty()) return;
    CustomPlaylist::TryParsinFromString(CustomPlaylist::PLAYLIST_SAVE_FOLDER, CustomPlaylist::PLAYLIST_FILE_EXT,
                                        userPlaylistList);
}

void PlaylistManagementController::SavePlaylists()
{
    // A list whose read failed is empty and never saved: the stored files stay.
    userPlaylistList.SerializeToJSON(CustomPlaylist::PLAYLIST_SAVE_FOLDER, CustomPlaylist::PLAYLIST_FILE_EXT);
}

void PlaylistManagementController::SelectPlaylist(int index)
{
    if (index < 0 || index >= static_cast<int>(userPlaylistList.playlists.size())) return;
    currentPlaylistIndex = index;
    currentSelectedPlaylist = userPlaylistList.playlists[static_cast<std::size_t>(index)];
    PlaylistItemClicked.Raise(index);
}

void PlaylistManagementController::TryParsinFromStringSingle(const std::string& playlistString)
{
    PlaylistManagementController* panel = s_instance;
    if (!panel || !panel->userPlaylistList.readSucceeded) {
        engine::Log::Error("Controller.PlaylistManagementController is not instantiated");
        return;
    }
    const int index = panel->userPlaylistList.AddFromString(playlistString);
    if (index < 0) return;
    panel->refreshPlaylistList = true;
    panel->Interface_SetSongSelectionType(SONG_SELECTION_PLAYLIST);
    panel->SelectPlaylist(index);
}

}  // namespace orvex
