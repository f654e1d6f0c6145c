/*
 * Turns tagged UTF-8 text into positioned glyphs, line widths and plain text, using a fixed
 * advance per character instead of font data. LayOut walks the text once: it hands candidate tags
 * to ParseTag, decodes other characters with DecodeOne and wraps as glyphs are added. Fit calls
 * LayOut at shrinking sizes and cuts the last result with an ellipsis when none fits. Strip and
 * the UTF-8 helpers reuse the same parsing and decoding, so their counts agree with the layout.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::RichText {
namespace {

// Longest tag we look for a closing '>' in; longer runs are plain text.
constexpr size_t MAX_TAG_LENGTH = 128;

// Names must be lower case, because ParseTag lowers a name before the lookup. Only br, sprite,
// size and noparse affect the layout; the others are listed so that they are removed from the
// visible text.
constexpr std::array<std::string_view, 41> KNOWN_TAGS = {
    "align",       "allcaps", "alpha",       "b",         "br",          "color",         "colour",
    "cspace",      "font",    "font-weight", "gradient",  "i",           "indent",        "line-height",
    "line-indent", "link",    "lowercase",   "margin",    "margin-left", "margin-right",  "mark",
    "material",    "mspace",  "nobr",        "noparse",   "page",        "pos",           "rotate",
    "s",           "size",    "smallcaps",   "space",     "sprite",      "strikethrough", "style",
    "sub",         "sup",     "u",           "underline", "uppercase",   "voffset"};

bool IsKnownTag(std::string_view name)
{
    return std::find(KNOWN_TAGS.begin(), KNOWN_TAGS.end(), name) != KNOWN_TAGS.end();
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which bytes above 0x7F can
    // be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsHex(std::string_view s)
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

// Parses the inside of "<...>". Returns false for something that is not a tag we handle.
bool ParseTag(std::string_view inner, Tag& tag)
{
    if (inner.empty()) return false;
    // A bare colour such as "#f00" is reported as a color tag whose value keeps the '#'. Other
    // digit counts make it plain text.
    if (inner.front() == '#') {
        std::string_view hex = inner.substr(1);
        if (!IsHex(hex) || (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8)) return false;
        tag.name = "color";
        tag.value = std::string(inner);
        return true;
    }
    if (inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    // The name ends at the first '=' or space, so "size=66%" splits into "size" and "66%". Without
    // either, the whole of the inside is the name.
    size_t end = inner.find_first_of("= ");
    tag.name = Lower(inner.substr(0, end));
    if (end != std::string_view::npos) {
        std::string_view value = inner.substr(end + 1);
        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
        if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
        tag.value = std::string(value);
    }
    return IsKnownTag(tag.name);
}

// The size a <size=...> tag sets, relative to `current` and the base size.
float ParseSize(const std::string& value, float base, float current)
{
    if (value.empty()) return current;
    std::string_view v = value;
    char sign = 0;
    // The sign is taken off by hand because std::from_chars does not accept a leading '+', and
    // because it makes a plain number relative.
    if (v.front() == '+' || v.front() == '-') {
        sign = v.front();
        v.remove_prefix(1);
    }
    float number = 0.0f;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    if (ec != std::errc()) return current;
    std::string_view unit(ptr, v.data() + v.size() - ptr);
    // With base 20 and current 24, "150%" gives 30, "2em" gives 40, "+4" gives 28 and "12" gives
    // 12. Percent and em measure from the base, so nested tags do not compound.
    if (unit == "%") return base * number / 100.0f;
    if (unit == "em") return base * number;
    if (sign == '+') return current + number;
    if (sign == '-') return current - number;
    return number;
}

// Returns the number of bytes used, which is at least 1 so that callers' loops move on. A bad lead
// byte, a sequence cut short by the end or a wrong continuation byte yields that first byte alone
// as a character. The index must lie inside the text.
size_t DecodeOne(std::string_view text, size_t i, char32_t& out)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
        out = c;
        return 1;
    }
    if (len == 1) {
        out = c;
        return 1;
    }
    // Keeps the payload bits of the lead byte, then adds six per continuation byte: E2 82 AC gives
    // 0x2, 0x82 and finally 0x20AC.
    char32_t cp = c & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            out = c;
            return 1;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    out = cp;
    return len;
}

}  // namespace

Layout LayOut(std::string_view text, float fontSize, bool richText, float maxWidth)
{
    Layout layout;
    layout.fontSize = fontSize;
    // A stack of nested sizes. The base entry is never popped, so back() stays valid and a stray
    // </size> has no effect.
    std::vector<float> sizes{fontSize};
    float x = 0.0f;
    int line = 0;
    bool noparse = false;
    size_t lineStart = 0;                   // first glyph of the line
    size_t afterSpace = std::string::npos;  // the glyph after the line's last space

    auto endLine = [&] {
        layout.lineWidths.push_back(x);
        x = 0.0f;
        ++line;
        lineStart = layout.glyphs.size();
        afterSpace = std::string::npos;
    };
    auto addGlyph = [&](char32_t ch, size_t at) {
        float advance = CHARACTER_ADVANCE * std::max(0.0f, sizes.back());
        // A glyph wraps only when its line already holds one, so a character wider than maxWidth
        // still gets placed. The small tolerance keeps rounding from wrapping text that fits
        // exactly.
        if (maxWidth > 0.0f && x + advance > maxWidth + 1e-4f && layout.glyphs.size() > lineStart) {
            if (ch == U' ') {
                // A space at the edge ends the line and takes no room on it.
                layout.glyphs.push_back({ch, at, line, x, advance});
                endLine();
                return;
            }
            // At 5 per glyph and maxWidth 40, the h of "ab cdefghi" overflows: the first line
            // closes at width 10, "cdefg" moves to x 0 to 25 and h follows at 25. If the space is
            // the last glyph there is no begun word to move, and the other branch runs.
            if (afterSpace != std::string::npos && afterSpace < layout.glyphs.size()) {
                // The word begun after the last space moves down whole.
                const float spaceEnd = layout.glyphs[afterSpace].x;
                const float spaceStart = layout.glyphs[afterSpace - 1].x;
                const size_t moved = afterSpace;
                x = spaceStart;
                endLine();
                // endLine set this past the moved glyphs, but they already belong to the new line.
                lineStart = moved;
                for (size_t k = moved; k < layout.glyphs.size(); ++k) {
                    layout.glyphs[k].line = line;
                    layout.glyphs[k].x -= spaceEnd;
                    x = layout.glyphs[k].x + layout.glyphs[k].advance;
                }
                // A glyph in a larger size can still be too wide after the move, and then the word
                // has to break.
                if (x + advance > maxWidth + 1e-4f) {
                    endLine();
                    layout.brokeWord = true;
                }
            } else {
                // Nowhere to break: the word breaks here, unless this starts it.
                if (layout.glyphs.back().character != U' ') layout.brokeWord = true;
                endLine();
            }
        }
        layout.glyphs.push_back({ch, at, line, x, advance});
        x += advance;
        // Points one past the space, so it equals the glyph count until the next word begins.
        if (ch == U' ') afterSpace = layout.glyphs.size();
    };

    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (richText && c == '<') {
            size_t close = text.find('>', i + 1);
            size_t nextOpen = text.find('<', i + 1);
            // A '<' that meets another '<' before its '>' is text, so in "a < b <i>c</i>" the
            // first one stays visible.
            if (close != std::string_view::npos && close - i <= MAX_TAG_LENGTH &&
                (nextOpen == std::string_view::npos || nextOpen > close)) {
                Tag tag;
                std::string_view inner = text.substr(i + 1, close - i - 1);
                bool parsed = ParseTag(inner, tag);
                // Inside noparse only its own closing tag is honoured; other tags stay as visible
                // text.
                if (noparse && !(parsed && tag.closing && tag.name == "noparse")) parsed = false;
                if (parsed) {
                    if (tag.name == "noparse") {
                        noparse = !tag.closing;
                    } else if (tag.name == "br" && !tag.closing) {
                        layout.plainText += '\n';
                        endLine();
                    } else if (tag.name == "sprite" && !tag.closing) {
                        // The same placeholder goes into the glyphs and the plain text, so both
                        // count the sprite as one character.
                        addGlyph(U'\uFFFC', i);
                        layout.plainText += "\xEF\xBF\xBC";
                    } else if (tag.name == "size") {
                        if (tag.closing) {
                            if (sizes.size() > 1) sizes.pop_back();
                        } else {
                            sizes.push_back(ParseSize(tag.value, fontSize, sizes.back()));
                        }
                    }
                    // Recognised tags without a branch above, including "</br>", are simply
                    // skipped here.
                    i = close + 1;
                    continue;
                }
            }
        }
        if (c == '\n') {
            layout.plainText += '\n';
            endLine();
            ++i;
            continue;
        }
        char32_t cp = 0;
        size_t len = DecodeOne(text, i, cp);
        addGlyph(cp, i);
        layout.plainText.append(text.substr(i, len));
        i += len;
    }
    // The last line has no break to close it, so its width is added here. "a\n" therefore has two
    // lines, and empty text has one of width 0 but a height of 0.
    layout.lineWidths.push_back(x);
    for (float w : layout.lineWidths) layout.width = std::max(layout.width, w);
    // Line height follows the base size, so <size> tags change widths but not the height.
    layout.height = text.empty() ? 0.0f : static_cast<float>(layout.lineWidths.size()) * LINE_HEIGHT * fontSize;
    return layout;
}

Layout Fit(std::string_view text, float fontSize, bool richText, float width, float height, float minScale)
{
    const auto fits = [&](const Layout& l) { return l.width <= width + 1e-4f && l.height <= height + 1e-4f; };
    Layout layout;
    const int steps = static_cast<int>(std::lround((1.0f - minScale) / 0.05f));
    // Every size is tried with whole words before any broken word is accepted, so smaller text is
    // preferred over a split word. A minScale of 0.6 gives 8 steps, nine sizes from 1.0 down.
    for (bool wholeWords : {true, false}) {
        for (int step = 0; step <= steps; ++step) {
            // The last step uses minScale itself, so rounding or an uneven range cannot miss it.
            const float scale = step == steps ? minScale : 1.0f - 0.05f * static_cast<float>(step);
            layout = LayOut(text, fontSize * scale, richText, width);
            if (fits(layout) && !(wholeWords && layout.brokeWord)) return layout;
        }
    }
    // Still too big at the smallest size: keep the lines that fit (at least
    // one) and end the last with an ellipsis inside the width.
    const float lineHeight = LINE_HEIGHT * layout.fontSize;
    const int lines = std::max(1, static_cast<int>(std::floor((height + 1e-4f) / lineHeight)));
    // The text may have fewer lines than the box allows when only its width was too big.
    const int last = std::min(lines, static_cast<int>(layout.lineWidths.size())) - 1;
    const float ellipsis = CHARACTER_ADVANCE * layout.fontSize;
    std::vector<Glyph> kept;
    for (const Glyph& g : layout.glyphs) {
        // Glyphs are stored in line order, so the first one past the last kept line ends the copy.
        if (g.line > last) break;
        kept.push_back(g);
    }
    // Take characters off the last line until the ellipsis fits after it; a space before it goes too.
    const auto end = [&] {
        return kept.empty() || kept.back().line < last ? 0.0f : kept.back().x + kept.back().advance;
    };
    // At 5 per glyph and width 30, a last line of six characters loses one, as 25 + 5 fits.
    // Earlier lines are not touched, and if nothing fits the ellipsis stands alone.
    while (!kept.empty() && kept.back().line == last &&
           (end() + ellipsis > width + 1e-4f || kept.back().character == U' '))
        kept.pop_back();
    const float x = end();
    // The ellipsis has no source character, so its index is the end of the text.
    const size_t at = text.size();
    kept.push_back({U'\u2026', at, last, x, ellipsis});
    layout.glyphs = std::move(kept);
    // Line data is rebuilt to match the kept glyphs, while plainText still holds the whole text.
    layout.lineWidths.resize(static_cast<size_t>(last) + 1);
    layout.lineWidths.back() = x + ellipsis;
    layout.width = 0.0f;
    for (float w : layout.lineWidths) layout.width = std::max(layout.width, w);
    layout.height = static_cast<float>(last + 1) * lineHeight;
    layout.truncated = true;
    return layout;
}

// The size is arbitrary, since only plainText is used.
std::string Strip(std::string_view text) { return LayOut(text, 1.0f, true).plainText; }

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        i += DecodeOne(text, i, cp);
        out.push_back(cp);
    }
    return out;
}

// Writes the shortest form for each range, so U+20AC becomes E2 82 AC. Invalid bytes do not
// survive a round trip: a lone FF decodes to U+00FF and comes back as C3 BF.
std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

size_t CodePointCount(std::string_view text) { return DecodeUtf8(text).size(); }

}  // namespace engine::RichText
