/*
 * Scans text, empties a folder and owns the one generator that Shuffle draws from, so the order a
 * shuffle gives depends on the draws made since the last reset.
 */
#include "state/OrvexExtensions.h"

#include "engine/util/Unicode.h"
#include "engine/util/Utf.h"

#include <system_error>

namespace orvex::Util::Extensions {

std::string OrvexExtensions::FirstLetter(std::string_view text)
{
    for (char32_t c : engine::utf::toCodePoints(text)) {
        if (!engine::unicode::isLetterOrDigit(c)) continue;
        std::string letter;
        engine::utf::appendCodePoint(letter, c);
        return letter;
    }
    return "0";
}

int OrvexExtensions::WordCount(std::string_view text)
{
    int count = 0;
    bool inWord = false;
    for (char c : text) {
        const bool separator = c == ' ' || c == '.' || c == '?';
        // Only the first character of a run counts, so "Hi... you?" gives 2 and an empty text
        // gives 0.
        if (!separator && !inWord) ++count;
        inWord = !separator;
    }
    return count;
}

bool OrvexExtensions::Empty(const std::filesystem::path& directory)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(directory, error);
    if (error) return false;
    bool all = true;
    for (const fs::directory_entry& entry : it) {
        // One entry that cannot be deleted does not stop the others; it only turns the result
        // false.
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (removeError) all = false;
    }
    return all;
}

engine::RandomGenerator& OrvexExtensions::Generator()
{
    static engine::RandomGenerator generator(engine::Random::DEFAULT_SEED);
    return generator;
}

}  // namespace orvex::Util::Extensions
