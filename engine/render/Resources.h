#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Asset.h"

namespace engine {

// The game's built-in assets by path ("Stages/Menu/Sky", no extension), held
// in memory: content/ registers them at start-up, the game loads them by path
// as it would from a packaged resources folder. Backslashes count as slashes;
// the path is matched exactly otherwise. Load of a missing path, or of a path
// that holds another kind of asset, gives null.
class Resources {
public:
    template <class T>
    static void Add(const std::string& path, std::shared_ptr<T> asset)
    {
        Register(path, AssetRef::Of(std::move(asset)));
    }
    static void AddTemplate(const std::string& path, GameObject* objectTemplate)
    {
        Register(path, AssetRef::Of(objectTemplate));
    }
    static void Register(const std::string& path, AssetRef asset);

    template <class T>
    static AssetPtr<T> Load(const std::string& path)
    {
        return Find(path).template As<T>();
    }
    // Every asset of type T whose path lies in `folder` (or below), in path order.
    template <class T>
    static std::vector<AssetPtr<T>> LoadAll(const std::string& folder)
    {
        std::vector<AssetPtr<T>> out;
        for (const std::string& p : PathsIn(folder))
            if (auto a = Find(p).template As<T>()) out.push_back(a);
        return out;
    }
    static bool Contains(const std::string& path);
    static void Remove(const std::string& path);
    // Forgets everything (tests; the engine's reset does it too).
    static void Clear();

private:
    static AssetRef Find(const std::string& path);
    static std::vector<std::string> PathsIn(const std::string& folder);
};

}  // namespace engine
