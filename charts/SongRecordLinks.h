#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvex {

// What the song records ask of the container reader and of the song library:
// where extracted audio lives, the extraction itself, and the library's caches
// of covers, built-in clips and author-name keys. The reader and the library
// fill these in when they start; an empty link answers "none" (no folder, no
// cached value, an extraction that hands back "").
struct SongRecordLinks {
    using ExtractCallback = std::function<void(const std::string& extractedPath)>;

    // The container reader's extraction folder (".tempExt" in the user content folder).
    static inline std::function<std::string()> chartTempPath;
    // Extracts a container's audio; the callback comes on the main thread with
    // the extracted file's path, or "" on failure.
    static inline std::function<void(const std::string& zipPath, ExtractCallback callback, bool useThread)>
        getAudioClipFromZip;
    static inline std::function<std::shared_ptr<engine::Texture2D>(const std::string& key)> getTextureFromCache;
    static inline std::function<void(const std::string& key, std::shared_ptr<engine::Texture2D>)> addTextureToCache;
    static inline std::function<void(const std::string& key, std::shared_ptr<engine::Sprite>)> addSpriteToCache;
    static inline std::function<engine::AudioClipPtr(const std::string& key)> getAudioFromCache;
    // Author + "-" + name of a chart to its file key.
    static inline std::function<std::optional<std::string>(const std::string& authorName)> nameCacheKey;

    static std::string ChartTempPath() { return chartTempPath ? chartTempPath() : std::string(); }

    static void Reset()
    {
        chartTempPath = nullptr;
        getAudioClipFromZip = nullptr;
        getTextureFromCache = nullptr;
        addTextureToCache = nullptr;
        addSpriteToCache = nullptr;
        getAudioFromCache = nullptr;
        nameCacheKey = nullptr;
    }
};

}  // namespace orvex
