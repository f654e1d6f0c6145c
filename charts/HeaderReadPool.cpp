/*
 * Runs header reads on worker threads: Read wraps the path in a task and queues it, a worker takes
 * it from the front, and running it fills the caller's future. Start has to come first, since
 * without a worker nothing empties the queue. The queue and the stop flag are shared under one
 * mutex.
 */
#include "charts/HeaderReadPool.h"

#include <system_error>

#include "charts/Serializer.h"

namespace orvex {

bool HeaderReadPool::Start()
{
    if (m_started) return Running();
    m_started = true;
    for (std::size_t i = 0; i < m_wanted; ++i) {
        try {
            m_workers.emplace_back(&HeaderReadPool::Work, this);
        } catch (const std::system_error&) {
            break;  // no thread to spare: work with those there are
        }
    }
    return Running();
}

HeaderReadPool::~HeaderReadPool()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so a worker between testing the condition and falling asleep cannot
        // miss the wake-up. A read already running is finished before join returns.
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

std::future<std::optional<ChartHeader>> HeaderReadPool::Read(std::string filePath)
{
    std::packaged_task<std::optional<ChartHeader>()> task(
        [path = std::move(filePath)] { return Serializer::ReadHeaderAhead(path); });
    auto result = task.get_future();
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(task));
    }
    m_wake.notify_one();
    return result;
}

void HeaderReadPool::Work()
{
    for (;;) {
        std::packaged_task<std::optional<ChartHeader>()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // Requests left at a stop are dropped: the scan that made them is gone.
            if (m_stopping) return;
            task = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Run without the lock, so other workers can take requests meanwhile. The task stores an
        // exception in the future, so it does not end the thread.
        task();
    }
}

}  // namespace orvex
