#pragma once

#include "chartdata/Chart.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvex {

// The last few custom charts the menu read in full, by container path, so
// going back and forth between songs does not read a container again. The
// menu's song selection owns one for the life of the menu scene.
//
// Aging: each Add of a new path ages every stored item by one; with
// CACHE_MAXSIZE or more items the one with the lowest lifetime goes (the
// first added on a tie) and its chart is cleaned. Get renews an item.
//
// Ownership: the cache holds a reference to every chart it stores and cleans
// (empties) a chart when it drops it. A chart offered under a path that is
// already stored is not kept and not touched: it stays the caller's alone.
// Clean(current) leaves the current chart intact for its new owner.
class CustomSongChartCache {
public:
    static constexpr int DEFAULT_LIFETIME = 5;
    static constexpr std::size_t CACHE_MAXSIZE = 5;

    struct CacheItem {
        std::shared_ptr<Chart> item;
        int lifeTime = DEFAULT_LIFETIME;
    };

    // Stores a chart under its path; a path already stored only renews its item.
    void Add(const std::string& url, std::shared_ptr<Chart> item);
    bool Contains(const std::string& url) const;
    // The stored chart with its lifetime renewed; null when absent.
    std::shared_ptr<Chart> Get(const std::string& url);
    // Releases everything at the end of the menu scene: every chart but the
    // one stored under `current` is cleaned; the cache is empty afterwards.
    void Clean(const std::string& current);

    std::size_t size() const { return cache.size(); }
    // The stored items in their order (tests and the debug overlay).
    const std::vector<std::pair<std::string, CacheItem>>& items() const { return cache; }

private:
    CacheItem* Find(const std::string& url);

    // Kept in the order paths were added: that order breaks ties of lifetime.
    std::vector<std::pair<std::string, CacheItem>> cache;
};

}  // namespace orvex
