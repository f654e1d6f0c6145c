#pragma once

#include <string>
#include <string_view>
#include <vector>

// String helpers the game uses everywhere, on UTF-8 text, with the meaning of
// the original runtime's string methods.
namespace engine::text {

// Trim removes Unicode white space (the runtime's char.IsWhiteSpace set) from
// both ends, or only from the start / end.
std::string trim(std::string_view text);
std::string trimStart(std::string_view text);
std::string trimEnd(std::string_view text);
// Removes any of the ASCII characters in `chars` from both ends.
std::string trim(std::string_view text, std::string_view chars);
bool isNullOrWhiteSpace(std::string_view text);

enum class SplitOptions { KeepEmpty, RemoveEmpty };
// Split on one character; "a,,b" gives {"a", "", "b"} or {"a", "b"}. An empty
// text gives {""} with KeepEmpty, as the runtime does.
std::vector<std::string> split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// Every occurrence of `from`, left to right, without re-scanning replaced
// text; an empty `from` leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Ordinal comparisons ignoring case under Unicode simple case folding (the
// runtime's OrdinalIgnoreCase for everything but a few special letters).
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool containsIgnoreCase(std::string_view text, std::string_view part);

}  // namespace engine::text
