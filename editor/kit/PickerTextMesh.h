#pragma once

#include "editor/kit/Picker.h"

namespace orvex {

// The picker drawn with rich-text mesh labels instead of plain texts: the
// same values, wrap and hold-to-repeat, its labels found the same way under
// the selected-value container and the numbered buttons.
class PickerTextMesh : public Picker {
protected:
    void Start() override;
    // The labels go with the scene: nothing may write to them afterwards.
    void OnDestroy() override;
};

// The picker demo: hours, minutes and seconds pickers and one action that
// writes their values to the developer log as "hh:mm:ss".
class Demo : public engine::Behaviour {
public:
    Picker* hoursPicker = nullptr;
    Picker* minutePicker = nullptr;
    Picker* secondsPicker = nullptr;

    void PrintPickersValue() const;
    // The three values as the demo prints them, each at least two digits.
    static std::string PickersText(int hours, int minutes, int seconds);
};

// The same demo over rich-text mesh pickers.
class DemoTextMesh : public Demo {};

}  // namespace orvex
