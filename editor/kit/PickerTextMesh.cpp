/*
 * Turns on rich text for a picker's labels once the base class has found them, and joins the
 * values of three pickers into one colon-separated log line.
 */
#include "editor/kit/PickerTextMesh.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"

namespace orvex {

void PickerTextMesh::Start()
{
    // Fills the label pointers; before it the loops below would find nothing to switch.
    Picker::Start();
    for (auto* text : m_topTexts)
        if (text) text->richText = true;
    for (auto* text : m_bottomTexts)
        if (text) text->richText = true;
    if (m_selectedText) m_selectedText->richText = true;
}

void PickerTextMesh::OnDestroy()
{
    // SetPickerValue skips a null label and empty lists, so a later change still updates the
    // number.
    m_selectedText = nullptr;
    m_topTexts.clear();
    m_bottomTexts.clear();
}

std::string Demo::PickersText(int hours, int minutes, int seconds)
{
    return Picker::FormatValue(hours, "00") + ":" + Picker::FormatValue(minutes, "00") + ":" +
           Picker::FormatValue(seconds, "00");
}

void Demo::PrintPickersValue() const
{
    // An unassigned picker counts as 0 and prints as "00".
    auto value = [](const Picker* picker) { return picker ? picker->PickerValue() : 0; };
    engine::Log::Info(PickersText(value(hoursPicker), value(minutePicker), value(secondsPicker)));
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Demo, "a picker demo; nothing in the game uses it");
ENGINE_DORMANT_COMPONENT(orvex::DemoTextMesh, "a picker demo over mesh-text pickers; nothing in the game uses it");
ENGINE_DORMANT_COMPONENT(
    orvex::PickerTextMesh,
    "the jump-to-time dialog uses plain-text pickers; a mesh-text picker is left to scene data we do not have");
