#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Collider;
class Rigidbody;

// The registry behind Physics: the colliders now in physics (kept by instance
// id, which gives every pass a deterministic order), the trigger contacts of
// the last step and the layer matrix. Main thread only.
//
// A contact exists between two colliders that overlap where at least one is a
// trigger, at least one has a rigid body (on its object or a parent; two
// colliders of one body never touch), and their layers collide. Each step:
// a new contact sends enter, a lasting one stay, one whose colliders no longer
// overlap (or no longer qualify) exit. A contact whose collider left physics
// (deactivated, disabled, destroyed) is dropped with no message at all.
//
// Messages go, pair by pair in order of the pair's (lower, higher) collider ids,
// first to the lower-id collider's side, then to the other: a side is the
// collider's object and, when the rigid body sits on another object (a
// parent), that object too. Each Behaviour there that is enabled gets it.
class PhysicsWorld {
public:
    static PhysicsWorld& get();

    void Add(Collider* c);
    void Remove(Collider* c);
    const std::map<int, Collider*>& colliders() const { return m_colliders; }

    void Step();
    void Reset();
    // Contacts alive after the last step (for tests and diagnostics).
    std::size_t contactCount() const { return m_contacts.size(); }

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    bool queriesHitTriggers = true;
    Vector3 gravity{0.0f, -9.81f, 0.0f};

private:
    PhysicsWorld();

    struct Contact {
        Handle<Collider> a, b;
        unsigned generationA = 0, generationB = 0;
    };
    using Key = std::pair<int, int>;

    std::map<int, Collider*> m_colliders;
    std::map<Key, Contact> m_contacts;
    std::uint32_t m_matrix[32];
    bool m_stepping = false;
};

}  // namespace engine
