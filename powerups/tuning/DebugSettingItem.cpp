/*
 * Shows one tuning variable as a row of text and lets two buttons change it. A press goes through
 * StepValue to the variable, then out to listeners as the variable's key, and last back to the
 * text through ValueText. The row keeps a plain pointer to a variable it does not own, so that
 * variable must outlive the row or be replaced through UpdateReference.
 */
#include "powerups/tuning/DebugSettingItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "powerups/tuning/DebugSettingValue.h"

namespace orvex::DebugPanel {

void DebugSettingItem::Init(DebugVariable* variable, DebugHintPanel* panel)
{
    debugVariable = variable;
    descriptionPanel = panel;
    valueFormat = "{0}";
    if (variable && variable->valueSuffix && !variable->valueSuffix->empty()) valueFormat += *variable->valueSuffix;
    if (increaseButton) {
        // Init may run again on the same row: without this the old listener would stay and one
        // press would step twice.
        increaseButton->onClick.RemoveAllListeners();
        increaseButton->onClick.AddListener([this] { UpdateSettingValue(true); });
    }
    if (decreaseButton) {
        decreaseButton->onClick.RemoveAllListeners();
        decreaseButton->onClick.AddListener([this] { UpdateSettingValue(false); });
    }
    if (m_labelField && variable) m_labelField->setText(variable->label);
    UpdateSettingValueText();
}

void DebugSettingItem::UpdateReference(DebugVariable* variable)
{
    // The label and the suffix inside valueFormat stay as Init set them, so the new variable
    // should share both.
    debugVariable = variable;
    UpdateSettingValueText();
}

void DebugSettingItem::UpdateSettingValue(bool increment)
{
    if (!debugVariable) return;
    if (!StepValue(*debugVariable, increment)) {
        UpdateSettingValueText();
        return;
    }
    // Listeners run before the text is drawn, so if one changes the value again, the row shows the
    // final one.
    OnVariableChanged(VariableChangedEventArgs{debugVariable->key});
    UpdateSettingValueText();
}

void DebugSettingItem::UpdateSettingValueText()
{
    if (!debugVariable || !m_valueField) return;
    std::string text = valueFormat;
    const auto at = text.find("{0}");
    const std::string value = ValueText(*debugVariable);
    if (at == std::string::npos)
        text = value;
    else
        text.replace(at, 3, value);
    m_valueField->setText(text);
}

void DebugSettingItem::ShowHint()
{
    if (descriptionPanel && debugVariable && debugVariable->hint)
        descriptionPanel->ShowDescription(*debugVariable->hint);
}

void DebugSettingItem::HideHint()
{
    if (descriptionPanel) descriptionPanel->HideDescription();
}

void DebugSettingItem::OnVariableChanged(const VariableChangedEventArgs& e) { VariableChanged.Raise(this, e); }

void DebugSettingHeader::Init(const std::string& label)
{
    if (m_labelField) m_labelField->setText(label);
}

}  // namespace orvex::DebugPanel

ENGINE_COMPONENT(orvex::DebugPanel::DebugSettingHeader);
ENGINE_COMPONENT(orvex::DebugPanel::DebugSettingItem);
