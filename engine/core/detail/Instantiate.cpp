/*
 * Copies a game object with its components and children, then makes the copy behave as one unit.
 * CloneTree walks the original depth first and records each original with its copy, while a
 * CloneContext notes the handles made on the way. Instantiate then points the handles that led
 * into the original tree at the matching copies and sets the root's pose. All of this runs inside
 * a batch, so Awake and OnEnable see a finished tree.
 */
#include "engine/core/detail/CloneContext.h"
#include "engine/core/detail/World.h"

#include "engine/core/Handle.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace detail {

void World::Link(Transform* child, Transform* parent)
{
    GameObject* go = child->gameObject();
    // Detaching reads the old parent and scene, so it has to come before m_parent is overwritten.
    // A fresh copy is taken out of the roots of the scene it was created in.
    DetachFromParentOrScene(go);
    child->m_parent = parent;
    child->Reparented();
    parent->childrenToChange().push_back(child);
    SetSceneRecursive(go, parent->gameObject()->m_scene);
}

GameObject* World::CloneTree(const GameObject* original, Transform* parent, Copies& copies, bool isRoot)
{
    GameObject* copy = CreateGameObject(isRoot ? original->name() + "(Clone)" : original->name(), false,
                                        original->m_components.size());
    copy->m_tag = original->m_tag;
    copy->m_layer = original->m_layer;
    copy->m_activeSelf = original->m_activeSelf;
    Transform* from = original->m_transform;
    Transform* to = copy->m_transform;
    to->m_localPosition = from->m_localPosition;
    to->m_localRotation = from->m_localRotation;
    to->m_localScale = from->m_localScale;
    Transform::Moved();
    // Placed before its components arrive, so they see the final activity.
    if (parent) Link(to, parent);
    copies.emplace_back(original, copy);
    copies.emplace_back(from, to);

    for (auto& c : original->m_components) {
        // CreateGameObject has already given the copy its own Transform, whose values were set
        // above, so the original's is not cloned again.
        if (c.get() == from || c->m_destroyState == DestroyState::Dead) continue;
        std::unique_ptr<Component> dup;
        // Call catches what Clone throws. dup then stays null, and the component is left out with
        // a warning while the rest of the tree is still copied.
        Call(c.get(), "Clone", [&] { dup = c->Clone(); });
        if (!dup) {
            Log::Warning("Instantiate left out a component of " + original->name() + " that cannot be copied");
            continue;
        }
        Component* raw = dup.get();
        Attach(copy, std::move(dup), c->m_clonerIndex);
        copies.emplace_back(c.get(), raw);
    }
    for (Transform* child : from->children()) {
        if (child->gameObject()->m_destroyState == DestroyState::Dead) continue;
        CloneTree(child->gameObject(), to, copies, false);
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldSpace, const Vector3* position,
                               const Quaternion* rotation, std::unordered_map<const Object*, Object*>* copiesOut)
{
    if (!original || original->m_destroyState == DestroyState::Dead) {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    if (parent && parent->gameObject()->m_destroyState >= DestroyState::Destroying) {
        Log::Error("Instantiate: the parent is being destroyed");
        return nullptr;
    }
    // A flat list, sorted once the tree is copied: a note's tree is copied
    // thousands of times before a song, and a hash map's nodes cost more
    // than the searches in it save.
    Copies copies;
    copies.reserve(64);
    Vector3 worldPos = original->m_transform->position();
    Quaternion worldRot = original->m_transform->rotation();

    BeginBatch();
    CloneContext context;
    context.events.reserve(128);
    // The earlier context is put back on both ways out, so an Instantiate that runs inside another
    // one leaves the outer one's notes going to the outer list.
    CloneContext* previous = CurrentCloneContext();
    CurrentCloneContext() = &context;
    GameObject* root = nullptr;
    try {
        root = CloneTree(original, parent, copies, true);
    } catch (...) {
        CurrentCloneContext() = previous;
        EndBatch();
        throw;
    }
    CurrentCloneContext() = previous;

    // Handles copied into the new components that point inside the original
    // tree now point at the matching copies.
    const auto byOriginal = [](const auto& a, const auto& b) { return std::less<const Object*>()(a.first, b.first); };
    // std::less gives a total order even over unrelated pointers, which the binary search below
    // depends on.
    std::sort(copies.begin(), copies.end(), byOriginal);
    for (HandleBase* h : context.LiveHandles()) {
        Object* target = h->object();
        if (!target) continue;
        auto it =
            std::lower_bound(copies.begin(), copies.end(), World::Copies::value_type(target, nullptr), byOriginal);
        // A target outside the copied tree has no entry here, so such a handle goes on pointing at
        // the object it shares with the original.
        if (it != copies.end() && it->first == target) h->Retarget(it->second);
    }

    Transform* t = root->m_transform;
    // A given position or rotation wins. With neither, a root copy or a worldSpace call takes the
    // original's world pose, and otherwise the copied local values stand, now relative to the new
    // parent.
    if (position || rotation) {
        if (position) t->SetPosition(*position);
        if (rotation) t->SetRotation(*rotation);
    } else if (!parent || worldSpace) {
        t->SetPosition(worldPos);
        t->SetRotation(worldRot);
    }
    // If this closes the outermost batch, Awake and OnEnable run here, after the handles and the
    // pose are settled.
    EndBatch();
    if (copiesOut) *copiesOut = std::unordered_map<const Object*, Object*>(copies.begin(), copies.end());
    return root;
}

Component* InstantiateComponent(const Component* original, Transform* parent, bool worldSpace)
{
    if (!original || !original->gameObject()) return nullptr;
    std::unordered_map<const Object*, Object*> copies;
    World::get().Instantiate(original->gameObject(), parent, worldSpace, nullptr, nullptr, &copies);
    auto it = copies.find(original);
    // The component's whole game object is copied and the matching component looked up. Null also
    // comes back when that component could not be cloned.
    return it == copies.end() ? nullptr : static_cast<Component*>(it->second);
}

}  // namespace detail

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace)
{
    return detail::World::get().Instantiate(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent)
{
    return detail::World::get().Instantiate(original, parent, true, &position, &rotation);
}

}  // namespace engine
