/*
 * Turns the website's HTML into the rich text of the news panel. Compose cleans a notice's fields
 * one by one and only then adds its own markup, which is therefore not stripped. Clean evens out
 * line ends and quotes, has DecodeEntities resolve the character references in a single pass, and
 * removes tags last. The entity table and the patterns are built on first use and then shared by
 * later calls.
 */
#include "online/news/NewsText.h"

#include "engine/util/Regex.h"
#include "engine/util/Utf.h"

#include <charconv>
#include <map>

namespace orvex::NewsUpdates {

namespace {

const std::map<std::string_view, char32_t>& NamedEntities()
{
    // Names are matched with their case, since "Agrave" and "agrave" are different letters. The
    // keys view string literals, so they stay valid for the whole run.
    static const std::map<std::string_view, char32_t> table{
        {"amp", U'&'},      {"lt", U'<'},      {"gt", U'>'},      {"quot", U'"'},    {"apos", U'\''},
        {"nbsp", 0xA0},     {"iexcl", 0xA1},   {"cent", 0xA2},    {"pound", 0xA3},   {"euro", 0x20AC},
        {"yen", 0xA5},      {"copy", 0xA9},    {"reg", 0xAE},     {"trade", 0x2122}, {"deg", 0xB0},
        {"plusmn", 0xB1},   {"middot", 0xB7},  {"laquo", 0xAB},   {"raquo", 0xBB},   {"iquest", 0xBF},
        {"times", 0xD7},    {"divide", 0xF7},  {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018},
        {"rsquo", 0x2019},  {"sbquo", 0x201A}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E},
        {"hellip", 0x2026}, {"bull", 0x2022},  {"prime", 0x2032}, {"Agrave", 0xC0},  {"Aacute", 0xC1},
        {"Acirc", 0xC2},    {"Atilde", 0xC3},  {"Auml", 0xC4},    {"Aring", 0xC5},   {"AElig", 0xC6},
        {"Ccedil", 0xC7},   {"Egrave", 0xC8},  {"Eacute", 0xC9},  {"Ecirc", 0xCA},   {"Euml", 0xCB},
        {"Igrave", 0xCC},   {"Iacute", 0xCD},  {"Icirc", 0xCE},   {"Iuml", 0xCF},    {"Ntilde", 0xD1},
        {"Ograve", 0xD2},   {"Oacute", 0xD3},  {"Ocirc", 0xD4},   {"Otilde", 0xD5},  {"Ouml", 0xD6},
        {"Oslash", 0xD8},   {"Ugrave", 0xD9},  {"Uacute", 0xDA},  {"Ucirc", 0xDB},   {"Uuml", 0xDC},
        {"Yacute", 0xDD},   {"szlig", 0xDF},   {"agrave", 0xE0},  {"aacute", 0xE1},  {"acirc", 0xE2},
        {"atilde", 0xE3},   {"auml", 0xE4},    {"aring", 0xE5},   {"aelig", 0xE6},   {"ccedil", 0xE7},
        {"egrave", 0xE8},   {"eacute", 0xE9},  {"ecirc", 0xEA},   {"euml", 0xEB},    {"igrave", 0xEC},
        {"iacute", 0xED},   {"icirc", 0xEE},   {"iuml", 0xEF},    {"ntilde", 0xF1},  {"ograve", 0xF2},
        {"oacute", 0xF3},   {"ocirc", 0xF4},   {"otilde", 0xF5},  {"ouml", 0xF6},    {"oslash", 0xF8},
        {"ugrave", 0xF9},   {"uacute", 0xFA},  {"ucirc", 0xFB},   {"uuml", 0xFC},    {"yacute", 0xFD},
        {"yuml", 0xFF},
    };
    return table;
}

// The character an entity body (between "&" and ";") stands for, or 0.
char32_t EntityCharacter(std::string_view body)
{
    if (body.size() >= 2 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty()) return 0;
        std::uint32_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // from_chars stops at the first character that is no digit, so the end check refuses
        // "#12a", where it stops after 12. A number too large for 32 bits sets ec. "#x41" is read
        // in base 16 and gives 65, "A".
        if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
        // NUL, surrogates and numbers past Unicode are no characters.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
        return static_cast<char32_t>(value);
    }
    auto it = NamedEntities().find(body);
    return it != NamedEntities().end() ? it->second : 0;
}

}  // namespace

std::string NewsText::DecodeEntities(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            // Entity names are short; a far ";" belongs to other text.
            const std::size_t semi = text.find(';', i + 1);
            // The distance includes the "&", so a body has at most 11 characters.
            if (semi != std::string_view::npos && semi - i <= 12) {
                if (char32_t c = EntityCharacter(text.substr(i + 1, semi - i - 1))) {
                    engine::utf::appendCodePoint(out, c);
                    i = semi + 1;
                    continue;
                }
            }
        }
        // An "&" that starts no known entity is copied alone and the scan goes on right behind it:
        // in "&x &lt;" the first one stays and the second still becomes "<".
        out += text[i++];
    }
    return out;
}

std::string NewsText::Clean(std::string_view text)
{
    static const engine::Regex tabsAndReturns("\\t|\\r");
    static const engine::Regex lineFeeds("\\n{1,}");
    static const engine::Regex tags("<[^>]*>|>");
    std::string s = tabsAndReturns.replace(text, "");
    // Carriage returns are already gone, so "\r\n\r\n" has become two adjacent line feeds and
    // folds into one.
    s = lineFeeds.replace(s, "\n");
    // The numeric forms are listed because DecodeEntities, which runs later, would turn "&#8220;"
    // into the typographic quote.
    for (auto [from, to] : {std::pair{"\u201C", "\""}, std::pair{"\u201D", "\""}, std::pair{"\u2019", "'"},
                            std::pair{"&#8220;", "\""}, std::pair{"&#8221;", "\""}, std::pair{"&apos;", "'"}}) {
        const std::string_view f(from);
        const std::string_view t(to);
        for (std::size_t at = s.find(f); at != std::string::npos; at = s.find(f, at + t.size()))
            s.replace(at, f.size(), t);
    }
    // Decoding comes before the tag pattern so that escaped tags go too: "&lt;b&gt;Hi" becomes
    // "<b>Hi" and then "Hi".
    s = DecodeEntities(s);
    return tags.replace(s, "");
}

std::string NewsText::Compose(const Notice& notice)
{
    // Cleaning each field by itself keeps an unclosed "<" in the title from swallowing text up to
    // a ">" in the date. The blank line before the content is added afterwards, as Clean would
    // fold it.
    return "<color=#8019FA><size=7><line-height=50%>" + Clean(notice.title) +
           "</line-height></size></color>\n<color=#FFFFFF><size=3><voffset=-0.2em>" + Clean(notice.date) +
           "</voffset></size></color>" + "<color=#FFFFFF><size=5>\n\n" + Clean(notice.content) + "</size></color>";
}

}  // namespace orvex::NewsUpdates
