#pragma once

#include "engine/util/Regex.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvex {

// Masks banned words in texts players type (room names, results texts).
//
// The list is plain text, words separated by line breaks or blanks. They are
// joined into one alternation of whole words, matched case-sensitively, and
// every match is replaced by as many '*' as it has characters. Each word is
// stripped of tabs and line ends and then escaped, so a stray character in
// the list ("c++", "[x") can neither break the pattern nor widen it.
class BannedWordFilter {
public:
    BannedWordFilter() = default;
    explicit BannedWordFilter(std::string_view wordList) { Build(wordList); }

    // Replaces the pattern with one built from `wordList`.
    void Build(std::string_view wordList);

    // "" when the list had no words.
    const std::string& pattern() const { return m_pattern; }
    std::size_t wordCount() const { return m_wordCount; }

    // `target` with every banned word masked; `target` itself when the result
    // would be empty or no list was built.
    std::string Filter(const std::string& target) const;

private:
    std::string m_pattern;
    std::size_t m_wordCount = 0;
    std::shared_ptr<const engine::Regex> m_regex;
};

}  // namespace orvex
