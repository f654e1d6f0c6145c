#pragma once

#include <string>

#include "powerups/tuning/DebugVariable.h"

// How a tuning row steps and shows its variable, apart from the widgets that
// call it, so the rules read (and are tested) as a table.
namespace orvex::DebugPanel {

// One press of the increase (true) or decrease button. An Int moves by the
// step rounded half to even and stops at the rounded bounds; a Float moves by
// the step and stops at the bounds; a Bool flips on either button; a Header
// stays. True when the value changed: a press at a bound changes nothing.
bool StepValue(DebugVariable& variable, bool increment);

// The value as the row shows it, before its suffix: the value label at the
// value's index when there is one, else the number (a Float rounded to two
// decimals, half to even, in its shortest form: 0.125 -> "0.12", 10 -> "10"),
// "True"/"False" for a Bool, "" for a Header.
std::string ValueText(const DebugVariable& variable);

// The shown text: the value followed by the suffix, when there is one.
std::string FormattedValueText(const DebugVariable& variable);

}  // namespace orvex::DebugPanel
