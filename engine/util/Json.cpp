/*
 * Streams C++ values out as JSON text, and parses JSON text into nlohmann trees whose nodes are
 * then converted to C++ scalars under kind and range checks. On the writing side the output
 * string, the stack of open containers and the after-key flag are shared state: they decide where
 * commas, line breaks and indentation go, so begin and end calls must pair up and a key must be
 * followed by one value. On the reading side parse builds the tree under a depth limit, findMember
 * picks a field's node, and the detail read functions convert it. Those functions return false on
 * a mismatch and leave their output argument untouched.
 */
#include "engine/util/Json.h"

#include <cmath>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/util/NumberText.h"

namespace engine::json {

// --- writer -------------------------------------------------------------------

Writer::Writer(Indent indent) : m_indent(indent) {}

void Writer::newline()
{
    if (m_indent == Indent::Compact) return;
    m_out += '\n';
    // Indentation follows the number of open containers, so callers must push or pop the stack
    // before calling this for the level they want.
    m_out.append(m_stack.size() * (m_indent == Indent::Two ? 2 : 4), ' ');
}

void Writer::beforeValue()
{
    // key() has already written the comma, line break and colon, so the value directly after it
    // adds nothing and only clears the flag.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_stack.empty()) return;
    Level& level = m_stack.back();
    // The count goes up even for the first element, which gets no comma: three array items see 0,
    // 1 and 2, and the last two are preceded by one.
    if (level.count++ > 0) m_out += ',';
    newline();
}

void Writer::beginObject()
{
    beforeValue();
    m_out += '{';
    // Pushed only after beforeValue(), so that the object is counted as an element of its parent
    // and not of itself.
    m_stack.push_back({true, 0});
}

void Writer::endContainer(char close)
{
    // Read before the pop, which destroys the level. An empty container closes on the same line,
    // as {} or [].
    bool any = m_stack.back().count > 0;
    m_stack.pop_back();
    // After the pop the indentation is the parent's, which lines the closing bracket up with the
    // line that opened the container.
    if (any) newline();
    m_out += close;
}

void Writer::endObject() { endContainer('}'); }

void Writer::beginArray()
{
    beforeValue();
    m_out += '[';
    m_stack.push_back({false, 0});
}

void Writer::endArray() { endContainer(']'); }

void Writer::key(std::string_view name)
{
    // Needs an open object, since the top level is taken without a check. The member is counted
    // here, not in beforeValue(), which skips counting after a key.
    Level& level = m_stack.back();
    if (level.count++ > 0) m_out += ',';
    newline();
    appendQuoted(name);
    m_out += m_indent == Indent::Compact ? ":" : ": ";
    m_afterKey = true;
}

void Writer::writeNull()
{
    beforeValue();
    m_out += "null";
}

void Writer::writeBool(bool value)
{
    beforeValue();
    m_out += value ? "true" : "false";
}

void Writer::writeInt(std::int64_t value)
{
    beforeValue();
    m_out += std::to_string(value);
}

void Writer::writeUInt(std::uint64_t value)
{
    beforeValue();
    m_out += std::to_string(value);
}

void Writer::writeFloat(float value)
{
    // Leaves before beforeValue() because writeString() calls it itself; calling it twice would
    // count the element twice and could add a stray comma.
    if (!std::isfinite(value)) return writeString(text::toStringRoundTrip(value));
    beforeValue();
    m_out += formatFloat(value);
}

void Writer::writeDouble(double value)
{
    if (!std::isfinite(value)) return writeString(text::toStringRoundTrip(value));
    beforeValue();
    m_out += formatDouble(value);
}

void Writer::writeString(std::string_view utf8)
{
    beforeValue();
    appendQuoted(utf8);
}

void Writer::appendQuoted(std::string_view utf8)
{
    static const char* hex = "0123456789abcdef";
    std::string& escaped = m_out;
    escaped += '"';
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    int32_t length = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < length) {
        int32_t start = i;
        UChar32 c;
        // Decodes one code point and moves i past it; c is negative for an ill-formed sequence.
        // Since i has always advanced, the continue below cannot loop forever.
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            escaped += "\xEF\xBF\xBD";  // U+FFFD for bytes that are not UTF-8
            continue;
        }
        switch (c) {
        case '"': escaped += "\\\""; break;
        case '\\': escaped += "\\\\"; break;
        case '\b': escaped += "\\b"; break;
        case '\f': escaped += "\\f"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        case '\t': escaped += "\\t"; break;
        default:
            if (c < 0x20) {
                escaped += "\\u00";
                escaped += hex[c >> 4];
                escaped += hex[c & 0xF];
            } else {
                // Everything else is copied as its original bytes, from start up to the advanced
                // i, so non-ASCII text stays UTF-8 and is not escaped.
                escaped.append(utf8.substr(start, i - start));
            }
        }
    }
    escaped += '"';
}

// Walks the tree recursively through the public writer calls, so free-form parts get the same
// indentation, escaping and number text as record fields. Recursion depth equals the nesting of
// the value.
void Writer::writeRaw(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::object:
        beginObject();
        for (auto it = value.begin(); it != value.end(); ++it) {
            key(it.key());
            writeRaw(it.value());
        }
        endObject();
        break;
    case nlohmann::json::value_t::array:
        beginArray();
        for (const auto& item : value) writeRaw(item);
        endArray();
        break;
    case nlohmann::json::value_t::string: writeString(value.get_ref<const std::string&>()); break;
    case nlohmann::json::value_t::boolean: writeBool(value.get<bool>()); break;
    case nlohmann::json::value_t::number_integer: writeInt(value.get<std::int64_t>()); break;
    case nlohmann::json::value_t::number_unsigned: writeUInt(value.get<std::uint64_t>()); break;
    case nlohmann::json::value_t::number_float: writeDouble(value.get<double>()); break;
    // Takes null itself and also the kinds that have no JSON text, such as binary.
    default: writeNull(); break;
    }
}

namespace {

// JSON wants a fraction or exponent to mark a float ("1.0", not "1").
std::string withFraction(std::string text)
{
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

// The value stays single precision on the way to text: 0.9f gives "0.9", while widening it to
// double first would give 0.8999999761581421.
std::string formatFloat(float value) { return withFraction(text::toStringRoundTrip(value)); }

std::string formatDouble(double value) { return withFraction(text::toStringRoundTrip(value)); }

// --- reader -------------------------------------------------------------------

void ReadContext::problem(std::string_view what)
{
    // Without a report the path is never put together, so callers can report problems
    // unconditionally.
    if (!m_report) return;
    std::string path;
    for (const Segment& s : m_path) {
        if (s.isIndex) {
            path += '[' + std::to_string(s.index) + ']';
        } else {
            // A dot goes only between a key and what precedes it. Segments inner, ids and index 2
            // grow the path as "inner", "inner.ids", "inner.ids[2]".
            if (!path.empty()) path += '.';
            path.append(s.key);
        }
    }
    if (path.empty()) path = "(top)";
    m_report->problems.push_back(path + ": " + std::string(what));
}

namespace {

// The library's own tree builder, stopping at the depth limit and keeping
// the position of a fault (a number out of range is one too).
class LimitedTreeBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
    using Base = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

public:
    LimitedTreeBuilder(nlohmann::json& root, std::size_t maxDepth)
        : Base(root, /*allow_exceptions=*/false),
          m_max(maxDepth)
    {
    }

    // The depth check comes first, so a refused container is never added to the tree. The parser
    // is a template over its handler type, so it calls these functions although they hide the
    // base's rather than override them.
    bool start_object(std::size_t elements) { return Deeper() && Base::start_object(elements); }
    bool end_object()
    {
        --m_depth;
        return Base::end_object();
    }
    bool start_array(std::size_t elements) { return Deeper() && Base::start_array(elements); }
    bool end_array()
    {
        --m_depth;
        return Base::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex)
    {
        failedAt = position;
        return Base::parse_error(position, token, ex);
    }

    bool tooDeep = false;
    std::size_t failedAt = 0;

private:
    bool Deeper()
    {
        // With a limit of 128 the 128th nested bracket passes and the 129th returns false, which
        // makes the parser stop.
        if (++m_depth <= m_max) return true;
        tooDeep = true;
        return false;
    }
    std::size_t m_max;
    std::size_t m_depth = 0;
};

// The byte count at which the text opens its (maxDepth + 1)th nested bracket,
// skipping strings and comments as the parser does.
std::size_t DepthExceededAt(std::string_view text, std::size_t maxDepth)
{
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string and brackets inside strings are not counted.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            // Returns a count of bytes, not an index: for "[[[" with a limit of 2 the third
            // bracket sits at index 2 and the result is 3.
            if (++depth > maxDepth) return i + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

std::optional<nlohmann::json> parse(std::string_view text, ParseError* error, std::size_t maxDepth)
{
    nlohmann::json j;
    LimitedTreeBuilder builder(j, maxDepth);
    const bool parsed =
        nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                  /*strict=*/true, /*ignore_comments=*/true);
    if (parsed && !j.is_discarded()) return j;
    if (error) {
        error->tooDeep = builder.tooDeep;
        // A depth refusal stops the parser without a parse_error() call, so failedAt is not set
        // and the position has to be found by scanning the text again.
        error->byte = builder.tooDeep ? DepthExceededAt(text, maxDepth) : builder.failedAt;
    }
    return std::nullopt;
}

const nlohmann::json* findMember(const nlohmann::json& object, std::string_view key)
{
    if (!object.is_object()) return nullptr;
    auto exact = object.find(key);
    if (exact != object.end()) return &*exact;
    // The fallback is a linear scan that folds case for every member until one matches, so keys
    // with the exact spelling are cheaper to find. The returned pointer refers into the given
    // object and lives no longer than it.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (detail::equalsFolded(it.key(), key)) return &it.value();
    }
    return nullptr;
}

namespace detail {

// Compares code point by code point with separate positions, because equal text may differ in byte
// length: the Kelvin sign takes three bytes and folds to the one-byte k. Simple folding maps one
// code point to one, so "ß" does not match "ss".
bool equalsFolded(std::string_view a, std::string_view b)
{
    const auto* sa = reinterpret_cast<const uint8_t*>(a.data());
    const auto* sb = reinterpret_cast<const uint8_t*>(b.data());
    int32_t la = static_cast<int32_t>(a.size()), lb = static_cast<int32_t>(b.size());
    int32_t i = 0, k = 0;
    while (i < la && k < lb) {
        UChar32 ca, cb;
        U8_NEXT(sa, i, la, ca);
        U8_NEXT(sb, k, lb, cb);
        if (ca == cb) continue;
        if (ca < 0 || cb < 0) return false;
        if (u_foldCase(ca, U_FOLD_CASE_DEFAULT) != u_foldCase(cb, U_FOLD_CASE_DEFAULT)) return false;
    }
    // Both must be used up; otherwise "id" would equal "ids".
    return i == la && k == lb;
}

bool readBool(const nlohmann::json& j, bool& out)
{
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

namespace {

// These bounds are exact as doubles, while the largest 64-bit integers are not and would round up
// to them. The upper comparisons therefore use >=, as 2^63 itself no longer fits a signed 64-bit
// integer.
constexpr double TWO_POW_63 = 9223372036854775808.0;
constexpr double TWO_POW_64 = 18446744073709551616.0;

}  // namespace

bool readSigned(const nlohmann::json& j, std::int64_t min, std::int64_t max, std::int64_t& out)
{
    std::int64_t v = 0;
    // The library's is_number_integer() is true for unsigned numbers as well, so they are excluded
    // here and handled below.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        v = j.get<std::int64_t>();
    } else if (j.is_number_unsigned()) {
        std::uint64_t u = j.get<std::uint64_t>();
        // Checked while still unsigned, since a value above the signed range would turn negative
        // in the cast and could pass the final range check. Relies on max not being negative.
        if (u > static_cast<std::uint64_t>(max)) return false;
        v = static_cast<std::int64_t>(u);
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // A whole number written as a float (3.0) is fine; a fraction is not.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -TWO_POW_63 || d >= TWO_POW_63) return false;
        // The cast is defined only because fractions, non-finite values and anything outside the
        // 64-bit range were turned away just before; the caller's narrower range is checked below.
        v = static_cast<std::int64_t>(d);
    } else {
        return false;
    }
    if (v < min || v > max) return false;
    out = v;
    return true;
}

bool readUnsigned(const nlohmann::json& j, std::uint64_t max, std::uint64_t& out)
{
    std::uint64_t v = 0;
    if (j.is_number_unsigned()) {
        v = j.get<std::uint64_t>();
    } else if (j.is_number_integer()) {
        return false;  // negative
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < 0 || d >= TWO_POW_64) return false;
        v = static_cast<std::uint64_t>(d);
    } else {
        return false;
    }
    if (v > max) return false;
    out = v;
    return true;
}

bool readDouble(const nlohmann::json& j, double& out)
{
    if (j.is_number()) {
        // Integers are converted too, and those beyond 2^53 may be rounded to the nearest double.
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // The three names are matched exactly, including case; numeric text such as "1.5" is
        // refused.
        if (s == "NaN")
            out = std::numeric_limits<double>::quiet_NaN();
        else if (s == "Infinity")
            out = std::numeric_limits<double>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<double>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

bool readFloat(const nlohmann::json& j, float& out)
{
    double d = 0;
    if (!readDouble(j, d)) return false;
    // Only finite values are range-checked, so the infinities read from strings pass through,
    // while 1e39 is refused instead of being narrowed.
    if (std::isfinite(d) && std::abs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace detail

}  // namespace engine::json
