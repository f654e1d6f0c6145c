/*
 * Converts text to and from percent-encoded form and builds query strings from it. Escape and
 * FormEscape work byte by byte through the same helpers, so multi-byte UTF-8 characters become
 * several escapes. BuildQuery escapes through Escape, and AppendQuery places its result in an
 * existing URL.
 */
#include "engine/web/UrlEscape.h"

namespace engine::url {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes the high half of the byte, then the low half: '&' is 0x26 and becomes "%26". The
// parameter must be unsigned, or bytes from 0x80 up could give a negative index into HEX.
void AppendEscaped(std::string& out, unsigned char c)
{
    out += '%';
    out += HEX[c >> 4];
    out += HEX[c & 0x0F];
}

}  // namespace

std::string Escape(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        if (IsUnreserved(c))
            out += static_cast<char>(c);
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string FormEscape(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        if (c == ' ')
            out += '+';
        else if (IsUnreserved(c) || c == '*')
            out += static_cast<char>(c);
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string Unescape(std::string_view value, bool plusAsSpace)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '+' && plusAsSpace) {
            // Just a literal '+' turns into a space; an escaped "%2B" decodes to '+' in the branch
            // below and stays one.
            out += ' ';
        } else if (c == '%' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 && HexValue(value[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. Skipping both digits means the output is
            // not decoded again: "%2541" yields "%41".
            out += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string BuildQuery(const QueryFields& fields)
{
    std::string out;
    for (const auto& [name, value] : fields) {
        // The '=' of the first field makes `out` non-empty even when its name and value are empty,
        // so the separator is right from the second field on.
        if (!out.empty()) out += '&';
        out += Escape(name);
        out += '=';
        out += Escape(value);
    }
    return out;
}

std::string AppendQuery(std::string_view url, const QueryFields& fields)
{
    if (fields.empty()) return std::string(url);
    std::string_view fragment;
    // The fragment is cut off before looking for '?', since one inside the fragment does not start
    // a query. Adding b=2 to "p?a=1#top" gives "p?a=1&b=2#top".
    if (auto hash = url.find('#'); hash != std::string_view::npos) {
        fragment = url.substr(hash);
        url = url.substr(0, hash);
    }
    std::string out(url);
    if (out.find('?') == std::string::npos)
        out += '?';
    else if (out.back() != '?' && out.back() != '&')
        out += '&';
    out += BuildQuery(fields);
    out += fragment;
    return out;
}

}  // namespace engine::url
