#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace engine {

// Marks an object as a body for trigger contacts (a contact needs a rigid body
// on at least one side) and groups the colliders on it and its children: two
// colliders of the same body never touch each other.
//
// Dynamics without collisions: each physics step a body that is not
// kinematic and has a collider takes gravity into its velocity (only when it
// asks for gravity; none by default, so a body only the game moves stays
// put) and moves by its velocity. Contacts stay triggers: nothing bounces or
// stops. Position and rotation are the object's transform.
class Rigidbody : public Component {
public:
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool value) { m_isKinematic = value; }
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool value) { m_useGravity = value; }
    float mass() const { return m_mass; }
    void SetMass(float value) { m_mass = value; }
    Vector3 velocity() const { return m_velocity; }
    void SetVelocity(const Vector3& v) { m_velocity = v; }
    Vector3 angularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(const Vector3& v) { m_angularVelocity = v; }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    // Kinematic moves: placed at once (nothing interpolates here).
    void MovePosition(const Vector3& p) { SetPosition(p); }
    void MoveRotation(const Quaternion& q) { SetRotation(q); }

    // Force as a change of velocity over one fixed step (force / mass * dt),
    // or straight as a velocity change; ignored on kinematic bodies.
    void AddForce(const Vector3& force, float fixedDeltaTime);
    void AddVelocityChange(const Vector3& delta);

    // Moves whenever a body is made, copied or freed: a collider's body found
    // before is then looked up again.
    static std::uint64_t bodiesEpoch() { return s_bodiesEpoch; }

private:
    struct Counted {
        Counted() { ++s_bodiesEpoch; }
        Counted(const Counted&) { ++s_bodiesEpoch; }
        Counted& operator=(const Counted&) { return *this; }
        ~Counted() { ++s_bodiesEpoch; }
    };
    static inline std::uint64_t s_bodiesEpoch = 1;
    Counted m_counted;

    bool m_isKinematic = false;
    bool m_useGravity = false;
    float m_mass = 1.0f;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
};

}  // namespace engine
