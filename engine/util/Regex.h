#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace engine {

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,                // ^ and $ at line breaks
    Singleline = 4,               // . matches \n
    IgnorePatternWhitespace = 8,  // free spacing and # comments
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b)
{
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasOption(RegexOptions set, RegexOptions o)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(o)) != 0;
}

// Indices and lengths count UTF-16 code units of the input, as the original
// runtime's Match.Index does; values are UTF-8.
struct RegexGroup {
    bool success = false;
    std::string value;
    std::size_t index = 0;
    std::size_t length = 0;
};

struct RegexMatch {
    bool success = false;
    std::string value;
    std::size_t index = 0;
    std::size_t length = 0;
    std::vector<RegexGroup> groups;  // [0] is the whole match

    // The group, or an unsuccessful empty one when `i` is out of range.
    const RegexGroup& group(std::size_t i) const;
};

// A regular expression in the original runtime's syntax, compiled once, over
// ICU. `\w` is exactly [\p{L}\p{Mn}\p{Nd}\p{Pc}] ("é" and "ß" are word
// characters), and `\b` / `\B` are the boundaries between `\w` and the rest,
// as in the runtime (ICU's own `\w` is slightly wider). Inside [...] a '[' is
// a literal and "-[...]" subtracts a class, as in the runtime.
//
// Errors never throw: an invalid pattern gives valid() == false and error(),
// and then every operation reports no match and returns the input unchanged.
// A Regex can be used from several threads at once.
class Regex {
public:
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool valid() const { return m_pattern != nullptr; }
    const std::string& error() const { return m_error; }
    std::size_t groupCount() const { return m_groupCount; }  // not counting group 0
    // Number of a named group "(?<name>...)", or -1.
    int groupNumber(std::string_view name) const;

    bool isMatch(std::string_view input) const;
    // The first match at or after UTF-16 index `startAt`.
    RegexMatch match(std::string_view input, std::size_t startAt = 0) const;
    std::vector<RegexMatch> matches(std::string_view input) const;

    // Replacement text in the runtime's syntax: $1, $12, ${name}, $0 and $&
    // (the match), $` and $' (before / after), $+ (last group), $_ (input),
    // $$ (a dollar). Anything else is literal. `count` < 0 replaces all.
    std::string replace(std::string_view input, std::string_view replacement, int count = -1) const;
    std::string replace(std::string_view input, const std::function<std::string(const RegexMatch&)>& evaluator) const;

    // Pieces between matches, with the captured groups between them.
    std::vector<std::string> split(std::string_view input) const;

    // `text` with every regex metacharacter escaped.
    static std::string escape(std::string_view text);

private:
    std::unique_ptr<icu::RegexPattern> m_pattern;
    std::string m_error;
    std::size_t m_groupCount = 0;
};

}  // namespace engine
