/*
 * Swaps the queue out under the lock and runs the batch unlocked, so work may call Post or Clear
 * without deadlocking; an empty function is dropped at the door.
 */
#include "engine/services/CallbackQueue.h"

namespace engine {

void CallbackQueue::Post(std::function<void()> work)
{
    if (!work) return;
    std::lock_guard lock(m_mutex);
    m_work.push_back(std::move(work));
}

std::size_t CallbackQueue::Dispatch()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_work);
    }
    for (auto& work : batch) work();
    return batch.size();
}

std::size_t CallbackQueue::size() const
{
    std::lock_guard lock(m_mutex);
    return m_work.size();
}

void CallbackQueue::Clear()
{
    std::lock_guard lock(m_mutex);
    m_work.clear();
}

}  // namespace engine
