// The play mode and the modifiers of the song panel: the mode and sub-mode
// keys with their descriptions, the spin, spin-style and spiral switches, and
// the selected modifier profile applied to the play settings after a short
// wait.

#include "selection/menu/SongSelectionModes.h"
#include "selection/menu/SongSelectionManager.h"

#include "engine/core/GameObject.h"
#include "selection/ProfilesManagementController.h"
#include "selection/menu/MenuKeyLook.h"
#include "state/Game_InfoProvider.h"

#include <exception>
#include <stdexcept>

namespace orvex {

namespace {

using Mode = OrvexSettings::ModifiersMode;

// A null object is skipped, so a scene that leaves one of these panels unset still runs the rest
// of a method.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// The provider and its settings are both needed before a mode can be read or written, so the
// callers below test them together.
bool HasSettings() { return Game_InfoProvider::s_instance && Game_InfoProvider::s_instance->orvexSettings; }

}  // namespace

// --- mode keys ------------------------------------------------------------------------

void SongSelectionModes::SetTrackModifierMode(int mode)
{
    // Runs before the settings check, so the description closes and the keys come back even when
    // no mode can be stored.
    HideModifierModeDescription();
    if (!HasSettings()) return;
    // The key numbers are mapped by hand rather than cast: 1, 2 and 3 pick their modes, and 0 or
    // any other number falls back to Normal.
    Game_InfoProvider::SetModifiersMode(mode == 1   ? Mode::Boxing
                                        : mode == 2 ? Mode::Challenge
                                        : mode == 3 ? Mode::BossFight
                                                    : Mode::Normal);
    // Must follow the write above, because it reads the mode back from the provider to find the
    // key to mark.
    UpdateModifersModeSelected();
    if (g.setModifiersActivePanel) g.setModifiersActivePanel();
    g.AsyncLeaderboardCall();
}

// Pairs each mode with its key on the menu. A mode without a case of its own gets the normal key,
// and the result may be null if the scene did not set that key.
MenuKeyLook* SongSelectionModes::GetInteractableFomMode(Mode modifiersMode) const
{
    switch (modifiersMode) {
    case Mode::Boxing: return g.forceModeInteractable;
    case Mode::Challenge: return g.challengeModeInteractable;
    case Mode::BossFight: return g.bossFightInteractable;
    default: return g.normalModeInteractable;
    }
}

void SongSelectionModes::UpdateModifersModeSelected()
{
    // The old key is released before the pointer moves on. In the other order the old key would
    // keep its selected look, since nothing else here remembers it.
    if (g.selectedModifierModeButton) g.selectedModifierModeButton->SetActiveAndCheck();
    // Without settings the normal key is marked, the same fallback as for an unknown mode.
    g.selectedModifierModeButton =
        GetInteractableFomMode(HasSettings() ? Game_InfoProvider::ModifiersMode() : Mode::Normal);
    // The inactive look means chosen, so the key of the current mode cannot be told apart by an
    // active state.
    if (g.selectedModifierModeButton) g.selectedModifierModeButton->SetInactive();
}

void SongSelectionModes::SetTrackModifierSubMode(int mode)
{
    // The number is stored as it comes, while the key groups below only distinguish zero from
    // non-zero.
    if (HasSettings()) Game_InfoProvider::SetModfierSubMode(mode);
    g.AsyncLeaderboardCall();
    // The chosen group shows as selected (inactive), the other as normal.
    const bool challenge = mode != 0;
    // For mode 0 this group goes inactive, which marks it as chosen, and the challenge group goes
    // active. For any other value the two swap.
    for (MenuKeyLook* key : g.normalSubmodes)
        if (key) challenge ? key->SetActive() : key->SetInactive();
    for (MenuKeyLook* key : g.challengeSubmodes)
        if (key) challenge ? key->SetInactive() : key->SetActive();
}

// Swaps the row of mode keys for one description window. selectedModifierMode remembers which
// window is open so that the next call, or HideModifierModeDescription, can close it.
void SongSelectionModes::ShowModifierModeDescription(int mode)
{
    // The pointer is on the key of the mode already chosen: nothing to explain.
    if (HasSettings() && static_cast<int>(Game_InfoProvider::ModifiersMode()) == mode + 1) return;
    SetActive(g.modesDescriptionWrapper, true);
    SetActive(g.modesWrapper, false);
    // Closes the window of the previous key before the pointer is overwritten; otherwise two
    // descriptions could show at once.
    SetActive(g.selectedModifierMode, false);
    g.selectedModifierMode = mode == 1   ? g.boxingDescriptionWindow
                             : mode == 2 ? g.challengeDescriptionWindow
                             : mode == 3 ? g.bossFightDescriptionWindow
                                         : g.normalDescriptionWindow;
    SetActive(g.selectedModifierMode, true);
}

// Undoes ShowModifierModeDescription. The pointer keeps its window, so calling this twice just
// hides the same one again.
void SongSelectionModes::HideModifierModeDescription()
{
    SetActive(g.selectedModifierMode, false);
    SetActive(g.modesDescriptionWrapper, false);
    SetActive(g.modesWrapper, true);
}

// --- spin and spiral --------------------------------------------------------------------
//
// Spin and spiral play have stage lists of their own, so a change of amount
// or of spiral moves the stage preview; the spin style does not.

namespace {

// Does nothing without a provider. The callers still refresh the stage preview in that case.
void SetSpin(RotationMode mode)
{
    if (Game_InfoProvider::s_instance) Game_InfoProvider::SetRotationModeEnabled(mode);
}

void SetSpinStyle(int style)
{
    if (Game_InfoProvider::s_instance) Game_InfoProvider::SetSpinChallengeModeEnabled(style);
}

}  // namespace

// The five amount methods share one order: store the amount, then refresh the preview, so that the
// refresh works from the new amount and not the last one.
void SongSelectionModes::EnableQuarterSpinModeButton()
{
    SetSpin(RotationMode::QUARTER);
    g.UpdateSelectedStagePreview();
}

void SongSelectionModes::EnableHalfSpinModeButton()
{
    SetSpin(RotationMode::HALF);
    g.UpdateSelectedStagePreview();
}

void SongSelectionModes::EnableFullSpinModeButton()
{
    SetSpin(RotationMode::FULL);
    g.UpdateSelectedStagePreview();
}

void SongSelectionModes::EnablePlusSpinModeButton()
{
    SetSpin(RotationMode::PLUS);
    g.UpdateSelectedStagePreview();
}

// NONE also needs the preview refresh, because the choice of stages changes back when spin goes
// off.
void SongSelectionModes::DisableSpinModeButton()
{
    SetSpin(RotationMode::NONE);
    g.UpdateSelectedStagePreview();
}

// The stored numbers 0, 1 and 2 are the ones UpdateSpinModeFromMultiplayer tells apart, so a
// change here must be made there too.
void SongSelectionModes::DisableSpinChallengeMode() { SetSpinStyle(0); }
void SongSelectionModes::EnableSpinChallengeMode() { SetSpinStyle(1); }
void SongSelectionModes::EnableSpinMildMode() { SetSpinStyle(2); }

// The switch wins over the strength: with enabled false, None is stored whatever intensity is
// passed. Nothing else records on or off here, so the stored strength carries both.
void SongSelectionModes::SetSpiralMode(bool enabled, SpiralIntensity intensity)
{
    if (Game_InfoProvider::s_instance)
        Game_InfoProvider::SetCurrentSpiralIntensity(enabled ? intensity : SpiralIntensity::None);
    g.UpdateSelectedStagePreview();
}

namespace {

// A profile's spin value: 1 to 4 the amounts, anything else none.
void ApplySpinValue(SongSelectionManager& menu, int value)
{
    // Goes through the menu's own methods, which forward back to this class. A value out of range,
    // such as 7, turns spin off rather than failing.
    switch (value) {
    case 1: menu.EnableQuarterSpinModeButton(); break;
    case 2: menu.EnableHalfSpinModeButton(); break;
    case 3: menu.EnableFullSpinModeButton(); break;
    case 4: menu.EnablePlusSpinModeButton(); break;
    default: menu.DisableSpinModeButton(); break;
    }
}

}  // namespace

// Applies the amount and style already held by the provider once more, so that the menu and its
// preview catch up with values that were set elsewhere.
void SongSelectionModes::UpdateSpinModeFromMultiplayer()
{
    // The cast relies on QUARTER, HALF, FULL and PLUS having the values 1 to 4 that ApplySpinValue
    // expects. Reordering that enum would pick the wrong amount.
    ApplySpinValue(*(&g), static_cast<int>(Game_InfoProvider::RotationModeEnabled()));
    // Without a provider the style counts as 2 and takes the last branch, where SetSpinStyle then
    // stores nothing.
    const int style = Game_InfoProvider::s_instance ? Game_InfoProvider::SpinChallengeModeEnabled() : 2;
    if (style == 1)
        EnableSpinChallengeMode();
    else if (style == 0)
        DisableSpinChallengeMode();
    else
        EnableSpinMildMode();
}

// Writes the provider's own strength back, or None if spiral is off; the useful effect is the
// preview refresh inside SetSpiralMode.
void SongSelectionModes::UpdateSpiralModeFromMultiplayer()
{
    SetSpiralMode(Game_InfoProvider::SpiralModeEnabled(), Game_InfoProvider::CurrentSpiralIntensity());
}

// --- the profiles panel's events ------------------------------------------------------
//
// Spin and spiral follow a click at once so the stage preview does; the
// whole profile is applied by the wait.

void SongSelectionModes::OnModifierItemClicked(const SingleModifier& modifierClicked)
{
    // The modifier is recognised by its label key, so renaming a label breaks this match without
    // any error.
    if (modifierClicked.name == "modsSpinModeLabel") {
        ApplySpinValue(*(&g), modifierClicked.currentValueIndex);
    } else if (modifierClicked.name == "modsSpiralModeLabel" || modifierClicked.name == "modsSpiralIntensityLabel") {
        // The clicked index only decides on or off here. The strength is the one the provider
        // already holds, and the profile's own value follows when the profile is applied.
        SetSpiralMode(modifierClicked.currentValueIndex > 0, Game_InfoProvider::s_instance
                                                                 ? Game_InfoProvider::s_instance->currentSpiralIntensity
                                                                 : SpiralIntensity::None);
    }
    // Runs for every modifier, including those with no branch above, since any change has to reach
    // the settings and the leaderboard.
    TryUpdatingLeaderboadModifiersFilter();
}

void SongSelectionModes::OnProfileItemClicked(const ModifiersProfile& profile)
{
    // A missing list or one that is too short reads as 0, which means no spin and no spiral.
    // UpdateSelectedModifiersFromProfile is stricter and treats both as an error.
    const auto value = [&](std::size_t i) {
        return profile.ModIndexValue && i < profile.ModIndexValue->size() ? (*profile.ModIndexValue)[i] : 0;
    };
    ApplySpinValue(*(&g), value(0));
    // Slot 10 holds both the switch and the strength: 0 turns spiral off, while 2 turns it on and
    // is cast to the strength with value 2. Slots 0 and 10 must match the ones read when the whole
    // profile is applied.
    SetSpiralMode(value(10) > 0, static_cast<SpiralIntensity>(value(10)));
    TryUpdatingLeaderboadModifiersFilter();
}

// The new type is ignored because the delayed step reads it from the selected profile.
void SongSelectionManager::OnGamepLayTypeChanged(GameplayType) { TryUpdatingLeaderboadModifiersFilter(); }

void SongSelectionModes::TryUpdatingLeaderboadModifiersFilter()
{
    // Stopping the pending wait is what merges a burst. With a wait of 0.5 s, clicks at 0, 0.3 and
    // 0.6 s lead to a single update at about 1.1 s.
    if (g.onModifierChangeRoutine) g.StopCoroutine(g.onModifierChangeRoutine);
    // The menu is passed as a parameter and not captured. A coroutine keeps its parameters in its
    // own frame, while the captures would be gone with the temporary lambda once the wait begins.
    g.onModifierChangeRoutine = g.StartCoroutine([](SongSelectionManager* self) -> engine::Routine {
        co_await engine::WaitForSeconds{self->modifierWait};
        // Cleared before the work starts, so a change requested during the next two calls begins a
        // new wait instead of stopping this routine halfway.
        self->onModifierChangeRoutine = {};
        // The settings come first, so that the leaderboard is asked for after the new modifiers
        // are in place.
        self->UpdateSelectedModifiersFromProfile();
        self->ReloadLeaderboard();
    }((&g)));
}

void SongSelectionModes::ReloadLeaderboard()
{
    // The hook is optional; with none set the reload is skipped.
    if (g.tryGetLeaderboardFromServer) g.tryGetLeaderboardFromServer();
}

// --- the profile applied -----------------------------------------------------------------

void SongSelectionModes::UpdateSelectedModifiersFromProfile()
{
    // Turns the selected profile into play settings, slot by slot. Bad data is raised as an
    // exception, so that every failure ends in the one fallback below.
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info || !info->orvexSettings) return;
    try {
        // The profiles panel's selection is copied into the settings; the
        // copy is what the steps below read, and what stays on a failure.
        // Without a panel (no menu scene) the settings' own copy is applied.
        const ModifiersProfile profile =
            ProfilesManagementController::s_instance
                ? ProfilesManagementController::s_instance->CurrentSelectedModifiersProfile()
                : info->CurrentSelectedModifiersProfile();
        info->SetCurrentSelectedModifiersProfile(profile);
        // Tested before the reference below is taken, as there would be no list to refer to.
        if (!profile.ModIndexValue) throw std::invalid_argument("the profile holds no modifier values");
        const std::vector<std::int32_t>& v = *profile.ModIndexValue;
        // The length is checked before the first play setting is written, so a short list goes to
        // the fallback without being applied in part.
        if (v.size() < static_cast<std::size_t>(ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED))
            throw std::out_of_range("the profile holds " + std::to_string(v.size()) + " modifier values, fewer than " +
                                    std::to_string(ModifiersProfile::TOTAL_AMOUNT_MODIFIERS_SUPPORTED));
        const bool rhythm = profile.GameplayType == GameplayType::RHYTHM;
        // Overrides whatever the mode keys chose: a rhythm profile always ends in Challenge and
        // every other type in Boxing.
        Game_InfoProvider::SetModifiersMode(rhythm ? Mode::Challenge : Mode::Boxing);
        // This value and the next do not come from the profile; they are set to 0 each time so
        // that nothing from an earlier setup remains.
        Game_InfoProvider::SetAccuracityRadius(0);
        Game_InfoProvider::SetColliderSizeTest(0);
        // Depends on the gameplay type and not on a slot: 0 for rhythm, 2 otherwise.
        Game_InfoProvider::SetNotePunchThreshold(rhythm ? 0 : 2);
        Game_InfoProvider::SetNotLoseMode(v[1] > 0);
        Game_InfoProvider::SetObstacles(v[2] == 0);  // 0 is the value for walls on
        Game_InfoProvider::SetHoloMode(v[3] > 0);
        // Speed, sudden death, note size and vanish take the slot's number as it is, while the
        // switches around them only test for above zero.
        Game_InfoProvider::SetSpeedLevel(v[4]);
        Game_InfoProvider::SetRainbowMode(v[5] > 0);
        Game_InfoProvider::SetSuddenDeath(v[6]);
        Game_InfoProvider::SetNoteSize(v[7]);
        Game_InfoProvider::VanishMode = v[8];
        // The style in slot 9 is numbered differently from the stored one: 1 stores 0, 2 stores 1,
        // and 0 or anything else stores 2. Copying the slot directly would pick the wrong style.
        ApplySpinValue(*(&g), v[0]);
        // The panel lists the styles mild, styled, wild.
        if (v[9] == 1)
            DisableSpinChallengeMode();
        else if (v[9] == 2)
            EnableSpinChallengeMode();
        else
            EnableSpinMildMode();
        SetSpiralMode(v[10] > 0, static_cast<SpiralIntensity>(v[10]));
    } catch (const std::exception& e) {
        // The reason is logged first, then plain values are written, so play starts from a known
        // state and not from a mix of old and new modifiers.
        Game_InfoProvider::WriteToLogFile(std::string(SongSelectionManager::PROFILE_ERROR) + e.what());
        Game_InfoProvider::SetModifiersMode(Mode::Challenge);
        Game_InfoProvider::SetAccuracityRadius(0);
        Game_InfoProvider::SetColliderSizeTest(0);
        Game_InfoProvider::SetNotePunchThreshold(0);
        Game_InfoProvider::SetNotLoseMode(false);
        // True is the plain value here, unlike the other switches, because walls belong to normal
        // play.
        Game_InfoProvider::SetObstacles(true);
        Game_InfoProvider::SetHoloMode(false);
        Game_InfoProvider::SetSpeedLevel(0);
        Game_InfoProvider::SetRainbowMode(false);
        Game_InfoProvider::SetSuddenDeath(0);
        Game_InfoProvider::SetNoteSize(0);
        Game_InfoProvider::VanishMode = 0;
        // This call and the next also refresh the stage preview, so it leaves the spin or spiral
        // stages along with the modifiers.
        DisableSpinModeButton();
        SetSpiralMode(false, SpiralIntensity::None);
    }
}

// --- the spiral tutorial gate -------------------------------------------------------------

bool SongSelectionModes::SpiralTutorialShown() const
{
    // The view's own state decides once a view is registered; the bare object is consulted only
    // without one.
    if (g.spiralTutorialPanelView) return g.spiralTutorialPanelView->Active();
    return g.spiralTutorialPanel && g.spiralTutorialPanel->activeSelf();
}

void SongSelectionModes::SetSpiralTutorialPanelObject(SpiralPanelView* panel)
{
    // The first registered panel is kept, and later calls change nothing while it is set.
    if (!g.spiralTutorialPanelView) g.spiralTutorialPanelView = panel;
}

void SongSelectionModes::HideExperiencePrePlayPanel() { SetActive(g.ExperiencePrePlayPanel, false); }

void SongSelectionModes::ShowSpiralTutorialPanel(bool practiceMode)
{
    // The object first: the panel's delayed lock update runs on it.
    SetActive(g.spiralTutorialPanel, true);
    if (g.spiralTutorialPanelView) g.spiralTutorialPanelView->Show(practiceMode);
}

void SongSelectionModes::HideSpiralTutorialPanel()
{
    // The view is hidden while its object is still active, and only if it is showing, so its Hide
    // does not run on a closed panel.
    if (g.spiralTutorialPanelView && g.spiralTutorialPanelView->Active()) g.spiralTutorialPanelView->Hide();
    SetActive(g.spiralTutorialPanel, false);
}

bool SongSelectionModes::MustShowSpiralTutorialPanel() const
{
    // The last condition keeps an open tutorial from being asked for again. CheckForSpiralPanel
    // relies on it: a second call with the panel open goes on to the song.
    return Game_InfoProvider::SpiralModeEnabled() && Game_InfoProvider::ShowSpiralTutorialPanel() &&
           !SpiralTutorialShown();
}

void SongSelectionModes::CheckForSpiralPanel()
{
    // Stands between the play key and the song: either the tutorial opens and the song waits, or
    // the song starts at once.
    if (MustShowSpiralTutorialPanel()) {
        ShowSpiralTutorialPanel(false);
        return;
    }
    // False marks a start from this menu alone; the room's countdown passes true.
    g.PlaySelectedSong(false);
}

// ---------------------------------------------------------------- the menu's names (SongSelectionModes)

void SongSelectionManager::SetTrackModifierMode(int mode) { m_modes->SetTrackModifierMode(mode); }
// From here on the menu's methods only forward. They use m_modes without a check, so it must exist
// before any of them is called.
MenuKeyLook* SongSelectionManager::GetInteractableFomMode(Mode modifiersMode) const
{
    return m_modes->GetInteractableFomMode(modifiersMode);
}
void SongSelectionManager::UpdateModifersModeSelected() { m_modes->UpdateModifersModeSelected(); }
void SongSelectionManager::SetTrackModifierSubMode(int mode) { m_modes->SetTrackModifierSubMode(mode); }
void SongSelectionManager::ShowModifierModeDescription(int mode) { m_modes->ShowModifierModeDescription(mode); }
void SongSelectionManager::HideModifierModeDescription() { m_modes->HideModifierModeDescription(); }
// ApplySpinValue reaches the spin amounts through these five forwarders, so a step added to one of
// them also runs for profiles and room updates.
void SongSelectionManager::EnableQuarterSpinModeButton() { m_modes->EnableQuarterSpinModeButton(); }
void SongSelectionManager::EnableHalfSpinModeButton() { m_modes->EnableHalfSpinModeButton(); }
void SongSelectionManager::EnableFullSpinModeButton() { m_modes->EnableFullSpinModeButton(); }
void SongSelectionManager::EnablePlusSpinModeButton() { m_modes->EnablePlusSpinModeButton(); }
void SongSelectionManager::DisableSpinModeButton() { m_modes->DisableSpinModeButton(); }
void SongSelectionManager::DisableSpinChallengeMode() { m_modes->DisableSpinChallengeMode(); }
void SongSelectionManager::EnableSpinChallengeMode() { m_modes->EnableSpinChallengeMode(); }
void SongSelectionManager::EnableSpinMildMode() { m_modes->EnableSpinMildMode(); }
void SongSelectionManager::SetSpiralMode(bool enabled, SpiralIntensity intensity)
{
    m_modes->SetSpiralMode(enabled, intensity);
}
void SongSelectionManager::UpdateSpinModeFromMultiplayer() { m_modes->UpdateSpinModeFromMultiplayer(); }
void SongSelectionManager::UpdateSpiralModeFromMultiplayer() { m_modes->UpdateSpiralModeFromMultiplayer(); }
void SongSelectionManager::OnModifierItemClicked(const SingleModifier& modifierClicked)
{
    m_modes->OnModifierItemClicked(modifierClicked);
}
void SongSelectionManager::OnProfileItemClicked(const ModifiersProfile& profile)
{
    m_modes->OnProfileItemClicked(profile);
}
void SongSelectionManager::TryUpdatingLeaderboadModifiersFilter() { m_modes->TryUpdatingLeaderboadModifiersFilter(); }
void SongSelectionManager::ReloadLeaderboard() { m_modes->ReloadLeaderboard(); }
// The delayed routine calls this and ReloadLeaderboard on the menu, which is why both need a
// forwarder although they are also reached inside the class.
void SongSelectionManager::UpdateSelectedModifiersFromProfile() { m_modes->UpdateSelectedModifiersFromProfile(); }
bool SongSelectionManager::SpiralTutorialShown() const { return m_modes->SpiralTutorialShown(); }
void SongSelectionManager::SetSpiralTutorialPanelObject(SpiralPanelView* panel)
{
    m_modes->SetSpiralTutorialPanelObject(panel);
}
void SongSelectionManager::HideExperiencePrePlayPanel() { m_modes->HideExperiencePrePlayPanel(); }
void SongSelectionManager::ShowSpiralTutorialPanel(bool practiceMode)
{
    m_modes->ShowSpiralTutorialPanel(practiceMode);
}
void SongSelectionManager::HideSpiralTutorialPanel() { m_modes->HideSpiralTutorialPanel(); }
bool SongSelectionManager::MustShowSpiralTutorialPanel() const { return m_modes->MustShowSpiralTutorialPanel(); }
void SongSelectionManager::CheckForSpiralPanel() { m_modes->CheckForSpiralPanel(); }

}  // namespace orvex
