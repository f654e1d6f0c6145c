/*
 * Owns the objects and scenes and decides when each behaviour gets its callbacks. New behaviours
 * take a slot in creation order; activation gives them Awake and OnEnable and queues their Start,
 * and the frame phases then walk the slots. Destruction goes in steps: a request marks the object,
 * ProcessDestroys runs OnDisable and OnDestroy and moves the object to the graveyard, and
 * FlushGraveyard frees it. Callbacks can re-enter nearly all of this, so state flags are set
 * before a callback runs and lists that may grow are walked by index or swapped out first.
 */
#include "engine/core/detail/World.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {
const char* kUntitledScene = "Untitled";
// Delays arrive as floats: a delay of 0.1f must fall due on the frame where
// time reaches 0.1, not one frame later.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World& World::get()
{
    static World world;
    return world;
}

World::World()
{
    // There is a scene from the start, so objects can be created before any scene has been loaded.
    auto scene = std::make_unique<SceneData>();
    scene->handle = m_nextSceneHandle++;
    scene->name = kUntitledScene;
    m_active = scene.get();
    m_scenes.push_back(std::move(scene));
}

std::string World::Context(const Object* self, const char* what)
{
    std::string text = what;
    if (self && self->m_destroyState != DestroyState::Dead) {
        text += " of ";
        text += self->name();
    }
    return text;
}

bool World::Alive(const Behaviour* b)
{
    // A mere request to destroy already makes this false, so a behaviour gets no further phase
    // callbacks between the request and its teardown.
    return b->m_destroyState == DestroyState::None && b->gameObject()->m_destroyState == DestroyState::None;
}

// --- objects ---------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, bool asTemplate, std::size_t components)
{
    auto owned = std::make_unique<GameObject>(GameObject::Key{}, std::move(name), components);
    GameObject* go = owned.get();
    go->m_template = asTemplate;
    // The slot is the object's index in m_objects. Bury uses it to find the owning pointer without
    // a search, and Compact rewrites it when entries move.
    go->m_slot = static_cast<std::uint32_t>(m_objects.size());
    m_objects.push_back(std::move(owned));
    // Every object begins as a root of the build target. Link or a later re-parent takes it out of
    // that list again.
    go->m_scene = buildTarget();
    go->m_scene->roots.push_back(go);
    return go;
}

void World::Attach(GameObject* go, std::unique_ptr<Component> component, std::uint16_t cloner)
{
    Component* c = component.get();
    c->m_gameObject = go;
    c->m_clonerIndex = cloner;
    go->m_components.push_back(std::move(component));
    auto* b = AsBehaviour(c);
    if (!b) return;
    b->m_slot = static_cast<std::uint32_t>(m_behaviours.size());
    m_behaviours.push_back(b);
    // m_running has to grow together with m_behaviours, since both are indexed by the same slot.
    // The flag stays 0 until the behaviour has started.
    m_running.push_back(0);
    if (go->activeInHierarchy() && go->m_destroyState == DestroyState::None) QueueOrActivate({b});
}

void World::QueueOrActivate(std::vector<Behaviour*> list)
{
    if (m_batchDepth > 0) {
        m_batch.insert(m_batch.end(), list.begin(), list.end());
        return;
    }
    ActivateBehaviours(list);
}

void World::EndBatch()
{
    // Only the end of the outermost batch goes on: at depth 2 the first call leaves 1 and returns,
    // the second reaches 0 and activates. A call without an open batch does nothing.
    if (m_batchDepth == 0 || --m_batchDepth > 0) return;
    std::vector<Behaviour*> batch;
    // Swapped out first, so a batch opened by one of the callbacks below collects into an empty
    // list.
    batch.swap(m_batch);
    // A behaviour can be queued more than once, for example when attached and again when its
    // object is switched on. Sorting by id puts the repeats side by side for unique to drop.
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
    ActivateBehaviours(batch);
}

void World::ActivateBehaviours(const std::vector<Behaviour*>& list)
{
    // Every Awake in the list runs before the first OnEnable, so an OnEnable can count on its
    // neighbours being awake. Both loops test the state again at each step, because an earlier
    // callback may have destroyed or hidden a later entry.
    for (Behaviour* b : list) {
        if (!Alive(b) || b->m_awoken || !b->gameObject()->activeInHierarchy()) continue;
        // Set before the call, so that switching the object off and on inside Awake does not run
        // Awake a second time.
        b->m_awoken = true;
        Call(b, "Awake", [b] { b->Awake(); });
        // Destroying itself (or its object) in Awake silences it for good.
        if (!Alive(b)) b->m_silenced = true;
    }
    for (Behaviour* b : list) {
        if (!Alive(b) || !b->m_awoken || !b->m_enabled || b->m_enableState) continue;
        if (!b->gameObject()->activeInHierarchy()) continue;
        // Set before OnEnable runs: if that callback disables the behaviour, SetEnabled finds it
        // enabled and sends the matching OnDisable.
        b->m_enableState = true;
        MarkRunning(b);
        if (!b->m_started) QueueStart(b);
        Call(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool activeOnly)
{
    // An inactive object hides its whole branch, so with activeOnly the walk does not look below
    // it. Otherwise parents come before their children.
    if (activeOnly && !go->m_activeSelf) return;
    out.push_back(go);
    for (Transform* child : go->m_transform->children()) CollectSubtree(child->gameObject(), out, activeOnly);
}

void World::DeactivateObjects(const std::vector<GameObject*>& objects)
{
    for (GameObject* go : objects) {
        // An inactive object's pose is seldom read again before it comes back.
        go->m_transform->ForgetWorldPose();
        // The size is read afresh each time round, since OnDisable may add or remove components of
        // this object.
        for (std::size_t i = 0; i < go->m_components.size(); ++i) {
            auto* b = AsBehaviour(go->m_components[i].get());
            if (!b || b->m_destroyState == DestroyState::Dead) continue;
            // Routines stop even on a disabled behaviour. Only the OnDisable below depends on the
            // enabled state, which pairs it with an earlier OnEnable.
            StopRoutinesOf(b);
            if (!b->m_enableState) continue;
            b->m_enableState = false;
            MarkRunning(b);
            if (!b->m_silenced) Call(b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
}

void World::SetActive(GameObject* go, bool value)
{
    if (go->m_activeSelf == value) return;
    if (go->m_destroyState >= DestroyState::Destroying) return;
    bool was = go->activeInHierarchy();
    std::vector<GameObject*> affected;
    // Gathered before the flag changes, because afterwards the activeOnly walk would stop at this
    // object and find nothing.
    if (was) CollectSubtree(go, affected, true);
    go->m_activeSelf = value;
    bool now = go->activeInHierarchy();
    // Under an inactive parent both values are false, so only the object's own flag changes and no
    // callback runs.
    if (was && !now) {
        DeactivateObjects(affected);
    } else if (!was && now) {
        CollectSubtree(go, affected, true);
        std::vector<Behaviour*> list;
        for (GameObject* o : affected)
            for (auto& c : o->m_components)
                if (auto* b = AsBehaviour(c.get())) list.push_back(b);
        QueueOrActivate(std::move(list));
    }
}

void World::SetEnabled(Behaviour* b, bool value)
{
    if (b->m_enabled == value) return;
    b->m_enabled = value;
    // A behaviour whose destruction is requested keeps m_enableState, so the teardown still sends
    // its OnDisable.
    if (!Alive(b)) return;
    if (value) {
        if (b->gameObject()->activeInHierarchy()) QueueOrActivate({b});
    } else if (b->m_enableState) {
        b->m_enableState = false;
        MarkRunning(b);
        if (!b->m_silenced) Call(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void World::Reparent(Transform* t, Transform* parent, const std::function<void()>& change)
{
    GameObject* go = t->gameObject();
    bool was = go->activeInHierarchy();
    std::vector<GameObject*> affected;
    // The objects that may go inactive are listed while the old parent still makes them active. A
    // move between two active parents gives no callbacks.
    if (was) CollectSubtree(go, affected, true);
    change();
    // A transform moved to the top level has no parent to take a scene from, so it stays in the
    // one it was in.
    SceneData* scene = parent ? parent->gameObject()->m_scene : go->m_scene;
    SetSceneRecursive(go, scene);
    bool now = go->activeInHierarchy();
    if (was && !now) {
        DeactivateObjects(affected);
    } else if (!was && now) {
        CollectSubtree(go, affected, true);
        std::vector<Behaviour*> list;
        for (GameObject* o : affected)
            for (auto& c : o->m_components)
                if (auto* b = AsBehaviour(c.get())) list.push_back(b);
        QueueOrActivate(std::move(list));
    }
}

void World::SetSceneRecursive(GameObject* go, SceneData* scene)
{
    go->m_scene = scene;
    for (Transform* child : go->m_transform->children()) SetSceneRecursive(child->gameObject(), scene);
}

void World::DetachFromParentOrScene(GameObject* go)
{
    Transform* t = go->m_transform;
    // An object is listed in one place, under its parent or among its scene's roots, and is
    // removed from that one. m_scene is left as it was, so a caller that moves the object
    // elsewhere must set it.
    if (t->m_parent) {
        EraseOne(t->m_parent->childrenToChange(), t);
        t->m_parent = nullptr;
        t->Reparented();
    } else if (go->m_scene) {
        EraseOne(go->m_scene->roots, go);
    }
}

void World::KeepAcrossLoads(Object* obj)
{
    if (!obj || obj->destroyRequested()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    if (go->m_transform->m_parent) {
        Log::Warning("DontDestroyOnLoad only works for root game objects (" + go->name() + ")");
        return;
    }
    SceneData* keep = keepScene();
    if (go->m_scene == keep) return;
    DetachFromParentOrScene(go);
    keep->roots.push_back(go);
    SetSceneRecursive(go, keep);
}

// --- destroy -------------------------------------------------------------

void World::RequestDestroy(Object* obj, float delay)
{
    if (!obj || obj->m_destroyState != DestroyState::None) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Destroying the Transform component is not allowed; destroy the game object instead");
        return;
    }
    if (delay > 0.0f) {
        // A later immediate Destroy of the same object still wins.
        m_timed.push_back({obj, obj->liveness(), Time::timeAsDouble() + delay});
        return;
    }
    // Marking the whole subtree now silences its updates at once, while OnDisable and OnDestroy
    // wait for ProcessDestroys. Entries in a later state are left alone, so a teardown under way
    // is not set back.
    obj->m_destroyState = DestroyState::Requested;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree, false);
        for (GameObject* o : subtree) {
            if (o->m_destroyState == DestroyState::None) o->m_destroyState = DestroyState::Requested;
            for (auto& c : o->m_components)
                if (c->m_destroyState == DestroyState::None) c->m_destroyState = DestroyState::Requested;
        }
    }
    m_pending.push_back({obj, obj->liveness(), 0.0});
}

void World::DestroyNow(Object* obj)
{
    // A merely requested object passes this test, as ProcessDestroys hands those in. One whose
    // teardown has begun is turned away, so destroying it again from its own OnDestroy has no
    // effect.
    if (!obj || obj->m_destroyState >= DestroyState::Destroying) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjects({go});
        return;
    }
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("Destroying the Transform component is not allowed; destroy the game object instead");
        return;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponent(c);
}

void World::DestroyComponent(Component* c)
{
    c->m_destroyState = DestroyState::Destroying;
    if (auto* b = AsBehaviour(c)) {
        StopRoutinesOf(b);
        if (b->m_enableState) {
            b->m_enableState = false;
            MarkRunning(b);
            if (!b->m_silenced) Call(b, "OnDisable", [b] { b->OnDisable(); });
        }
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (b->m_awoken && !b->m_silenced) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
        if (m_behaviours[b->m_slot] == b) {
            m_behaviours[b->m_slot] = nullptr;
            m_running[b->m_slot] = 0;
            ++m_holes;
        }
    }
    c->m_destroyState = DestroyState::Dead;
    if (c->m_liveness) c->m_liveness->alive = false;
    auto& list = c->gameObject()->m_components;
    // Searched for only now, since the callbacks above may have changed the list and moved its
    // entries.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Kept in the graveyard instead of freed, because the component's own code may still be
        // running further up the call stack.
        m_graveyard.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::DestroyObjects(const std::vector<GameObject*>& roots)
{
    std::vector<GameObject*> all;
    std::vector<GameObject*> tops;
    for (GameObject* root : roots) {
        if (root->m_destroyState >= DestroyState::Destroying) continue;
        tops.push_back(root);
        std::size_t first = all.size();
        CollectSubtree(root, all, false);
        // Parts of the subtree already being torn down belong to another call.
        all.erase(std::remove_if(all.begin() + first, all.end(),
                                 [](GameObject* o) { return o->m_destroyState >= DestroyState::Destroying; }),
                  all.end());
    }
    std::vector<Behaviour*> behaviours;
    for (GameObject* o : all) {
        o->m_destroyState = DestroyState::Destroying;
        for (auto& c : o->m_components) {
            // This also keeps a component from being listed twice when one root lies beneath
            // another, so its callbacks run once.
            if (c->m_destroyState >= DestroyState::Destroying) continue;
            c->m_destroyState = DestroyState::Destroying;
            if (auto* b = AsBehaviour(c.get())) behaviours.push_back(b);
        }
    }
    // All OnDisables come before the first OnDestroy, over all the roots together.
    for (Behaviour* b : behaviours) {
        StopRoutinesOf(b);
        if (!b->m_enableState) continue;
        b->m_enableState = false;
        MarkRunning(b);
        if (!b->m_silenced) Call(b, "OnDisable", [b] { b->OnDisable(); });
    }
    for (Behaviour* b : behaviours)
        if (b->m_awoken && !b->m_silenced) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
    // Detached only after the callbacks, so OnDestroy still sees the tree as it was. Only the tops
    // are unlinked; the objects below stay joined to their parents.
    for (GameObject* top : tops) DetachFromParentOrScene(top);
    for (GameObject* o : all) Bury(o);
}

void World::Bury(GameObject* go)
{
    // The components stay in the object's list and are freed along with it. Here they only give up
    // their slots and are marked dead.
    for (auto& c : go->m_components) {
        if (auto* b = AsBehaviour(c.get()); b && m_behaviours[b->m_slot] == b) {
            m_behaviours[b->m_slot] = nullptr;
            m_running[b->m_slot] = 0;
            ++m_holes;
        }
        c->m_destroyState = DestroyState::Dead;
        if (c->m_liveness) c->m_liveness->alive = false;
    }
    go->m_destroyState = DestroyState::Dead;
    if (go->m_liveness) go->m_liveness->alive = false;
    auto& slot = m_objects[go->m_slot];
    // The slot is empty if this object was buried already, so a second call neither moves it nor
    // counts another hole.
    if (slot.get() == go) {
        m_graveyard.push_back(std::move(slot));
        ++m_holes;
    }
}

void World::ProcessDestroys()
{
    double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < m_timed.size();) {
        // With a delay of 0.1f asked for at time 0, dueTime is about 0.1000000015. At time 0.1 the
        // bare comparison would fail, but with the margin 0.100001 is reached and the object goes
        // this frame.
        if (m_timed[i].dueTime <= now + kTimeEpsilon) {
            PendingDestroy due = m_timed[i];
            // The next entry slides into position i, so i advances only when nothing was erased.
            // The request made below lands in m_pending and is carried out by the loop that
            // follows.
            m_timed.erase(m_timed.begin() + static_cast<std::ptrdiff_t>(i));
            if (due.liveness->alive) RequestDestroy(due.object, 0.0f);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; those go in this same pass.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        // Copied, because callbacks inside DestroyNow can append to m_pending and move its
        // storage.
        PendingDestroy p = m_pending[i];
        if (p.liveness->alive) DestroyNow(p.object);
    }
    m_pending.clear();
}

void World::FlushGraveyard()
{
    // Destructors may release more objects; keep going until it stays empty.
    while (!m_graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> dead;
        // Swapped out so that a destructor that buries more objects adds to a fresh list, not to
        // the one being cleared.
        dead.swap(m_graveyard);
        // No Start waits for a behaviour that is about to be freed.
        std::erase_if(m_startQueue, [](const Behaviour* b) { return b->m_destroyState == DestroyState::Dead; });
        dead.clear();
    }
    // With 700 object slots and 900 behaviour slots, for example, the lists are closed up once 200
    // are empty.
    if (m_holes > 0 && m_holes * 8 >= m_objects.size() + m_behaviours.size()) Compact();
}

void World::Compact()
{
    // Order is kept, so slots still follow creation: A, empty, B becomes A, B, and B's slot goes
    // from 2 to 1. The phase loops hold indices across callbacks, so this must not run from within
    // one.
    m_holes = 0;
    std::size_t n = 0;
    for (auto& o : m_objects) {
        if (!o) continue;
        o->m_slot = static_cast<std::uint32_t>(n);
        m_objects[n++] = std::move(o);
    }
    m_objects.resize(n);
    n = 0;
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        Behaviour* b = m_behaviours[i];
        if (!b) continue;
        b->m_slot = static_cast<std::uint32_t>(n);
        m_running[n] = m_running[i];
        m_behaviours[n++] = b;
    }
    m_behaviours.resize(n);
    m_running.resize(n);
}

std::vector<GameObject*> World::LiveObjects() const
{
    std::vector<GameObject*> out;
    ForEachLiveObject([&](GameObject* go) { out.push_back(go); });
    return out;
}

// --- scenes -------------------------------------------------------------

SceneData* World::activeScene() { return m_active; }

SceneData* World::keepScene()
{
    if (!m_keep) {
        auto scene = std::make_unique<SceneData>();
        scene->handle = m_nextSceneHandle++;
        scene->name = "DontDestroyOnLoad";
        scene->keepAcrossLoads = true;
        // m_scenes holds its scenes by pointer, so m_keep stays valid when that vector grows.
        m_keep = scene.get();
        m_scenes.push_back(std::move(scene));
    }
    return m_keep;
}

SceneData* World::FindScene(std::uint64_t handle) const
{
    // Handles are handed out by a counter that is not set back, even by Reset, so the handle of a
    // removed scene finds nothing instead of a newer scene.
    for (auto& s : m_scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData* World::ReplaceActiveScene(std::string name, int buildIndex)
{
    std::vector<GameObject*> doomed;
    for (auto& s : m_scenes)
        if (!s->keepAcrossLoads) doomed.insert(doomed.end(), s->roots.begin(), s->roots.end());
    DestroyObjects(doomed);
    // Whatever OnDestroy made in the old scenes goes too, without callbacks of
    // its own scene to run in.
    for (auto& s : m_scenes) {
        if (s->keepAcrossLoads) continue;
        std::vector<GameObject*> late = s->roots;
        DestroyObjects(late);
    }
    std::erase_if(m_scenes, [](auto& s) { return !s->keepAcrossLoads; });
    auto scene = std::make_unique<SceneData>();
    scene->handle = m_nextSceneHandle++;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    m_active = scene.get();
    // The build target may have been one of the scenes just erased. Null makes new objects go to
    // the active scene.
    m_buildTarget = nullptr;
    m_scenes.push_back(std::move(scene));
    return m_active;
}

// --- frame phases ---------------------------------------------------------

void World::QueueStart(Behaviour* b)
{
    // The flag keeps a behaviour in the queue once, however often it is switched on. If it is
    // disabled when its turn comes, RunStarts drops it, and the next enabling queues it again.
    if (b->m_startQueued) return;
    b->m_startQueued = true;
    m_startQueue.push_back(b);
}

// The pending Starts of the behaviours there when the pass begins, in creation
// order. One enabled during the pass starts in it when its turn is still to
// come; one made during the pass, or whose turn has passed, waits for the next.
void World::RunStarts()
{
    if (m_startQueue.empty()) return;
    // Slots from n upward belong to behaviours made during this pass, which is how they are told
    // apart below.
    const std::size_t n = m_behaviours.size();
    auto bySlot = [](const Behaviour* a, const Behaviour* b) { return a->m_slot < b->m_slot; };
    std::vector<Behaviour*> due;
    due.swap(m_startQueue);
    std::sort(due.begin(), due.end(), bySlot);
    for (std::size_t i = 0; i < due.size(); ++i) {
        Behaviour* b = due[i];
        if (b->m_slot >= n) {
            m_startQueue.push_back(b);  // still queued: made during this pass
            continue;
        }
        b->m_startQueued = false;
        if (b->m_started || !b->m_enableState || !Alive(b)) continue;
        // Set before Start, so a Start that disables and enables its own behaviour does not queue
        // another one.
        b->m_started = true;
        MarkRunning(b);
        // Entries already there are the ones put off to the next pass. What this Start adds lies
        // behind them, so only that tail is sorted out.
        const std::size_t queued = m_startQueue.size();
        Call(b, "Start", [b] { b->Start(); });
        if (m_startQueue.size() == queued) continue;
        // Enabled by that Start: the ones whose turn is still to come join this pass.
        auto later =
            std::stable_partition(m_startQueue.begin() + static_cast<std::ptrdiff_t>(queued), m_startQueue.end(),
                                  [&](const Behaviour* q) { return q->m_slot <= b->m_slot || q->m_slot >= n; });
        if (later == m_startQueue.end()) continue;
        due.insert(due.end(), later, m_startQueue.end());
        m_startQueue.erase(later, m_startQueue.end());
        // Only the part after i is sorted, as the entries up to i have been dealt with.
        std::sort(due.begin() + static_cast<std::ptrdiff_t>(i) + 1, due.end(), bySlot);
    }
}

// One phase over every started, enabled behaviour, in creation order.
void World::RunStartedPhase(const char* phase, void (Behaviour::*callback)())
{
    // n is fixed at the start, so behaviours made by a callback wait for a later phase. The flags
    // are read as the loop reaches them, so one disabled earlier in the phase is passed over.
    for (std::size_t i = 0, n = m_behaviours.size(); i < n; ++i) {
        if (i + 8 <= n) {
            // Eight flags at a time over the long runs of waiting objects.
            std::uint64_t eight = 0;
            std::memcpy(&eight, m_running.data() + i, sizeof eight);
            if (eight == 0) {
                // The loop's own step adds the eighth: with flags 16 to 23 all zero, i goes to 23
                // and then to 24. The last few slots, fewer than eight, are tested singly.
                i += 7;
                continue;
            }
        }
        if (!m_running[i]) continue;
        Behaviour* b = m_behaviours[i];
        // The flag does not show a destroy request, so Alive still has to be asked.
        if (!b || !b->m_started || !b->m_enableState || !Alive(b)) continue;
        Call(b, phase, [b, callback] { (b->*callback)(); });
    }
}

void World::RunFixedUpdate() { RunStartedPhase("FixedUpdate", &Behaviour::FixedUpdate); }
void World::RunUpdate() { RunStartedPhase("Update", &Behaviour::Update); }
void World::RunLateUpdate() { RunStartedPhase("LateUpdate", &Behaviour::LateUpdate); }

void World::SendApplicationQuit()
{
    for (std::size_t i = 0, n = m_behaviours.size(); i < n; ++i) {
        Behaviour* b = m_behaviours[i];
        // Disabled behaviours are told as well, as long as they have had their Awake and their
        // object is active.
        if (!b || !b->m_awoken || b->m_silenced || !Alive(b) || !b->gameObject()->activeInHierarchy()) continue;
        Call(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

void World::SendApplicationFocus(bool hasFocus)
{
    for (std::size_t i = 0, n = m_behaviours.size(); i < n; ++i) {
        Behaviour* b = m_behaviours[i];
        if (!b || !b->m_awoken || b->m_silenced || !Alive(b) || !b->gameObject()->activeInHierarchy()) continue;
        Call(b, "OnApplicationFocus", [b, hasFocus] { b->OnApplicationFocus(hasFocus); });
    }
}

void World::SendTrigger(GameObject& target, TriggerMessage message, Collider& other)
{
    if (target.m_destroyState != DestroyState::None || !target.activeInHierarchy()) return;
    // Walked by index because a trigger callback may add or remove components on the target. Being
    // enabled is enough here; Start need not have run.
    for (std::size_t i = 0; i < target.m_components.size(); ++i) {
        auto* b = AsBehaviour(target.m_components[i].get());
        if (!b || !b->m_enableState || !Alive(b)) continue;
        switch (message) {
        case TriggerMessage::Enter: Call(b, "OnTriggerEnter", [&] { b->OnTriggerEnter(other); }); break;
        case TriggerMessage::Stay: Call(b, "OnTriggerStay", [&] { b->OnTriggerStay(other); }); break;
        case TriggerMessage::Exit: Call(b, "OnTriggerExit", [&] { b->OnTriggerExit(other); }); break;
        }
        // A contact that destroyed or hid the object ends its deliveries.
        if (target.m_destroyState != DestroyState::None || !target.activeInHierarchy()) return;
    }
}

void World::Reset()
{
    // Queued activations are dropped and the depth cleared, so nothing made by the callbacks below
    // is held back for a batch that no longer exists.
    m_batchDepth = 0;
    m_batch.clear();
    std::vector<GameObject*> all;
    for (auto& s : m_scenes) all.insert(all.end(), s->roots.begin(), s->roots.end());
    DestroyObjects(all);
    // Objects made by OnDestroy of the ones above go without callbacks' chance
    // to make more.
    for (int round = 0; round < 4; ++round) {
        std::vector<GameObject*> late;
        for (auto& s : m_scenes) late.insert(late.end(), s->roots.begin(), s->roots.end());
        if (late.empty()) break;
        DestroyObjects(late);
    }
    m_pending.clear();
    m_timed.clear();
    // The buried objects are freed while the scenes they point to still exist; m_scenes is emptied
    // only afterwards.
    FlushGraveyard();
    m_objects.clear();
    m_behaviours.clear();
    m_running.clear();
    m_startQueue.clear();
    m_holes = 0;
    m_scenes.clear();
    m_keep = nullptr;
    m_buildTarget = nullptr;
    auto scene = std::make_unique<SceneData>();
    scene->handle = m_nextSceneHandle++;
    scene->name = kUntitledScene;
    m_active = scene.get();
    m_scenes.push_back(std::move(scene));
}

}  // namespace engine::detail
