/*
 * Finds overlapping pairs of solid colliders on each step, compares them with the pairs of the
 * previous step and sends enter, stay and exit messages. The step first gathers candidates, then
 * builds the current pairs, derives events from the difference, stores the new pairs and only then
 * calls receivers. Handles and generation numbers let it notice colliders that died or left
 * physics in between. The pairs live in one function-local state that a runtime reset clears.
 */
#include <algorithm>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

namespace {

enum class Message { Enter, Stay, Exit };

struct Touch {
    // Handles rather than pointers, because a collider may be destroyed before the next step looks
    // at the pair.
    Handle<Collider> a, b;
    unsigned generationA = 0, generationB = 0;
};

struct State {
    std::map<std::pair<int, int>, Touch> touches;
    bool stepping = false;
    State()
    {
        // Runs once, when the state is first used, so the reset handler is registered a single
        // time.
        Runtime::AddResetHandler([] { CollisionContacts::Reset(); });
    }
};

State& state()
{
    static State s;
    return s;
}

// Applied both to new candidates and to remembered touches, so a collider switched to a trigger
// while touching loses its touches without an exit.
bool Solid(const Collider* c)
{
    if (!c->inPhysics() || c->destroyRequested() || !c->enabled() || c->isTrigger()) return false;
    const GameObject* go = c->gameObject();
    return go && !go->destroyRequested() && go->activeInHierarchy();
}

bool Moving(const Rigidbody* body) { return body && !body->isKinematic(); }

void SendTo(GameObject& target, Message message, Collider& other)
{
    Collision collision{&other};
    for (Component* component : target.GetAllComponents()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // The receiver interface is not a Component, so this casts across to a sibling base and
        // gives null for components that don't implement it.
        auto* receiver = dynamic_cast<CollisionReceiver*>(component);
        // Checked at each component's turn, so one disabled by an earlier receiver gets no
        // message.
        if (!behaviour || !receiver || !behaviour->isActiveAndEnabled() || behaviour->destroyRequested()) continue;
        try {
            switch (message) {
            case Message::Enter: receiver->OnCollisionEnter(collision); break;
            case Message::Stay: receiver->OnCollisionStay(collision); break;
            case Message::Exit: receiver->OnCollisionExit(collision); break;
            }
        } catch (const std::exception& e) {
            Log::Exception(e, "OnCollision");
        }
        // A receiver may have destroyed or deactivated the object; the remaining components are
        // then skipped.
        if (target.destroyRequested() || !target.activeInHierarchy()) return;
    }
}

void Deliver(Collider& c, Message message, Collider& other)
{
    // Both objects are held by handle before the first message, since a receiver may destroy
    // either. The body's object is set only when it differs, or the same components would be told
    // twice.
    Handle<GameObject> own = c.gameObject();
    Handle<GameObject> bodyObject;
    if (Rigidbody* body = c.attachedRigidbody(); body && body->gameObject() != own.get())
        bodyObject = body->gameObject();
    if (GameObject* go = own.get()) SendTo(*go, message, other);
    if (GameObject* go = bodyObject.get()) SendTo(*go, message, other);
}

}  // namespace

void CollisionContacts::Step()
{
    State& s = state();
    // A receiver that triggers another step returns here, so touches and events are not processed
    // twice.
    if (s.stepping) return;
    s.stepping = true;
    PhysicsWorld& world = PhysicsWorld::get();

    struct Entry {
        Collider* collider;
        // Kept by pointer, so the volumes must stay in place until the pair loop ends; messages go
        // out only after that.
        const Shape* shape;
        Bounds bounds;
        Rigidbody* body;
        int layer;
    };
    std::vector<Entry> entries;
    for (const PhysicsWorld::Volume& v : world.Volumes()) {
        if (!Solid(v.collider)) continue;
        entries.push_back(
            {v.collider, &v.shape, v.bounds, v.collider->attachedRigidbody(), v.collider->gameObject()->layer()});
    }

    std::map<std::pair<int, int>, Touch> current;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const Entry& p = entries[i];
            const Entry& q = entries[j];
            // Cheap tests come first and the exact overlap last, as this loop visits every pair of
            // entries.
            if (!Moving(p.body) && !Moving(q.body)) continue;
            if (p.body && p.body == q.body) continue;
            if (!world.LayersCollide(p.layer, q.layer)) continue;
            if (!p.bounds.Intersects(q.bounds) || !shapes::Overlap(*p.shape, *q.shape)) continue;
            // Putting the lower id first gives a pair the same key whatever the entry order: ids 7
            // and 3 make (3, 7) either way.
            const bool pLow = p.collider->GetInstanceID() < q.collider->GetInstanceID();
            const Entry& lo = pLow ? p : q;
            const Entry& hi = pLow ? q : p;
            current.emplace(std::pair{lo.collider->GetInstanceID(), hi.collider->GetInstanceID()},
                            Touch{lo.collider, hi.collider, lo.collider->generation(), hi.collider->generation()});
        }
    }

    struct Event {
        std::pair<int, int> key;
        Message message;
        Handle<Collider> a, b;
    };
    std::vector<Event> events;
    for (auto& [key, old] : s.touches) {
        Collider* a = old.a.get();
        Collider* b = old.b.get();
        const bool there =
            a && b && Solid(a) && Solid(b) && a->generation() == old.generationA && b->generation() == old.generationB;
        if (!there) continue;  // left physics: no exit
        events.push_back({key, current.count(key) ? Message::Stay : Message::Exit, old.a, old.b});
    }
    for (auto& [key, touch] : current) {
        auto it = s.touches.find(key);
        // A collider that left and rejoined has a new generation, so its pair got neither stay nor
        // exit above and gets an enter here, even if the overlap never ended.
        const bool lasting = it != s.touches.end() && it->second.generationA == touch.generationA &&
                             it->second.generationB == touch.generationB && it->second.a.get() && it->second.b.get();
        if (!lasting) events.push_back({key, Message::Enter, touch.a, touch.b});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.key < y.key; });
    // The new pairs are stored before any receiver runs, so contactCount() called from one already
    // reports this step.
    s.touches = std::move(current);

    for (Event& e : events) {
        // The lower id's side is told first. Both handles are read again for each side, because
        // the first delivery may destroy either collider.
        if (Collider* a = e.a.get(); a && e.b.get()) Deliver(*a, e.message, *e.b.get());
        if (Collider* b = e.b.get(); b && e.a.get()) Deliver(*b, e.message, *e.a.get());
    }
    s.stepping = false;
}

std::size_t CollisionContacts::contactCount() { return state().touches.size(); }

void CollisionContacts::Reset()
{
    State& s = state();
    // Forgets the touches without sending exits; overlaps that persist count as new on the next
    // step.
    s.touches.clear();
    s.stepping = false;
}

}  // namespace engine
