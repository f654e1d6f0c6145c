#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The hand-over to play: the play and practice keys, the stage of the play,
// the outro fade and the hub scene's preload.
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionHandOver {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionHandOver(SongSelectionManager& menu) : g(menu) {}

    void SongSelectionPlayButtonAction();
    void SongSelectionPracticePanelOpenButtonAction();
    void SongSelectionPracticePanelCancelButtonAction();
    void SongSelectionPracticePlayButtonAction();
    void HidePracticePanelButtonsAndPanel();
    void PlaySelectedSong(bool forcePlay);
    void OnFadeOutroStart();
    void OnFadeOutroComplete();
    void StartPleloaderOp();
    void ClearScrollListItems();
    void ReestartScene();
    // The stage of the active list a play of the selected song takes.
    StageModel ChooseStage();
    // The outro fade with its two listeners; without one the hub comes at once.
    void RunOutroFade();

    // Shared with the other parts of the menu.
    std::uint64_t m_fadeStartToken = 0, m_fadeCompleteToken = 0;

private:
    SongSelectionManager& g;
};

}  // namespace orvex
