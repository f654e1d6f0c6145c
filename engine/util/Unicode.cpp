/*
 * Answers character class questions through ICU and maps case one code point at a time, with a
 * Turkic variant for the letter i. Case mapping decodes UTF-8 to code points, maps each and
 * encodes it again, so malformed input comes out as U+FFFD. The overloads without a culture read a
 * process-wide name guarded by one mutex.
 */
#include "engine/util/Unicode.h"

#include <mutex>

#include <unicode/uchar.h>

#include "engine/util/Utf.h"

namespace engine::unicode {

namespace {

bool surrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

bool turkic(std::string_view culture)
{
    // Only the language part counts: "tr-TR" and "tr_CY" both give "tr". Without a separator the
    // whole name is compared.
    auto lang = culture.substr(0, culture.find_first_of("-_"));
    return lang == "tr" || lang == "az" || lang == "TR" || lang == "AZ";
}

template <class F>
std::string mapCodePoints(std::string_view text, F&& f)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : utf::toCodePoints(text)) utf::appendCodePoint(out, f(c));
    return out;
}

// A function-local static is built on first use, so it also works when called from another static
// initializer.
std::mutex& cultureMutex()
{
    static std::mutex m;
    return m;
}

// Hands out a bare reference, so callers must hold cultureMutex for as long as they use it.
std::string& cultureName()
{
    static std::string name;
    return name;
}

}  // namespace

bool isLetter(char16_t u) { return !surrogate(u) && u_isalpha(u); }
bool isDigit(char16_t u) { return !surrogate(u) && u_isdigit(u); }
bool isLetterOrDigit(char16_t u) { return !surrogate(u) && u_isalnum(u); }
bool isNumber(char16_t u)
{
    if (surrogate(u)) return false;
    int8_t t = u_charType(u);
    // Wider than isDigit: U+00BD (one half) is a number here but not a digit.
    return t == U_DECIMAL_DIGIT_NUMBER || t == U_LETTER_NUMBER || t == U_OTHER_NUMBER;
}
bool isWhiteSpace(char16_t u) { return !surrogate(u) && u_isUWhiteSpace(u); }
bool isUpper(char16_t u) { return !surrogate(u) && u_charType(u) == U_UPPERCASE_LETTER; }
bool isLower(char16_t u) { return !surrogate(u) && u_charType(u) == U_LOWERCASE_LETTER; }
bool isPunctuation(char16_t u) { return !surrogate(u) && u_ispunct(u); }
// Needs no surrogate test, since surrogates have a category of their own.
bool isControl(char16_t u) { return u_charType(u) == U_CONTROL_CHAR; }
bool isSurrogate(char16_t u) { return surrogate(u); }

bool isLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }
bool isDigit(char32_t c) { return u_isdigit(static_cast<UChar32>(c)); }
bool isLetterOrDigit(char32_t c) { return u_isalnum(static_cast<UChar32>(c)); }
bool isWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

std::string toUpperInvariant(std::string_view text)
{
    return mapCodePoints(text, [](char32_t c) { return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))); });
}

std::string toLowerInvariant(std::string_view text)
{
    return mapCodePoints(text, [](char32_t c) { return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))); });
}

std::string toUpper(std::string_view text, std::string_view culture)
{
    if (!turkic(culture)) return toUpperInvariant(text);
    return mapCodePoints(text, [](char32_t c) -> char32_t {
        // The plain mapping would give 'I' here. With "tr-TR", "title" becomes "TİTLE".
        if (c == U'i') return U'\u0130';
        if (c == U'\u0131') return U'I';
        return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
    });
}

std::string toLower(std::string_view text, std::string_view culture)
{
    if (!turkic(culture)) return toLowerInvariant(text);
    return mapCodePoints(text, [](char32_t c) -> char32_t {
        // Mirror of toUpper: 'I' loses to the dotless letter, and the dotted capital goes to plain
        // 'i'.
        if (c == U'I') return U'\u0131';
        if (c == U'\u0130') return U'i';
        return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    });
}

void setCurrentCulture(std::string_view culture)
{
    std::lock_guard lock(cultureMutex());
    cultureName() = std::string(culture);
}

std::string currentCulture()
{
    std::lock_guard lock(cultureMutex());
    // The returned copy is made while the lock is held, so a later setCurrentCulture cannot change
    // it under the caller.
    return cultureName();
}

std::string toUpper(std::string_view text) { return toUpper(text, currentCulture()); }
std::string toLower(std::string_view text) { return toLower(text, currentCulture()); }

int compareOrdinalIgnoreCase(std::string_view a, std::string_view b)
{
    // Upper casing decides where the characters between 'Z' and 'a' sort: "_" (0x5F) comes after
    // "a", which is compared as 'A' (0x41). The current culture plays no part. UTF-16 order also
    // puts U+1F600, starting with unit D83D, before U+FF01, the reverse of UTF-8 byte order.
    std::u16string ua = utf::toUtf16(toUpperInvariant(a));
    std::u16string ub = utf::toUtf16(toUpperInvariant(b));
    int c = ua.compare(ub);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace engine::unicode
