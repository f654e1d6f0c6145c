/*
 * Builds a message from a pattern with numbered placeholders and a list of typed arguments.
 * formatArgs walks the pattern once, copying plain text; at a placeholder it splits off format and
 * alignment, has FormatArg::toString render the argument and pads the result. A placeholder it
 * cannot use is copied unchanged.
 */
#include "engine/util/Format.h"

#include <cstdlib>

#include "engine/util/NumberText.h"

namespace engine::text {

std::string FormatArg::toString(std::string_view format) const
{
    // One overload for each type the variant can hold; bool and text ignore the format. The text::
    // prefix is needed because a plain toString would find the member function being defined here.
    struct Visitor {
        std::string_view format;
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int64_t v) const { return text::toString(v, format); }
        std::string operator()(std::uint64_t v) const { return text::toString(v, format); }
        std::string operator()(float v) const { return text::toString(v, format); }
        std::string operator()(double v) const { return text::toString(v, format); }
        std::string operator()(std::string_view v) const { return std::string(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const DateTime& v) const { return formatDateTime(v, format); }
    };
    return std::visit(Visitor{format}, m_value);
}

std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Both "}}" and a lone "}" give one brace.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view body = pattern.substr(i + 1, close - i - 1);
        std::string_view formatSpec;
        // The format is cut off before the comma is looked for, so "{0:#,##0}" keeps its comma in
        // the format and has no alignment.
        if (size_t colon = body.find(':'); colon != std::string_view::npos) {
            formatSpec = body.substr(colon + 1);
            body = body.substr(0, colon);
        }
        int alignment = 0;
        bool alignmentOk = true;
        if (size_t comma = body.find(','); comma != std::string_view::npos) {
            // strtol needs terminated text, hence the copy. Anything left after the number, as in
            // "{0,5x}", makes the placeholder invalid.
            std::string align(body.substr(comma + 1));
            char* end = nullptr;
            alignment = static_cast<int>(std::strtol(align.c_str(), &end, 10));
            alignmentOk = !align.empty() && *end == '\0';
            body = body.substr(0, comma);
        }
        while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
        size_t index = 0;
        bool indexOk = !body.empty() && alignmentOk;
        for (char d : body) {
            if (d < '0' || d > '9') {
                indexOk = false;
                break;
            }
            index = index * 10 + static_cast<size_t>(d - '0');
            // indexOk is never set back to true, so a long run of digits stays invalid even if
            // index wraps around.
            if (index > 1'000'000) indexOk = false;
        }
        if (!indexOk || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string value = args[index].toString(formatSpec);
        // Alignment counts characters, not UTF-8 bytes.
        size_t width = static_cast<size_t>(std::abs(alignment));
        size_t chars = 0;
        // Skips UTF-8 continuation bytes: "é" is two bytes but counts as one, so width 5 adds four
        // spaces.
        for (unsigned char b : value) chars += (b & 0xC0) != 0x80;
        if (chars < width) {
            // Positive alignment pads on the left, negative on the right: "ab" at -6 gets four
            // spaces after it. A longer value is not cut.
            if (alignment > 0)
                value.insert(0, width - chars, ' ');
            else
                value.append(width - chars, ' ');
        }
        // The value is not scanned again, so braces inside an argument stay plain text.
        out += value;
        i = close + 1;
    }
    return out;
}

}  // namespace engine::text
