#include "engine/core/Handle.h"

#include "engine/core/detail/CloneContext.h"

namespace engine {
namespace detail {

CloneContext*& CurrentCloneContext()
{
    thread_local CloneContext* context = nullptr;
    return context;
}

HandleBase::HandleBase(Object* obj)
{
    if (obj && obj->m_liveness && obj->m_liveness->alive) {
        m_object = obj;
        m_liveness = obj->m_liveness;
    }
}

HandleBase::HandleBase(const HandleBase& other) : m_object(other.m_object), m_liveness(other.m_liveness) { Track(); }

HandleBase::HandleBase(HandleBase&& other) noexcept
    : m_object(other.m_object), m_liveness(std::move(other.m_liveness))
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
    Track();
    return *this;
}

HandleBase::~HandleBase()
{
    if (CloneContext* ctx = CurrentCloneContext()) ctx->handles.erase(this);
}

void HandleBase::Track()
{
    if (CloneContext* ctx = CurrentCloneContext()) ctx->handles.insert(this);
}

void HandleBase::Retarget(Object* obj)
{
    if (obj && obj->m_liveness) {
        m_object = obj;
        m_liveness = obj->m_liveness;
    } else {
        m_object = nullptr;
        m_liveness.reset();
    }
}

}  // namespace detail
}  // namespace engine
