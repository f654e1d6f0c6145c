#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/render/Graphics.h"
#include "engine/render/RenderGlobals.h"

namespace engine {
namespace {

// Linking this file brings the reset of the rendering globals with it.
const bool kResetsRegistered = (detail::RegisterRenderResets(), true);

constexpr size_t MAX_LOG = 65536;

int DefaultThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores == 0 ? 1 : cores), 1, RenderDevice::MAX_THREADS);
}

thread_local bool t_inPool = false;

// How long a thread waits awake for the next job (workers) or for the job's
// end (the caller) before it sleeps. A frame's passes follow one another a few
// microseconds apart, and a sleep costs a wake-up of tens of microseconds on
// each side; past this bound the thread sleeps, so an idle pool costs nothing.
constexpr std::chrono::microseconds SPIN_FOR{200};

void Relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// Spins until done() holds or SPIN_FOR has gone by; says whether it holds.
template <typename Done>
bool SpinUntil(const Done& done)
{
    const auto until = std::chrono::steady_clock::now() + SPIN_FOR;
    for (;;) {
        for (int i = 0; i < 64; ++i) {
            if (done()) return true;
            Relax();
        }
        // On a busy machine another thread, maybe one with this job's work,
        // gets the core; on an idle one this returns at once.
        std::this_thread::yield();
        if (std::chrono::steady_clock::now() >= until) return done();
    }
}

// Workers that wait for a job, run chunks of it and sleep again. Each of the
// job's threads has its own run of chunks, the same run for the same thread
// from job to job, so a pass after a pass of the same shape finds its texels
// still in that core's cache; a thread done with its run takes the rest of
// another's, so a slow or late thread holds nobody up.
class Pool {
public:
    ~Pool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }

    void Run(int threads, int chunks, const std::function<void(int)>& chunk)
    {
        Grow(threads - 1);
        {
            std::lock_guard lock(m_mutex);
            m_job = &chunk;
            m_runs = threads;
            for (int r = 0; r < threads; ++r) {
                m_next[r].store(chunks * r / threads);
                m_end[r] = chunks * (r + 1) / threads;
            }
            m_pending = chunks;
            m_generation.fetch_add(1, std::memory_order_release);
        }
        m_wake.notify_all();
        // A loop started from within one of the chunks runs where it was started.
        t_inPool = true;
        Work(0);
        t_inPool = false;
        SpinUntil([&] { return m_pending.load() == 0 && m_busy.load() == 0; });
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_pending == 0 && m_busy == 0; });
        m_job = nullptr;
    }

private:
    void Grow(int workers)
    {
        while (static_cast<int>(m_threads.size()) < workers) {
            const int run = static_cast<int>(m_threads.size()) + 1;
            m_threads.emplace_back([this, run] { Loop(run); });
        }
    }

    void Loop(int run)
    {
        t_inPool = true;
        std::uint64_t seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            // Awake a while first: the next pass's job is likely moments away.
            lock.unlock();
            SpinUntil([&] { return m_generation.load(std::memory_order_acquire) != seen; });
            lock.lock();
            m_wake.wait(lock, [&] { return m_stop || (m_generation.load() != seen && m_job); });
            if (m_stop) return;
            seen = m_generation.load();
            if (run >= m_runs) continue;  // this job needs fewer threads
            ++m_busy;
            lock.unlock();
            Work(run);
            lock.lock();
            --m_busy;
            if (m_pending == 0 && m_busy == 0) m_done.notify_all();
        }
    }

    // Its own run first, then what is left of the others'.
    void Work(int own)
    {
        for (int step = 0; step < m_runs; ++step) {
            const int run = (own + step) % m_runs;
            for (;;) {
                const int i = m_next[run].fetch_add(1);
                if (i >= m_end[run]) break;
                (*m_job)(i);
                // Only the last chunk takes the lock, to wake the waiting caller.
                if (m_pending.fetch_sub(1) == 1) {
                    std::lock_guard lock(m_mutex);
                    m_done.notify_all();
                }
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(int)>* m_job = nullptr;
    int m_runs = 0;
    std::array<std::atomic<int>, RenderDevice::MAX_THREADS> m_next{};
    std::array<int, RenderDevice::MAX_THREADS> m_end{};
    std::atomic<int> m_pending = 0;
    std::atomic<int> m_busy = 0;
    std::atomic<std::uint64_t> m_generation = 0;
    bool m_stop = false;
};

struct DeviceState {
    int threads = DefaultThreads();
    bool logging = true;
    std::vector<DeviceCommand> log;
};

DeviceState& State()
{
    static DeviceState state;
    return state;
}

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

}  // namespace

int RenderDevice::threadCount() { return State().threads; }

void RenderDevice::SetThreadCount(int count) { State().threads = std::clamp(count, 1, MAX_THREADS); }

void RenderDevice::ParallelFor(int count, const std::function<void(int, int)>& fn)
{
    if (count <= 0) return;
    // A fixed split into chunks of about count / 384 (at least 1), whatever
    // the thread count: a thread's last chunk is what the others may wait on
    // at the end of a pass, so chunks are small; a chunk costs one atomic step.
    const int size = std::max(1, (count + 383) / 384);
    const int chunks = (count + size - 1) / size;
    auto chunk = [&](int c) { fn(c * size, std::min(count, (c + 1) * size)); };
    const int threads = std::min(State().threads, chunks);
    if (threads <= 1 || t_inPool) {
        for (int c = 0; c < chunks; ++c) chunk(c);
        return;
    }
    const std::function<void(int)> job = chunk;
    ThePool().Run(threads, chunks, job);
}

void RenderDevice::Record(DeviceCommand command)
{
    DeviceState& s = State();
    if (!s.logging || s.log.size() >= MAX_LOG) return;
    s.log.push_back(std::move(command));
}

const std::vector<DeviceCommand>& RenderDevice::log() { return State().log; }

void RenderDevice::ClearLog() { State().log.clear(); }

void RenderDevice::SetLogging(bool on) { State().logging = on; }

bool RenderDevice::logging() { return State().logging && State().log.size() < MAX_LOG; }

std::vector<const DeviceCommand*> RenderDevice::Dispatches(const std::string& kernel)
{
    std::vector<const DeviceCommand*> out;
    for (const DeviceCommand& c : State().log)
        if (c.kind == DeviceCommand::Kind::Dispatch && (kernel.empty() || c.kernel == kernel)) out.push_back(&c);
    return out;
}

void RenderDevice::Reset()
{
    DeviceState& s = State();
    s.threads = DefaultThreads();
    s.logging = true;
    s.log.clear();
    s.log.shrink_to_fit();
    ComputeShader::ResetRegistry();
    Graphics::ResetPrograms();
}

}  // namespace engine
