/*
 * Builds variables so that the constructor chosen fixes the kind, and copies them without carrying
 * over values of another kind. Members a constructor does not set keep the defaults from the
 * struct.
 */
#include "powerups/tuning/DebugVariable.h"

#include <utility>

namespace orvex::DebugPanel {

bool IsSettingType(std::int64_t number)
{
    // Relies on the kinds being numbered without gaps from Int to Header. The test is made on the
    // full 64-bit number: cut to 32 bits first, 4294967296 would turn into 0 and pass as Int.
    return number >= static_cast<std::int64_t>(SettingType::Int) &&
           number <= static_cast<std::int64_t>(SettingType::Header);
}

DebugVariable::DebugVariable(std::string key_, std::string label_)
    : key(std::move(key_)),
      label(std::move(label_)),
      settingType(SettingType::Header)
{
}

// Bounds and interval stay 0, since StepValue flips a Bool without using them.
DebugVariable::DebugVariable(std::string key_, std::string label_, bool value, std::string suffix, std::string hint_,
                             std::optional<std::vector<std::string>> labels)
    : key(std::move(key_)),
      label(std::move(label_)),
      boolValue(value),
      valueSuffix(std::move(suffix)),
      hint(std::move(hint_)),
      valueLabels(std::move(labels)),
      settingType(SettingType::Bool)
{
}

// Bounds and interval are stored as floats, which hold whole numbers exactly up to 16777216; a
// maximum of 16777217 would be kept as 16777216.
DebugVariable::DebugVariable(std::string key_, std::string label_, std::int32_t value, std::int32_t min,
                             std::int32_t max, std::int32_t interval_, std::string suffix, std::string hint_,
                             std::optional<std::vector<std::string>> labels)
    : key(std::move(key_)),
      label(std::move(label_)),
      intValue(value),
      minValue(static_cast<float>(min)),
      maxValue(static_cast<float>(max)),
      interval(static_cast<float>(interval_)),
      valueSuffix(std::move(suffix)),
      hint(std::move(hint_)),
      valueLabels(std::move(labels)),
      settingType(SettingType::Int)
{
}

DebugVariable::DebugVariable(std::string key_, std::string label_, float value, float min, float max, float interval_,
                             std::string suffix, std::string hint_, std::optional<std::vector<std::string>> labels)
    : key(std::move(key_)),
      label(std::move(label_)),
      floatValue(value),
      minValue(min),
      maxValue(max),
      interval(interval_),
      valueSuffix(std::move(suffix)),
      hint(std::move(hint_)),
      valueLabels(std::move(labels)),
      settingType(SettingType::Float)
{
}

DebugVariable DebugVariable::Clone() const
{
    // Going through the header constructor leaves out any suffix, hint, labels or bounds the
    // source happened to hold.
    if (settingType == SettingType::Header) return DebugVariable(key, label);
    // The same kind with its own label list; only the value of that kind
    // comes along, as a copy built by the kind's constructor would have it.
    DebugVariable copy = *this;
    if (settingType != SettingType::Bool) copy.boolValue = false;
    if (settingType != SettingType::Int) copy.intValue = 0;
    if (settingType != SettingType::Float) copy.floatValue = 0.0f;
    return copy;
}

}  // namespace orvex::DebugPanel
