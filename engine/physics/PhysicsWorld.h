#pragma once

#include <algorithm>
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

    // Moves the bodies by their velocities, then finds the contacts.
    void Step();
    void Reset();
    // Contacts alive after the last step (for tests and diagnostics).
    std::size_t contactCount() const { return m_contacts.size(); }

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // Non-kinematic bodies with a collider: gravity when asked, then velocity.
    void IntegrateBodies(float dt);

    bool queriesHitTriggers = true;
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    // A collider's world volume as of the current poses.
    struct Volume {
        Collider* collider;
        int id;
        Shape shape;
        Bounds bounds;
    };
    // The volumes of every registered collider, sorted by their bounds' lower
    // edge along the axis where they spread out most (ties by instance id).
    // Kept until a pose, a collider's settings or the set of colliders
    // changes: the ray casts of one physics step and the step itself share
    // one computation. Whether a collider takes part is not kept; ask it.
    const std::vector<Volume>& Volumes();
    // The volumes whose bounds may meet `region`: a slice of Volumes() along
    // its axis, in that order. Every volume that meets the region is in it.
    template <class F>
    void ForEachVolumeNear(const Bounds& region, F&& f);
    // The same, stopping once `f` returns false.
    template <class F>
    void ForEachVolumeNearUntil(const Bounds& region, F&& f);

private:
    PhysicsWorld();

    struct Contact {
        Handle<Collider> a, b;
        unsigned generationA = 0, generationB = 0;
    };
    using Key = std::pair<int, int>;

    std::map<int, Collider*> m_colliders;
    std::uint64_t m_setEpoch = 1;  // moves with every Add and Remove
    std::vector<Volume> m_volumes;
    int m_volumeAxis = 2;
    float m_longestVolume = 0;  // along the axis
    std::uint64_t m_volumesPose = 0, m_volumesSettings = 0, m_volumesSet = 0;
    std::map<Key, Contact> m_contacts;
    std::uint32_t m_matrix[32];
    bool m_stepping = false;
};

template <class F>
void PhysicsWorld::ForEachVolumeNear(const Bounds& region, F&& f)
{
    const std::vector<Volume>& volumes = Volumes();
    const int axis = m_volumeAxis;
    const float from = region.min()[axis] - m_longestVolume;
    const float to = region.max()[axis];
    auto it = std::lower_bound(volumes.begin(), volumes.end(), from,
                               [axis](const Volume& v, float value) { return v.bounds.min()[axis] < value; });
    for (; it != volumes.end() && it->bounds.min()[axis] <= to; ++it) {
        if (it->bounds.Intersects(region)) f(*it);
    }
}

template <class F>
void PhysicsWorld::ForEachVolumeNearUntil(const Bounds& region, F&& f)
{
    const std::vector<Volume>& volumes = Volumes();
    const int axis = m_volumeAxis;
    const float from = region.min()[axis] - m_longestVolume;
    const float to = region.max()[axis];
    auto it = std::lower_bound(volumes.begin(), volumes.end(), from,
                               [axis](const Volume& v, float value) { return v.bounds.min()[axis] < value; });
    for (; it != volumes.end() && it->bounds.min()[axis] <= to; ++it) {
        if (it->bounds.Intersects(region) && !f(*it)) return;
    }
}

}  // namespace engine
