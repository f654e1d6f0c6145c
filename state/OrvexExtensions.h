#pragma once

#include "engine/math/Random.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace orvex::Util::Extensions {

// Text and list helpers the list cells, the playlist header and the non-stop
// queue share.
struct OrvexExtensions {
    // The first letter or digit of the text, as a one-character text, after
    // any leading blanks and signs; "0" when the text holds none.
    static std::string FirstLetter(std::string_view text);
    // The non-empty pieces of the text between " ", "." and "?".
    static int WordCount(std::string_view text);
    // Deletes every file and sub-folder of the folder; the folder stays. False
    // when anything could not be deleted.
    static bool Empty(const std::filesystem::path& directory);

    // In-place Fisher-Yates shuffle with the one generator of this class, so
    // a shuffle draws nothing from the engine's generator.
    template <class List>
    static void Shuffle(List& list)
    {
        for (auto n = static_cast<int>(list.size()); n > 1; --n) {
            const int k = Generator().Range(0, n);
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

    static engine::RandomGenerator& Generator();
    // Back to the generator's first draw (tests start from there).
    static void ResetGenerator() { Generator().InitState(engine::Random::DEFAULT_SEED); }
};

}  // namespace orvex::Util::Extensions
