#pragma once

#include <cstddef>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a collision message carries: the other side of the touch.
struct Collision {
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// A behaviour that wants collision messages also derives from this. The
// messages reach the enabled behaviours of each side's object (and of its
// body's object when the body sits on a parent), like trigger contacts.
class CollisionReceiver {
public:
    virtual ~CollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

// Touches between solid colliders. Bodies are not pushed apart (there is no
// response): a touch is two solid (non-trigger) colliders that overlap, at
// least one of them on a moving (non-kinematic) rigid body, not both on the
// same body, on layers that collide. Each physics step after the trigger
// contacts: a new touch sends enter, a lasting one stay, an ended one exit;
// a collider that left physics drops its touches silently. Pairs are told in
// order of their (lower, higher) collider instance ids.
struct CollisionContacts {
    static void Step();
    static std::size_t contactCount();
    static void Reset();
};

}  // namespace engine
