/*
 * Turns a duration text into seconds by cutting it at the colons and checking each part as a small
 * number.
 */
#include "charts/DurationText.h"

#include <optional>
#include <vector>

namespace orvex {

namespace {

// A field of one or two ASCII digits (exactly two when `twoDigits`), at most `max`.
std::optional<int> field(std::string_view text, bool twoDigits, int max)
{
    // The length limit also keeps the value at 99 or less, so the sum below cannot overflow.
    if (text.empty() || text.size() > 2 || (twoDigits && text.size() != 2)) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

}  // namespace

int GetDurationOnSecondsFromString(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character to close the final part: "3:25" gives "3" and "25".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ':') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (parts.size() == 2) {
        auto minutes = field(parts[0], false, 59);
        // "12:5" is refused here, since seconds need two digits.
        auto seconds = field(parts[1], true, 59);
        if (minutes && seconds) return *minutes * 60 + *seconds;
    } else if (parts.size() == 3) {
        auto hours = field(parts[0], false, 23);
        auto minutes = field(parts[1], true, 59);
        auto seconds = field(parts[2], true, 59);
        if (hours && minutes && seconds) return *hours * 3600 + *minutes * 60 + *seconds;
    }
    // A refused text and "0:00" both give 0.
    return 0;
}

}  // namespace orvex
