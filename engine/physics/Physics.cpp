/*
 * Keeps the registry of colliders, steps the trigger contacts between them and answers ray and
 * sphere queries. Both the step and the queries read one cached list of world volumes sorted along
 * a sweep axis, which is rebuilt when a pose, a setting or the set of colliders has changed. A
 * step moves the bodies first, then sweeps the list for overlapping pairs, compares them with the
 * pairs of the last step and only then sends messages. Queries take a slice of the same list,
 * filter it by layer, trigger flag and activity, and sort what they found so that results do not
 * depend on sweep order. The layer name table at the end is separate state.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

Vector3 Abs3(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Asked afresh by each step and query, because the cached volumes also hold colliders that are
// disabled, inactive or about to be destroyed.
bool Participates(const Collider* c)
{
    if (!c->inPhysics() || c->destroyRequested() || !c->enabled()) return false;
    const GameObject* go = c->gameObject();
    return go && !go->destroyRequested() && go->activeInHierarchy();
}

// Turns the caller's choice into a plain flag once per query, so the global setting is read before
// the volumes are walked and not for each collider.
bool HitsTriggers(QueryTriggerInteraction q)
{
    if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::get().queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

// Whether a query may see the collider.
// The layer and trigger tests come first: they are cheap, and a query with a
// narrow mask skips most colliders before their hierarchy is walked.
bool Filtered(const Collider* c, std::uint32_t layerMask, bool withTriggers)
{
    const GameObject* go = c->gameObject();
    if (!go || !LayerMask(layerMask).Contains(go->layer())) return false;
    return !c->isTrigger() || withTriggers;
}

// The full test for ray casts. The sphere queries call its two halves themselves, so that they can
// put the shape test in between.
bool Queried(const Collider* c, std::uint32_t layerMask, bool withTriggers)
{
    return Filtered(c, layerMask, withTriggers) && Participates(c);
}

// A query's region padded for rounding: a volume that meets the query must
// never be dropped by the broad phase.
Bounds Padded(Bounds region)
{
    // The padding grows with the largest coordinate, as float rounding does. With a farthest
    // coordinate of 1000 the amount is 2 * (0.001 + 0.01) = 0.022; near the origin it falls to
    // about 0.002.
    const Vector3 far = Vector3::Max(Abs3(region.min()), Abs3(region.max()));
    region.Expand(2.0f * (1e-3f + 1e-5f * Mathf::Max(Mathf::Max(far.x, far.y), far.z)));
    return region;
}

// The objects told about a contact of `c`: its own, and its body's when that differs.
void Deliver(Collider& c, TriggerMessage message, Collider& other)
{
    GameObject* own = c.gameObject();
    if (!own) return;
    // Held as a handle because the first message runs game code, which may destroy the body's
    // object before its turn comes.
    Handle<GameObject> bodyObject;
    if (Rigidbody* body = c.attachedRigidbody(); body && body->gameObject() != own) bodyObject = body->gameObject();
    SendTriggerMessage(*own, message, other);
    if (GameObject* extra = bodyObject.get()) SendTriggerMessage(*extra, message, other);
}

}  // namespace

// ---- PhysicsWorld -------------------------------------------------------------

PhysicsWorld& PhysicsWorld::get()
{
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld()
{
    // All bits set: until told otherwise, each of the 32 layers collides with every layer, itself
    // included.
    std::fill(std::begin(m_matrix), std::end(m_matrix), 0xFFFFFFFFu);
    // Made on first use (the first collider or query), which is early enough:
    // before that there is nothing to step.
    Runtime::AddHook(
        FramePhase::PhysicsStep,
        [] {
            PhysicsWorld::get().Step();
            // Solid touches come after the trigger contacts of the same step.
            CollisionContacts::Step();
        },
        0, true);
    // The handlers reach the world through get() when they run, so they hold no pointer to an
    // object still being constructed.
    Runtime::AddResetHandler([] { PhysicsWorld::get().Reset(); });
}

void PhysicsWorld::Add(Collider* c)
{
    // Moving the epoch makes the next Volumes() call rebuild its list; without it a new collider
    // would stay unseen until some pose or setting changed.
    m_colliders[c->GetInstanceID()] = c;
    ++m_setEpoch;
}

void PhysicsWorld::Remove(Collider* c)
{
    auto it = m_colliders.find(c->GetInstanceID());
    // The pointer is compared as well as the id, so a collider that is not the registered one
    // neither evicts the holder of that id nor forces a rebuild.
    if (it != m_colliders.end() && it->second == c) {
        m_colliders.erase(it);
        ++m_setEpoch;
    }
}

const std::vector<PhysicsWorld::Volume>& PhysicsWorld::Volumes()
{
    // All three stamps must match for the list to be reused. The returned reference is to the
    // member itself, so a later rebuild or Reset() invalidates pointers into it.
    if (m_volumesPose == Transform::poseEpoch() && m_volumesSettings == Collider::settingsEpoch() &&
        m_volumesSet == m_setEpoch)
        return m_volumes;
    m_volumes.clear();
    m_volumes.reserve(m_colliders.size());
    for (const auto& [id, c] : m_colliders) {
        if (!c->gameObject()) continue;
        Shape shape = c->worldShape();
        m_volumes.push_back({c, id, shape, shapes::BoundsOf(shape)});
    }
    // The axis where the volumes spread out most (down the track, usually).
    int axis = 2;
    // The spread is measured between bounds centers. For centers spanning (4, 1, 90) the axis
    // becomes 2 (z), where the fewest volumes share a stretch and the sweep can stop soonest.
    // Equal spreads keep the lower axis, and an empty list keeps 2.
    if (!m_volumes.empty()) {
        Vector3 lo = m_volumes[0].bounds.center, hi = lo;
        for (const Volume& v : m_volumes) {
            lo = Vector3::Min(lo, v.bounds.center);
            hi = Vector3::Max(hi, v.bounds.center);
        }
        const Vector3 spread = hi - lo;
        axis = 0;
        if (spread.y > spread[axis]) axis = 1;
        if (spread.z > spread[axis]) axis = 2;
    }
    // The id settles equal edges, which gives a total order: std::sort is not stable, and the
    // buffer query's choice of colliders depends on this order.
    std::sort(m_volumes.begin(), m_volumes.end(), [axis](const Volume& x, const Volume& y) {
        const float a = x.bounds.min()[axis], b = y.bounds.min()[axis];
        return a != b ? a < b : x.id < y.id;
    });
    // The list is sorted by lower edges only, so a volume that starts well before a region can
    // still reach into it. ForEachVolumeNear starts its search this far back: for a region from 50
    // and a longest volume of 10, it starts just below 40.
    float longest = 0;
    for (const Volume& v : m_volumes) longest = Mathf::Max(longest, v.bounds.max()[axis] - v.bounds.min()[axis]);
    m_volumeAxis = axis;
    // Padded: the lengths were rounded once more than the edges.
    m_longestVolume = longest * (1.0f + 1e-5f) + 1e-4f;
    m_volumesPose = Transform::poseEpoch();
    m_volumesSettings = Collider::settingsEpoch();
    m_volumesSet = m_setEpoch;
    return m_volumes;
}

bool PhysicsWorld::LayersCollide(int a, int b) const
{
    // A layer out of range collides with nothing; the check also keeps the index and the shift
    // within 32.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (m_matrix[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    // Both halves of the matrix are written so that the order of the arguments never matters: for
    // layers 3 and 5, bit 5 of row 3 and bit 3 of row 5 change together.
    if (collide) {
        m_matrix[a] |= 1u << b;
        m_matrix[b] |= 1u << a;
    } else {
        m_matrix[a] &= ~(1u << b);
        m_matrix[b] &= ~(1u << a);
    }
}

// Registered colliders stay registered. Contacts are dropped without an exit message, so a pair
// that still overlaps gets a new enter at the next step.
void PhysicsWorld::Reset()
{
    m_contacts.clear();
    m_volumes.clear();
    // The set epoch starts at 1 and only grows, so a stamp of 0 cannot match and the next
    // Volumes() call rebuilds the cleared list.
    m_volumesSet = 0;
    std::fill(std::begin(m_matrix), std::end(m_matrix), 0xFFFFFFFFu);
    queriesHitTriggers = true;
    gravity = {0.0f, -9.81f, 0.0f};
}

void PhysicsWorld::Step()
{
    if (m_stepping) return;  // a trigger callback asked for a step: ignore
    m_stepping = true;
    // Bodies move before Volumes() is asked, so the contacts are found at the new positions.
    IntegrateBodies(Time::fixedDeltaTime());

    // What the pair loop needs, read once per collider. The shape pointer leads into the cached
    // volumes, so entries must not be used once messages go out: a callback may cause a rebuild.
    struct Entry {
        Collider* collider;
        const Shape* shape;
        Bounds bounds;
        int layer;
        bool trigger;
        Rigidbody* body;
    };
    // The volumes come sorted along their axis already: that is the order the
    // sweep and prune below needs.
    const std::vector<Volume>& volumes = Volumes();
    const int axis = m_volumeAxis;
    std::vector<Entry> entries;
    entries.reserve(volumes.size());
    for (const Volume& v : volumes) {
        Collider* c = v.collider;
        if (!Participates(c)) continue;
        entries.push_back({c, &v.shape, v.bounds, c->gameObject()->layer(), c->isTrigger(), c->attachedRigidbody()});
    }

    // Sweep and prune along the axis, then test the survivors exactly.
    std::map<Key, Contact> current;
    // Each pair is met once, from the entry with the lower edge. If p ends at 5 and q starts at 6,
    // every later entry starts at 6 or beyond, so the inner loop can stop there.
    for (std::size_t oi = 0; oi < entries.size(); ++oi) {
        const Entry& p = entries[oi];
        float reach = p.bounds.max()[axis];
        for (std::size_t oj = oi + 1; oj < entries.size(); ++oj) {
            const Entry& q = entries[oj];
            if (q.bounds.min()[axis] > reach) break;
            // The cheap rejections run before the exact shape test: two solids, no body on either
            // side, one shared body, layers that ignore each other, bounds apart.
            if (!p.trigger && !q.trigger) continue;
            if (!p.body && !q.body) continue;
            if (p.body && p.body == q.body) continue;
            if (!LayersCollide(p.layer, q.layer)) continue;
            if (!p.bounds.Intersects(q.bounds)) continue;
            if (!shapes::Overlap(*p.shape, *q.shape)) continue;
            // The lower id goes first, so a pair has the same key in every step whichever entry
            // the sweep met first. Without this a change of axis could turn a lasting contact into
            // an exit and an enter.
            const Entry& lo = p.collider->GetInstanceID() < q.collider->GetInstanceID() ? p : q;
            const Entry& hi = &lo == &p ? q : p;
            current.emplace(Key{lo.collider->GetInstanceID(), hi.collider->GetInstanceID()},
                            Contact{lo.collider, hi.collider, lo.collider->generation(), hi.collider->generation()});
        }
    }

    struct Event {
        TriggerMessage message;
        Handle<Collider> a, b;
    };
    // Messages are queued and sent only after all comparing is done, since callbacks may change
    // colliders, layers or poses.
    std::vector<std::pair<Key, Event>> events;

    // Contacts of the last step: lasting, ended (exit) or silently gone.
    for (auto& [key, old] : m_contacts) {
        Collider* a = old.a.get();
        Collider* b = old.b.get();
        // A generation that differs from the recorded one means the old contact is over even
        // though the collider is there. It ends silently, and if the pair overlaps now, the loop
        // below sends enter instead of stay.
        bool stillThere = a && b && Participates(a) && Participates(b) && a->generation() == old.generationA &&
                          b->generation() == old.generationB;
        if (!stillThere) continue;  // left physics: no exit
        if (current.count(key)) {
            events.push_back({key, {TriggerMessage::Stay, old.a, old.b}});
        } else {
            events.push_back({key, {TriggerMessage::Exit, old.a, old.b}});
        }
    }
    for (auto& [key, contact] : current) {
        auto it = m_contacts.find(key);
        bool lasting = it != m_contacts.end() && it->second.generationA == contact.generationA &&
                       it->second.generationB == contact.generationB && it->second.a.get() && it->second.b.get();
        if (!lasting) events.push_back({key, {TriggerMessage::Enter, contact.a, contact.b}});
    }
    // Stays, exits and enters were collected in two passes; sorting by key merges them into one
    // order by collider ids.
    std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // Stored before delivery, so a callback that asks for the contact count sees this step's
    // contacts, and one that calls Reset() clears them without touching the local event list.
    m_contacts = std::move(current);

    // The handles are resolved again before each side, as an earlier callback may have destroyed
    // either collider; the remaining messages of that pair are then skipped.
    for (auto& [key, e] : events) {
        if (Collider* a = e.a.get(); a && e.b.get()) Deliver(*a, e.message, *e.b.get());
        if (Collider* b = e.b.get(); b && e.a.get()) Deliver(*b, e.message, *e.a.get());
    }
    m_stepping = false;
}

// ---- Physics ------------------------------------------------------------------

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

bool Physics::queriesHitTriggers() { return PhysicsWorld::get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::get().queriesHitTriggers = value; }
Vector3 Physics::gravity() { return PhysicsWorld::get().gravity; }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::get().gravity = g; }

// Gathers every hit among the volumes near the ray, then sorts them. The other ray casts all end
// up here.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    // Written as a negated comparison so that a NaN distance is turned away together with negative
    // ones. A distance of 0 is allowed.
    if (ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return hits;
    const bool withTriggers = HitsTriggers(triggers);
    PhysicsWorld& world = PhysicsWorld::get();
    auto test = [&](const PhysicsWorld::Volume& v) {
        if (!Queried(v.collider, layerMask, withTriggers)) return;
        ShapeHit h;
        // A collider with its own surface, such as a mesh, is tested against that surface; its
        // cached shape is just the box around it and would report hits where there are no
        // triangles.
        const bool hit = v.collider->hasOwnSurface() ? v.collider->RaycastSurface(ray, maxDistance, h)
                                                     : shapes::Raycast(ray, v.shape, maxDistance, h);
        if (hit) hits.push_back({h.point, h.normal, h.distance, v.collider});
    };
    // With the default infinite distance the end point is infinite, or NaN where a direction
    // component is 0, and no box can be built from it. Such rays test every volume instead of a
    // slice.
    const Vector3 end = ray.GetPoint(maxDistance);
    if (std::isfinite(end.x) && std::isfinite(end.y) && std::isfinite(end.z)) {
        Bounds region;
        region.SetMinMax(Vector3::Min(ray.origin, end), Vector3::Max(ray.origin, end));
        world.ForEachVolumeNear(Padded(region), test);
    } else {
        for (const PhysicsWorld::Volume& v : world.Volumes()) test(v);
    }
    // Volumes arrive in sweep order, which says nothing about distance along the ray. Ids settle
    // equal distances so that the front hit is the same on each run.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->GetInstanceID() < y.collider->GetInstanceID();
    });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers)
{
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

// Collects and sorts all hits to take the nearest, so it costs as much as RaycastAll. On a miss
// `hit` keeps its former contents.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers)
{
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers)
{
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

// Unlike the ray casts this tests the cached shape even for a collider with its own surface, so a
// mesh counts by its box.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers)
{
    std::vector<Collider*> out;
    const bool withTriggers = HitsTriggers(triggers);
    const Shape probe{SphereShape{center, radius}};
    auto test = [&](const PhysicsWorld::Volume& v) {
        // The shape test before the hierarchy walk: many colliders near a query miss it.
        if (Filtered(v.collider, layerMask, withTriggers) && shapes::Overlap(probe, v.shape) &&
            Participates(v.collider))
            out.push_back(v.collider);
    };
    const Bounds region = shapes::BoundsOf(probe);
    PhysicsWorld& world = PhysicsWorld::get();
    // A negative or non-finite radius or center gives no usable region for the slice, so the shape
    // test is left to decide over all volumes.
    if (radius >= 0.0f && std::isfinite(region.extents.x) && std::isfinite(region.center.x) &&
        std::isfinite(region.center.y) && std::isfinite(region.center.z)) {
        world.ForEachVolumeNear(Padded(region), test);
    } else {
        for (const PhysicsWorld::Volume& v : world.Volumes()) test(v);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers)
{
    // Needed before the walk: the test below writes first and checks the room afterwards, so it
    // relies on at least one free slot.
    if (results.empty()) return 0;
    const bool withTriggers = HitsTriggers(triggers);
    const Shape probe{SphereShape{center, radius}};
    std::size_t found = 0;
    auto test = [&](const PhysicsWorld::Volume& v) {
        if (Filtered(v.collider, layerMask, withTriggers) && shapes::Overlap(probe, v.shape) &&
            Participates(v.collider))
            results[found++] = v.collider;
        // Stops the walk as soon as the buffer is full. With two slots and three touching
        // colliders, the two with the lowest edges along the axis are kept.
        return found < results.size();
    };
    const Bounds region = shapes::BoundsOf(probe);
    PhysicsWorld& world = PhysicsWorld::get();
    if (radius >= 0.0f && std::isfinite(region.extents.x) && std::isfinite(region.center.x) &&
        std::isfinite(region.center.y) && std::isfinite(region.center.z)) {
        world.ForEachVolumeNearUntil(Padded(region), test);
    } else {
        for (const PhysicsWorld::Volume& v : world.Volumes())
            if (!test(v)) break;
    }
    // Only the filled part is sorted; slots past `found` keep whatever the caller had there.
    std::sort(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(found),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    return static_cast<int>(found);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    PhysicsWorld::get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2)
{
    // A layer outside 0 to 31 reads as ignored, because LayersCollide answers false for it.
    return !PhysicsWorld::get().LayersCollide(layer1, layer2);
}

// Each body once, in the order of its first collider, so a step moves the
// same bodies the same way on every run.
void PhysicsWorld::IntegrateBodies(float dt)
{
    // Collected before anything moves, so a body with several colliders is listed, and later
    // moved, only once.
    std::vector<Rigidbody*> bodies;
    for (const auto& [id, c] : m_colliders) {
        if (!Participates(c)) continue;
        Rigidbody* body = c->attachedRigidbody();
        if (!body || body->isKinematic() || std::find(bodies.begin(), bodies.end(), body) != bodies.end()) continue;
        bodies.push_back(body);
    }
    for (Rigidbody* body : bodies) {
        // Velocity is updated before position, so gravity acts within the same step: from rest
        // with dt 0.02 and gravity -9.81, velocity becomes -0.1962 and the body moves by
        // -0.003924.
        if (body->useGravity()) body->SetVelocity(body->velocity() + gravity * dt);
        const Vector3 v = body->velocity();
        if (v.x != 0 || v.y != 0 || v.z != 0) body->SetPosition(body->position() + v * dt);
    }
}

// Runs the trigger step alone; the solid touches of CollisionContacts are stepped by the runtime
// hook. Called from within a trigger callback it does nothing.
void Physics::Simulate() { PhysicsWorld::get().Step(); }

void Physics::Reset() { PhysicsWorld::get().Reset(); }

// ---- LayerMask ----------------------------------------------------------------

namespace {

// Built on first use, so it is ready even for code that runs during static initialization. Slots
// without a name, such as 3, hold empty strings.
std::array<std::string, 32>& LayerNames()
{
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name)
{
    // Without this check an empty name would match the first unnamed slot and return it as a real
    // layer.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < LAYER_COUNT; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= LAYER_COUNT) return "";
    return LayerNames()[layer];
}

// Names that match no layer add no bit. "Default" and "Water" give 1 | 16 = 17, and a list of
// unknown names gives 0, which no layer passes.
std::uint32_t LayerMask::GetMask(const std::vector<std::string>& names)
{
    std::uint32_t mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

// Names are not checked for duplicates: if two layers share one, NameToLayer finds the lower
// index.
void LayerMask::SetLayerName(int layer, const std::string& name)
{
    if (layer < 0 || layer >= LAYER_COUNT) return;
    LayerNames()[layer] = name;
}

// Must list the same names as the initial table in LayerNames(). Physics::Reset() does not call
// it, so renamed layers outlast a physics reset.
void LayerMask::ResetNames()
{
    auto& names = LayerNames();
    names.fill("");
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

}  // namespace engine
