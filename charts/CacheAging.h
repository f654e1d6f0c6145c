#pragma once

#include <iterator>

namespace orvex {

// The entry the small menu caches drop when they are full: the one with the
// lowest lifetime below `ceiling`, the first met among equals; end() when every
// entry is still at the ceiling. Entries are (key, item) pairs whose item has a
// `lifeTime`.
template <class Entries>
auto LowestLifetime(Entries& entries, int ceiling)
{
    auto oldest = std::end(entries);
    int lowest = ceiling;
    for (auto it = std::begin(entries); it != std::end(entries); ++it) {
        if (it->second.lifeTime < lowest) {
            lowest = it->second.lifeTime;
            oldest = it;
        }
    }
    return oldest;
}

}  // namespace orvex
