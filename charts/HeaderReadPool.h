#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "charts/ChartHeader.h"

namespace orvex {

// The library scan's header readers: a fixed set of worker threads that live
// for one scan. A worker keeps its parser and the parser's buffers (made for
// the largest chart text it met) from one song to the next; a thread per song
// mapped, faulted and freed them for every song, a third of the scan's CPU.
// The workers start with the first song to read: a scan whose every song has
// its row starts none.
class HeaderReadPool {
public:
    // Up to `workers` threads; fewer when the system gives no more.
    explicit HeaderReadPool(std::size_t workers) : m_wanted(workers) {}
    ~HeaderReadPool();
    HeaderReadPool(const HeaderReadPool&) = delete;
    HeaderReadPool& operator=(const HeaderReadPool&) = delete;

    // Starts the workers the first time; whether any runs. Without one the
    // caller reads for itself.
    bool Start();
    bool Running() const { return !m_workers.empty(); }
    // Queues the header read of a container, once Start said a worker runs;
    // the future holds its result (or the exception it threw). Requests are
    // taken in the order queued.
    std::future<std::optional<ChartHeader>> Read(std::string filePath);

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<std::optional<ChartHeader>()>> m_queue;
    bool m_stopping = false;
    std::size_t m_wanted;
    bool m_started = false;
    std::vector<std::thread> m_workers;
};

}  // namespace orvex
