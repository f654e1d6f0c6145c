#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"
#include "powerups/tuning/DebugVariable.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace orvex::DebugPanel {

// What a changed row says: the key of its variable.
struct VariableChangedEventArgs {
    std::string key;
};

// Where a row shows its hint; the menus' hover description panel implements it.
class DebugHintPanel {
public:
    virtual ~DebugHintPanel() = default;
    virtual void ShowDescription(const std::string& text) = 0;
    virtual void HideDescription() = 0;
};

// A value row of the tuning panel: label, value and a pair of step buttons.
// The variable belongs to the tree; a mode or variant switch re-points the
// row at another one instead of building it again.
class DebugSettingItem : public engine::Behaviour,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    // --- scene values (handles, so a copy of a row template points at its own parts) ---
    engine::Handle<engine::Text> m_labelField;
    engine::Handle<engine::Text> m_valueField;
    engine::Handle<engine::GameObject> interactable;
    engine::Handle<engine::Button> increaseButton;
    engine::Handle<engine::Button> decreaseButton;

    DebugHintPanel* descriptionPanel = nullptr;
    std::string valueFormat;
    DebugVariable* debugVariable = nullptr;
    engine::Event<DebugSettingItem*, const VariableChangedEventArgs&> VariableChanged;

    void Init(DebugVariable* variable, DebugHintPanel* panel);
    void UpdateReference(DebugVariable* variable);
    // One press: steps the value and, when it moved (a bool always does),
    // raises VariableChanged; at a bound only the text is drawn again.
    void UpdateSettingValue(bool increment);
    void UpdateSettingValueText();
    // Bound to the pointer entering and leaving the row.
    void ShowHint();
    void HideHint();
    void OnPointerEnter(engine::PointerEventData&) override { ShowHint(); }
    void OnPointerExit(engine::PointerEventData&) override { HideHint(); }

protected:
    virtual void OnVariableChanged(const VariableChangedEventArgs& e);
};

// A title row.
class DebugSettingHeader : public engine::Behaviour {
public:
    engine::Handle<engine::Text> m_labelField;
    void Init(const std::string& label);
};

}  // namespace orvex::DebugPanel
