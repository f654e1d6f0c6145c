#pragma once

#include <string>
#include <vector>

namespace orvex::NewsUpdates {

// The menu operations the news panel leads into. The song selection, the
// pack and song lists and the profile and playlist panels live above the
// online services; the shell implements this for the menu room.
class NewsMenuLinks {
public:
    virtual ~NewsMenuLinks() = default;

    virtual bool HomePanelShown() const = 0;
    virtual void OpenHomeMenu() = 0;
    virtual void OpenSongSelectionMenuNoMultiplayer() = 0;
    // The music packs' panel names, in the pack list's order.
    virtual std::vector<std::string> MusicPackNames() const = 0;
    // Clicks the pack at this place of MusicPackNames.
    virtual void OpenMusicPack(std::size_t index) = 0;
    virtual bool SongListHasContent() const = 0;
    virtual void ClickFirstSong() = 0;
    // The default modifier profiles' names, in their order.
    virtual std::vector<std::string> DefaultProfileNames() const = 0;
    virtual void ClickDefaultProfile(std::size_t index) = 0;
    // One shared profile or playlist file's text, stored by its list's parser.
    virtual void ImportProfile(const std::string& text) = 0;
    virtual void ImportPlaylist(const std::string& text) = 0;
    // Opens the multiplayer lobby, as the menu's lobby key does.
    virtual void OpenMultiplayerLobby() = 0;
};

}  // namespace orvex::NewsUpdates
