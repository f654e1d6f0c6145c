#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {

// Text or bytes kept as an asset (a bundle's data file, a strings table).
class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name_, std::string text_) : name(std::move(name_)), m_bytes(text_.begin(), text_.end()) {}
    TextAsset(std::string name_, std::vector<std::uint8_t> bytes) : name(std::move(name_)), m_bytes(std::move(bytes)) {}

    std::string name;
    std::string text() const { return {m_bytes.begin(), m_bytes.end()}; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// What loading an asset of type T gives: an object template for GameObject
// (copy it with Object::Instantiate), a shared pointer for everything else.
template <class T>
using AssetPtr = std::conditional_t<std::is_same_v<T, GameObject>, GameObject*, std::shared_ptr<T>>;

// One named asset of any kind: a shared asset of some type (a texture also
// answers as a Texture), or an object template held by a handle (it reads as
// null once its scene is gone or it was destroyed).
class AssetRef {
public:
    AssetRef() = default;

    template <class T>
    static AssetRef Of(std::shared_ptr<T> asset)
    {
        AssetRef r;
        if (!asset) return r;
        r.m_views.emplace_back(typeid(T), std::shared_ptr<void>(asset));
        if constexpr (std::is_base_of_v<Texture, T> && !std::is_same_v<Texture, T>)
            r.m_views.emplace_back(typeid(Texture), std::shared_ptr<void>(std::static_pointer_cast<Texture>(asset)));
        return r;
    }
    static AssetRef Of(GameObject* objectTemplate)
    {
        AssetRef r;
        r.m_object = objectTemplate;
        r.m_isObject = objectTemplate != nullptr;
        return r;
    }

    bool empty() const { return m_views.empty() && !m_isObject; }
    bool isObject() const { return m_isObject; }
    GameObject* object() const { return m_object.get(); }

    template <class T>
    AssetPtr<T> As() const
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            return m_object.get();
        } else {
            for (const auto& [type, ptr] : m_views)
                if (type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(ptr);
            return nullptr;
        }
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_views;
    Handle<GameObject> m_object;
    bool m_isObject = false;
};

}  // namespace engine
