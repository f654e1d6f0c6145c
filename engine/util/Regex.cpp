/*
 * Runs regular expressions written in the game runtime's syntax on ICU, taking and returning
 * UTF-8. The constructor translates the pattern and compiles it; on failure it stores an error
 * text and leaves the pattern null, a state the matching methods test first and answer with no
 * match or the unchanged input. Searches that need match details go through forEachMatch, which
 * hands each match to a callback. ICU works on a UTF-16 copy of the input, so match indexes,
 * lengths and start positions count UTF-16 units, not bytes of the caller's string.
 */
#include "engine/util/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace engine {

namespace {

// The runtime's word characters and boundaries, spelled for ICU.
constexpr std::string_view WORD_SET = "\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}";
constexpr std::string_view WORD = "[\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}]";
constexpr std::string_view NOT_WORD = "[^\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}]";
// A boundary has a word character on exactly one side. The lookarounds repeat the word set above
// so that \b and \w agree on what a word is; change one and the others must follow.
constexpr std::string_view BOUNDARY = "(?:(?<=[\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])(?![\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])|"
                                      "(?<![\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])(?=[\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}]))";
constexpr std::string_view NOT_BOUNDARY = "(?:(?<=[\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])(?=[\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])|"
                                          "(?<![\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}])(?![\\p{L}\\p{Mn}\\p{Nd}\\p{Pc}]))";

// Rewrites the parts where the runtime's syntax and ICU's differ.
std::string translate(std::string_view p)
{
    std::string out;
    out.reserve(p.size() + 16);
    int depth = 0;  // nesting of character classes
    auto openClass = [&](size_t& i) {
        // i is on '['; a leading '^' and a leading ']' belong to the class.
        out += '[';
        if (i + 1 < p.size() && p[i + 1] == '^') {
            out += '^';
            ++i;
        }
        // A ']' directly after the opening is a literal, so it is escaped to keep it from closing
        // the class: "[]a]" becomes "[\]a]".
        if (i + 1 < p.size() && p[i + 1] == ']') {
            out += "\\]";
            ++i;
        }
    };
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '\\' && i + 1 < p.size()) {
            char d = p[++i];
            // Forms such as \p{L} are copied whole, because inside a class the loop below would
            // escape their braces. Without a closing brace the rest of the pattern is copied as it
            // stands.
            if ((d == 'p' || d == 'P' || d == 'x') && i + 1 < p.size() && p[i + 1] == '{') {
                size_t close = p.find('}', i);
                if (close == std::string_view::npos) close = p.size() - 1;
                (out += '\\').append(p.substr(i, close - i + 1));
                i = close;
                continue;
            }
            // An escape takes both its characters here, so "\[" does not open a class. Inside a
            // class \w must add the bare set without brackets, and \b means a backspace instead of
            // a boundary.
            if (depth == 0) {
                if (d == 'w')
                    out += WORD;
                else if (d == 'W')
                    out += NOT_WORD;
                else if (d == 'b')
                    out += BOUNDARY;
                else if (d == 'B')
                    out += NOT_BOUNDARY;
                else
                    (out += '\\') += d;
            } else {
                if (d == 'w')
                    out += WORD_SET;
                else if (d == 'W')
                    out += NOT_WORD;
                else if (d == 'b')
                    out += "\\x{8}";  // backspace inside a class
                else
                    (out += '\\') += d;
            }
            continue;
        }
        if (depth == 0) {
            if (c == '[') {
                depth = 1;
                openClass(i);
            } else {
                out += c;
            }
            continue;
        }
        if (c == ']') {
            --depth;
            out += ']';
        } else if (c == '-' && i + 1 < p.size() && p[i + 1] == '[') {
            // "[a-z-[aeiou]]" becomes "[a-z--[aeiou]]". The index moves on to the '[' because
            // openClass expects it there, and the greater depth makes the first ']' close only the
            // inner class.
            out += "-";  // ICU writes class subtraction as "--[...]"
            ++i;
            ++depth;
            out += '-';
            openClass(i);
        } else if (c == '[' || c == '&' || c == ':' || c == '{' || c == '}' || c == '$') {
            (out += '\\') += c;  // literal in the runtime, syntax in ICU sets
        } else {
            out += c;
        }
    }
    return out;
}

uint32_t icuFlags(RegexOptions o)
{
    uint32_t f = 0;
    if (hasOption(o, RegexOptions::IgnoreCase)) f |= UREGEX_CASE_INSENSITIVE;
    if (hasOption(o, RegexOptions::Multiline)) f |= UREGEX_MULTILINE;
    // Singleline lets '.' match line ends, which ICU calls DOTALL. Options not tested here add no
    // flag.
    if (hasOption(o, RegexOptions::Singleline)) f |= UREGEX_DOTALL;
    if (hasOption(o, RegexOptions::IgnorePatternWhitespace)) f |= UREGEX_COMMENTS;
    return f;
}

icu::UnicodeString fromUtf8(std::string_view s)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

// `start` and `length` count UTF-16 units. ICU pins the range to the string, so callers pass
// INT32_MAX to mean "up to the end".
std::string toUtf8(const icu::UnicodeString& s, int32_t start, int32_t length)
{
    std::string out;
    s.tempSubString(start, length).toUTF8String(out);
    return out;
}

RegexMatch readMatch(const icu::RegexMatcher& m, const icu::UnicodeString& input, size_t groups)
{
    RegexMatch match;
    match.success = true;
    match.groups.resize(groups + 1);
    for (size_t g = 0; g <= groups; ++g) {
        UErrorCode st = U_ZERO_ERROR;
        int32_t s = m.start(static_cast<int32_t>(g), st);
        int32_t e = m.end(static_cast<int32_t>(g), st);
        // A group that took no part in the match starts at -1 and keeps its default entry: with
        // "(a)|b" on "b", group 1 has no success.
        if (U_FAILURE(st) || s < 0) continue;
        RegexGroup& out = match.groups[g];
        out.success = true;
        out.index = static_cast<size_t>(s);
        out.length = static_cast<size_t>(e - s);
        out.value = toUtf8(input, s, e - s);
    }
    match.value = match.groups[0].value;
    match.index = match.groups[0].index;
    match.length = match.groups[0].length;
    return match;
}

// Runs `f` on each match in order; `f` returns false to stop.
template <class F>
void forEachMatch(const icu::RegexPattern& pattern, size_t groups, const icu::UnicodeString& input, size_t startAt,
                  F&& f)
{
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(pattern.matcher(input, st));
    if (U_FAILURE(st) || !m) return;
    // A start equal to the length is allowed, since an empty match can still occur at the end.
    if (startAt > static_cast<size_t>(input.length())) return;
    bool found = m->find(static_cast<int64_t>(startAt), st);
    while (found && U_SUCCESS(st)) {
        if (!f(readMatch(*m, input, groups))) return;
        // Continues behind the previous match; ICU moves on after an empty one, so the loop ends.
        // The matcher refers to `input`, which must stay alive and unchanged until then.
        found = m->find();
    }
}

// A static object, because RegexMatch::group returns a reference and needs something lasting for
// an index out of range.
const RegexGroup& emptyGroup()
{
    static const RegexGroup g;
    return g;
}

}  // namespace

const RegexGroup& RegexMatch::group(std::size_t i) const { return i < groups.size() ? groups[i] : emptyGroup(); }

Regex::Regex(std::string_view pattern, RegexOptions options)
{
    UParseError parse{};
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(fromUtf8(translate(pattern)), icuFlags(options), parse, st));
    // Nothing is thrown for a bad pattern. Returning here keeps m_pattern null, which the other
    // methods rely on.
    if (U_FAILURE(st) || !compiled) {
        m_error = std::string("invalid pattern \"") + std::string(pattern) + "\": " + u_errorName(st);
        return;
    }
    m_pattern = std::move(compiled);
    // This matcher has no input and exists only to ask for the number of groups.
    std::unique_ptr<icu::RegexMatcher> m(m_pattern->matcher(st));
    if (U_SUCCESS(st) && m) m_groupCount = static_cast<size_t>(m->groupCount());
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

int Regex::groupNumber(std::string_view name) const
{
    if (!m_pattern) return -1;
    UErrorCode st = U_ZERO_ERROR;
    int32_t n = m_pattern->groupNumberFromName(fromUtf8(name), st);
    return U_FAILURE(st) ? -1 : n;
}

bool Regex::isMatch(std::string_view input) const
{
    bool found = false;
    if (!m_pattern) return false;
    icu::UnicodeString in = fromUtf8(input);
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(m_pattern->matcher(in, st));
    // Stops at the first hit and builds no RegexMatch, which makes it cheaper than match().
    if (U_SUCCESS(st) && m) found = m->find(0, st) && U_SUCCESS(st);
    return found;
}

RegexMatch Regex::match(std::string_view input, std::size_t startAt) const
{
    RegexMatch result;
    if (!m_pattern) return result;
    icu::UnicodeString in = fromUtf8(input);
    forEachMatch(*m_pattern, m_groupCount, in, startAt, [&](RegexMatch m) {
        result = std::move(m);
        return false;
    });
    return result;
}

std::vector<RegexMatch> Regex::matches(std::string_view input) const
{
    std::vector<RegexMatch> out;
    if (!m_pattern) return out;
    icu::UnicodeString in = fromUtf8(input);
    forEachMatch(*m_pattern, m_groupCount, in, 0, [&](RegexMatch m) {
        out.push_back(std::move(m));
        return true;
    });
    return out;
}

namespace {

// One piece of a parsed replacement text.
struct Piece {
    enum Kind { Literal, Group, Before, After, LastGroup, Input } kind;
    std::string text;
    size_t group = 0;
};

std::vector<Piece> parseReplacement(std::string_view r, const Regex& regex)
{
    std::vector<Piece> pieces;
    auto literal = [&](std::string_view s) {
        // Neighbouring literal text is joined into one piece, although the loop below adds it byte
        // by byte.
        if (pieces.empty() || pieces.back().kind != Piece::Literal) pieces.push_back({Piece::Literal, {}, 0});
        pieces.back().text.append(s);
    };
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i] != '$' || i + 1 >= r.size()) {
            literal(r.substr(i, 1));
            continue;
        }
        char d = r[i + 1];
        if (d == '$') {
            literal("$");
            ++i;
        } else if (d == '&') {
            pieces.push_back({Piece::Group, {}, 0});
            ++i;
        } else if (d == '`') {
            pieces.push_back({Piece::Before, {}, 0});
            ++i;
        } else if (d == '\'') {
            pieces.push_back({Piece::After, {}, 0});
            ++i;
        } else if (d == '+') {
            pieces.push_back({Piece::LastGroup, {}, 0});
            ++i;
        } else if (d == '_') {
            pieces.push_back({Piece::Input, {}, 0});
            ++i;
        } else if (d >= '0' && d <= '9') {
            // The longest run of digits that still names a group.
            size_t number = 0, used = 0;
            for (size_t k = i + 1; k < r.size() && r[k] >= '0' && r[k] <= '9'; ++k) {
                size_t next = number * 10 + static_cast<size_t>(r[k] - '0');
                // With one group, "$12" stops before 12 and means group 1 followed by a literal
                // "2". If not even the first digit names a group, the '$' is written out and the
                // digits follow as plain text.
                if (next > regex.groupCount()) break;
                number = next;
                used = k - i;
            }
            if (used == 0) {
                literal("$");
            } else {
                pieces.push_back({Piece::Group, {}, number});
                i += used;
            }
        } else if (d == '{') {
            size_t close = r.find('}', i + 2);
            std::string_view name =
                close == std::string_view::npos ? std::string_view{} : r.substr(i + 2, close - i - 2);
            int number = -1;
            if (!name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos) {
                // A name made of digits is a group number. Cutting it to nine digits keeps stoul
                // from throwing on a long one.
                size_t n = std::stoul(std::string(name.substr(0, 9)));
                if (n <= regex.groupCount()) number = static_cast<int>(n);
            } else if (!name.empty()) {
                number = regex.groupNumber(name);
            }
            if (number < 0) {
                // Reached for an unknown group, an empty name or a missing '}'. Only the '$' is
                // consumed, so the rest is copied as literal text.
                literal("$");
            } else {
                pieces.push_back({Piece::Group, {}, static_cast<size_t>(number)});
                i = close;
            }
        } else {
            literal("$");
        }
    }
    return pieces;
}

}  // namespace

std::string Regex::replace(std::string_view input, std::string_view replacement, int count) const
{
    if (!m_pattern) return std::string(input);
    std::vector<Piece> pieces = parseReplacement(replacement, *this);
    icu::UnicodeString in = fromUtf8(input);
    std::string out;
    int32_t last = 0;
    int done = 0;
    forEachMatch(*m_pattern, m_groupCount, in, 0, [&](const RegexMatch& m) {
        // A negative `count` means no limit. The test comes before anything is appended, so the
        // text from `last` on is still added after the loop: "a1b2" with "\d", "<$0>" and count 1
        // gives "a<1>b2".
        if (count >= 0 && done >= count) return false;
        out += toUtf8(in, last, static_cast<int32_t>(m.index) - last);
        for (const Piece& p : pieces) {
            switch (p.kind) {
            case Piece::Literal: out += p.text; break;
            case Piece::Group: out += m.group(p.group).value; break;
            case Piece::Before: out += toUtf8(in, 0, static_cast<int32_t>(m.index)); break;
            case Piece::After: out += toUtf8(in, static_cast<int32_t>(m.index + m.length), INT32_MAX); break;
            // Takes the group with the highest number, which gives empty text if that group did
            // not take part.
            case Piece::LastGroup: out += m.group(m_groupCount).value; break;
            case Piece::Input: out.append(input); break;
            }
        }
        last = static_cast<int32_t>(m.index + m.length);
        ++done;
        return true;
    });
    out += toUtf8(in, last, INT32_MAX);
    return out;
}

std::string Regex::replace(std::string_view input, const std::function<std::string(const RegexMatch&)>& evaluator) const
{
    if (!m_pattern) return std::string(input);
    icu::UnicodeString in = fromUtf8(input);
    std::string out;
    int32_t last = 0;
    forEachMatch(*m_pattern, m_groupCount, in, 0, [&](const RegexMatch& m) {
        out += toUtf8(in, last, static_cast<int32_t>(m.index) - last);
        // The returned text is inserted as it is; a '$' in it has no special meaning here.
        out += evaluator(m);
        last = static_cast<int32_t>(m.index + m.length);
        return true;
    });
    out += toUtf8(in, last, INT32_MAX);
    return out;
}

std::vector<std::string> Regex::split(std::string_view input) const
{
    if (!m_pattern) return {std::string(input)};
    icu::UnicodeString in = fromUtf8(input);
    std::vector<std::string> out;
    int32_t last = 0;
    forEachMatch(*m_pattern, m_groupCount, in, 0, [&](const RegexMatch& m) {
        out.push_back(toUtf8(in, last, static_cast<int32_t>(m.index) - last));
        // Captured groups go between the pieces: splitting "a1b" by "(\d)" gives "a", "1", "b". A
        // match at the very start or end leaves an empty piece there, and without a match the
        // whole input is the single element.
        for (size_t g = 1; g < m.groups.size(); ++g) {
            if (m.groups[g].success) out.push_back(m.groups[g].value);
        }
        last = static_cast<int32_t>(m.index + m.length);
        return true;
    });
    out.push_back(toUtf8(in, last, INT32_MAX));
    return out;
}

std::string Regex::escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is fine for UTF-8, since the bytes of a multi-byte character are above
    // the ASCII range and reach the default case.
    for (char c : text) {
        switch (c) {
        case '\\':
        case '*':
        case '+':
        case '?':
        case '|':
        case '{':
        case '[':
        case '(':
        case ')':
        case '^':
        case '$':
        case '.':
        // '#' and white space matter only under IgnorePatternWhitespace, where they would
        // otherwise start a comment or be skipped.
        case '#':
        case ' ':
            out += '\\';
            out += c;
            break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\f': out += "\\f"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace engine
