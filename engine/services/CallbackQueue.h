#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Work a service owes the main thread: replies and events queued by a request
// (from any thread) and run, in order, when the main thread dispatches. A
// service never calls back inside the call that asked it, so callers can set
// up their state after asking, as with a real network service.
class CallbackQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was queued before this call; work queued while it runs waits
    // for the next dispatch, so a reply that asks again cannot loop forever.
    std::size_t Dispatch();
    std::size_t size() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
};

}  // namespace engine
