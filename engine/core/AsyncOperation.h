#pragma once

#include "engine/core/Event.h"

#include <atomic>

namespace engine {

// Something that finishes on a later frame: a scene load, a web request, a file
// read, background work. isDone() and progress() are read on the main thread;
// `completed` is raised there once, when the operation finishes. A routine
// waits for it with `co_await operation` (a std::shared_ptr to it).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_done.load(); }
    float progress() const { return m_progress.load(); }
    // Only scene loads hold their activation; elsewhere it is recorded.
    bool allowSceneActivation() const { return m_allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowSceneActivation = allow; }
    int priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    Event<AsyncOperation&> completed;

    // For the owners of an operation (main thread).
    void SetProgress(float progress) { m_progress = progress; }
    // Sets progress to 1, isDone to true and raises `completed`, once.
    void MarkDone()
    {
        if (m_done.exchange(true)) return;
        m_progress = 1.0f;
        completed.Raise(*this);
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<float> m_progress{0.0f};
    bool m_allowSceneActivation = true;
    int m_priority = 0;
};

}  // namespace engine
