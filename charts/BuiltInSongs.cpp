/*
 * Turns the packaged songs folder into components on a game object, and those components into
 * charts. AddComponents reads the index, then fills one component per listed folder through
 * LoadValues, and a single failure undoes them all. The Author-Name key ties the steps together:
 * it is checked against the folder name on loading, and AudioPath and CoverPath later rebuild the
 * folder from it.
 */
#include "charts/BuiltInSongs.h"

#include "engine/core/Application.h"
#include "engine/util/Files.h"
#include "engine/util/Strings.h"

namespace orvex {

namespace fs = std::filesystem;

fs::path BuiltInSongs::Folder() { return fs::path(engine::Application::streamingAssetsPath()) / FOLDER; }

engine::Status BuiltInSongs::LoadValues(OSTMiddleware& component, const fs::path& songFile)
{
    auto text = engine::files::readText(songFile);
    if (!text) return text.error();
    engine::json::ReadReport report;
    if (!engine::json::read(*text, component, &report)) {
        return engine::makeError(engine::ErrorKind::Parse, songFile.string() + " is not a JSON object");
    }
    // A read can succeed and still report problems, such as a value of the wrong kind, so both
    // outcomes are checked.
    if (!report.problems.empty()) {
        return engine::makeError(engine::ErrorKind::Parse,
                                 songFile.string() + ": " + engine::text::join(report.problems, "; "));
    }
    return {};
}

engine::Result<BuiltInSongs::Components> BuiltInSongs::AddComponents(engine::GameObject& holder, const fs::path& folder)
{
    Index index;
    auto text = engine::files::readText(folder / INDEX_FILE);
    if (!text) return text.error();
    engine::json::ReadReport report;
    if (!engine::json::read(*text, index, &report) || !report.problems.empty()) {
        return engine::makeError(engine::ErrorKind::Parse, (folder / INDEX_FILE).string() + " does not read");
    }

    Components components;
    std::vector<OSTMiddleware*> added;
    auto add = [&](const std::string& key) -> engine::Result<OSTMiddleware*> {
        auto songFolder = engine::files::safeJoin(folder, key);
        if (!songFolder) return songFolder.error();
        auto* component = holder.AddComponent<OSTMiddleware>();
        // Recorded before its values load, so that a failure in this very song also removes its
        // component.
        added.push_back(component);
        if (auto loaded = LoadValues(*component, *songFolder / SONG_FILE); !loaded) return loaded.error();
        // The library finds the audio and the cover by this key.
        if (BuiltInSongs::Key(component->Author, component->Name) != key) {
            return engine::makeError(engine::ErrorKind::Parse,
                                     "built-in song folder " + key + " is not named Author-Name of its song");
        }
        return component;
    };
    // If the third song fails, all three components added so far are destroyed, and the holder
    // keeps none from this call.
    auto fail = [&](const engine::Error& error) {
        for (auto* component : added) engine::Object::DestroyImmediate(component);
        return error;
    };
    for (const auto& key : index.Songs) {
        auto component = add(key);
        if (!component) return fail(component.error());
        components.songs.push_back(*component);
    }
    // The tutorial is optional: with an empty name, components.tutorial stays null.
    if (!index.Tutorial.empty()) {
        auto component = add(index.Tutorial);
        if (!component) return fail(component.error());
        components.tutorial = *component;
    }
    return components;
}

// The folder comes from the chart's current Author and Name, so changing either after loading
// points this path elsewhere.
fs::path BuiltInSongs::AudioPath(const Chart& chart, const fs::path& folder)
{
    return folder / Key(chart) / chart.AudioName;
}

fs::path BuiltInSongs::CoverPath(const Chart& chart, const fs::path& folder)
{
    return folder / Key(chart) / chart.Artwork;
}

std::vector<std::shared_ptr<Chart>> BuiltInSongs::GetCharts(const std::vector<OSTMiddleware*>& components)
{
    std::vector<std::shared_ptr<Chart>> charts;
    for (const OSTMiddleware* component : components) {
        // RemoveFromBuild is applied only here: AddComponents still loads such a song, and its
        // failure still fails the whole load. Null entries are skipped, so the result can be
        // shorter than the input and indexes need not match.
        if (component && !component->RemoveFromBuild) charts.push_back(component->GetOSTChart());
    }
    return charts;
}

}  // namespace orvex
