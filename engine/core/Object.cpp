#include "engine/core/Object.h"

#include "engine/core/detail/World.h"

#include <atomic>

namespace engine {

namespace {
// Ids are handed out in blocks per thread: a locked add per object would wait
// for every store still on its way to memory, and a track build makes
// objects by the ten thousand. On one thread the ids run 1, 2, 3 and on as before;
// they stay unique across threads, ordered within each.
std::atomic<int> g_nextIdBlock{1};
constexpr int kIdBlock = 4096;
struct IdBlock {
    int next;
    int end;
};
thread_local constinit IdBlock t_ids{};

int NextInstanceId()
{
    IdBlock& ids = t_ids;
    if (ids.next == ids.end) {
        ids.next = g_nextIdBlock.fetch_add(kIdBlock);
        ids.end = ids.next + kIdBlock;
    }
    return ids.next++;
}

}  // namespace

Object::Object() : m_instanceId(NextInstanceId()) {}

Object::Object(const Object&) : Object() {}

Object::~Object()
{
    if (!m_liveness) return;
    // Normally already false; an object freed some other way must not leave
    // handles pointing at freed memory either.
    m_liveness->alive = false;
    // The handles that still hold the flag keep it; the last one frees it.
    std::shared_ptr<detail::Liveness> own = std::move(m_liveness->self);
}

const std::shared_ptr<detail::Liveness>& Object::liveness() const
{
    if (!m_liveness) {
        auto made = std::make_shared<detail::Liveness>();
        made->alive = m_destroyState != detail::DestroyState::Dead;
        m_liveness = made.get();
        m_liveness->self = std::move(made);
    }
    return m_liveness->self;
}

namespace detail {
std::shared_ptr<Liveness> ObjectLiveness(const Object* obj) { return obj ? obj->liveness() : nullptr; }
}  // namespace detail

void Object::Destroy(Object* obj, float delay) { detail::World::get().RequestDestroy(obj, delay); }

void Object::DestroyImmediate(Object* obj) { detail::World::get().DestroyNow(obj); }

void Object::DontDestroyOnLoad(Object* obj) { detail::World::get().KeepAcrossLoads(obj); }

}  // namespace engine
