#pragma once

#include <string>
#include <vector>

#include "editor/kit/HoldRepeat.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace orvex {

// A drum-style whole-number picker: the value in the middle, the values just
// below it on the buttons above and those just above it on the buttons
// below. Values run 0 .. length - 1 and wrap. The up and down buttons step by
// one and repeat while held.
class Picker : public engine::Behaviour {
public:
    enum class ButtonID { Null = 0, UP_BUTTON = 1, DOWN_BUTTON = 2 };

    // --- scene values ---------------------------------------------------------
    engine::Button* m_UpButton = nullptr;
    engine::Button* m_DownButton = nullptr;
    std::vector<engine::Button*> m_TopButtons;     // nearest first: value - 1, value - 2 ...
    std::vector<engine::Button*> m_BottomButtons;  // nearest first: value + 1, value + 2 ...
    engine::GameObject* m_SelectedValueFieldContainer = nullptr;
    float m_ButtonDownHoldDelta = 0.5f;
    int m_PickerLenght = 60;
    int m_PickerStartAt = 0;
    std::string m_ValueFormat = "00";

    int PickerValue() const { return pickerValue; }
    virtual void SetPickerValue(int value);
    int GetLength() const { return m_PickerLenght; }
    void SetLenght(int newSize);
    int GetCalcualteValue(int steep, bool isIncrement) const;
    void NumeredButtonClicked(int steep, ButtonID buttonId);
    void OnPointerDown(engine::PointerEventData& data, ButtonID buttonID);
    void OnPointerUp(engine::PointerEventData& data, ButtonID buttonID);

    // The shown texts (tests and the scene read them).
    std::string SelectedText() const;
    std::string TopText(int i) const;
    std::string BottomText(int i) const;
    ButtonID currentHoldButton() const { return m_currentHoldButton; }

    // A number as the value format writes it: a format of n zeros pads to n digits.
    static std::string FormatValue(int value, const std::string& format);

protected:
    void Start() override;
    void Update() override;

    engine::Text* m_selectedText = nullptr;
    std::vector<engine::Text*> m_topTexts;
    std::vector<engine::Text*> m_bottomTexts;
    HoldRepeat m_hold;
    ButtonID m_currentHoldButton = ButtonID::Null;
    int pickerValue = 0;

private:
    static engine::Text* TextOf(engine::GameObject* go);
};

}  // namespace orvex
