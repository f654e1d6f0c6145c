#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Rigidbody;

// Base of the collision volumes. A collider takes part in physics while it is
// enabled and its object is active in the hierarchy; its size follows the
// object's world (lossy) scale, read afresh every physics step.
//
// It is a Behaviour only so the runtime tells it when it leaves or rejoins the
// scene: leaving (deactivation, disabling, destruction) drops its contacts
// without any trigger exit, and rejoining while still overlapping starts a
// new contact (a new enter). Set `enabled` through SetEnabled.
//
// Detection is discrete: overlaps are tested at each physics step only, so a
// collider that moves further than its own size in one step can pass through
// another without a contact. The game keeps the fixed step at 1/90 s or less,
// which is small enough for orbs and notes at play speeds; faster movers must
// sweep with a ray cast between steps.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value) { m_isTrigger = value; }

    // World-space axis-aligned box around the collider (empty when it is out of physics).
    Bounds bounds() const;
    // The rigid body on this object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;
    // Closest point of the collider's volume to p (p itself when inside).
    Vector3 ClosestPoint(const Vector3& p) const;
    bool Raycast(const Ray& ray, float maxDistance, ShapeHit& hit) const;

    // The collider's volume in world space, from the current transform.
    virtual Shape worldShape() const = 0;
    // A collider whose surface is none of the shapes (a mesh) answers ray
    // casts itself; its worldShape() is then the box around it, for the broad
    // phase and for contacts.
    virtual bool hasOwnSurface() const { return false; }
    virtual bool RaycastSurface(const Ray&, float, ShapeHit&) const { return false; }

    // In physics now: enabled, active, not destroyed.
    bool inPhysics() const { return m_inPhysics; }
    // Counts the times the collider joined physics; a contact made in an older
    // generation is gone.
    unsigned generation() const { return m_generation; }

    // Moves whenever a collider's own volume settings change (centre, size,
    // radius, height, axis); with the transforms' pose epoch it tells when a
    // world volume kept from before is stale.
    static std::uint64_t settingsEpoch() { return s_settingsEpoch; }

protected:
    Collider();
    Collider(const Collider& other);

    static void SettingsChanged() { ++s_settingsEpoch; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isTrigger = false;
    bool m_inPhysics = false;
    mutable bool m_bodyFound = false;  // of the look below
    unsigned m_generation = 0;
    // The body found last and the hierarchy and bodies it was found in: the
    // physics step asks for every collider's body at every step, and the
    // answer changes only when a parent or a body does.
    mutable Handle<Rigidbody> m_body;
    mutable std::uint64_t m_bodyStamp = 0;  // hierarchy epoch of the look; 0: never looked
    mutable std::uint64_t m_bodiesSeen = 0;
    static inline std::uint64_t s_settingsEpoch = 1;
};

}  // namespace engine
