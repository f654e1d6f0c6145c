#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The stage choice: stepping through the active list, its preview beside the
// song list and the room host's stage.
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
