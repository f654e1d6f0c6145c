#pragma once

#include <string>
#include <vector>

namespace orvex {

class ModifierRowCell;

enum class ModifierOperation { ADD = 0, SUB = 1, MUL = 2, DIV = 3 };

// One modifier row of the modifier profiles panel: the row's label id
// ("modsSpinModeLabel", …), the points each of its values adds to a note,
// each value's label id and shown text, and the value it now shows. The
// menu controller hears of a click on a row with the row as stored.
struct SingleModifier {
    std::string name;
    // Kept with the row; the panel's points are always added.
    ModifierOperation operation = ModifierOperation::ADD;
    std::vector<float> values;
    std::vector<std::string> valuesNames;
    std::vector<std::string> valuesText;
    int currentValueIndex = 0;
    ModifierRowCell* DisplayObject = nullptr;
};

}  // namespace orvex
