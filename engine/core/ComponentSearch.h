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
    // A search over a tree meets the same types in runs: the last one found
    // is looked at first.
    thread_local std::size_t last = 0;
    const std::type_info* type = &typeid(*c);
    const auto answer = [c](const Seen& s) {
        return s.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
    };
    if (last < seen.size() && seen[last].type == type) return answer(seen[last]);
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i].type == type) {
            last = i;
            return answer(seen[i]);
        }
    T* cast = dynamic_cast<T*>(c);
    seen.push_back(
        {type, cast != nullptr, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : std::ptrdiff_t{0}});
    return cast;
}

namespace walk {
// Each live T on the object in the order it was added: `visit` returns false
// to stop the walk.
template <class T, class F>
bool Components(const GameObject& object, F&& visit)
{
    for (const auto& c : detail::World::ComponentsOf(object))
        if (T* t = As<T>(c.get()); t && !c->isDestroyed() && !visit(t)) return false;
    return true;
}

// The object and everything under it, the object first, then its children
// depth first, inactive objects included and destroyed ones, with what is
// under them, left out: `visit` returns false to stop the walk.
template <class F>
bool Tree(GameObject* object, F& visit)
{
    if (object->isDestroyed()) return true;
    if (!visit(*object)) return false;
    Transform* t = object->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        if (!Tree(t->GetChild(i)->gameObject(), visit)) return false;
    return true;
}
}  // namespace walk

// GameObject::GetComponent<T>: the first live T on the object.
template <class T>
T* GetComponent(const GameObject& object)
{
    T* found = nullptr;
    walk::Components<T>(object, [&found](T* t) {
        found = t;
        return false;
    });
    return found;
}

// The objects of walk::Tree, in its order.
inline void CollectTree(GameObject* object, std::vector<GameObject*>& out)
{
    auto visit = [&out](GameObject& go) {
        out.push_back(&go);
        return true;
    };
    walk::Tree(object, visit);
}

// GetComponentInChildren<T>(true).
template <class T>
T* GetComponentInChildren(GameObject* object)
{
    T* found = nullptr;
    auto visit = [&found](const GameObject& go) {
        found = GetComponent<T>(go);
        return found == nullptr;
    };
    walk::Tree(object, visit);
    return found;
}

// GetComponentsInChildren<T>(true).
template <class T>
std::vector<T*> GetComponentsInChildren(GameObject* object)
{
    std::vector<T*> out;
    auto visit = [&out](const GameObject& go) {
        return walk::Components<T>(go, [&out](T* t) {
            out.push_back(t);
            return true;
        });
    };
    walk::Tree(object, visit);
    return out;
}

}  // namespace engine::search
