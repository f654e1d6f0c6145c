/*
 * Runs each piece of background work on a thread of its own and brings its end back to the polling
 * thread. LaunchBackground files the task and its thread in one mutex-guarded list, RunOnWorker
 * keeps a thrown exception and raises the finished flag, and PollBackgroundWork takes finished
 * workers off the list, joins them and only then marks their tasks done.
 */
#include "engine/core/BackgroundTask.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/detail/Background.h"
#include "engine/core/detail/World.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace detail {

namespace {

struct Worker {
    std::shared_ptr<BackgroundTaskBase> task;
    std::thread thread;
};

struct BackgroundState {
    std::mutex mutex;
    std::vector<Worker> workers;
};

BackgroundState& state()
{
    static BackgroundState s;
    return s;
}

}  // namespace

std::string BackgroundTaskBase::errorMessage() const
{
    if (!isDone() || !m_error) return {};
    try {
        std::rethrow_exception(m_error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void BackgroundTaskBase::RunOnWorker(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        m_error = std::current_exception();
    }
    // Stored last, with release: whoever reads true through finished() (acquire) also sees the
    // result and m_error written before it.
    m_finished.store(true, std::memory_order_release);
}

void LaunchBackground(std::shared_ptr<BackgroundTaskBase> task, std::function<void()> run)
{
    std::lock_guard lock(state().mutex);
    state().workers.push_back({std::move(task), std::thread(std::move(run))});
}

void PollBackgroundWork()
{
    std::vector<Worker> finished;
    {
        std::lock_guard lock(state().mutex);
        auto& ws = state().workers;
        const bool await = Runtime::awaitsBackgroundWork();
        for (std::size_t i = 0; i < ws.size();) {
            // Awaited, every task started so far is done by this frame; joined
            // below, in the order they were started.
            if (await || ws[i].task->finished()) {
                // The next worker slides into slot i after the erase, so i stays put.
                finished.push_back(std::move(ws[i]));
                ws.erase(ws.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Outside the lock: a `completed` handler may start more background work, which takes the same
    // non-recursive mutex.
    for (auto& w : finished) {
        w.thread.join();
        BackgroundTaskBase& task = *w.task;
        World::Call(nullptr, "background work", [&] { task.MarkDone(); });
        if (task.failed()) Log::Write(LogType::Exception, task.errorMessage(), "background work");
    }
}

}  // namespace detail

void WaitForBackgroundWork()
{
    std::vector<detail::Worker> all;
    {
        std::lock_guard lock(detail::state().mutex);
        // Swapped out so that the joins run unlocked; work that launches further work needs the
        // mutex to finish.
        all.swap(detail::state().workers);
    }
    for (auto& w : all) w.thread.join();
}

}  // namespace engine
