#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Census.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::detail {

// Takes `item` out of `list`, keeping the order of the rest. A scene or a
// holder can have thousands of entries, and the one taken is most often at
// an end: the newest (an object made at the root and moved at once under its
// parent) or the oldest (objects destroyed in the order they were made), so
// the search runs in from both ends.
template <class T>
void EraseOne(std::vector<T>& list, const T& item)
{
    std::size_t front = 0, back = list.size();
    while (front < back) {
        if (list[--back] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(back));
            return;
        }
        if (front < back && list[front] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(front));
            return;
        }
        ++front;
    }
}

struct SceneData {
    std::uint64_t handle = 0;
    std::string name;
    int buildIndex = -1;
    bool keepAcrossLoads = false;  // the scene of DontDestroyOnLoad objects
    std::vector<GameObject*> roots;
};

// The one registry of every object, component and scene, and the lifecycle
// rules that drive their callbacks. Main thread only.
class World {
public:
    static World& get();
    // An object's components as it holds them (destroyed ones too), for the
    // searches of ComponentSearch.h.
    static const std::vector<std::unique_ptr<Component>>& ComponentsOf(const GameObject& go) { return go.m_components; }

    // --- objects -----------------------------------------------------------
    // `components`: the room to make for them, the Transform included.
    GameObject* CreateGameObject(std::string name, bool asTemplate, std::size_t components = 1);
    void Attach(GameObject* go, std::unique_ptr<Component> component, std::uint16_t cloner);
    void SetActive(GameObject* go, bool value);
    void SetEnabled(Behaviour* b, bool value);
    // The activation part of a re-parent; `change` does the move itself.
    void Reparent(Transform* t, Transform* parent, const std::function<void()>& change);
    void RequestDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void KeepAcrossLoads(Object* obj);
    // Deep copy (see Object::Instantiate). `copies` receives original -> copy
    // for every object and component of the tree.
    GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldSpace, const Vector3* position,
                            const Quaternion* rotation, std::unordered_map<const Object*, Object*>* copies = nullptr);

    // Every object in creation order (templates and destroyed ones skipped).
    std::vector<GameObject*> LiveObjects() const;
    template <class F>
    void ForEachLiveObject(F&& f) const
    {
        for (auto& o : m_objects)
            if (o && o->m_destroyState == DestroyState::None && !o->isTemplate()) f(o.get());
    }

    // --- batches: callbacks of objects made inside are held to the end -----
    // Inside a batch, components that would be awoken or enabled are queued;
    // at the end of the outermost batch all of them get Awake, then all OnEnable,
    // in creation order. Scene builders and Instantiate run inside one.
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();
    bool batching() const { return m_batchDepth > 0; }

    // --- scenes -------------------------------------------------------------
    SceneData* activeScene();
    SceneData* keepScene();
    SceneData* FindScene(std::uint64_t handle) const;
    SceneData* buildTarget() const { return m_buildTarget ? m_buildTarget : m_active; }
    // Replaces the active scene: tears down every object that is not kept
    // across loads (all OnDisables, then all OnDestroys), then makes the new
    // empty scene active and the target of object creation.
    SceneData* ReplaceActiveScene(std::string name, int buildIndex);
    void SetBuildTarget(SceneData* scene) { m_buildTarget = scene; }

    // --- frame phases ---------------------------------------------------------
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunStartedPhase(const char* phase, void (Behaviour::*callback)());
    void ProcessDestroys();
    void FlushGraveyard();
    void SendApplicationQuit();
    void SendApplicationFocus(bool hasFocus);
    void SendTrigger(GameObject& target, TriggerMessage message, Collider& other);

    // Runs a callback with the runner's exception handling.
    template <class F>
    static void Call(const Object* self, const char* what, F&& f)
    {
        CensusScope census(self);
        try {
            f();
        } catch (const std::exception& e) {
            Log::Exception(e, Context(self, what));
        } catch (...) {
            Log::Write(LogType::Exception, "unknown exception", Context(self, what));
        }
    }
    static std::string Context(const Object* self, const char* what);

    // Tears everything down (with callbacks) and starts with an empty scene.
    void Reset();

private:
    World();
    void ActivateBehaviours(const std::vector<Behaviour*>& list);
    void QueueOrActivate(std::vector<Behaviour*> list);
    void DeactivateObjects(const std::vector<GameObject*>& objects);
    void DestroyObjects(const std::vector<GameObject*>& roots);
    void DestroyComponent(Component* c);
    void Bury(GameObject* go);
    void DetachFromParentOrScene(GameObject* go);
    void SetSceneRecursive(GameObject* go, SceneData* scene);
    // Each original object of the tree with its copy, in the order copied.
    using Copies = std::vector<std::pair<const Object*, Object*>>;
    GameObject* CloneTree(const GameObject* original, Transform* parent, Copies& copies, bool isRoot);
    void Link(Transform* child, Transform* parent);
    static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool activeOnly);
    static bool Alive(const Behaviour* b);
    static Behaviour* AsBehaviour(Component* c) { return c->m_isBehaviour ? static_cast<Behaviour*>(c) : nullptr; }
    void Compact();
    // Keeps m_running[b's slot] equal to "started and enabled" (while b holds its slot).
    void MarkRunning(const Behaviour* b)
    {
        if (b->m_slot < m_behaviours.size() && m_behaviours[b->m_slot] == b)
            m_running[b->m_slot] = b->m_started && b->m_enableState;
    }
    void QueueStart(Behaviour* b);

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Behaviour*> m_behaviours;
    // Beside m_behaviours, slot for slot: 1 where the behaviour has started and
    // is enabled. The frame phases skip the rest (most objects of a scene wait
    // inactive) without touching them.
    std::vector<std::uint8_t> m_running;
    // Enabled behaviours whose Start has not run, in no order; RunStarts takes
    // them in creation order, so a frame does not look at every behaviour.
    std::vector<Behaviour*> m_startQueue;
    // Slots of m_objects and m_behaviours emptied since they were last closed
    // up. Closing them walks both lists, so it waits until an eighth of the
    // slots are empty: a large scene that loses an object a frame does not pay
    // for the whole walk each frame. Every walk skips an empty slot.
    std::size_t m_holes = 0;
    std::vector<std::unique_ptr<SceneData>> m_scenes;
    SceneData* m_active = nullptr;
    SceneData* m_keep = nullptr;
    SceneData* m_buildTarget = nullptr;
    std::uint64_t m_nextSceneHandle = 1;

    struct PendingDestroy {
        Object* object;
        std::shared_ptr<Liveness> liveness;
        double dueTime;
    };
    std::vector<PendingDestroy> m_pending;
    std::vector<PendingDestroy> m_timed;
    std::vector<std::unique_ptr<Object>> m_graveyard;

    int m_batchDepth = 0;
    std::vector<Behaviour*> m_batch;
};

}  // namespace engine::detail
