#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One tunable value of the developer tuning panel. A row of the panel shows and
// steps it; the tuning files keep its kind and value.
namespace orvex::DebugPanel {

// Stored in the tuning files as its number.
enum class SettingType : std::int32_t { Int = 0, Float = 1, Bool = 2, Header = 3 };

// Whether a number read from a file names a kind.
bool IsSettingType(std::int64_t number);

struct DebugVariable {
    // The members in the order the tuning files list them.
    std::string key;
    std::string label;
    bool boolValue = false;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    // Bounds and step also serve an Int variable; it rounds them when used.
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float interval = 0.0f;
    // Missing (written as null) on a header, which has no value to show.
    std::optional<std::string> valueSuffix;
    std::optional<std::string> hint;
    // "No labels" (null) and "an empty list" ([]) are kept apart: both show
    // the number, but the files tell them apart.
    std::optional<std::vector<std::string>> valueLabels;
    SettingType settingType = SettingType::Int;

    // For the file reader: an Int of 0 until the file says otherwise.
    DebugVariable() = default;
    // A header row.
    DebugVariable(std::string key, std::string label);
    DebugVariable(std::string key, std::string label, bool value, std::string suffix, std::string hint,
                  std::optional<std::vector<std::string>> labels);
    DebugVariable(std::string key, std::string label, std::int32_t value, std::int32_t min, std::int32_t max,
                  std::int32_t interval, std::string suffix, std::string hint,
                  std::optional<std::vector<std::string>> labels);
    DebugVariable(std::string key, std::string label, float value, float min, float max, float interval,
                  std::string suffix, std::string hint, std::optional<std::vector<std::string>> labels);

    // A new variable of the same kind and values with its own label list; a
    // header's copy keeps only its key and label.
    DebugVariable Clone() const;
};

}  // namespace orvex::DebugPanel
