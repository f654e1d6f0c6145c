#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Transform;
class Component;

namespace detail {
class World;
class HandleBase;

// Shared between an object and the handles that point at it: the handles read
// `alive` to tell a destroyed object from a live one. The object keeps its own
// share in `self` (a plain pointer in the object is half the size of a shared
// one, and a track build makes objects by the ten thousand); it lets go of it
// when it is freed, and the block lives on while a handle still holds it.
struct Liveness {
    bool alive = true;
    std::shared_ptr<Liveness> self;
};

// The liveness flag of an object (for weak references kept outside handles).
std::shared_ptr<Liveness> ObjectLiveness(const Object* obj);

enum class DestroyState : unsigned char {
    None,        // live
    Requested,   // Destroy called; torn down at the end of the frame
    Destroying,  // its OnDisable/OnDestroy are running
    Dead,        // gone: handles read null, memory is released at the frame's end
};
}  // namespace detail

// Thrown when code goes through a handle whose object was destroyed (or a null
// one). The runner catches it like any other exception from a callback.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything that lives in a scene: game objects and their components.
// Each object has a process-unique integer id (game caches are keyed on it).
// Copying an object (as Instantiate does) gives the copy a new id.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int GetInstanceID() const { return m_instanceId; }
    virtual const std::string& name() const = 0;

    // Destroy was called (or the object is gone). A destroyed object gets no
    // further callbacks, routines or trigger contacts.
    bool destroyRequested() const { return m_destroyState != detail::DestroyState::None; }
    // Torn down: every handle to it reads null.
    bool isDestroyed() const { return m_destroyState == detail::DestroyState::Dead; }

    // Deferred destroy: the object (with its children, for a game object) is
    // torn down at the end of the frame, or `delay` seconds of scaled time
    // later. OnDisable and OnDestroy still run; raw pointers stay valid until
    // the end of the frame in which it is torn down.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Tears the object down now (OnDisable, OnDestroy, handles read null). Its
    // memory is still released only at the end of the frame, so a caller up the
    // stack never runs on freed memory.
    static void DestroyImmediate(Object* obj);
    // Keeps a root game object (or the object of a component) across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // A deep copy of a game object and everything under it: names (the copy's
    // root gets "(Clone)"), tags, layers, active flags, local poses, and every
    // component through its copy constructor. Handle fields that point inside
    // the copied tree are moved to the matching copies. The copy's Awakes, then
    // OnEnables, run inside this call (at the end of a scene builder when made
    // in one). Without a parent the copy takes the original's world pose; with
    // one it keeps the original's local pose, or its world pose when
    // instantiateInWorldSpace.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Copies the component's game object and returns the copy's matching component.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);

    // Components (or game objects) of type T in creation order; without
    // includeInactive only those on objects active in the hierarchy. Templates
    // and destroyed objects are never found. Defined in GameObject.h.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    friend class detail::World;
    friend class detail::HandleBase;
    friend std::shared_ptr<detail::Liveness> detail::ObjectLiveness(const Object*);

    // The flag the handles to this object share, made when the first one is
    // taken: most parts of a copied tree never get a handle.
    const std::shared_ptr<detail::Liveness>& liveness() const;

    int m_instanceId;
    detail::DestroyState m_destroyState = detail::DestroyState::None;
    bool m_isBehaviour = false;  // set by Behaviour, so the runtime needs no cast to find its callbacks
    // A component's copy function, as its number among those made (0: none).
    // It sits in room the fields above leave, so no component grows by it.
    std::uint16_t m_clonerIndex = 0;
    mutable detail::Liveness* m_liveness = nullptr;  // made on first need; owned through its `self`
};

inline void Destroy(Object* obj, float delay = 0.0f) { Object::Destroy(obj, delay); }
inline void DestroyImmediate(Object* obj) { Object::DestroyImmediate(obj); }
inline void DontDestroyOnLoad(Object* obj) { Object::DontDestroyOnLoad(obj); }

}  // namespace engine
