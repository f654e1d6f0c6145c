#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// Non-stop and challenge play: the shown list played song after song, and the
// hand-over to the selected online challenge.
//
// Non-stop plays the shown list from the chosen song (or its top after a
// pack or playlist click) one song after another; challenge play hands
// over to the selected online challenge once the menu has faded.
//
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionNonStop {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionNonStop(SongSelectionManager& menu) : g(menu) {}

    void PlayNonStopList(bool fromPlayList);
    void OnFadeOutroCompletePlayNonStop();
    void ToggleNonStopShuffle();
    void PlaySelectedChallengeAction();
    void PlaySelectedChalengeSong();
    // The stage of the active list for these plays: the random entry draws
    // one of the others, an experience stage gives way to a plain one.
    StageModel ChooseListPlayStage();
    void RunChallengeFade(bool afterError);

private:
    SongSelectionManager& g;
};

}  // namespace orvex
