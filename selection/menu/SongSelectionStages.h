#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The stage choice: stepping through the active list, its preview beside the
// song list and the room host's stage.
//
// The stage panel steps through the active list (spiral, else spin, else
// normal), never onto an experience stage: those are played only through
// the experience pre-play panel. The choice lives in the catalogue's
// current indices until the panel is left, then in the settings; the
// preview puts right a saved choice that no longer fits.
//
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionStages {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionStages(SongSelectionManager& menu) : g(menu) {}

    static int ActiveStageMode();
    void OpenStageSelectionMenu();
    void ShowNextStage();
    void ShowPrevStage();
    void UpdateVisibleStageObject(int prevItem, int newItem);
    void UpdateStageCountAndSelectedName();
    void UpdateSelectedStagePreview();
    void CheckIsTrackIsExperience();
    void UpdateSelectedStageFromClient(int stageID);

private:
    SongSelectionManager& g;
};

}  // namespace orvex
