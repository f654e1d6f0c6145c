/*
 * Keeps one whole number and redraws the labels around it whenever it is set. Clicks on the
 * numbered buttons, repeats of a held button and length changes all end in SetPickerValue, which
 * wraps the value and rewrites the labels. Start has to run first, since it finds those labels,
 * connects the buttons and sets the repeat interval that Update works with.
 */
#include "editor/kit/Picker.h"

#include <algorithm>

#include "editor/kit/PointerPressRelay.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace orvex {

std::string Picker::FormatValue(int value, const std::string& format)
{
    // The sign goes on after padding and takes no place in the width: -5 with "00" gives "-05".
    std::string digits = std::to_string(value < 0 ? -value : value);
    const bool zeros = !format.empty() && std::all_of(format.begin(), format.end(), [](char c) { return c == '0'; });
    if (zeros && digits.size() < format.size()) digits.insert(0, format.size() - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

engine::Text* Picker::TextOf(engine::GameObject* go)
{
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void Picker::Start()
{
    m_selectedText = TextOf(m_SelectedValueFieldContainer);
    m_topTexts.clear();
    m_bottomTexts.clear();
    for (std::size_t i = 0; i < m_TopButtons.size(); ++i) {
        auto* button = m_TopButtons[i];
        // A missing button gets a null entry, so that index i stays tied to offset i + 1 when the
        // labels are drawn.
        m_topTexts.push_back(button ? TextOf(button->gameObject()) : nullptr);
        if (button)
            button->onClick.AddListener(
                [this, i] { NumeredButtonClicked(static_cast<int>(i) + 1, ButtonID::UP_BUTTON); });
    }
    for (std::size_t i = 0; i < m_BottomButtons.size(); ++i) {
        auto* button = m_BottomButtons[i];
        m_bottomTexts.push_back(button ? TextOf(button->gameObject()) : nullptr);
        if (button)
            button->onClick.AddListener(
                [this, i] { NumeredButtonClicked(static_cast<int>(i) + 1, ButtonID::DOWN_BUTTON); });
    }
    if (m_ValueFormat.empty()) m_ValueFormat = "00";
    m_hold.delta = m_ButtonDownHoldDelta;
    // Release and Tick copy delta into nextHold only later, so without this the first repeat would
    // use the struct's own default.
    m_hold.nextHold = m_ButtonDownHoldDelta;
    for (const auto& [button, buttonId] :
         {std::pair{m_UpButton, ButtonID::UP_BUTTON}, std::pair{m_DownButton, ButtonID::DOWN_BUTTON}}) {
        if (!button) continue;
        const ButtonID id = buttonId;  // a lambda may not capture a structured binding on every compiler
        auto* relay = button->gameObject()->AddComponent<PointerPressRelay>();
        relay->onDown = [this, id](engine::PointerEventData& data) { OnPointerDown(data, id); };
        relay->onUp = [this, id](engine::PointerEventData& data) { OnPointerUp(data, id); };
    }
    // Comes last because it writes to the labels with the format settled above; a start value out
    // of range wraps here.
    SetPickerValue(m_PickerStartAt);
}

void Picker::Update()
{
    if (!m_hold.Tick(engine::Time::deltaTime())) return;
    SetPickerValue(m_currentHoldButton == ButtonID::DOWN_BUTTON ? pickerValue + 1 : pickerValue - 1);
}

void Picker::SetPickerValue(int value)
{
    // Past either end the value goes to the other end, however far past.
    if (value < 0)
        value = m_PickerLenght - 1;
    else if (value > m_PickerLenght - 1)
        value = 0;
    pickerValue = value;
    for (std::size_t i = 0; i < m_topTexts.size(); ++i) {
        if (m_topTexts[i]) m_topTexts[i]->setText(TopText(static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < m_bottomTexts.size(); ++i) {
        if (m_bottomTexts[i]) m_bottomTexts[i]->setText(BottomText(static_cast<int>(i)));
    }
    if (m_selectedText) m_selectedText->setText(SelectedText());
}

std::string Picker::SelectedText() const { return FormatValue(pickerValue, m_ValueFormat); }

std::string Picker::TopText(int i) const
{
    // With 60 values, value 0 and i = 0 give -1, shown as 59. One length is added at most, so i +
    // 1 must not exceed the length.
    int v = pickerValue - (i + 1);
    if (v < 0) v += m_PickerLenght;
    return FormatValue(v, m_ValueFormat);
}

std::string Picker::BottomText(int i) const
{
    int v = pickerValue + (i + 1);
    if (v >= m_PickerLenght) v -= m_PickerLenght;
    return FormatValue(v, m_ValueFormat);
}

void Picker::SetLenght(int newSize)
{
    m_PickerLenght = newSize;
    // Rewrites the labels even if the value still fits. Going from 60 to 30, a value of 45 becomes
    // 0 and 10 stays.
    SetPickerValue(pickerValue);
}

// Computes a step without taking it. The overshoot is kept, unlike in SetPickerValue: from 58 of
// 60, an increment of 3 gives 1, not 0.
int Picker::GetCalcualteValue(int steep, bool isIncrement) const
{
    if (isIncrement) {
        int v = pickerValue + steep;
        return v >= m_PickerLenght ? v - m_PickerLenght : v;
    }
    int v = pickerValue - steep;
    return v < 0 ? v + m_PickerLenght : v;
}

void Picker::NumeredButtonClicked(int steep, ButtonID buttonId)
{
    if (buttonId == ButtonID::DOWN_BUTTON)
        SetPickerValue(pickerValue + steep);
    else if (buttonId == ButtonID::UP_BUTTON)
        SetPickerValue(pickerValue - steep);
}

void Picker::OnPointerDown(engine::PointerEventData&, ButtonID buttonID)
{
    // The first button pressed keeps the hold; a second press cannot change its direction.
    if (m_hold.held) return;
    m_currentHoldButton = buttonID;
    m_hold.Press();
}

// Either button's release ends the hold, as the id is not looked at.
void Picker::OnPointerUp(engine::PointerEventData&, ButtonID)
{
    if (!m_hold.held) return;
    m_currentHoldButton = ButtonID::Null;
    m_hold.Release();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Picker);
