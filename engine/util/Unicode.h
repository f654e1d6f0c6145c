#pragma once

#include <string>
#include <string_view>

// Character classes and case mapping with the original runtime's meaning,
// backed by ICU. The char tests take one UTF-16 code unit, as char.IsLetter
// and friends do (a surrogate half is never a letter); the char32_t forms take
// a whole code point.
namespace engine::unicode {

bool isLetter(char16_t unit);         // general category L*
bool isDigit(char16_t unit);          // Nd
bool isLetterOrDigit(char16_t unit);  // L* or Nd
bool isNumber(char16_t unit);         // Nd, Nl, No
bool isWhiteSpace(char16_t unit);     // Zs, Zl, Zp, \t..\r, U+0085, U+00A0
bool isUpper(char16_t unit);          // Lu
bool isLower(char16_t unit);          // Ll
bool isPunctuation(char16_t unit);    // P*
bool isControl(char16_t unit);        // Cc
bool isSurrogate(char16_t unit);

bool isLetter(char32_t codePoint);
bool isDigit(char32_t codePoint);
bool isLetterOrDigit(char32_t codePoint);
bool isWhiteSpace(char32_t codePoint);

// ToUpperInvariant / ToLowerInvariant: simple one-to-one mapping per code
// point, so the UTF-16 length never changes ("ß" stays "ß").
std::string toUpperInvariant(std::string_view text);
std::string toLowerInvariant(std::string_view text);

// ToUpper / ToLower under a culture ("tr-TR", "en-US"; "" is invariant): the
// same simple mapping plus the Turkic dotted and dotless i.
std::string toUpper(std::string_view text, std::string_view culture);
std::string toLower(std::string_view text, std::string_view culture);

// The process's current culture for the culture-sensitive calls (ToUpper(),
// ToLower(), the current collator). Defaults to "" (invariant). Thread-safe.
void setCurrentCulture(std::string_view culture);
std::string currentCulture();
std::string toUpper(std::string_view text);  // current culture
std::string toLower(std::string_view text);

// string.Compare(a, b, StringComparison.OrdinalIgnoreCase): both texts upper
// cased per code point, then compared by UTF-16 code unit. Returns <0, 0, >0.
int compareOrdinalIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::unicode
