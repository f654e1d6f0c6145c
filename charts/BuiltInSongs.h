#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chartdata/Chart.h"
#include "charts/OSTMiddleware.h"
#include "engine/core/GameObject.h"
#include "engine/util/Result.h"

namespace orvex {

// The built-in songs as packaged content: "songs/index.json" in the packaged
// assets lists the song folders in order ("Songs") and the tutorial's
// ("Tutorial"). Each folder is named by the song's key, Author + "-" + Name,
// and holds "song.json" (the values of its OSTMiddleware component), the
// audio named by AudioName and the cover named by Artwork.
class BuiltInSongs {
public:
    static inline const std::string FOLDER = "songs";
    static inline const std::string INDEX_FILE = "index.json";
    static inline const std::string SONG_FILE = "song.json";

    struct Index {
        std::vector<std::string> Songs;
        std::string Tutorial;
        ORVEX_JSON_FIELDS(Songs, Tutorial)
    };

    struct Components {
        std::vector<OSTMiddleware*> songs;  // index order
        OSTMiddleware* tutorial = nullptr;
    };

    // The packaged songs folder (engine::Application::streamingAssetsPath()/songs).
    static std::filesystem::path Folder();

    // Author + "-" + Name: how the library finds a built-in song's audio and cover.
    static std::string Key(const Chart& chart) { return Key(chart.Author, chart.Name); }
    static std::string Key(std::string_view author, std::string_view name)
    {
        return std::string(author) + "-" + std::string(name);
    }

    // Reads a song's values into `component`. Fails on a missing file, bad
    // JSON or a value of the wrong kind.
    static engine::Status LoadValues(OSTMiddleware& component, const std::filesystem::path& songFile);

    // Adds one OSTMiddleware per listed song, and one for the tutorial, to
    // `holder`, as a scene that holds the built-in songs does. Fails (adding
    // nothing) when the index or a song cannot be read, or a folder is not
    // named by its song's key.
    static engine::Result<Components> AddComponents(engine::GameObject& holder,
                                                    const std::filesystem::path& folder = Folder());

    static std::filesystem::path AudioPath(const Chart& chart, const std::filesystem::path& folder = Folder());
    static std::filesystem::path CoverPath(const Chart& chart, const std::filesystem::path& folder = Folder());

    // The charts of the components the build keeps (RemoveFromBuild unset), in order.
    static std::vector<std::shared_ptr<Chart>> GetCharts(const std::vector<OSTMiddleware*>& components);
};

}  // namespace orvex
