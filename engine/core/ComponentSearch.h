#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

// The searches of GameObject (GetComponent, GetComponentInChildren, …) with
// the same results, for the hot paths that run them over many objects at
// once, such as a track's notes built before the song starts. A dynamic_cast
// that fails walks the class tree and compares type names; here each concrete
// component type is checked once per thread and the answer kept.
namespace engine::search {

// `c` as a T, or null: what dynamic_cast<T*> gives.
template <class T>
T* As(Component* c)
{
    // Per concrete type: where its T sits in it, or that it is none. Few
    // types meet one search, so a short list beats a hash.
    struct Seen {
        const std::type_info* type;
        bool is;
        std::ptrdiff_t offset;
    };
    thread_local std::vector<Seen> seen;
    const std::type_info* type = &typeid(*c);
    for (const Seen& s : seen)
        if (s.type == type)
            return s.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
    T* cast = dynamic_cast<T*>(c);
    seen.push_back({type, cast != nullptr,
                    cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : std::ptrdiff_t{0}});
    return cast;
}

// GameObject::GetComponent<T>: the first live T on the object.
template <class T>
T* GetComponent(const GameObject& object)
{
    for (const auto& c : detail::World::ComponentsOf(object))
        if (T* t = As<T>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
}

// The object and everything under it in the order the searches in children
// walk (the object first, then its children depth first), inactive objects
// included and destroyed ones, with what is under them, left out.
inline void CollectTree(GameObject* object, std::vector<GameObject*>& out)
{
    if (object->isDestroyed()) return;
    out.push_back(object);
    Transform* t = object->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) CollectTree(t->GetChild(i)->gameObject(), out);
}

// GetComponentInChildren<T>(true).
template <class T>
T* GetComponentInChildren(GameObject* object)
{
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* go : tree)
        if (T* t = GetComponent<T>(*go)) return t;
    return nullptr;
}

// GetComponentsInChildren<T>(true).
template <class T>
std::vector<T*> GetComponentsInChildren(GameObject* object)
{
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    std::vector<T*> out;
    for (GameObject* go : tree)
        for (const auto& c : detail::World::ComponentsOf(*go))
            if (T* t = As<T>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
}

}  // namespace engine::search
