#include "engine/core/Object.h"

#include "engine/core/detail/World.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_liveness(std::make_shared<detail::Liveness>()) {}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    // Normally already false; an object freed some other way must not leave
    // handles pointing at freed memory either.
    if (m_liveness) m_liveness->alive = false;
}

namespace detail {
std::shared_ptr<Liveness> ObjectLiveness(const Object* obj) { return obj ? obj->m_liveness : nullptr; }
}  // namespace detail

void Object::Destroy(Object* obj, float delay) { detail::World::get().RequestDestroy(obj, delay); }

void Object::DestroyImmediate(Object* obj) { detail::World::get().DestroyNow(obj); }

void Object::DontDestroyOnLoad(Object* obj) { detail::World::get().KeepAcrossLoads(obj); }

}  // namespace engine
