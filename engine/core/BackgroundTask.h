#pragma once

#include "engine/core/AsyncOperation.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

namespace detail {

// The part of a background task the runtime tracks: the worker thread sets
// `finished`; the main thread notices it each frame (before Update) and only
// then marks the operation done, so isDone() and the result change on the
// main thread, between callbacks.
class BackgroundTaskBase : public AsyncOperation {
public:
    // Set by the worker when the work has returned or thrown.
    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    bool failed() const { return isDone() && m_error != nullptr; }
    // The message of the exception the work threw ("" when it did not).
    std::string errorMessage() const;
    std::exception_ptr error() const { return isDone() ? m_error : nullptr; }

protected:
    void RunOnWorker(const std::function<void()>& work);
    std::exception_ptr m_error;
    std::atomic<bool> m_finished{false};
};

void LaunchBackground(std::shared_ptr<BackgroundTaskBase> task, std::function<void()> run);

}  // namespace detail

// Work running on its own thread; the result is read on the main thread once
// isDone() (a routine can co_await the task). The work must not touch scene
// objects: hand such work to MainThreadQueue.
template <class T>
class BackgroundTask : public detail::BackgroundTaskBase {
public:
    // The value returned by the work; empty until done or when it threw.
    const std::optional<T>& result() const
    {
        static const std::optional<T> none;
        return isDone() ? m_result : none;
    }

    void Run(const std::function<T()>& work)
    {
        RunOnWorker([&] { m_result = work(); });
    }

private:
    std::optional<T> m_result;
};

template <>
class BackgroundTask<void> : public detail::BackgroundTaskBase {
public:
    void Run(const std::function<void()>& work) { RunOnWorker(work); }
};

// Starts `work` on a new thread and returns its task.
template <class F>
auto RunInBackground(F work) -> std::shared_ptr<BackgroundTask<std::invoke_result_t<F>>>
{
    using T = std::invoke_result_t<F>;
    auto task = std::make_shared<BackgroundTask<T>>();
    std::function<T()> fn = std::move(work);
    detail::LaunchBackground(task, [task, fn = std::move(fn)] { task->Run(fn); });
    return task;
}

// Blocks until every background thread has returned (shutdown and tests).
void WaitForBackgroundWork();

}  // namespace engine
