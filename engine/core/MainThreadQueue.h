#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work that other threads hand to the main thread. Post may be called from any
// thread; the frame loop runs what was posted before Update, in posting order
// (work posted while it runs waits for the next frame). An exception from an
// item is logged and the rest still run.
class MainThreadQueue {
public:
    static void Post(std::function<void()> action);
    static std::size_t pending();
    // Runs what is queued now (the frame loop calls it; tests may too).
    static void RunPending();
    // The thread that runs the frame loop.
    static bool IsMainThread();
    static void Clear();
};

}  // namespace engine
