#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvex {

// The song records once reached the container reader and the library's
// caches through these; they now call Serializer and OrvexsFinder directly,
// so nothing here is read any more. Kept only while the library still fills
// it in; remove it together with those lines.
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
