#pragma once

#include "selection/menu/SongSelectionManager.h"

namespace orvex {

// The play modes and modifiers: the mode keys, spin and spiral, the profile's
// modifiers and the board's reload after a change.
//
// The mode keys choose the play mode; the modifiers come from the selected
// profile, applied 0.5 s after the last change so a burst of clicks
// applies and reloads the board once. A profile's gameplay type decides
// the mode in the end: RHYTHM plays in challenge mode, FORCE in force mode.
//
// The state it works on is the menu controller's, which keeps the names the
// scene builders, the other menus and the tests reach; the controller
// forwards its calls here.
class SongSelectionModes {
public:
    using HomePanelType = SongSelectionManager::HomePanelType;
    explicit SongSelectionModes(SongSelectionManager& menu) : g(menu) {}

    bool SpiralTutorialShown() const;
    bool MustShowSpiralTutorialPanel() const;
    void SetSpiralTutorialPanelObject(SpiralPanelView* panel);
    void HideExperiencePrePlayPanel();
    void ShowSpiralTutorialPanel(bool practiceMode);
    void HideSpiralTutorialPanel();
    void SetTrackModifierMode(int mode);
    void SetTrackModifierSubMode(int mode);
    void UpdateModifersModeSelected();
    MenuKeyLook* GetInteractableFomMode(OrvexSettings::ModifiersMode modifiersMode) const;
    void ShowModifierModeDescription(int mode);
    void HideModifierModeDescription();
    void EnableQuarterSpinModeButton();
    void EnableHalfSpinModeButton();
    void EnableFullSpinModeButton();
    void EnablePlusSpinModeButton();
    void DisableSpinModeButton();
    void DisableSpinChallengeMode();
    void EnableSpinChallengeMode();
    void EnableSpinMildMode();
    void SetSpiralMode(bool enabled, SpiralIntensity intensity);
    void UpdateSpinModeFromMultiplayer();
    void UpdateSpiralModeFromMultiplayer();
    void OnModifierItemClicked(const SingleModifier& modifierClicked);
    void OnProfileItemClicked(const ModifiersProfile& profile);
    void TryUpdatingLeaderboadModifiersFilter();
    void UpdateSelectedModifiersFromProfile();
    void CheckForSpiralPanel();
    void ReloadLeaderboard();

private:
    SongSelectionManager& g;
};

}  // namespace orvex
