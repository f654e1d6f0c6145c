#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AsyncOperation.h"
#include "engine/render/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/util/Result.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

// A file of named assets in a format of our own: a zip archive holding
// "manifest.json" and the data files it names.
//
//   { "format": "orvex-bundle", "version": 1,
//     "assets": [
//       { "name": "Cover", "type": "Texture2D", "file": "data/Cover.png" },   // PNG or JPEG
//       { "name": "Readme", "type": "TextAsset", "file": "data/Readme.txt" },
//       { "name": "Icon", "type": "Sprite", "texture": "Cover",
//         "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100 },
//       { "name": "Sky", "type": "Material", "shader": "Skybox/Procedural",
//         "colors": { "_Tint": [r, g, b, a] }, "floats": { "_Exposure": 1.3 },
//         "ints": {}, "vectors": { "_Dir": [x, y, z, w] }, "textures": { "_MainTex": "Cover" },
//         "keywords": ["_SUNDISK"], "renderQueue": 1000 },
//       { "name": "Quad", "type": "Mesh", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...] },
//       { "name": "Platform", "type": "GameObject", "object": OBJECT } ] }
//
//   OBJECT = { "name": "Platform", "tag": "Untagged", "layer": 0, "active": true,
//              "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//              "components": [ { "type": "MeshRenderer", "materials": ["Sky"] }, ... ],
//              "children": [ OBJECT, ... ] }
//
// Components are made by readers registered by type name. The engine
// registers MeshFilter ("mesh"), MeshRenderer ("materials"), SpriteRenderer
// ("sprite", "color", "sortingOrder"), Light ("lightType", "color",
// "intensity", "range", "spotAngle"), ParticleSystem ("playOnAwake", "loop",
// "duration", "startLifetime", "startSize", "startColor", "rate"),
// PlayableDirector ("asset", "duration", "playOnAwake", "wrap": "Hold" |
// "Loop" | "None") and Animator ("states": [{ "name", "length", "next" }],
// "transitions": [{ "from", "trigger", "to" }]); the game registers its own
// (a stage's info component, say). A component of an unknown type is skipped
// with a warning.
//
// Names are matched without regard to case. An object asset loads as an
// inactive template: copy it with Object::Instantiate. Loading the same file
// twice while it is loaded fails, as the engine does. Unload(false) lets go
// of the bundle and keeps what was loaded from it; Unload(true) also destroys
// the object templates it made (shared assets live on while held).
class AssetBundle {
public:
    // Resolves references to other assets of the same bundle while a component is read.
    struct ReadContext {
        AssetBundle& bundle;
        std::shared_ptr<Material> material(const std::string& name) const { return bundle.LoadAsset<Material>(name); }
        std::shared_ptr<Texture2D> texture(const std::string& name) const { return bundle.LoadAsset<Texture2D>(name); }
        std::shared_ptr<Sprite> sprite(const std::string& name) const { return bundle.LoadAsset<Sprite>(name); }
        std::shared_ptr<Mesh> mesh(const std::string& name) const { return bundle.LoadAsset<Mesh>(name); }
    };
    using ComponentReader = std::function<void(GameObject& object, const nlohmann::json& fields, ReadContext& context)>;
    static void RegisterComponentReader(const std::string& type, ComponentReader reader);

    // Null when the file is missing, damaged, not a bundle, or already loaded.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    ~AssetBundle();

    const std::string& name() const { return m_name; }
    bool isLoaded() const { return m_loaded; }
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;

    // Null when the bundle has no such asset, it is of another type, or the bundle was unloaded.
    template <class T>
    AssetPtr<T> LoadAsset(const std::string& assetName)
    {
        return Load(assetName).template As<T>();
    }
    AssetRef Load(const std::string& assetName);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName);

    void Unload(bool unloadAllLoadedObjects);

private:
    struct Entry {
        std::string name;
        std::string type;
        nlohmann::json description;
        std::vector<std::uint8_t> data;
    };

    static std::shared_ptr<AssetBundle> FromArchive(class ZipArchive& archive, const std::string& name,
                                                    const std::string& key);
    const Entry* FindEntry(const std::string& assetName) const;
    AssetRef Make(const Entry& entry);
    GameObject* MakeObject(const nlohmann::json& description, Transform* parent, ReadContext& context);

    std::string m_name;
    std::string m_key;  // the canonical path a file bundle was loaded from
    bool m_loaded = true;
    std::vector<Entry> m_entries;
    std::map<std::string, AssetRef> m_made;  // lower-case name -> asset
    std::vector<Handle<GameObject>> m_templates;
    std::vector<std::string> m_loading;  // guards against assets that refer to themselves
};

// The operation of LoadFromFileAsync: done on the next frame.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    std::shared_ptr<AssetBundle> assetBundle;
};

// The operation of LoadAssetAsync: done on the next frame.
class AssetBundleRequest : public AsyncOperation {
public:
    AssetRef asset;
    template <class T>
    AssetPtr<T> As() const
    {
        return asset.As<T>();
    }
};

// Writes bundles in the format above (content tools and tests).
class AssetBundleBuilder {
public:
    void AddTexture(const std::string& name, const Texture2D& texture);
    void AddImageFile(const std::string& name, std::vector<std::uint8_t> pngOrJpeg);
    void AddText(const std::string& name, const std::string& text);
    void AddBytes(const std::string& name, std::vector<std::uint8_t> bytes);
    void AddSprite(const std::string& name, const std::string& textureName, const Rect& rect,
                   const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // Texture properties are written by the textures' names: add those textures under the same names.
    void AddMaterial(const std::string& name, const Material& material);
    void AddMesh(const std::string& name, const Mesh& mesh);
    void AddObject(const std::string& name, nlohmann::json object);
    // Any asset record as it stands in the manifest (with its data file, if any).
    void AddRecord(nlohmann::json record, std::vector<std::uint8_t> data = {});

    Status Write(const std::filesystem::path& path) const;

private:
    struct Item {
        nlohmann::json record;
        std::vector<std::uint8_t> data;
    };
    std::vector<Item> m_items;
};

}  // namespace engine
