#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <string>

namespace orvex {

// The clips of the last few custom songs the selection menu loaded, by audio
// file path, so going back to one of them needs no new file request.
//
// Each entry has a lifetime: adding a new path ages every entry by one, and
// once the cache holds CACHE_MAXSIZE entries the one with the lowest lifetime
// (the first met among equals) is dropped. Reading or re-adding a path renews it.
//
// Clips are shared: dropping an entry only lets go of the cache's reference,
// so a clip the play state or the record still holds stays alive and whole,
// and no clip is ever released twice.
class CustomSongClipsCache {
public:
    static constexpr int DEFAULT_LIFETIME = 5;
    static constexpr int CACHE_MAXSIZE = 5;

    struct CacheItem {
        engine::AudioClipPtr item;
        int lifeTime = DEFAULT_LIFETIME;
        void Destroy() { item.reset(); }
    };

    // A path already held is renewed and keeps its old clip. Returns the clip
    // the cache now holds for `url`, which callers should use in place of
    // theirs so no second copy of the same song lingers.
    engine::AudioClipPtr Add(const std::string& url, engine::AudioClipPtr clip);
    bool Contains(const std::string& url) const { return cache.count(url) != 0; }
    // Renews the entry; null when absent.
    engine::AudioClipPtr Get(const std::string& url);
    void ReduceLifeTime();
    void RemoveOldestItem();
    // Drops every entry; `current` is the one clip the caller keeps using.
    void Clean(const engine::AudioClipPtr& current);

    std::size_t size() const { return cache.size(); }
    const std::map<std::string, CacheItem>& items() const { return cache; }

private:
    std::map<std::string, CacheItem> cache;
};

}  // namespace orvex
