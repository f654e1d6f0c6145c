/*
 * Holds actions posted from several threads in one mutex-guarded list until RunPending takes them
 * out and runs them. The same mutex guards the recorded main thread id.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/detail/MainThread.h"
#include "engine/core/detail/World.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    // Until MarkMainThread is called, the thread that first touches the queue counts as the main
    // one.
    std::thread::id mainThread = std::this_thread::get_id();
};

QueueState& state()
{
    static QueueState s;
    return s;
}

}  // namespace

namespace detail {
void MarkMainThread()
{
    std::lock_guard lock(state().mutex);
    state().mainThread = std::this_thread::get_id();
}
}  // namespace detail

void MainThreadQueue::Post(std::function<void()> action)
{
    if (!action) return;
    std::lock_guard lock(state().mutex);
    state().items.push_back(std::move(action));
}

std::size_t MainThreadQueue::pending()
{
    std::lock_guard lock(state().mutex);
    return state().items.size();
}

void MainThreadQueue::RunPending()
{
    std::vector<std::function<void()>> items;
    {
        std::lock_guard lock(state().mutex);
        // Taking the whole list empties the queue and lets the actions run unlocked, so one may
        // Post again; Clear no longer reaches those taken.
        items.swap(state().items);
    }
    for (auto& item : items) detail::World::Call(nullptr, "main-thread action", item);
}

bool MainThreadQueue::IsMainThread()
{
    std::lock_guard lock(state().mutex);
    return std::this_thread::get_id() == state().mainThread;
}

void MainThreadQueue::Clear()
{
    std::lock_guard lock(state().mutex);
    state().items.clear();
}

}  // namespace engine
