#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The settings pages' steps that do more than read or write one value (those
// are MenuSettingValues): the colours' save, the background toggles, the
// standing height and the pointer hand.
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionSettings {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionSettings(SongSelectionManager& menu) : g(menu) {}

    void SaveSystemSettings();
    void ToggleStaticBG();
    void ToggleRandomBG();
    void QuickStandingUpdate();
    void SwitPointerHand();
    void HidePointer();
    void EnablePointer();

private:
    SongSelectionManager& g;
};

}  // namespace orvex
