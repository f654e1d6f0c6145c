/*
 * Converts between UTF-8, UTF-16 and code points, and measures or cuts UTF-8 text in UTF-16 units.
 * Most UTF-8 readers here go through forEachCodePoint, which replaces malformed sequences, and the
 * UTF-8 writers go through appendCodePoint, which replaces invalid code points. The functions
 * share no state.
 */
#include "engine/util/Utf.h"

#include <algorithm>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace engine::utf {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

template <class F>
void forEachCodePoint(std::string_view utf8, F&& f)
{
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    int32_t length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // The second argument marks a malformed sequence. It is needed because a real U+FFFD in
        // the text arrives with the same code point but is valid.
        f(c < 0 ? REPLACEMENT : static_cast<char32_t>(c), c < 0);
    }
}

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // U+1F600 becomes the pair D83D DE00.
        out.push_back(static_cast<char16_t>(U16_LEAD(c)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
}

}  // namespace

void appendCodePoint(std::string& out, char32_t c)
{
    // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them first means four
    // bytes are enough and the append cannot fail.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
    uint8_t buf[4];
    int32_t n = 0;
    UBool error = false;
    U8_APPEND(buf, n, 4, static_cast<UChar32>(c), error);
    (void)error;  // cannot happen: the code point was made valid above
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](char32_t c, bool) { appendUtf16(out, c); });
    return out;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    const UChar* s = utf16.data();
    int32_t length = static_cast<int32_t>(utf16.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        // Joins a proper pair into one code point and returns an unpaired half as it is, which the
        // next line replaces.
        U16_NEXT(s, i, length, c);
        appendCodePoint(out, U_IS_SURROGATE(c) ? REPLACEMENT : static_cast<char32_t>(c));
    }
    return out;
}

std::u32string toCodePoints(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    forEachCodePoint(utf8, [&](char32_t c, bool) { out.push_back(c); });
    return out;
}

std::string fromCodePoints(std::u32string_view codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) appendCodePoint(out, c);
    return out;
}

bool isValid(std::string_view utf8)
{
    bool valid = true;
    forEachCodePoint(utf8, [&](char32_t, bool bad) { valid = valid && !bad; });
    return valid;
}

std::string sanitize(std::string_view utf8)
{
    if (isValid(utf8)) return std::string(utf8);
    std::string out;
    forEachCodePoint(utf8, [&](char32_t c, bool) { appendCodePoint(out, c); });
    return out;
}

std::size_t utf16Length(std::string_view utf8)
{
    std::size_t n = 0;
    // A malformed sequence counts 1, as its U+FFFD would, so the result equals the size of
    // toUtf16.
    forEachCodePoint(utf8, [&](char32_t c, bool) { n += c > 0xFFFF ? 2 : 1; });
    return n;
}

std::string substringUtf16(std::string_view utf8, std::size_t start, std::size_t length)
{
    std::u16string units = toUtf16(utf8);
    // `start` must be clamped first, or the subtraction below could wrap around. For the 4 units
    // of "a😀b", start 2 and length 5 become 2 and 2, giving U+FFFD and "b".
    start = std::min(start, units.size());
    length = std::min(length, units.size() - start);
    return toUtf8(std::u16string_view(units).substr(start, length));
}

std::string prefixUtf16(std::string_view utf8, std::size_t maxUnits)
{
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const int32_t length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    std::size_t units = 0;
    while (i < length) {
        // `i` moves only once the code point is known to fit. For "a😀b" and a limit of 2, 'a'
        // makes 1 unit and the emoji would make 3, so "a" is returned.
        int32_t next = i;
        UChar32 c;
        U8_NEXT(s, next, length, c);
        // A malformed sequence has a negative `c` and counts as one unit, but its original bytes
        // are kept.
        units += c > 0xFFFF ? 2 : 1;
        if (units > maxUnits) break;
        i = next;
    }
    return std::string(utf8.substr(0, static_cast<std::size_t>(i)));
}

}  // namespace engine::utf
