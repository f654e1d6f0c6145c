/*
 * Keeps assets in one ordered map from normalised path to AssetRef, behind a mutex that each
 * operation takes for itself. The mutex is not recursive, so no operation may call another while
 * holding it.
 */
#include "engine/render/Resources.h"

#include <algorithm>
#include <mutex>

#include "engine/render/RenderGlobals.h"

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, AssetRef> assets;
};

Registry& Assets()
{
    // Built on first use, so content can register assets from static initialisers in other files
    // without depending on their order.
    static Registry registry;
    return registry;
}

std::string Normalize(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

void Resources::Register(const std::string& path, AssetRef asset)
{
    detail::RegisterRenderResets();
    std::lock_guard lock(Assets().mutex);
    Assets().assets[Normalize(path)] = std::move(asset);
}

AssetRef Resources::Find(const std::string& path)
{
    std::lock_guard lock(Assets().mutex);
    auto it = Assets().assets.find(Normalize(path));
    // Returns a copy, so the caller can use the reference after the lock is released.
    return it == Assets().assets.end() ? AssetRef() : it->second;
}

std::vector<std::string> Resources::PathsIn(const std::string& folder)
{
    std::string prefix = Normalize(folder);
    // The added slash stops "Stages" from matching "StagesOld/Sky". An empty folder leaves the
    // prefix empty, which matches every path.
    if (!prefix.empty()) prefix += '/';
    std::lock_guard lock(Assets().mutex);
    std::vector<std::string> out;
    for (const auto& [p, _] : Assets().assets)
        if (p.rfind(prefix, 0) == 0) out.push_back(p);
    return out;
}

bool Resources::Contains(const std::string& path)
{
    std::lock_guard lock(Assets().mutex);
    return Assets().assets.count(Normalize(path)) != 0;
}

void Resources::Remove(const std::string& path)
{
    std::lock_guard lock(Assets().mutex);
    Assets().assets.erase(Normalize(path));
}

void Resources::Clear()
{
    std::lock_guard lock(Assets().mutex);
    Assets().assets.clear();
}

}  // namespace engine
