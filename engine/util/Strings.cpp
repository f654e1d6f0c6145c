/*
 * Trims, splits, joins, replaces and compares UTF-8 text, returning new strings and leaving the
 * input views untouched. White space trimming decodes code points through ICU from either end,
 * while split, replaceAll and the trim with a character set work on raw bytes. The ignore-case
 * tests fold both sides to UTF-32 first and compare the results.
 */
#include "engine/util/Strings.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine::text {

namespace {

// Bytes of leading / trailing white space.
size_t leadingSpace(std::string_view text)
{
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        int32_t start = i;
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // A malformed sequence gives a negative `c` and counts as text, so trimming stops in front
        // of it and keeps its bytes.
        if (c < 0 || !u_isUWhiteSpace(c)) return static_cast<size_t>(start);
    }
    return text.size();
}

size_t trailingSpace(std::string_view text)
{
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    int32_t i = static_cast<int32_t>(text.size());
    while (i > 0) {
        // U8_PREV moves `i` back, so the position before the step is kept. For "ab" plus two
        // spaces, `end` goes 4, 3, 2; at 2 the code point is 'b', and 4 - 2 = 2 bytes are
        // reported.
        int32_t end = i;
        UChar32 c;
        U8_PREV(s, 0, i, c);
        if (c < 0 || !u_isUWhiteSpace(c)) return text.size() - static_cast<size_t>(end);
    }
    return text.size();
}

// Simple case folding of the code points of `text`, as UTF-32.
std::u32string folded(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // Folding is one code point to one code point, so "ß" does not match "ss". Malformed
        // sequences become U+FFFD and therefore compare equal to each other.
        out.push_back(c < 0 ? 0xFFFD : static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)));
    }
    return out;
}

}  // namespace

std::string trim(std::string_view text)
{
    size_t lead = leadingSpace(text);
    // An empty or all-white text ends here, so the second scan runs only when some text is left.
    if (lead == text.size()) return {};
    text.remove_prefix(lead);
    text.remove_suffix(trailingSpace(text));
    return std::string(text);
}

std::string trimStart(std::string_view text) { return std::string(text.substr(leadingSpace(text))); }

std::string trimEnd(std::string_view text)
{
    text.remove_suffix(trailingSpace(text));
    return std::string(text);
}

std::string trim(std::string_view text, std::string_view chars)
{
    size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(chars);
    // `last` needs no check, since a first match proves there is a last one. "--a-b--" with "-"
    // gives first 2, last 4, and so the 3 bytes "a-b".
    return std::string(text.substr(first, last - first + 1));
}

bool isNullOrWhiteSpace(std::string_view text) { return leadingSpace(text) == text.size(); }

std::vector<std::string> split(std::string_view text, char separator, SplitOptions options)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        std::string_view part = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (options == SplitOptions::KeepEmpty || !part.empty()) parts.emplace_back(part);
        if (at == std::string_view::npos) break;
        // After a trailing separator `start` equals the size, which substr still accepts, so "a,"
        // yields "a" and a final empty part.
        start = at + 1;
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (;;) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        // Continues after the match in the source text: "aaa" with "aa" to "b" gives "ba".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) { return folded(a) == folded(b); }

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    // Prefixes are compared after folding because folding can change the byte length: the Kelvin
    // sign takes three bytes, its folded 'k' one.
    return folded(text).starts_with(folded(prefix));
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return folded(text).ends_with(folded(suffix));
}

bool containsIgnoreCase(std::string_view text, std::string_view part)
{
    return folded(text).find(folded(part)) != std::u32string::npos;
}

}  // namespace engine::text
