/*
 * Ties each handle to its object's shared liveness flag and, while a clone context is set on the
 * thread, records where handles appear and disappear. Copies, moves and assignments add an event
 * through Track and the destructor adds a closing one, so LiveHandles can later tell which
 * addresses still hold a handle.
 */
#include "engine/core/Handle.h"

#include "engine/core/detail/CloneContext.h"

#include <algorithm>

namespace engine {
namespace detail {

std::vector<HandleBase*> CloneContext::LiveHandles()
{
    // The stable sort keeps the events of one address in recorded order, so the last one decides.
    // With A made, B made, A destroyed, the order becomes A made, A destroyed, B made, and only B
    // is returned.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return std::less<HandleBase*>()(a.handle, b.handle); });
    std::vector<HandleBase*> live;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bool lastOfItsAddress = i + 1 == events.size() || events[i + 1].handle != events[i].handle;
        if (lastOfItsAddress && events[i].live) live.push_back(events[i].handle);
    }
    return live;
}

CloneContext*& CurrentCloneContext()
{
    thread_local CloneContext* context = nullptr;
    return context;
}

HandleBase::HandleBase(Object* obj)
{
    if (obj && !obj->isDestroyed()) {
        m_object = obj;
        m_liveness = obj->liveness();
    }
}

HandleBase::HandleBase(const HandleBase& other) : m_object(other.m_object), m_liveness(other.m_liveness) { Track(); }

HandleBase::HandleBase(HandleBase&& other) noexcept : m_object(other.m_object), m_liveness(std::move(other.m_liveness))
{
    other.m_object = nullptr;
    Track();
}

HandleBase& HandleBase::operator=(const HandleBase& other)
{
    m_object = other.m_object;
    m_liveness = other.m_liveness;
    Track();
    return *this;
}

HandleBase& HandleBase::operator=(HandleBase&& other) noexcept
{
    if (this != &other) {
        m_object = other.m_object;
        m_liveness = std::move(other.m_liveness);
        other.m_object = nullptr;
    }
    // Runs on self-move too; a repeated event for one address still yields one entry in
    // LiveHandles.
    Track();
    return *this;
}

HandleBase::~HandleBase()
{
    if (CloneContext* ctx = CurrentCloneContext()) ctx->events.push_back({this, false});
}

void HandleBase::Track()
{
    if (CloneContext* ctx = CurrentCloneContext()) ctx->events.push_back({this, true});
}

void HandleBase::Retarget(Object* obj)
{
    if (obj) {
        m_object = obj;
        m_liveness = obj->liveness();
    } else {
        m_object = nullptr;
        m_liveness.reset();
    }
}

}  // namespace detail
}  // namespace engine
