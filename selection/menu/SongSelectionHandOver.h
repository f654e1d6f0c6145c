#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The hand-over to play: the play and practice keys, the stage of the play,
// the outro fade and the hub scene's preload.
//
// Play: the stage chosen from the active list (the random entry draws one
// of the others), the record handed to the play state, then the outro
// fade; 0.25 s after it the user files are saved and the hub scene
// preloads and activates. Once the fade has started there is no way back:
// a second play request stops before the fade.
//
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
    // 0.25 s after the fade: the user files saved and the hub shown (or the
    // selected challenge handed over).
    engine::Routine AfterFadeWait();

    // Shared with the other parts of the menu.
    std::uint64_t m_fadeStartToken = 0, m_fadeCompleteToken = 0;

private:
    SongSelectionManager& g;
};

}  // namespace orvex
