// The play mode and the modifiers of the song panel: the mode and sub-mode
// keys with their descriptions, the spin, spin-style and spiral switches, and
// the selected modifier profile applied to the play settings after a short
// wait.

#include "selection/menu/SongSelectionManager.h"

#include "engine/core/GameObject.h"
#include "selection/menu/MenuKeyLook.h"
#include "selection/ProfilesManagementController.h"
#include "state/Game_InfoProvider.h"

#include <exception>
#include <stdexcept>

namespace orvex {

namespace {

using Mode = OrvexSettings::ModifiersMode;

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

bool HasSettings() { return Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->orvexSettings; }

}  // namespace

// --- mode keys ------------------------------------------------------------------------

void SongSelectionManager::SetTrackModifierMode(int mode)
{
    HideModifierModeDescription();
    if (!HasSettings()) return;
    Game_InfoProvider::SetModifiersMode(mode == 1   ? Mode::Boxing
                                        : mode == 2 ? Mode::Challenge
                                        : mode == 3 ? Mode::BossFight
                                                    : Mode::Normal);
    UpdateModifersModeSelected();
    if (setModifiersActivePanel) setModifiersActivePanel();
    AsyncLeaderboardCall();
}

MenuKeyLook* SongSelectionManager::GetInteractableFomMode(Mode modifiersMode) const
{
    switch (modifiersMode) {
    case Mode::Boxing: return forceModeInteractable;
    case Mode::Challenge: return challengeModeInteractable;
    case Mode::BossFight: return bossFightInteractable;
    default: return normalModeInteractable;
    }
}

void SongSelectionManager::UpdateModifersModeSelected()
{
    if (selectedModifierModeButton) selectedModifierModeButton->SetActiveAndCheck();
    selectedModifierModeButton = GetInteractableFomMode(HasSettings() ? Game_InfoProvider::ModifiersMode() : Mode::Normal);
    if (selectedModifierModeButton) selectedModifierModeButton->SetInactive();
}

void SongSelectionManager::SetTrackModifierSubMode(int mode)
{
    if (HasSettings()) Game_InfoProvider::SetModfierSubMode(mode);
    AsyncLeaderboardCall();
    // The chosen group shows as selected (inactive), the other as normal.
    const bool challenge = mode != 0;
    for (MenuKeyLook* key : normalSubmodes)
        if (key) challenge ? key->SetActive() : key->SetInactive();
    for (MenuKeyLook* key : challengeSubmodes)
        if (key) challenge ? key->SetInactive() : key->SetActive();
}

void SongSelectionManager::ShowModifierModeDescription(int mode)
{
    // The pointer is on the key of the mode already chosen: nothing to explain.
    if (HasSettings() && static_cast<int>(Game_InfoProvider::ModifiersMode()) == mode + 1) return;
    SetActive(modesDescriptionWrapper, true);
    SetActive(modesWrapper, false);
    SetActive(selectedModifierMode, false);
    selectedModifierMode = mode == 1   ? boxingDescriptionWindow
                           : mode == 2 ? challengeDescriptionWindow
                           : mode == 3 ? bossFightDescriptionWindow
                                       : normalDescriptionWindow;
    SetActive(selectedModifierMode, true);
}

void SongSelectionManager::HideModifierModeDescription()
{
    SetActive(selectedModifierMode, false);
    SetActive(modesDescriptionWrapper, false);
    SetActive(modesWrapper, true);
}

// --- spin and spiral --------------------------------------------------------------------
//
// Spin and spiral play have stage lists of their own, so a change of amount
// or of spiral moves the stage preview; the spin style does not.

namespace {

void SetSpin(RotationMode mode)
{
    if (Game_InfoProvider::s_instance) Game_InfoProvider::SetRotationModeEnabled(mode);
}

void SetSpinStyle(int style)
{
    if (Game_InfoProvider::s_instance) Game_InfoProvider::SetSpinChallengeModeEnabled(style);
}

}  // namespace

void SongSelectionManager::EnableQuarterSpinModeButton()
{
    SetSpin(RotationMode::QUARTER);
    UpdateSelectedStagePreview();
}

void SongSelectionManager::EnableHalfSpinModeButton()
{
    SetSpin(RotationMode::HALF);
    UpdateSelectedStagePreview();
}

void SongSelectionManager::EnableFullSpinModeButton()
{
    SetSpin(RotationMode::FULL);
    UpdateSelectedStagePreview();
}

void SongSelectionManager::EnablePlusSpinModeButton()
{
    SetSpin(RotationMode::PLUS);
    UpdateSelectedStagePreview();
}

void SongSelectionManager::DisableSpinModeButton()
{
    SetSpin(RotationMode::NONE);
    UpdateSelectedStagePreview();
}

void SongSelectionManager::DisableSpinChallengeMode() { SetSpinStyle(0); }
void SongSelectionManager::EnableSpinChallengeMode() { SetSpinStyle(1); }
void SongSelectionManager::EnableSpinMildMode() { SetSpinStyle(2); }

void SongSelectionManager::SetSpiralMode(bool enabled, SpiralIntensity intensity)
{
    if (Game_InfoProvider::s_instance)
        Game_InfoProvider::SetCurrentSpiralIntensity(enabled ? intensity : SpiralIntensity::None);
    UpdateSelectedStagePreview();
}

namespace {

// A profile's spin value: 1 to 4 the amounts, anything else none.
void ApplySpinValue(SongSelectionManager& menu, int value)
{
    switch (value) {
    case 1: menu.EnableQuarterSpinModeButton(); break;
    case 2: menu.EnableHalfSpinModeButton(); break;
    case 3: menu.EnableFullSpinModeButton(); break;
    case 4: menu.EnablePlusSpinModeButton(); break;
    default: menu.DisableSpinModeButton(); break;
    }
}

}  // namespace

void SongSelectionManager::UpdateSpinModeFromMultiplayer()
{
    ApplySpinValue(*this, static_cast<int>(Game_InfoProvider::RotationModeEnabled()));
    const int style = Game_InfoProvider::s_instance ? Game_InfoProvider::SpinChallengeModeEnabled() : 2;
    if (style == 1) EnableSpinChallengeMode();
    else if (style == 0) DisableSpinChallengeMode();
    else EnableSpinMildMode();
}

void SongSelectionManager::UpdateSpiralModeFromMultiplayer()
{
    SetSpiralMode(Game_InfoProvider::SpiralModeEnabled(), Game_InfoProvider::CurrentSpiralIntensity());
}

// --- the profiles panel's events ------------------------------------------------------
//
// Spin and spiral follow a click at once so the stage preview does; the
// whole profile is applied by the wait.

void SongSelectionManager::OnModifierItemClicked(const SingleModifier& modifierClicked)
{
    if (modifierClicked.name == "modsSpinModeLabel") {
        ApplySpinValue(*this, modifierClicked.currentValueIndex);
    } else if (modifierClicked.name == "modsSpiralModeLabel" || modifierClicked.name == "modsSpiralIntensityLabel") {
        SetSpiralMode(modifierClicked.currentValueIndex > 0, Game_InfoProvider::s_instance
                                                                 ? Game_InfoProvider::s_instance->currentSpiralIntensity
                                                                 : SpiralIntensity::None);
    }
    TryUpdatingLeaderboadModifiersFilter();
}

void SongSelectionManager::OnProfileItemClicked(const ModifiersProfile& profile)
{
    const auto value = [&](std::size_t i) {
        return profile.ModIndexValue && i < profile.ModIndexValue->size() ? (*profile.ModIndexValue)[i] : 0;
    };
    ApplySpinValue(*this, value(0));
    SetSpiralMode(value(10) > 0, static_cast<SpiralIntensity>(value(10)));
    TryUpdatingLeaderboadModifiersFilter();
}

void SongSelectionManager::OnGamepLayTypeChanged(GameplayType) { TryUpdatingLeaderboadModifiersFilter(); }

void SongSelectionManager::TryUpdatingLeaderboadModifiersFilter()
{
    if (onModifierChangeRoutine) StopCoroutine(onModifierChangeRoutine);
    onModifierChangeRoutine = StartCoroutine([](SongSelectionManager* self) -> engine::Routine {
        co_await engine::WaitForSeconds{self->modifierWait};
        self->onModifierChangeRoutine = {};
        self->UpdateSelectedModifiersFromProfile();
        self->ReloadLeaderboard();
    }(this));
}

void SongSelectionManager::ReloadLeaderboard()
{
    if (tryGetLeaderboardFromServer) tryGetLeaderboardFromServer();
}

// --- the profile applied -----------------------------------------------------------------

void SongSelectionManager::UpdateSelectedModifiersFromProfile()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info || !info->orvexSettings) return;
    try {
        // The profiles panel's selection is copied into the settings; the
        // copy is what the steps below read, and what stays on a failure.
        // Without a panel (no menu scene) the settings' own copy is applied.
        const ModifiersProfile profile = ProfilesManagementController::s_instance
                                             ? ProfilesManagementController::s_instance->CurrentSelectedModifiersProfile()
                                             : info->CurrentSelectedModifiersProfile();
        info->SetCurrentSelectedModifiersProfile(profile);
        if (!profile.ModIndexValue) throw std::invalid_argument("the profile holds no modifier values");
        const std::vector<std::int32_t>& v = *profile.ModIndexValue;
        if (v.size() < static_cast<std::size_t>(ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED))
            throw std::out_of_range("the profile holds " + std::to_string(v.size()) + " modifier values, fewer than " +
                                    std::to_string(ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED));
        const bool rhythm = profile.GameplayType == GameplayType::RHYTHM;
        Game_InfoProvider::SetModifiersMode(rhythm ? Mode::Challenge : Mode::Boxing);
        Game_InfoProvider::SetAccuracityRadius(0);
        Game_InfoProvider::SetColliderSizeTest(0);
        Game_InfoProvider::SetNotePunchThreshold(rhythm ? 0 : 2);
        Game_InfoProvider::SetNotLoseMode(v[1] > 0);
        Game_InfoProvider::SetObstacles(v[2] == 0);  // 0 is the value for walls on
        Game_InfoProvider::SetHoloMode(v[3] > 0);
        Game_InfoProvider::SetSpeedLevel(v[4]);
        Game_InfoProvider::SetRainbowMode(v[5] > 0);
        Game_InfoProvider::SetSuddenDeath(v[6]);
        Game_InfoProvider::SetNoteSize(v[7]);
        Game_InfoProvider::VanishMode = v[8];
        ApplySpinValue(*this, v[0]);
        // The panel lists the styles mild, styled, wild.
        if (v[9] == 1) DisableSpinChallengeMode();
        else if (v[9] == 2) EnableSpinChallengeMode();
        else EnableSpinMildMode();
        SetSpiralMode(v[10] > 0, static_cast<SpiralIntensity>(v[10]));
    } catch (const std::exception& e) {
        Game_InfoProvider::WriteToLogFile(std::string(PROFILE_ERROR) + e.what());
        Game_InfoProvider::SetModifiersMode(Mode::Challenge);
        Game_InfoProvider::SetAccuracityRadius(0);
        Game_InfoProvider::SetColliderSizeTest(0);
        Game_InfoProvider::SetNotePunchThreshold(0);
        Game_InfoProvider::SetNotLoseMode(false);
        Game_InfoProvider::SetObstacles(true);
        Game_InfoProvider::SetHoloMode(false);
        Game_InfoProvider::SetSpeedLevel(0);
        Game_InfoProvider::SetRainbowMode(false);
        Game_InfoProvider::SetSuddenDeath(0);
        Game_InfoProvider::SetNoteSize(0);
        Game_InfoProvider::VanishMode = 0;
        DisableSpinModeButton();
        SetSpiralMode(false, SpiralIntensity::None);
    }
}

// --- the spiral tutorial gate -------------------------------------------------------------

bool SongSelectionManager::SpiralTutorialShown() const
{
    if (spiralTutorialPanelView) return spiralTutorialPanelView->Active();
    return spiralTutorialPanel && spiralTutorialPanel->activeSelf();
}

void SongSelectionManager::SetSpiralTutorialPanelObject(SpiralPanelView* panel)
{
    if (!spiralTutorialPanelView) spiralTutorialPanelView = panel;
}

void SongSelectionManager::HideExperiencePrePlayPanel() { SetActive(ExperiencePrePlayPanel, false); }

void SongSelectionManager::ShowSpiralTutorialPanel(bool practiceMode)
{
    // The object first: the panel's delayed lock update runs on it.
    SetActive(spiralTutorialPanel, true);
    if (spiralTutorialPanelView) spiralTutorialPanelView->Show(practiceMode);
}

void SongSelectionManager::HideSpiralTutorialPanel()
{
    if (spiralTutorialPanelView && spiralTutorialPanelView->Active()) spiralTutorialPanelView->Hide();
    SetActive(spiralTutorialPanel, false);
}

bool SongSelectionManager::MustShowSpiralTutorialPanel() const
{
    return Game_InfoProvider::SpiralModeEnabled() && Game_InfoProvider::ShowSpiralTutorialPanel() &&
           !SpiralTutorialShown();
}

void SongSelectionManager::CheckForSpiralPanel()
{
    if (MustShowSpiralTutorialPanel()) {
        ShowSpiralTutorialPanel(false);
        return;
    }
    PlaySelectedSong(false);
}

}  // namespace orvex
