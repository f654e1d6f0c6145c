#pragma once

#include "online/news/NewsMenuLinks.h"
#include "selection/menu/HomeNewsPrompt.h"

namespace orvex {

class ControlNewsUpdates;

// The menu room's answers to the news panel's links: the song selection
// manager, the pack and song lists and the profile and playlist panels of
// the scene, each skipped when the scene has none.
class NewsPanelLinks : public NewsUpdates::NewsMenuLinks {
public:
    // The one instance ControlNewsUpdates::menuLinks points at.
    static void Install();
    // Builds the news panel of the menu room beside its home panel, with the
    // links installed.
    static ControlNewsUpdates* PlacePanel();
    // The home menu's view of whichever news panel the scene holds, for the
    // menu controller of a scene with one.
    static NewsPrompt* Prompt();

    bool HomePanelShown() const override;
    void OpenHomeMenu() override;
    void OpenSongSelectionMenuNoMultiplayer() override;
    std::vector<std::string> MusicPackNames() const override;
    void OpenMusicPack(std::size_t index) override;
    bool SongListHasContent() const override;
    void ClickFirstSong() override;
    std::vector<std::string> DefaultProfileNames() const override;
    void ClickDefaultProfile(std::size_t index) override;
    void ImportProfile(const std::string& text) override;
    void ImportPlaylist(const std::string& text) override;
    void OpenMultiplayerLobby() override;
};

}  // namespace orvex
