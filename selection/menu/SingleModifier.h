#pragma once

#include <string>

namespace orvex {

// One modifier row of the modifier profiles panel as the menu controller
// hears of a click on it: the row's label id ("modsSpinModeLabel", …) and
// the value it now shows.
struct SingleModifier {
    std::string name;
    int currentValueIndex = 0;
};

}  // namespace orvex
