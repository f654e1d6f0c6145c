/*
 * Builds the panel's tabs, variant buttons and rows once from a settings tree, then keeps reusing
 * those rows. Populate picks the first mode and variant, and BuildRows gives each value row a
 * pointer to its variable inside the tree, so edits land there directly. A tab or variant click
 * changes currentMode or currentVariant, and UpdateReferences then points the rows at the matching
 * variables. Row changes are passed on through SettingItemChanged, while saving and loading go
 * through the same tree. The tree belongs to the caller and must outlive the panel's use of it.
 */
#include "powerups/tuning/DebugPanel.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "powerups/TabFocus.h"
#include "powerups/tuning/DebugPanelSettings.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"

namespace orvex::DebugPanel {

namespace {

TabFocus* FocusOf(engine::GameObject* object) { return object ? object->GetComponent<TabFocus>() : nullptr; }

void SetLabel(engine::GameObject* object, const std::string& text)
{
    if (!object) return;
    if (auto* label = object->GetComponentInChildren<engine::Text>(true)) label->setText(text);
}

// Looks up with find rather than operator[], because the latter would add an empty mode or variant
// to the live tree. Null means there are no settings or no such pair.
const DebugPanelSettings::VariantSettings* KeysOf(DebugPanelSettings* settings, const std::string& mode,
                                                  const std::string& variant)
{
    if (!settings) return nullptr;
    auto m = settings->Settings().find(mode);
    if (m == settings->Settings().end()) return nullptr;
    auto v = m->second.find(variant);
    return v == m->second.end() ? nullptr : &v->second;
}

}  // namespace

void DebugPanel::Populate(DebugPanelSettings* settings)
{
    debugPanelSettings = settings;
    // The front() calls below need non-empty lists, so this check has to come first.
    if (!settings || settings->Modes().empty() || settings->Variants().empty() || settings->DisplayOrder().empty()) {
        engine::Log::Error("Debug Panel failed to find modes, variants, or settings!");
        gameObject()->SetActive(false);
        return;
    }
    // The starting pair must be set before BuildRows, which reads it, and it matches the tab and
    // button that the two builders focus.
    currentMode = settings->Modes().front();
    currentVariant = settings->Variants().front();
    BuildModeTabs();
    BuildVariantButtons();
    BuildRows();
    // Runs last because the page count depends on the rows already being in place.
    if (scrollArrowController) scrollArrowController->RefrestScrollContent(-1);
}

void DebugPanel::BindModeTab(engine::GameObject* tab, const std::string& mode)
{
    SetLabel(tab, mode);
    if (auto* button = tab->GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        // The mode name is captured by value, so the listener does not depend on the caller's
        // string.
        button->onClick.AddListener([this, tab, mode] {
            FocusModeTab(tab);
            SetMode(mode);
        });
    }
    // Moving each tab to the end as it is bound makes the order of the BindModeTab calls the order
    // under a shared parent. The right tab therefore has to be bound last, after the copies.
    tab->transform()->SetAsLastSibling();
    modeTabs.push_back(tab);
}

void DebugPanel::FocusModeTab(engine::GameObject* tab)
{
    // As the tab bar does: only the clicked tab keeps its focussed look.
    for (engine::GameObject* other : modeTabs)
        if (TabFocus* focus = FocusOf(other); focus && other != tab && focus->Focussed()) focus->Unfocus();
    if (TabFocus* focus = FocusOf(tab)) focus->Focus();
}

void DebugPanel::BuildModeTabs()
{
    const std::vector<std::string>& modes = debugPanelSettings->Modes();
    const std::size_t n = modes.size();
    // With a single mode there is nothing to switch, so no tab is bound and modeTabs stays empty.
    if (n < 2) {
        if (navBar) navBar->SetActive(false);
        return;
    }
    if (leftNavTab) BindModeTab(leftNavTab, modes[0]);
    if (centerNavTab) {
        if (n > 2) {
            BindModeTab(centerNavTab, modes[1]);
            engine::Transform* parent = centerNavTab->transform()->parent();
            // Copies cover the modes between the second and the last. With five modes, left takes
            // 0, centre 1, the copies 2 and 3, and right 4; with three modes the loop makes no
            // copy.
            for (std::size_t i = 2; i + 1 < n; ++i) {
                engine::GameObject* copy = engine::Object::Instantiate(centerNavTab, parent);
                BindModeTab(copy, modes[i]);
            }
        } else {
            // Two modes fit on the left and right tabs alone.
            centerNavTab->SetActive(false);
        }
    }
    if (rightNavTab) BindModeTab(rightNavTab, modes[n - 1]);
    // Only the look is set here; currentMode already holds modes[0], so SetMode is not needed.
    if (TabFocus* focus = FocusOf(leftNavTab)) focus->Focus();
}

void DebugPanel::BuildVariantButtons()
{
    const std::vector<std::string>& variants = debugPanelSettings->Variants();
    if (variants.size() < 2) {
        if (variantButtonsCanvas) variantButtonsCanvas->SetActive(false);
        return;
    }
    if (!variantButtonPrefab || !variantButtonsCanvas) return;
    for (const std::string& variant : variants) {
        engine::GameObject* button =
            engine::Object::Instantiate(variantButtonPrefab, variantButtonsCanvas->transform());
        button->SetName(variant);
        SetLabel(button, variant);
        variantButtons.push_back(button);
        // The entry is null when the button has no TabFocus, which is why the users of this list
        // test each pointer.
        variantNavBarButtonHelpers.push_back(FocusOf(button));
        if (auto* interactable = button->GetComponent<engine::Interactable>()) {
            interactable->InteractableObjectUsed.Add(
                [this, button, variant](engine::Interactable&, const engine::InteractableEventArgs&) {
                    UseVariantButton(button, variant);
                });
        }
    }
    // front() is valid because at least two variants got this far, each adding an entry.
    if (TabFocus* focus = variantNavBarButtonHelpers.front()) focus->Focus();
}

void DebugPanel::UseVariantButton(engine::GameObject* button, const std::string& variant)
{
    TabFocus* used = FocusOf(button);
    // Using the button that is already focussed does nothing. A button without a TabFocus cannot
    // be recognised this way and sets its variant on every use.
    if (used && used->Focussed()) return;
    SetVariant(variant);
    for (TabFocus* focus : variantNavBarButtonHelpers)
        if (focus && focus != used) focus->Unfocus();
    if (used) used->Focus();
}

// Makes rows for the starting pair only; other pairs are shown later by re-pointing these rows.
// Keys follow DisplayOrder, and one that the pair lacks gets no row.
void DebugPanel::BuildRows()
{
    const auto* keys = KeysOf(debugPanelSettings, currentMode, currentVariant);
    if (!keys || !contentCanvas) return;
    for (const std::string& key : debugPanelSettings->DisplayOrder()) {
        // KeysOf has found this mode and variant, so the operator[] calls here add nothing.
        auto found = debugPanelSettings->Settings()[currentMode][currentVariant].find(key);
        if (found == debugPanelSettings->Settings()[currentMode][currentVariant].end()) continue;
        // A std::map keeps its elements in place when others are added, so the row can hold this
        // address as long as the entry exists.
        DebugVariable* variable = &found->second;
        if (variable->settingType == SettingType::Header) {
            if (!headerPrefab) continue;
            engine::GameObject* copy = engine::Object::Instantiate(headerPrefab, contentCanvas->transform());
            if (auto* header = copy->GetComponent<DebugSettingHeader>()) header->Init(variable->label);
            // Headers are not entered in debugSettingItems, so switching mode or variant leaves
            // their text as it is.
            continue;
        }
        if (!itemPrefab) continue;
        engine::GameObject* copy = engine::Object::Instantiate(itemPrefab, contentCanvas->transform());
        auto* row = copy->GetComponent<DebugSettingItem>();
        if (!row) continue;
        debugSettingItems[key] = row;
        row->Init(variable, descriptionPanel);
        // The token is kept so that OnDestroy can remove exactly this subscription.
        rowLinks.push_back({row, row->VariableChanged.Add(this, &DebugPanel::SettingItemVariableChanged)});
    }
}

void DebugPanel::UpdateReferences()
{
    // Without settings this is an empty iterator that must not be compared; the test in the loop
    // checks the pointer first.
    auto mode = debugPanelSettings ? debugPanelSettings->Settings().find(currentMode)
                                   : DebugPanelSettings::SettingsMap::iterator{};
    for (auto& [key, row] : debugSettingItems) {
        DebugVariable* variable = nullptr;
        if (debugPanelSettings && mode != debugPanelSettings->Settings().end()) {
            if (auto v = mode->second.find(currentVariant); v != mode->second.end())
                if (auto k = v->second.find(key); k != v->second.end()) variable = &k->second;
        }
        // A row whose key is not found keeps the variable it had, and the loop goes on with the
        // others.
        if (!variable) {
            engine::Log::Info("Error updating debug item references!");
            continue;
        }
        row->UpdateReference(variable);
    }
}

void DebugPanel::SetMode(const std::string& mode)
{
    // The name is stored unchecked and must be set before UpdateReferences, which looks variables
    // up by it.
    currentMode = mode;
    UpdateReferences();
}

void DebugPanel::SetVariant(const std::string& variant)
{
    currentVariant = variant;
    UpdateReferences();
}

void DebugPanel::SaveSettings()
{
    if (!debugPanelSettings) return;
    // Saves the whole tree, not just the pair on show, and picks the indicator by the outcome.
    engine::Animator* indicator = debugPanelSettings->FlushDataToDisk() ? saveAnimator : failAnimator;
    if (indicator) indicator->SetTrigger("Visible");
}

void DebugPanel::LoadSettings()
{
    if (!debugPanelSettings) return;
    // A missing file also counts as success, so the load indicator plays then too.
    if (!debugPanelSettings->LoadDataFromDisk()) {
        if (failAnimator) failAnimator->SetTrigger("Visible");
        return;
    }
    if (loadAnimator) loadAnimator->SetTrigger("Visible");
    // The load changes variables in place, so the rows are handed their references again to take
    // up the new values.
    UpdateReferences();
}

void DebugPanel::DisablePowerupsTestMode()
{
    // Without a current session the power-up mode and leaderboard flag stay untouched, and the
    // panel is still hidden.
    if (InfoProviderSession* info = InfoProviderSession::Current()) {
        InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::None);
        info->CanUpdateLeaderboard = true;
    }
    gameObject()->SetActive(false);
}

void DebugPanel::SettingItemVariableChanged(DebugSettingItem*, const VariableChangedEventArgs& e)
{
    // Goes through the virtual method so that a derived panel can act before or instead of raising
    // the event.
    OnSettingItemChanged(e);
}

void DebugPanel::OnSettingItemChanged(const VariableChangedEventArgs& e) { SettingItemChanged.Raise(this, e); }

void DebugPanel::OnDestroy()
{
    // The handle is tested because a row may be gone before the panel is.
    for (RowLink& link : rowLinks)
        if (DebugSettingItem* row = link.row.get()) row->VariableChanged.Remove(link.token);
    rowLinks.clear();
}

}  // namespace orvex::DebugPanel

ENGINE_COMPONENT(orvex::DebugPanel::DebugPanel);
