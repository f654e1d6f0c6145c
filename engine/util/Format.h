#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/util/DateTime.h"

// Composite formatting with the original runtime's syntax, for the many
// message texts written that way:
//   engine::text::format("{0}: {1:F2} ({2,5})", name, 3.14159, 42)  ->  "x: 3.14 (   42)"
// Placeholders are {index[,alignment][:format]}; "{{" and "}}" are literal
// braces. Numbers use the formats of NumberText.h, a DateTime the patterns of
// DateTime.h, bool reads "True"/"False". Where the runtime would throw (an
// index past the arguments, an unclosed brace) the placeholder text is kept
// as it stands, so a bad message text shows up instead of crashing.
namespace engine::text {

class FormatArg {
public:
    FormatArg(bool v) : m_value(v) {}
    FormatArg(char v) : m_value(std::string(1, v)) {}
    template <class I>
    requires(std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, char> && std::is_signed_v<I>) FormatArg(I v)
        : m_value(static_cast<std::int64_t>(v))
    {
    }
    template <class I>
    requires(std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, char> && std::is_unsigned_v<I>)
        FormatArg(I v)
        : m_value(static_cast<std::uint64_t>(v))
    {
    }
    // Version 14 of the formatter runs a requires clause into the declaration after it.
    // clang-format off
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}
    // clang-format on
    FormatArg(float v) : m_value(v) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(const char* v) : m_value(std::string_view(v ? v : "")) {}
    FormatArg(std::string_view v) : m_value(v) {}
    FormatArg(const std::string& v) : m_value(std::string_view(v)) {}
    FormatArg(const DateTime& v) : m_value(v) {}

    // The argument as text under `format` ("" for its default text).
    std::string toString(std::string_view format) const;

private:
    // String views point into the caller's arguments, which outlive the call.
    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string_view, std::string, DateTime> m_value;
};

std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return formatArgs(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return formatArgs(pattern, list);
    }
}

}  // namespace engine::text
