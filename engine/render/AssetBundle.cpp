/*
 * Reads zip bundles into lists of named assets and builds an asset when it is first asked for; the
 * builder at the end writes the same format. Opening a bundle pulls its manifest and data into
 * entries at once, so the archive is not needed later. Load finds the entry, tries the cache of
 * made assets, and otherwise has Make build it. Make calls back into Load for the assets an entry
 * refers to, and MakeObject passes components to registered readers that do the same through their
 * context. Open bundles and readers live in process-wide tables, the readers behind a mutex.
 */
#include "engine/render/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlayableDirector.h"
#include "engine/render/RenderGlobals.h"
#include "engine/util/ZipArchive.h"

namespace engine {
namespace {

constexpr const char* MANIFEST = "manifest.json";
constexpr const char* FORMAT = "orvex-bundle";
constexpr int VERSION = 1;
// A template deeper than this is taken as damaged rather than risk the stack.
constexpr int MAX_OBJECT_DEPTH = 64;

// Folds byte by byte. The cast to unsigned char matters because tolower is undefined for negative
// values, which plain char can hold for bytes above 127.
std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Holds owning references, so a bundle stays alive until it is unloaded even if the caller drops
// its pointer. Unlike the reader table it has no lock, so loading and unloading belong on one
// thread.
std::vector<std::shared_ptr<AssetBundle>>& Loaded()
{
    static std::vector<std::shared_ptr<AssetBundle>> bundles;
    return bundles;
}

std::map<std::string, AssetBundle::ComponentReader>& Readers();

// A missing key and a value of the wrong type both give the fallback, so a bad field never throws.
// Flag and Str work the same way.
float Num(const nlohmann::json& j, const char* key, float fallback)
{
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

bool Flag(const nlohmann::json& j, const char* key, bool fallback)
{
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string Str(const nlohmann::json& j, const char* key, const std::string& fallback = {})
{
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Reads [a, b, c, ...] into `out` (as many numbers as it holds); false when it is not such an array.
bool Floats(const nlohmann::json& j, float* out, size_t count)
{
    // A longer array passes and its extra elements are ignored; a shorter one fails before
    // anything is written.
    if (!j.is_array() || j.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        // Elements before the bad one are already in `out` by now: [1, "x", 3] leaves out[0] at 1
        // and returns false.
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadVector3(const nlohmann::json& j, const char* key, Vector3& out)
{
    auto it = j.find(key);
    float v[3];
    if (it == j.end() || !Floats(*it, v, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Tries four numbers, then three, which keeps the preset alpha of 1: [1, 0.5, 0] becomes (1, 0.5,
// 0, 1). On failure `out` is untouched, so the caller's default colour stands.
bool ReadColor(const nlohmann::json& j, Color& out)
{
    float v[4] = {0, 0, 0, 1};
    if (Floats(j, v, 4) || Floats(j, v, 3)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

nlohmann::json ColorJson(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Takes the map as a parameter because it runs while the static in Readers() is still being
// initialised; calling Readers() from here would re-enter that initialisation.
void RegisterBuiltInReaders(std::map<std::string, AssetBundle::ComponentReader>& readers)
{
    using Ctx = AssetBundle::ReadContext;
    readers["MeshFilter"] = [](GameObject& go, const nlohmann::json& f, Ctx& ctx) {
        // A missing "mesh" field looks up the empty name, which no entry can have because nameless
        // assets are dropped on loading.
        go.AddComponent<MeshFilter>()->sharedMesh = ctx.mesh(Str(f, "mesh"));
    };
    readers["MeshRenderer"] = [](GameObject& go, const nlohmann::json& f, Ctx& ctx) {
        auto* r = go.AddComponent<MeshRenderer>();
        std::vector<std::shared_ptr<Material>> materials;
        // A name that resolves to nothing still takes a slot, so the materials after it keep their
        // index. An element that is not a string takes none.
        if (auto it = f.find("materials"); it != f.end() && it->is_array())
            for (const auto& m : *it)
                if (m.is_string()) materials.push_back(ctx.material(m.get<std::string>()));
        r->setSharedMaterials(materials);
        r->SetEnabled(Flag(f, "enabled", true));
    };
    readers["SpriteRenderer"] = [](GameObject& go, const nlohmann::json& f, Ctx& ctx) {
        auto* r = go.AddComponent<SpriteRenderer>();
        r->sprite = ctx.sprite(Str(f, "sprite"));
        if (auto it = f.find("color"); it != f.end()) ReadColor(*it, r->color);
        r->sortingOrder = static_cast<int>(Num(f, "sortingOrder", 0));
    };
    readers["Light"] = [](GameObject& go, const nlohmann::json& f, Ctx&) {
        auto* l = go.AddComponent<Light>();
        // The key is "lightType" because "type" in the same record already names the component. An
        // unknown value falls through to Point.
        std::string type = Str(f, "lightType", "Point");
        l->type = type == "Spot"          ? LightType::Spot
                  : type == "Directional" ? LightType::Directional
                  : type == "Area"        ? LightType::Area
                                          : LightType::Point;
        if (auto it = f.find("color"); it != f.end()) ReadColor(*it, l->color);
        // The fallback is the value the new component already has, so an absent field leaves the
        // engine's default alone.
        l->intensity = Num(f, "intensity", l->intensity);
        l->range = Num(f, "range", l->range);
        l->spotAngle = Num(f, "spotAngle", l->spotAngle);
    };
    readers["ParticleSystem"] = [](GameObject& go, const nlohmann::json& f, Ctx&) {
        auto* p = go.AddComponent<ParticleSystem>();
        p->main.playOnAwake = Flag(f, "playOnAwake", true);
        p->main.loop = Flag(f, "loop", true);
        p->main.duration = Num(f, "duration", p->main.duration);
        p->main.startLifetime = Num(f, "startLifetime", 5.0f);
        p->main.startSize = Num(f, "startSize", 1.0f);
        // Read into a local first, so that startColor is assigned only when the field really held
        // a colour.
        Color c = Color::white;
        if (auto it = f.find("startColor"); it != f.end() && ReadColor(*it, c)) p->main.startColor = c;
        p->emission.rateOverTime = Num(f, "rate", 10.0f);
    };
    readers["PlayableDirector"] = [](GameObject& go, const nlohmann::json& f, Ctx&) {
        auto* d = go.AddComponent<PlayableDirector>();
        d->playableAsset = Str(f, "asset");
        d->duration = Num(f, "duration", 0.0f);
        d->playOnAwake = Flag(f, "playOnAwake", true);
        std::string wrap = Str(f, "wrap", "Hold");
        // Anything other than "Loop" or "None", misspellings included, ends up as Hold.
        d->extrapolationMode = wrap == "Loop"   ? DirectorWrapMode::Loop
                               : wrap == "None" ? DirectorWrapMode::None
                                                : DirectorWrapMode::Hold;
    };
    readers["Animator"] = [](GameObject& go, const nlohmann::json& f, Ctx&) {
        auto* a = go.AddComponent<Animator>();
        // Elements that are not objects are skipped; a state without a length gets 0, and missing
        // names arrive as empty strings.
        if (auto it = f.find("states"); it != f.end() && it->is_array())
            for (const auto& s : *it)
                if (s.is_object()) a->stateMachine().AddState(Str(s, "name"), Num(s, "length", 0.0f), Str(s, "next"));
        if (auto it = f.find("transitions"); it != f.end() && it->is_array())
            for (const auto& t : *it)
                if (t.is_object()) a->stateMachine().AddTransition(Str(t, "from"), Str(t, "trigger"), Str(t, "to"));
    };
}

// Guards the map in Readers(). Being a function static, it exists as soon as someone needs it,
// even when readers are registered from another file's static initialisers.
std::mutex& ReadersMutex()
{
    static std::mutex m;
    return m;
}

// Callers hold ReadersMutex() while they touch the map. The built-in readers go in on first use,
// before any registration can reach the map, so a game's reader for "Light" replaces the built-in
// one and not the other way round.
std::map<std::string, AssetBundle::ComponentReader>& Readers()
{
    static std::map<std::string, AssetBundle::ComponentReader> readers = [] {
        std::map<std::string, AssetBundle::ComponentReader> r;
        RegisterBuiltInReaders(r);
        return r;
    }();
    return readers;
}

}  // namespace

// The last registration for a type wins. It affects objects built afterwards; a template already
// cached by a bundle is not rebuilt.
void AssetBundle::RegisterComponentReader(const std::string& type, ComponentReader reader)
{
    std::lock_guard lock(ReadersMutex());
    Readers()[type] = std::move(reader);
}

AssetBundle::~AssetBundle() = default;

// Returns null when the manifest is unusable, but tolerates single bad assets. It does not add the
// bundle to Loaded(); the callers do that once they have a result.
std::shared_ptr<AssetBundle> AssetBundle::FromArchive(ZipArchive& archive, const std::string& name,
                                                      const std::string& key)
{
    auto manifestText = archive.readText(MANIFEST);
    if (!manifestText) {
        Log::Warning("Asset bundle " + name + " has no manifest: " + manifestText.message());
        return nullptr;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check catches.
    nlohmann::json manifest = nlohmann::json::parse(manifestText.value(), nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || Str(manifest, "format") != FORMAT) {
        Log::Warning("Asset bundle " + name + " is not a bundle");
        return nullptr;
    }
    // A missing version counts as 0 and is accepted, as is 1; 2 is refused.
    if (Num(manifest, "version", 0) > VERSION) {
        Log::Warning("Asset bundle " + name + " was written by a newer version");
        return nullptr;
    }
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->m_name = name;
    bundle->m_key = key;
    auto assets = manifest.find("assets");
    // A manifest without an asset list still gives a valid, empty bundle.
    if (assets == manifest.end() || !assets->is_array()) return bundle;
    for (const auto& a : *assets) {
        // Assets are found by name alone, so one without a name could never be loaded.
        if (!a.is_object() || Str(a, "name").empty()) continue;
        Entry e{Str(a, "name"), Str(a, "type"), a, {}};
        std::string file = Str(a, "file");
        if (!file.empty()) {
            auto data = archive.read(file);
            if (!data) {
                Log::Warning("Asset bundle " + name + ": asset " + e.name + " lacks its data " + file);
                // Missing data costs this one asset; the rest of the bundle still loads.
                continue;
            }
            e.data = std::move(data.value());
        }
        bundle->m_entries.push_back(std::move(e));
    }
    return bundle;
}

// The duplicate check comes before the file is opened, and the bundle is registered only after it
// was read successfully, so a failed load leaves nothing behind and can be tried again.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path)
{
    detail::RegisterRenderResets();
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    // The resolved path makes different spellings equal: "mods/../a.bundle" and "a.bundle" give
    // the same key. If the path can't be resolved, its text as given has to serve.
    std::string key = ec ? path.string() : canonical.string();
    for (const auto& b : Loaded()) {
        if (b->m_key == key) {
            Log::Error("The asset bundle " + path.string() +
                       " can't be loaded because another asset bundle with the same files is already loaded.");
            return nullptr;
        }
    }
    auto archive = ZipArchive::open(path, ZipArchive::Mode::Read);
    if (!archive) {
        Log::Warning("Unable to open asset bundle " + path.string() + ": " + archive.message());
        return nullptr;
    }
    auto bundle = FromArchive(archive.value(), path.filename().string(), key);
    if (bundle) Loaded().push_back(bundle);
    return bundle;
}

// There is no path to compare, so the key is empty and no duplicate check is made: loading the
// same bytes twice gives two separate bundles.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<std::uint8_t>& bytes)
{
    detail::RegisterRenderResets();
    auto archive = ZipArchive::openMemory(ByteView(bytes.data(), bytes.size()));
    if (!archive) {
        Log::Warning("Unable to read asset bundle from memory: " + archive.message());
        return nullptr;
    }
    auto bundle = FromArchive(archive.value(), "memory", "");
    if (bundle) Loaded().push_back(bundle);
    return bundle;
}

// The file is read right here, before the call returns, so a large bundle still blocks the caller.
// Only the completion is put off, through the main thread queue. A failed load also completes,
// with a null assetBundle.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path)
{
    auto request = std::make_shared<AssetBundleCreateRequest>();
    request->assetBundle = LoadFromFile(path);
    request->SetProgress(0.5f);
    // The lambda holds the request by shared pointer, which keeps it alive until the queue runs
    // even if the caller lets go of it.
    MainThreadQueue::Post([request] { request->MarkDone(); });
    return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Loaded(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects)
{
    // Works on a copy because Unload erases from Loaded(), which would invalidate a loop over the
    // list itself. The copy also keeps the bundles alive while their own Unload runs.
    std::vector<std::shared_ptr<AssetBundle>> all = Loaded();
    for (auto& b : all) b->Unload(unloadAllObjects);
    Loaded().clear();
}

// Clearing m_made gives up just the bundle's own references, so assets held elsewhere live on.
// With false the template handles are kept, and a later Unload(true) on the same bundle can still
// destroy those templates.
void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    if (unloadAllLoadedObjects) {
        for (auto& t : m_templates)
            if (GameObject* go = t.get()) Object::Destroy(go);
        m_templates.clear();
    }
    m_loaded = false;
    m_entries.clear();
    m_made.clear();
    // This must stay the last statement: the list may hold the last reference, in which case
    // erasing it destroys this bundle.
    std::erase_if(Loaded(), [this](const std::shared_ptr<AssetBundle>& b) { return b.get() == this; });
}

// A linear search ignoring case, so "cover" finds "Cover". When names repeat, the first in the
// manifest wins. The pointer leads into m_entries and is valid until Unload clears it.
const AssetBundle::Entry* AssetBundle::FindEntry(const std::string& assetName) const
{
    std::string wanted = Lower(assetName);
    for (const Entry& e : m_entries)
        if (Lower(e.name) == wanted) return &e;
    return nullptr;
}

bool AssetBundle::Contains(const std::string& assetName) const { return FindEntry(assetName) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const Entry& e : m_entries) names.push_back(e.name);
    return names;
}

// Gives an empty reference for an unloaded bundle, an unknown name, an asset that can't be made or
// one that refers back to itself.
AssetRef AssetBundle::Load(const std::string& assetName)
{
    if (!m_loaded) return {};
    const Entry* entry = FindEntry(assetName);
    if (!entry) return {};
    std::string key = Lower(entry->name);
    // The key is the folded name, so asking for "Cover" and then "COVER" returns the same texture
    // and not a second copy.
    if (auto it = m_made.find(key); it != m_made.end()) {
        // A template destroyed since (or gone with its scene) is made again.
        if (!it->second.isObject() || it->second.object()) return it->second;
    }
    // m_loading is the stack of assets now being made. A sprite "Icon" whose texture is also
    // "Icon" comes back here with "icon" on the stack, gets nothing, and so fails instead of
    // recursing without end.
    if (std::find(m_loading.begin(), m_loading.end(), key) != m_loading.end()) {
        Log::Warning("Asset bundle " + m_name + ": asset " + entry->name + " refers to itself");
        return {};
    }
    m_loading.push_back(key);
    // The entry is passed by reference into m_entries, so a component reader must not unload the
    // bundle while it runs.
    AssetRef made = Make(*entry);
    m_loading.pop_back();
    // Failures are not remembered: the next call tries again and repeats any warning.
    if (!made.empty()) m_made[key] = made;
    return made;
}

// Loads before it returns, so `asset` is set at once; the queue merely delays the done mark.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName)
{
    auto request = std::make_shared<AssetBundleRequest>();
    request->asset = Load(assetName);
    MainThreadQueue::Post([request] { request->MarkDone(); });
    return request;
}

// The entry's type string picks the branch, and an empty reference means failure. Caching is left
// to Load; references to other assets go through LoadAsset and so share its cache and its loop
// guard.
AssetRef AssetBundle::Make(const Entry& e)
{
    const nlohmann::json& d = e.description;
    if (e.type == "Texture2D") {
        auto tex = std::make_shared<Texture2D>(1, 1);
        if (!tex->LoadImage(e.data)) {
            Log::Warning("Asset bundle " + m_name + ": " + e.name + " is not a PNG or JPEG image");
            return {};
        }
        tex->name = e.name;
        return AssetRef::Of(tex);
    }
    if (e.type == "TextAsset") return AssetRef::Of(std::make_shared<TextAsset>(e.name, e.data));
    if (e.type == "Sprite") {
        auto tex = LoadAsset<Texture2D>(Str(d, "texture"));
        // A sprite is nothing without its texture, so the whole asset fails here; a material with
        // a missing texture is still made.
        if (!tex) return {};
        // Without a "rect" the sprite covers the whole texture: 64 by 32 pixels give (0, 0, 64,
        // 32). The pivot likewise starts at the centre.
        float r[4] = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        if (auto it = d.find("rect"); it != d.end()) Floats(*it, r, 4);
        float p[2] = {0.5f, 0.5f};
        if (auto it = d.find("pivot"); it != d.end()) Floats(*it, p, 2);
        auto sprite = Sprite::Create(tex, Rect(r[0], r[1], r[2], r[3]), {p[0], p[1]}, Num(d, "pixelsPerUnit", 100.0f));
        sprite->name = e.name;
        return AssetRef::Of(sprite);
    }
    if (e.type == "Material") {
        auto m = std::make_shared<Material>(Str(d, "shader", "Standard"));
        m->name = e.name;
        if (auto it = d.find("colors"); it != d.end() && it->is_object())
            for (auto& [k, v] : it->items()) {
                Color c;
                if (ReadColor(v, c)) m->SetColor(k, c);
            }
        if (auto it = d.find("floats"); it != d.end() && it->is_object())
            for (auto& [k, v] : it->items())
                if (v.is_number()) m->SetFloat(k, v.get<float>());
        // Integers only: the parser takes 1.0 as a floating-point number, so it is skipped here,
        // while "floats" accepts both kinds.
        if (auto it = d.find("ints"); it != d.end() && it->is_object())
            for (auto& [k, v] : it->items())
                if (v.is_number_integer()) m->SetInt(k, v.get<int>());
        if (auto it = d.find("vectors"); it != d.end() && it->is_object())
            for (auto& [k, v] : it->items()) {
                float f[4] = {0, 0, 0, 0};
                if (Floats(v, f, 4)) m->SetVector(k, {f[0], f[1], f[2], f[3]});
            }
        if (auto it = d.find("textures"); it != d.end() && it->is_object())
            for (auto& [k, v] : it->items())
                if (v.is_string()) m->SetTexture(k, LoadAsset<Texture>(v.get<std::string>()));
        if (auto it = d.find("keywords"); it != d.end() && it->is_array())
            for (const auto& k : *it)
                if (k.is_string()) m->EnableKeyword(k.get<std::string>());
        // Set only when the manifest has it; otherwise the material keeps the queue it was created
        // with.
        if (auto it = d.find("renderQueue"); it != d.end() && it->is_number_integer())
            m->setRenderQueue(it->get<int>());
        return AssetRef::Of(m);
    }
    if (e.type == "Mesh") {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = e.name;
        if (auto it = d.find("vertices"); it != d.end() && it->is_array())
            for (const auto& v : *it) {
                float f[3];
                if (Floats(v, f, 3)) mesh->vertices.push_back({f[0], f[1], f[2]});
            }
        // Has to follow the vertices, since the range check uses their count: with 4 vertices,
        // indices 0 to 3 are kept while -1 and 4 are dropped.
        if (auto it = d.find("triangles"); it != d.end() && it->is_array())
            for (const auto& i : *it)
                if (i.is_number_integer() && i.get<int>() >= 0 && i.get<int>() < mesh->vertexCount())
                    mesh->triangles.push_back(i.get<int>());
        // Integer division cuts the list to whole triangles: 8 indices become 8 / 3 * 3 = 6.
        mesh->triangles.resize(mesh->triangles.size() / 3 * 3);
        mesh->RecalculateBounds();
        return AssetRef::Of(mesh);
    }
    if (e.type == "GameObject") {
        auto it = d.find("object");
        if (it == d.end() || !it->is_object()) return {};
        ReadContext context{*this};
        GameObject* root = MakeObject(*it, nullptr, context);
        if (!root) return {};
        if (root->name().empty()) root->SetName(e.name);
        // Remembered so that Unload(true) can destroy it. These are handles, and Unload checks
        // each for an object that is already gone.
        m_templates.emplace_back(root);
        return AssetRef::Of(root);
    }
    Log::Warning("Asset bundle " + m_name + ": asset " + e.name + " has an unknown type " + e.type);
    return {};
}

// Builds one object and recurses into its children. Null means it lay too deep; for a child that
// result is ignored, so the branch is cut there and the rest of the template stands.
GameObject* AssetBundle::MakeObject(const nlohmann::json& d, Transform* parent, ReadContext& context)
{
    // Parent first, components after: on a template nothing is woken while it is built.
    int depth = 0;
    // Counts ancestors, so the root has depth 0. An object with 64 ancestors is still built, one
    // with 65 is not.
    for (Transform* t = parent; t; t = t->parent()) ++depth;
    if (depth > MAX_OBJECT_DEPTH) return nullptr;
    std::string name = Str(d, "name");
    // Only the root is created as a template; children are ordinary objects attached beneath it.
    GameObject* go = parent ? GameObject::Create(name) : GameObject::CreateTemplate(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->SetTag(Str(d, "tag", "Untagged"));
    go->SetLayer(static_cast<int>(Num(d, "layer", 0)));
    // Shared by the three reads below. Each setter runs only after a successful read, so an absent
    // field leaves the transform as created and no value carries over from the line before.
    Vector3 v;
    if (ReadVector3(d, "position", v)) go->transform()->SetLocalPosition(v);
    if (ReadVector3(d, "rotation", v)) go->transform()->SetLocalRotation(Quaternion::Euler(v));
    if (ReadVector3(d, "scale", v)) go->transform()->SetLocalScale(v);
    if (auto it = d.find("components"); it != d.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            std::string type = Str(c, "type");
            // The reader is copied under the lock and called after it is released. It may load
            // another object asset of the bundle, which comes back through here and locks the same
            // mutex; holding it during the call would deadlock.
            ComponentReader reader;
            {
                std::lock_guard lock(ReadersMutex());
                auto r = Readers().find(type);
                if (r != Readers().end()) reader = r->second;
            }
            // Reached for an unknown type and also for an empty function registered under a known
            // one. The object is still built without that component.
            if (!reader) {
                Log::Warning("Asset bundle " + m_name + ": no reader for component " + type + " on " + name);
                continue;
            }
            reader(*go, c, context);
        }
    }
    if (auto it = d.find("children"); it != d.end() && it->is_array())
        for (const auto& child : *it)
            if (child.is_object()) MakeObject(child, go->transform(), context);
    go->SetActive(Flag(d, "active", true));
    return go;
}

// ---- writing ------------------------------------------------------------------------------

void AssetBundleBuilder::AddRecord(nlohmann::json record, std::vector<std::uint8_t> data)
{
    m_items.push_back({std::move(record), std::move(data)});
}

// Files are numbered by the items already added, so the third record's image is "data/2.png".
// Asset names therefore never need to be valid file names. The ending comes from the first two
// bytes, and anything not recognised as JPEG gets ".png"; loading ignores it.
void AssetBundleBuilder::AddImageFile(const std::string& name, std::vector<std::uint8_t> image)
{
    bool jpeg = image.size() >= 2 && image[0] == 0xFF && image[1] == 0xD8;
    AddRecord({{"name", name},
               {"type", "Texture2D"},
               {"file", "data/" + std::to_string(m_items.size()) + (jpeg ? ".jpg" : ".png")}},
              std::move(image));
}

void AssetBundleBuilder::AddTexture(const std::string& name, const Texture2D& texture)
{
    AddImageFile(name, texture.EncodeToPNG());
}

void AssetBundleBuilder::AddText(const std::string& name, const std::string& text)
{
    AddBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Text and raw bytes share the TextAsset type, and the content is stored unchanged.
void AssetBundleBuilder::AddBytes(const std::string& name, std::vector<std::uint8_t> bytes)
{
    AddRecord({{"name", name}, {"type", "TextAsset"}, {"file", "data/" + std::to_string(m_items.size()) + ".bin"}},
              std::move(bytes));
}

// Stores the texture by name only. The order of adding doesn't matter, because the name is looked
// up when the sprite is loaded, but the bundle must hold a texture of that name by then.
void AssetBundleBuilder::AddSprite(const std::string& name, const std::string& textureName, const Rect& rect,
                                   const Vector2& pivot, float pixelsPerUnit)
{
    AddRecord({{"name", name},
               {"type", "Sprite"},
               {"texture", textureName},
               {"rect", {rect.x, rect.y, rect.width, rect.height}},
               {"pivot", {pivot.x, pivot.y}},
               {"pixelsPerUnit", pixelsPerUnit}});
}

void AssetBundleBuilder::AddMaterial(const std::string& name, const Material& material)
{
    // Created as empty objects because a default JSON value is null; a material with no ints then
    // writes {}.
    nlohmann::json colors = nlohmann::json::object(), floats = nlohmann::json::object(),
                   ints = nlohmann::json::object(), vectors = nlohmann::json::object(),
                   textures = nlohmann::json::object();
    for (const auto& [k, c] : material.colorProperties()) colors[k] = ColorJson(c);
    for (const auto& [k, f] : material.floatProperties()) floats[k] = f;
    for (const auto& [k, i] : material.intProperties()) ints[k] = i;
    for (const auto& [k, v] : material.vectorProperties()) vectors[k] = {v.x, v.y, v.z, v.w};
    // Empty texture slots are left out, as there is no name to write.
    for (const auto& [k, t] : material.textureProperties())
        if (t) textures[k] = t->name;
    nlohmann::json record = {{"name", name},
                             {"type", "Material"},
                             {"shader", material.shader() ? material.shader()->name() : "Standard"},
                             {"colors", colors},
                             {"floats", floats},
                             {"ints", ints},
                             {"vectors", vectors},
                             {"textures", textures},
                             {"keywords", material.shaderKeywords()}};
    // Written only for a material with a queue of its own, so others don't have their current
    // value fixed in the file.
    if (material.hasOwnRenderQueue()) record["renderQueue"] = material.renderQueue();
    AddRecord(std::move(record));
}

// Only vertices and triangles are written; the bounds are worked out again on loading.
void AssetBundleBuilder::AddMesh(const std::string& name, const Mesh& mesh)
{
    nlohmann::json vertices = nlohmann::json::array();
    for (const Vector3& v : mesh.vertices) vertices.push_back({v.x, v.y, v.z});
    AddRecord({{"name", name}, {"type", "Mesh"}, {"vertices", vertices}, {"triangles", mesh.triangles}});
}

// Gives the root the asset's name unless the description brings its own, which may differ from the
// name it is loaded by.
void AssetBundleBuilder::AddObject(const std::string& name, nlohmann::json object)
{
    if (!object.contains("name")) object["name"] = name;
    AddRecord({{"name", name}, {"type", "GameObject"}, {"object", std::move(object)}});
}

// Stops at the first error and returns it. The items are left as they were, so the same builder
// can write again.
Status AssetBundleBuilder::Write(const std::filesystem::path& path) const
{
    auto archive = ZipArchive::open(path, ZipArchive::Mode::Create);
    if (!archive) return archive.error();
    nlohmann::json assets = nlohmann::json::array();
    for (const Item& item : m_items) {
        assets.push_back(item.record);
        std::string file = Str(item.record, "file");
        // Records described wholly in the manifest, such as materials and meshes, have no data
        // file to write.
        if (file.empty()) continue;
        Status s = archive.value().write(file, ByteView(item.data.data(), item.data.size()));
        if (!s) return s;
    }
    nlohmann::json manifest = {{"format", FORMAT}, {"version", VERSION}, {"assets", assets}};
    Status s = archive.value().writeText(MANIFEST, manifest.dump(2));
    if (!s) return s;
    // The result of closing is passed on, so that a failure while finishing the archive reaches
    // the caller too.
    return archive.value().close();
}

}  // namespace engine
