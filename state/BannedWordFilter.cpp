/*
 * Turns a word list into one regular expression and masks its matches with asterisks. Build
 * replaces the pattern, the count and the compiled expression together, and Filter only reads
 * them.
 */
#include "state/BannedWordFilter.h"

#include <vector>

namespace orvex {

namespace {

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        // A moved-from string has no guaranteed content, so it is emptied before the next word is
        // collected.
        word.clear();
    };
    for (char c : text) {
        if (c == '\n' || c == ' ') {
            // Tabs and carriage returns are dropped without ending a word: "a", tab, "b" gives
            // "ab", and a list with CRLF line ends splits on the line feed alone.
            flush();
        } else if (c != '\t' && c != '\r') {
            word += c;
        }
    }
    flush();
    return words;
}

}  // namespace

void BannedWordFilter::Build(std::string_view wordList)
{
    const std::vector<std::string> words = SplitWords(wordList);
    m_wordCount = words.size();
    m_pattern.clear();
    m_regex.reset();
    // An empty group would match at every word boundary; leaving the expression null makes Filter
    // return its text unchanged.
    if (words.empty()) return;

    // The words "bad" and "ugly" give \b(?:bad|ugly)\b, which masks "bad" as *** but leaves
    // "badly" alone.
    m_pattern = "\\b(?:";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) m_pattern += '|';
        m_pattern += engine::Regex::escape(words[i]);
    }
    m_pattern += ")\\b";
    m_regex = std::make_shared<const engine::Regex>(m_pattern);
}

std::string BannedWordFilter::Filter(const std::string& target) const
{
    if (!m_regex || !m_regex->valid()) return target;
    std::string result =
        m_regex->replace(target, [](const engine::RegexMatch& m) { return std::string(m.length, '*'); });
    return result.empty() ? target : result;
}

}  // namespace orvex
