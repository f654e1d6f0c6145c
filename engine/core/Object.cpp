#include "engine/core/Object.h"

#include "engine/core/detail/World.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

// The liveness flag is made on first ask (a handle, a routine, an event's
// subscriber): most objects are never held that way, and a song's notes
// number tens of thousands.
Object::Object() : m_instanceId(g_nextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    // Normally already false; an object freed some other way must not leave
    // handles pointing at freed memory either.
    if (m_liveness) m_liveness->alive = false;
}

namespace detail {
std::shared_ptr<Liveness> ObjectLiveness(const Object* obj)
{
    if (!obj) return nullptr;
    if (!obj->m_liveness) {
        auto made = std::make_shared<Liveness>();
        made->alive = obj->m_destroyState != DestroyState::Dead;
        // Every object lives on the heap, never as a const object.
        const_cast<Object*>(obj)->m_liveness = std::move(made);
    }
    return obj->m_liveness;
}
}  // namespace detail

void Object::Destroy(Object* obj, float delay) { detail::World::get().RequestDestroy(obj, delay); }

void Object::DestroyImmediate(Object* obj) { detail::World::get().DestroyNow(obj); }

void Object::DontDestroyOnLoad(Object* obj) { detail::World::get().KeepAcrossLoads(obj); }

}  // namespace engine
