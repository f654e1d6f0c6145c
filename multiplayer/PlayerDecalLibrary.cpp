/*
 * Serves badge sprites, labels and index limits from the current library, and loads the user's own
 * image. The static look-ups go through Library, Season and Entry, so out-of-range numbers are
 * clamped and a missing library or empty set gives an empty result. Awake searches the user's
 * folder and starts a coroutine that makes the sprite, sets the loaded flag and then raises
 * OnCustomDecalLoad. LoadBuiltInSets fills both sets separately, from shapes drawn pixel by pixel.
 * The loaded flag is static, so it outlives a library and has to be cleared on destruction and on
 * a runtime reset.
 */
#include "multiplayer/PlayerDecalLibrary.h"

#include "engine/core/Application.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Texture.h"
#include "engine/util/Json.h"
#include "engine/web/WebRequest.h"
#include "state/ErrorLogWriter.h"
#include "state/OrvexFileManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace orvex {

namespace {

PlayerDecalLibrary* Library()
{
    // A library whose destruction has been requested still sits in s_instance until OnDestroy
    // runs; look-ups already treat it as gone.
    PlayerDecalLibrary* library = PlayerDecalLibrary::s_instance;
    return library && !library->destroyRequested() ? library : nullptr;
}

// Season first, then the entry within that season; none for an empty set.
const PlayerDecalSet* Season(const std::vector<PlayerDecalSet>& sets, int season)
{
    // This test must come before the clamp: with no sets the upper bound would be -1, below the
    // lower bound 0, which std::clamp does not allow. With three seasons, season 7 reads index 2
    // and season -1 reads index 0.
    if (sets.empty()) return nullptr;
    return &sets[static_cast<std::size_t>(std::clamp(season, 0, static_cast<int>(sets.size()) - 1))];
}

// The result points into the library's own vectors, so it is good only until those sets are
// replaced or the library goes. The callers copy the sprite or label out at once.
const PlayerDecalSprite* Entry(const std::vector<PlayerDecalSet>& sets, int season, int icon)
{
    const PlayerDecalSet* set = Season(sets, season);
    if (!set || set->DecalSet.empty()) return nullptr;
    return &set->DecalSet[static_cast<std::size_t>(std::clamp(icon, 0, static_cast<int>(set->DecalSet.size()) - 1))];
}

// The member pointer picks backgroundSet or iconSet, so one function serves both. The shared
// pointer returned keeps the sprite alive even if the library is destroyed afterwards.
std::shared_ptr<engine::Sprite> SpriteOf(const std::vector<PlayerDecalSet> PlayerDecalLibrary::*sets, int season,
                                         int icon)
{
    PlayerDecalLibrary* library = Library();
    const PlayerDecalSprite* entry = library ? Entry(library->*sets, season, icon) : nullptr;
    return entry ? entry->Sprite : nullptr;
}

std::string LabelOf(const std::vector<PlayerDecalSet> PlayerDecalLibrary::*sets, int season, int icon)
{
    PlayerDecalLibrary* library = Library();
    const PlayerDecalSprite* entry = library ? Entry(library->*sets, season, icon) : nullptr;
    return entry ? entry->Label : std::string();
}

int MaxOf(const std::vector<PlayerDecalSet> PlayerDecalLibrary::*sets, int season)
{
    PlayerDecalLibrary* library = Library();
    const PlayerDecalSet* set = library ? Season(library->*sets, season) : nullptr;
    // Five entries give 4, and a season that exists but has no entries gives -1. Without a library
    // or without seasons the answer is 0.
    return set ? static_cast<int>(set->DecalSet.size()) - 1 : 0;
}

// "CustomDecal.*": the part before the star is the start of the file name.
bool Matches(const std::string& fileName, const std::string& pattern)
{
    // In "CustomDecal.*" the star is at index 12, so the first 12 characters must agree, including
    // case: "CustomDecal.png" matches and "CustomDecal2.png" does not. Whatever follows the star
    // is ignored, and a pattern without one must equal the whole name.
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) return fileName == pattern;
    return fileName.size() >= star && fileName.compare(0, star, pattern, 0, star) == 0;
}

// A white shape on a clear square, the way our built-in badge pieces are
// drawn; the player tints each layer.
std::shared_ptr<engine::Texture2D> DrawShape(const std::string& shape, int size)
{
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    texture->name = shape;
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel centres are mapped into -1 to 1 on both axes, so shapes keep their proportions
            // at every size. At size 64, x = 0 gives (0.5 - 32) / 32, about -0.98, and x = 63
            // gives about 0.98.
            const float u = (x + 0.5f - half) / half;
            const float v = (y + 0.5f - half) / half;
            const float r = std::sqrt(u * u + v * v);
            bool in = false;
            // The triangle has half-width 0.8 at v = -0.8 and narrows to nothing at v = 0.8;
            // beyond that its limit is negative, so no pixel passes. A name not listed here, "dot"
            // included, draws the small disc of the last branch.
            if (shape == "disc")
                in = r <= 0.95f;
            else if (shape == "ring")
                in = r <= 0.95f && r >= 0.7f;
            else if (shape == "square")
                in = std::abs(u) <= 0.8f && std::abs(v) <= 0.8f;
            else if (shape == "diamond")
                in = std::abs(u) + std::abs(v) <= 0.95f;
            else if (shape == "triangle")
                in = v >= -0.8f && std::abs(u) <= (0.8f - v) * 0.5f;
            else if (shape == "bar")
                in = std::abs(v) <= 0.25f && std::abs(u) <= 0.9f;
            else if (shape == "cross")
                in = (std::abs(u) <= 0.25f || std::abs(v) <= 0.25f) && r <= 0.95f;
            else
                in = r <= 0.5f;
            // Pixels outside the shape are white too, with zero alpha, so blending across the edge
            // brings in no dark fringe.
            texture->SetPixel(x, y, in ? engine::Color::white : engine::Color(1, 1, 1, 0));
        }
    }
    texture->Apply();
    return texture;
}

std::vector<PlayerDecalSet> ReadSets(const nlohmann::json& seasons, int size)
{
    std::vector<PlayerDecalSet> sets;
    // A missing "backgrounds" or "icons" key arrives as a null value and ends here as an empty
    // list.
    if (!seasons.is_array()) return sets;
    for (const auto& season : seasons) {
        PlayerDecalSet set;
        set.Label = season.value("label", std::string());
        for (const auto& entry : season.value("sprites", nlohmann::json::array())) {
            const std::string shape = entry.value("shape", std::string("dot"));
            set.DecalSet.push_back(
                {engine::Sprite::Create(DrawShape(shape, size), engine::Rect(0, 0, size, size), {0.5f, 0.5f}, 100.0f),
                 entry.value("label", std::string())});
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace

std::shared_ptr<engine::Sprite> PlayerDecalLibrary::GetBackground(int season, int icon)
{
    return SpriteOf(&PlayerDecalLibrary::backgroundSet, season, icon);
}

std::shared_ptr<engine::Sprite> PlayerDecalLibrary::GetBackIcon(int season, int icon)
{
    return SpriteOf(&PlayerDecalLibrary::iconSet, season, icon);
}

std::shared_ptr<engine::Sprite> PlayerDecalLibrary::GetFrontIcon(int season, int icon)
{
    return SpriteOf(&PlayerDecalLibrary::iconSet, season, icon);
}

std::string PlayerDecalLibrary::GetBackgroundName(int season, int icon)
{
    return LabelOf(&PlayerDecalLibrary::backgroundSet, season, icon);
}

std::string PlayerDecalLibrary::GetIconName(int season, int icon)
{
    return LabelOf(&PlayerDecalLibrary::iconSet, season, icon);
}

std::string PlayerDecalLibrary::GetSeasonName(int season)
{
    PlayerDecalLibrary* library = Library();
    // Season names come from the icon sets alone; the labels of the background seasons are not
    // read here.
    const PlayerDecalSet* set = library ? Season(library->iconSet, season) : nullptr;
    return set ? set->Label : std::string();
}

int PlayerDecalLibrary::GetBackgroundMax(int season) { return MaxOf(&PlayerDecalLibrary::backgroundSet, season); }

int PlayerDecalLibrary::GetFrontMax(int season) { return MaxOf(&PlayerDecalLibrary::iconSet, season); }

int PlayerDecalLibrary::GetSeasonMax()
{
    PlayerDecalLibrary* library = Library();
    // Counts icon seasons only. Backgrounds are clamped against their own list: with three icon
    // seasons and two background seasons, season 2 takes its background from season 1.
    return library ? static_cast<int>(library->iconSet.size()) : 0;
}

std::shared_ptr<engine::Sprite> PlayerDecalLibrary::GetCustomDecal()
{
    PlayerDecalLibrary* library = Library();
    // Both are needed: the flag can be switched off through SetCustomDecalIsLoaded while the
    // sprite is still held.
    return library && library->customDecal && s_customDecalIsLoaded ? library->customDecal : nullptr;
}

void PlayerDecalLibrary::SetCustomDecalIsLoaded(bool loaded)
{
    static std::once_flag resettable;
    // The reset handler is added on the first call only; without the once-flag each call would add
    // another.
    std::call_once(resettable, [] { engine::Runtime::AddResetHandler([] { s_customDecalIsLoaded = false; }); });
    s_customDecalIsLoaded = loaded;
}

void PlayerDecalLibrary::LoadBuiltInSets()
{
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / "decals" / "decals.json";
    std::ifstream in(file);
    if (!in) return;
    // The last argument turns parse exceptions off, so broken text comes back as a discarded value
    // and the sets stay as they were.
    const nlohmann::json sets = nlohmann::json::parse(in, nullptr, false);
    if (sets.is_discarded()) {
        engine::Log::Warning("decals: " + file.string() + " does not read");
        return;
    }
    const int size = sets.value("size", 64);
    backgroundSet = ReadSets(sets.value("backgrounds", nlohmann::json()), size);
    iconSet = ReadSets(sets.value("icons", nlohmann::json()), size);
}

void PlayerDecalLibrary::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    // Directory and path calls can throw, for example on a folder that may not be read. The
    // failure is logged and the library carries on without a custom image.
    try {
        customPathSB.reserve(80);
        customPathSB = OrvexFileManager::GetUserContentSaveFolder("/", false);
        // root_path has slashes at both ends, so the joined text holds doubled ones.
        // lexically_normal below removes them from the path handed to the loader.
        customPathSB += "/";
        customPathSB += root_path;
        customPathSB += "/";
        const std::filesystem::path folder(customPathSB);
        if (!std::filesystem::is_directory(folder)) return;
        // The listing is sorted, so "the first one" is the same on every run.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && Matches(entry.path().filename().string(), m_TextureName))
                found.push_back(entry.path().lexically_normal().string());
        }
        if (found.empty()) return;
        std::sort(found.begin(), found.end());
        // Only the first match is tried: "CustomDecal.jpg" wins over "CustomDecal.png", and if it
        // fails to load the second is not attempted.
        StartCoroutine(GetCustomDecalTexture(found.front()));
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile("There was a error getting custom decal texture");
        ErrorLogWriter::WriteToLogFile(e.what());
    }
}

// The path is taken by value because the coroutine outlives Awake's list of found files; a
// reference would dangle after the first wait.
engine::Routine PlayerDecalLibrary::GetCustomDecalTexture(std::string path)
{
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetTexture("file://" + path);
    request->SendWebRequest();
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    if (request->result() != engine::WebResult::Success || !request->texture()) {
        ErrorLogWriter::WriteToLogFile("GetCustomDecalTexture error: " + request->error());
        co_return;
    }
    const std::shared_ptr<engine::Texture2D>& texture = request->texture();
    customDecal = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, 100.0f);
    // The sprite is stored first, then the flag, then the event, so a listener that calls
    // GetCustomDecal from its handler already gets the image.
    SetCustomDecalIsLoaded(true);
    OnCustomDecalLoad.Raise();
}

void PlayerDecalLibrary::OnDestroy()
{
    SetCustomDecalIsLoaded(false);
    // A newer library may have taken the slot in its own Awake, and it must not be cleared by an
    // older one going away.
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PlayerDecalLibrary);
