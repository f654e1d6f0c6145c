#pragma once

#include "engine/core/Census.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

// A named object of a scene: tag, layer, its own active flag, a Transform (always
// its first component) and the components added to it. It is active in the
// hierarchy when it and all its parents are active and it is not part of a
// template.
//
// Templates (GameObject::CreateTemplate, and everything parented under one) are
// never called, found or updated: they only serve as originals for Instantiate,
// like assets. They belong to a scene and go with it unless kept across loads.
class GameObject final : public Object {
public:
    // Made in the scene being built or, outside a scene builder, the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // Made like Create, then parented under `parent` keeping its local place.
    static GameObject* CreateChild(GameObject* parent, std::string name);
    static GameObject* CreateTemplate(std::string name);
    ~GameObject() override;

    const std::string& name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return *m_tag; }
    void SetTag(std::string tag) { m_tag = &InternTag(std::move(tag)); }
    bool CompareTag(const std::string& tag) const { return *m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    // Activating runs Awake (if it never ran) and OnEnable of the components of
    // every object that becomes active; deactivating runs OnDisable and stops
    // their routines.
    void SetActive(bool value);
    bool isTemplate() const;

    Transform* transform() const { return m_transform; }
    Scene scene() const;

    // Adds a component. On an active object its Awake and OnEnable run inside
    // this call (inside a scene builder or Instantiate, at the end of it).
    // The census notes where it was added.
    template <class T>
    T* AddComponent(SourcePlace where = SourcePlace::Here())
    {
        return Add<T>(where);
    }
    // With arguments for T's constructor. No caller's place can follow them:
    // the census names such a part by the callback that added it, else by
    // this line.
    template <class T, class First, class... Args>
    T* AddComponent(First&& first, Args&&... args)
    {
        return Add<T>(SourcePlace::Here(), std::forward<First>(first), std::forward<Args>(args)...);
    }

    template <class T>
    T* GetComponent() const
    {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        return out;
    }
    // Searches this object, then its children depth first in hierarchy order.
    // Without includeInactive, objects not active in the hierarchy are skipped.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Searches this object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Every live component, the Transform first, in the order they were added.
    std::vector<Component*> GetAllComponents() const;

    // The first active object with this name, in creation order (objects kept
    // across loads included). "A/B/C" names a path from a root object.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class detail::World;
    friend class Transform;
    struct Key {};

public:
    // Room is made for `components` components, the Transform included.
    explicit GameObject(Key, std::string name, std::size_t components = 1);

private:
    template <class T, class... Args>
    T* Add(const SourcePlace& where, Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
        static_assert(!std::is_same_v<T, Transform>, "every game object already has its Transform");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        std::uint16_t cloner = 0;
        if constexpr (std::is_copy_constructible_v<T>) cloner = detail::ClonerIndex<T>();
        if (Census::recording()) Census::Added(*component, typeid(T), where);
        Attach(std::move(owned), cloner);
        return component;
    }
    void Attach(std::unique_ptr<Component> component, std::uint16_t cloner);
    // One kept copy of each tag ever set: a scene has a few tags and many
    // thousands of objects, each of which points at its tag's copy.
    static const std::string& InternTag(std::string tag);
    // Depth first, this object first; `visit` returns false to stop.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const;

    std::string m_name;
    const std::string* m_tag;  // the kept copy (InternTag), "Untagged" at first
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_template = false;
    std::uint32_t m_slot = 0;  // place in the runtime's creation-order list
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    detail::SceneData* m_scene = nullptr;
};

template <class F>
bool GameObject::VisitHierarchy(bool includeInactive, F&& visit) const
{
    if (!includeInactive && !activeInHierarchy()) return true;
    if (isDestroyed()) return true;
    if (!visit(*this)) return false;
    for (std::size_t i = 0; i < m_transform->childCount(); ++i)
        if (!m_transform->GetChild(i)->gameObject()->VisitHierarchy(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* t = m_transform; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const
{
    std::vector<T*> out;
    for (const Transform* t = m_transform; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* found : go->GetComponents<T>()) out.push_back(found);
    }
    return out;
}

namespace detail {
// Live, non-template game objects in creation order.
std::vector<GameObject*> AllGameObjects();
// Instantiate of `original`'s object; returns the copy of `original` itself.
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldSpace);
}  // namespace detail

// Version 14 of the formatter runs a requires clause into the declaration after it.
// clang-format off
template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace)
// clang-format on
{
    return static_cast<T*>(detail::InstantiateComponent(original, parent, instantiateInWorldSpace));
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> out;
    for (GameObject* go : detail::AllGameObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if constexpr (std::is_base_of_v<Component, T>) {
            for (T* c : go->GetComponents<T>())
                if (!c->destroyRequested()) out.push_back(c);
        } else if (auto* t = dynamic_cast<T*>(go)) {
            out.push_back(t);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](T* a, T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive)
{
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

// Component forwarders, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const
{
    return m_gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return m_gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
