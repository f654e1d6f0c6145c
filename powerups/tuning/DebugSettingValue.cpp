/*
 * Steps a variable by its kind and turns it into the text a row shows. Stepping changes the
 * variable in place, using the bounds and interval it carries; showing only reads it. Both lean on
 * one rounding helper, for the float bounds and step of an Int and for the label index of a Float.
 */
#include "powerups/tuning/DebugSettingValue.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/util/NumberText.h"

namespace orvex::DebugPanel {

namespace {

// Rounded half to even, held within what an int can count, so a huge bound or
// value saturates instead of overflowing.
long long RoundToInt(float value)
{
    // NaN would pass both range tests below, and casting it to an integer is undefined, so it
    // counts as 0.
    if (std::isnan(value)) return 0;
    double rounded = engine::text::roundHalfEven(static_cast<double>(value));
    if (rounded > 2147483647.0) return 2147483647;
    if (rounded < -2147483648.0) return -2147483648LL;
    return static_cast<long long>(rounded);
}

// The label at `index`, when the variable has one there. A negative value has
// none (an index below zero would read outside the list).
std::optional<std::string> LabelAt(const DebugVariable& variable, long long index)
{
    if (!variable.valueLabels || index < 0 || index >= static_cast<long long>(variable.valueLabels->size()))
        return std::nullopt;
    return (*variable.valueLabels)[static_cast<std::size_t>(index)];
}

}  // namespace

bool StepValue(DebugVariable& variable, bool increment)
{
    const float step = increment ? variable.interval : -variable.interval;
    switch (variable.settingType) {
    case SettingType::Int: {
        const int old = variable.intValue;
        // The sum is made in 64 bits, so a value near the int limit cannot overflow before the
        // bounds apply. An interval of 2.5 moves by 2; one of 0.5 rounds to 0.
        long long value = old + RoundToInt(step);
        const long long max = RoundToInt(variable.maxValue);
        const long long min = RoundToInt(variable.minValue);
        if (value > max)
            value = max;
        else if (value < min)
            value = min;
        variable.intValue = static_cast<int>(std::clamp<long long>(value, -2147483648LL, 2147483647LL));
        return variable.intValue != old;
    }
    case SettingType::Float: {
        const float old = variable.floatValue;
        float value = old + step;
        // Stopping at a bound shifts later steps: with a step of 0.5 and a maximum of 0.95, 0.75
        // goes up to 0.95, and the next press down gives 0.45.
        if (value > variable.maxValue)
            value = variable.maxValue;
        else if (value < variable.minValue)
            value = variable.minValue;
        variable.floatValue = value;
        return value != old;
    }
    case SettingType::Bool: variable.boolValue = !variable.boolValue; return true;
    case SettingType::Header: return false;
    }
    return false;
}

std::string ValueText(const DebugVariable& variable)
{
    switch (variable.settingType) {
    case SettingType::Int:
        if (auto label = LabelAt(variable, variable.intValue)) return *label;
        return std::to_string(variable.intValue);
    case SettingType::Float: {
        // Labels go by the rounded value: 1.5 and 2.5 both look up index 2.
        if (auto label = LabelAt(variable, RoundToInt(variable.floatValue))) return *label;
        // 0.375 becomes 37.5, rounds to the even 38 and shows as 0.38.
        const float hundredths = variable.floatValue * 100.0f;
        return engine::text::toString(engine::text::roundHalfEven(static_cast<double>(hundredths)) / 100.0);
    }
    case SettingType::Bool:
        if (auto label = LabelAt(variable, variable.boolValue ? 1 : 0)) return *label;
        return variable.boolValue ? "True" : "False";
    case SettingType::Header: return "";
    }
    return "";
}

std::string FormattedValueText(const DebugVariable& variable)
{
    std::string text = ValueText(variable);
    if (variable.valueSuffix && !variable.valueSuffix->empty()) text += *variable.valueSuffix;
    return text;
}

}  // namespace orvex::DebugPanel
