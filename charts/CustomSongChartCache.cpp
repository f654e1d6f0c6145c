/*
 * Keeps charts in a small vector searched linearly by path; a hit in Add or Get restores the full
 * lifetime, while a new path ages the rest.
 */
#include "charts/CustomSongChartCache.h"

#include "charts/CacheAging.h"

#include <algorithm>

namespace orvex {

// Points into the vector, so the result is good only until the next insert or erase.
CustomSongChartCache::CacheItem* CustomSongChartCache::Find(const std::string& url)
{
    for (auto& [path, item] : cache)
        if (path == url) return &item;
    return nullptr;
}

void CustomSongChartCache::Add(const std::string& url, std::shared_ptr<Chart> item)
{
    if (CacheItem* stored = Find(url)) {
        stored->lifeTime = DEFAULT_LIFETIME;
        return;
    }
    // Aging before the insert leaves the new item at full lifetime. Five new paths in a row stand
    // at 1 to 5; a sixth makes them 0 to 4 and the first goes.
    for (auto& entry : cache) --entry.second.lifeTime;

    if (cache.size() >= CACHE_MAXSIZE) {
        if (auto oldest = LowestLifetime(cache, DEFAULT_LIFETIME); oldest != cache.end()) {
            if (oldest->second.item) oldest->second.item->Clean();
            cache.erase(oldest);
        }
    }
    cache.emplace_back(url, CacheItem{std::move(item), DEFAULT_LIFETIME});
}

bool CustomSongChartCache::Contains(const std::string& url) const
{
    return std::any_of(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first == url; });
}

std::shared_ptr<Chart> CustomSongChartCache::Get(const std::string& url)
{
    CacheItem* stored = Find(url);
    if (!stored) return nullptr;
    stored->lifeTime = DEFAULT_LIFETIME;
    return stored->item;
}

void CustomSongChartCache::Clean(const std::string& current)
{
    const CacheItem* kept = Find(current);
    // Copied because the loop resets kept->item: a duplicate met later would then compare against
    // null and be emptied.
    const std::shared_ptr<Chart> currentChart = kept ? kept->item : nullptr;
    for (auto& [path, entry] : cache) {
        // The same chart may sit under two paths; the current one is never emptied.
        if (path != current && entry.item && entry.item != currentChart) entry.item->Clean();
        entry.item.reset();
    }
    cache.clear();
    cache.shrink_to_fit();
}

}  // namespace orvex
