#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "powerups/tuning/DebugSettingItem.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace orvex {
class TabFocus;
}

namespace orvex::DebugPanel {

class DebugPanelSettings;

// The rows' scroll arrows: they count their pages again after the rows were made.
class ScrollPages {
public:
    virtual ~ScrollPages() = default;
    // -1 counts the content's children.
    virtual void RefrestScrollContent(int childCount) = 0;
};

// The developer tuning panel: a tab per mode of a settings tree, a button per
// variant and a row per variable. Switching mode or variant points the same
// rows at the other variables; a row's change is raised again as the panel's
// SettingItemChanged, which the tuning interface on the same object turns
// into game values.
class DebugPanel : public engine::Behaviour {
public:
    // --- scene values ---
    engine::GameObject* contentCanvas = nullptr;
    engine::GameObject* variantButtonsCanvas = nullptr;
    engine::GameObject* navBar = nullptr;
    // Tab objects: a Button, a TabFocus and a Text below them each.
    engine::GameObject* leftNavTab = nullptr;
    engine::GameObject* centerNavTab = nullptr;
    engine::GameObject* rightNavTab = nullptr;
    // Templates: a variant button (Interactable, TabFocus, Text), a header
    // (DebugSettingHeader) and a value row (DebugSettingItem).
    engine::GameObject* variantButtonPrefab = nullptr;
    engine::GameObject* headerPrefab = nullptr;
    engine::GameObject* itemPrefab = nullptr;
    DebugHintPanel* descriptionPanel = nullptr;
    engine::Animator* saveAnimator = nullptr;
    engine::Animator* loadAnimator = nullptr;
    engine::Animator* failAnimator = nullptr;
    ScrollPages* scrollArrowController = nullptr;

    engine::Event<DebugPanel*, const VariableChangedEventArgs&> SettingItemChanged;

    const std::string& CurrentMode() const { return currentMode; }
    const std::string& CurrentVariant() const { return currentVariant; }
    const std::map<std::string, DebugSettingItem*>& SettingItems() const { return debugSettingItems; }
    // The mode tabs in their order (left, centre, copies, right) and the variant buttons.
    const std::vector<engine::GameObject*>& ModeTabs() const { return modeTabs; }
    const std::vector<engine::GameObject*>& VariantButtons() const { return variantButtons; }

    // Once, by the tuning interface. A tree without modes, variants or keys
    // switches the panel off.
    void Populate(DebugPanelSettings* settings);
    void SetMode(const std::string& mode);
    void SetVariant(const std::string& variant);

    // --- the panel's buttons ---
    void SaveSettings();
    void LoadSettings();
    // Ends a power-up test: power-ups off, the board open again, the panel away.
    void DisablePowerupsTestMode();

    void SettingItemVariableChanged(DebugSettingItem* sender, const VariableChangedEventArgs& e);

protected:
    virtual void OnSettingItemChanged(const VariableChangedEventArgs& e);
    void OnDestroy() override;

private:
    void BuildModeTabs();
    void BindModeTab(engine::GameObject* tab, const std::string& mode);
    void FocusModeTab(engine::GameObject* tab);
    void BuildVariantButtons();
    void UseVariantButton(engine::GameObject* button, const std::string& variant);
    void BuildRows();
    void UpdateReferences();

    DebugPanelSettings* debugPanelSettings = nullptr;
    std::map<std::string, DebugSettingItem*> debugSettingItems;
    std::string currentMode = "default";
    std::string currentVariant = "default";
    std::vector<TabFocus*> variantNavBarButtonHelpers;
    std::vector<engine::GameObject*> modeTabs;
    std::vector<engine::GameObject*> variantButtons;
    // The rows' change subscriptions, dropped when the panel goes.
    struct RowLink {
        engine::Handle<DebugSettingItem> row;
        std::uint64_t token = 0;
    };
    std::vector<RowLink> rowLinks;
};

}  // namespace orvex::DebugPanel
