#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 <-> UTF-16 helpers. The game's original strings are UTF-16, so
// lengths, indices and substrings that it stores or compares count UTF-16
// code units; these helpers give those counts for our UTF-8 strings.
// Invalid input never fails: bad UTF-8 bytes and lone surrogates become U+FFFD.
namespace engine::utf {

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
std::u32string toCodePoints(std::string_view utf8);
std::string fromCodePoints(std::u32string_view codePoints);

bool isValid(std::string_view utf8);
// The text with every invalid sequence replaced by U+FFFD.
std::string sanitize(std::string_view utf8);

// Number of UTF-16 code units of the text (string.Length of the original).
std::size_t utf16Length(std::string_view utf8);

// Substring by UTF-16 units (string.Substring), clamped to the text instead of
// throwing. A cut through a surrogate pair leaves U+FFFD for that half.
std::string substringUtf16(std::string_view utf8, std::size_t start, std::size_t length = std::u16string::npos);

// The longest start of the text within `maxUnits` UTF-16 units that ends on a
// whole code point: a limit that falls inside a letter leaves that letter
// out rather than cutting its bytes. The bytes kept are the text's own.
std::string prefixUtf16(std::string_view utf8, std::size_t maxUnits);

// Appends the UTF-8 encoding of one code point (invalid ones as U+FFFD).
void appendCodePoint(std::string& out, char32_t codePoint);

}  // namespace engine::utf
