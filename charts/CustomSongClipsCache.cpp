#include "charts/CustomSongClipsCache.h"

#include "charts/CacheAging.h"

namespace orvex {

engine::AudioClipPtr CustomSongClipsCache::Add(const std::string& url, engine::AudioClipPtr clip)
{
    if (auto it = cache.find(url); it != cache.end()) {
        it->second.lifeTime = DEFAULT_LIFETIME;
        return it->second.item;
    }
    ReduceLifeTime();
    if (static_cast<int>(cache.size()) >= CACHE_MAXSIZE) RemoveOldestItem();
    cache[url] = CacheItem{clip, DEFAULT_LIFETIME};
    return clip;
}

engine::AudioClipPtr CustomSongClipsCache::Get(const std::string& url)
{
    auto it = cache.find(url);
    if (it == cache.end()) return nullptr;
    it->second.lifeTime = DEFAULT_LIFETIME;
    return it->second.item;
}

void CustomSongClipsCache::ReduceLifeTime()
{
    for (auto& [url, entry] : cache) --entry.lifeTime;
}

void CustomSongClipsCache::RemoveOldestItem()
{
    auto oldest = LowestLifetime(cache, DEFAULT_LIFETIME);
    if (oldest == cache.end()) return;
    oldest->second.Destroy();
    cache.erase(oldest);
}

void CustomSongClipsCache::Clean(const engine::AudioClipPtr& /*current*/)
{
    // Shared ownership: the current clip lives on through its other holders,
    // every other clip goes when its last holder lets go.
    for (auto& [url, entry] : cache) entry.Destroy();
    cache.clear();
}

}  // namespace orvex
