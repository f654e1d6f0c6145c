#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The menu's panels: every Open and Back, the prompts and their answers, the
// room offset, the pause menu's calls and the song list's refresh.
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionPanels {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionPanels(SongSelectionManager& menu) : g(menu) {}

    void SetListSortFilterPanelObject(SongSelection::SongListSortFilterSettings* panelScript);
    void ToggleSongListSortFilterPanel();
    bool IsSongListSortFilterPanelActive() const;
    void OpenHomeMenu();
    void OpenSongSelectionMenu(bool partyModeFlag);
    void OpenSongSelectionMenuNoMultiplayer(bool partyModeFlag);
    void OpenHomeOrMultiplayer();
    void OpenHomeWhenNoMP();
    void OpenSettingsPanel(int jumpToPanel);
    void OpenTutorialPanel();
    void OpenPlayableTutorialPanel();
    void OpenPlaylistMenu();
    void OpenCreditsPanel();
    void OpenMultiplayerLoadingMenu();
    void OpenMultiplayerRoomMenu();
    void OpenPromptPanel(int promptTarget);
    void OpenOculusAvatarFailPromptPanel();
    void OpenOculusHasNoAvatarPromptPanel();
    void BackFromSongSelection();
    void BackFromRoomSettings();
    void BackFromTutorial();
    void BackFromPlayableTutorialPanel();
    void BackFromHeaderPack();
    void BackFromPlaylistMenu();
    void BackFromStageSelection();
    void BackFromMultiplayer();
    void BackFromHowToPlay();
    void OnPromptAccept();
    void OnPromptCancel();
    void OnPromtDeleteCache();
    void OnAvatar2FailAccept();
    void OnNoAvatarPromptNo();
    void OnNoAvatarPromptYes();
    void QuitGame();
    void AdjustRoom();
    void OnFloorCalibrationComplete(float AproxFloorDistance);
    void EnableMultiplayerPerformanceSettings();
    void CheckAnimatorsToDisable();
    void SetSongInfoCounterLabel(const std::string& song, const std::string& difficulty);
    void M_pauseMenu_GameResume();
    void M_pauseMenu_GameExit();
    // Leaves practice: the flags off, the difficulty row and the play and practice keys back.
    void HidePracticeForPanelChange();
    void RefreshSongList(bool deleteCache);
    void ShowPanel(engine::GameObject* view);
    // Makes `panel` current (keeping the old current to return to when asked), shows its view, hides the rest.
    void SwitchTo(HomePanelType panel, engine::GameObject* view, bool rememberCurrent);
    void PlayBackSound();
    void SetPromptLayout(bool threeButtons);
    void HidePrompt();
    void ShowSongPanelParts();
    void SubscribePlaylistClicks();

    // Shared with the other parts of the menu.
    std::uint64_t m_songClickToken = 0, m_songsLoadedToken = 0, m_packClickToken = 0, m_playlistToken = 0;
    engine::Handle<SongsProvider> m_songsProvider;
    engine::Handle<PacksProvider> m_packsProvider;

private:
    SongSelectionManager& g;
    bool promptHasThreeButtons = false;
    std::string songInfoCounterLabel;
    bool m_providerSubscribed = false;
    bool m_packSubscribed = false;
};

}  // namespace orvex
