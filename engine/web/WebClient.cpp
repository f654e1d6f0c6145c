/*
 * Runs web requests on a pool of worker threads and gives their results back on the thread that
 * dispatches. Enqueue puts a job in the queue, a worker transfers it and moves it to the done
 * list, and DispatchCompleted delivers it to the request that owns it. Workers share cookies and
 * DNS results through one curl share handle. The default client is dispatched by a hook before
 * Update, while SendAndWait dispatches by itself and blocks until its request is done.
 */
#include "engine/web/WebClient.h"

#include "engine/core/Runtime.h"

#include "engine/web/WebRequest.h"
#include "engine/web/detail/WebJob.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>

namespace engine {

namespace detail {

// State shared by the client and its workers. queueMutex guards queue, running and stopping;
// doneMutex guards done. inFlight has no lock and must stay on the main thread. Jobs refer back to
// this object through `client`, so it is held by shared_ptr.
struct WebClientCore {
    std::mutex queueMutex;
    std::condition_variable queueCv;
    std::condition_variable idleCv;
    std::deque<std::shared_ptr<WebJob>> queue;
    std::vector<std::shared_ptr<WebJob>> running;  // one slot per worker
    bool stopping = false;

    mutable std::mutex doneMutex;
    std::condition_variable doneCv;
    std::deque<std::shared_ptr<WebJob>> done;
    std::vector<std::shared_ptr<WebJob>> inFlight;  // sent, not yet settled (main thread)

    std::vector<std::thread> workers;

    CURLSH* share = nullptr;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> shareLocks;

    void WorkerLoop(std::size_t slot)
    {
        for (;;) {
            std::shared_ptr<WebJob> job;
            {
                std::unique_lock lock(queueMutex);
                queueCv.wait(lock, [&] { return stopping || !queue.empty(); });
                // Stopping is checked before the queue, so a shutdown leaves waiting jobs
                // untransferred.
                if (stopping) return;
                job = std::move(queue.front());
                queue.pop_front();
                // The slot is filled under the same lock as the pop. Otherwise WaitUntilIdle could
                // see an empty queue and empty slots while a job was between the two.
                running[slot] = job;
            }
            // A job aborted while it waited goes back without a transfer.
            if (!job->aborted) PerformTransfer(*job, share);
            // Handed back before the slot clears, so an idle client has nothing left to hand back.
            Finish(job);
            {
                std::lock_guard lock(queueMutex);
                running[slot].reset();
            }
            idleCv.notify_all();
        }
    }

    // Called by the workers and, through NotifyDone, from elsewhere, so the same job can be in the
    // done list twice; DispatchCompleted copes with that.
    void Finish(const std::shared_ptr<WebJob>& job)
    {
        {
            std::lock_guard lock(doneMutex);
            done.push_back(job);
        }
        doneCv.notify_all();
    }
};

// Does nothing once the client's core is gone. While it runs, the locked pointer keeps the core
// alive.
void NotifyDone(const std::shared_ptr<WebJob>& job)
{
    if (auto core = job->client.lock()) core->Finish(job);
}

}  // namespace detail

namespace {

std::once_flag g_curlInit;
std::unique_ptr<WebClient> g_default;

// Curl names the kind of data it is about to use, and each kind has its own mutex, so a thread
// using cookies does not block one using DNS results.
void LockShare(CURL*, curl_lock_data data, curl_lock_access, void* user)
{
    static_cast<detail::WebClientCore*>(user)->shareLocks[data].lock();
}

void UnlockShare(CURL*, curl_lock_data data, void* user)
{
    static_cast<detail::WebClientCore*>(user)->shareLocks[data].unlock();
}

}  // namespace

// The order matters: the lock callbacks are in place before any data is shared, and `running` has
// its final size before the first thread starts, because workers index into it. Threads take a
// plain pointer to the core, which is valid because the destructor joins them.
WebClient::WebClient(std::size_t workerCount) : m_core(std::make_shared<detail::WebClientCore>())
{
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_core->share = curl_share_init();
    curl_share_setopt(m_core->share, CURLSHOPT_LOCKFUNC, LockShare);
    curl_share_setopt(m_core->share, CURLSHOPT_UNLOCKFUNC, UnlockShare);
    curl_share_setopt(m_core->share, CURLSHOPT_USERDATA, m_core.get());
    curl_share_setopt(m_core->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_share_setopt(m_core->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);

    // With no workers, queued requests would wait forever.
    if (workerCount == 0) workerCount = 1;
    m_core->running.resize(workerCount);
    for (std::size_t i = 0; i < workerCount; ++i) {
        m_core->workers.emplace_back([core = m_core.get(), i] { core->WorkerLoop(i); });
    }
}

// Marks waiting and running jobs as aborted, wakes the idle workers and joins them all. The share
// handle is released after the joins, since transfers use it until then. Results still in the done
// list are not delivered.
WebClient::~WebClient()
{
    {
        std::lock_guard lock(m_core->queueMutex);
        m_core->stopping = true;
        for (auto& job : m_core->queue) job->aborted = true;
        for (auto& job : m_core->running) {
            if (job) job->aborted = true;
        }
    }
    m_core->queueCv.notify_all();
    for (auto& worker : m_core->workers) worker.join();
    curl_share_cleanup(m_core->share);
    m_core->share = nullptr;
}

// Creates the client on first use and again after a reset. The hook and reset handler are
// registered once and outlast the client, which is why the hook checks for null.
WebClient& WebClient::Default()
{
    static bool hooked = false;
    if (!hooked) {
        // The frame loop hands finished requests their results before Update,
        // so a routine waiting on one resumes in the same frame.
        hooked = true;
        Runtime::AddHook(
            FramePhase::PreUpdate,
            [] {
                if (!g_default) return;
                // An awaited run hands back every request sent so far, whatever its transfer took.
                if (Runtime::awaitsBackgroundWork()) g_default->WaitUntilIdle(std::chrono::hours(24));
                g_default->DispatchCompleted();
            },
            0, true);
        Runtime::AddResetHandler([] { ResetDefault(); });
    }
    if (!g_default) g_default = std::make_unique<WebClient>();
    return *g_default;
}

void WebClient::ResetDefault() { g_default.reset(); }

void WebClient::Enqueue(const std::shared_ptr<detail::WebJob>& job)
{
    // The job must be complete before it enters the queue, because a worker may take it as soon as
    // the lock is released.
    job->client = m_core;
    m_core->inFlight.push_back(job);
    {
        std::lock_guard lock(m_core->queueMutex);
        m_core->queue.push_back(job);
    }
    m_core->queueCv.notify_one();
}

// Delivers finished requests and returns how many got their result for the first time. Requests
// still running just have their progress refreshed.
std::size_t WebClient::DispatchCompleted()
{
    std::deque<std::shared_ptr<detail::WebJob>> finished;
    {
        std::lock_guard lock(m_core->doneMutex);
        // Swapping the list out keeps the lock short and lets Deliver run without it, so workers
        // can go on finishing jobs meanwhile.
        finished.swap(m_core->done);
    }
    // Live progress for those still running, so progress() moves frame by frame.
    for (auto& job : m_core->inFlight) {
        if (job->owner && !job->owner->isDone()) job->owner->SetProgress(job->owner->downloadProgress());
    }
    std::size_t delivered = 0;
    for (auto& job : finished) {
        // An aborted job comes back twice (from Abort and from its worker); the
        // request takes the first and ignores the second.
        if (job->owner) {
            bool wasDelivered = job->owner->m_delivered;
            job->owner->Deliver();
            if (!wasDelivered) ++delivered;
        }
    }
    // Count jobs, not deliveries, so a request destroyed in flight still leaves the count.
    for (auto& job : finished) {
        // A job that came back twice is removed from inFlight once; `settled` also covers the
        // second copy turning up in a later call.
        if (!job->settled) {
            job->settled = true;
            std::erase(m_core->inFlight, job);
        }
    }
    return delivered;
}

// Returns at once if results are already waiting, and false on timeout. It delivers nothing;
// DispatchCompleted must follow.
bool WebClient::WaitForCompleted(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_core->doneMutex);
    return m_core->doneCv.wait_for(lock, timeout, [&] { return !m_core->done.empty(); });
}

// Blocks the caller, yet other requests that finish meanwhile are delivered here too. On timeout
// the request is aborted and dispatched once more before returning false.
bool WebClient::SendAndWait(WebRequest& request, std::chrono::milliseconds timeout)
{
    request.SendWebRequest(*this);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!request.isDone()) {
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            request.Abort();
            DispatchCompleted();
            return false;
        }
        // The cast drops fractions: with 0.4 ms left the wait is 0 ms, and the loop spins briefly
        // until the deadline. It may also wake for another request's result, hence the isDone test
        // around it.
        WaitForCompleted(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        DispatchCompleted();
    }
    return true;
}

// Idle means nothing queued and no worker holding a job. Since workers hand a job back before
// clearing their slot, the results are already in the done list when this returns true, but still
// need dispatching.
bool WebClient::WaitUntilIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_core->queueMutex);
    return m_core->idleCv.wait_for(lock, timeout, [&] {
        return m_core->queue.empty() &&
               std::all_of(m_core->running.begin(), m_core->running.end(), [](const auto& job) { return !job; });
    });
}

std::size_t WebClient::pendingCount() const { return m_core->inFlight.size(); }

// Reads the shared cookies through a temporary curl handle attached to the share. If the handle
// cannot be made, the list is empty, which looks the same as having no cookies.
std::vector<WebClient::Cookie> WebClient::Cookies() const
{
    std::vector<Cookie> cookies;
    CURL* handle = curl_easy_init();
    if (!handle) return cookies;
    curl_easy_setopt(handle, CURLOPT_SHARE, m_core->share);
    curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
    curl_slist* list = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_COOKIELIST, &list) == CURLE_OK) {
        // Netscape lines: domain, subdomains, path, secure, expiry, name, value.
        for (curl_slist* line = list; line; line = line->next) {
            std::vector<std::string> f;
            std::stringstream in(line->data);
            std::string field;
            while (std::getline(in, field, '\t')) f.push_back(field);
            // Six fields are enough: getline yields no final field after a trailing tab, so a
            // cookie with an empty value arrives without its seventh.
            if (f.size() < 6) continue;
            Cookie c;
            c.domain = f[0];
            // Curl marks HttpOnly cookies with this 10-character prefix on the domain; it is not
            // part of the name.
            if (c.domain.rfind("#HttpOnly_", 0) == 0) c.domain.erase(0, 10);
            c.path = f[2];
            c.secure = f[3] == "TRUE";
            c.name = f[5];
            c.value = f.size() > 6 ? f[6] : "";
            cookies.push_back(std::move(c));
        }
        // Curl hands ownership of the list to the caller.
        curl_slist_free_all(list);
    }
    curl_easy_cleanup(handle);
    return cookies;
}

void WebClient::ClearCookies()
{
    CURL* handle = curl_easy_init();
    if (!handle) return;
    curl_easy_setopt(handle, CURLOPT_SHARE, m_core->share);
    // Through the share this empties the cookies of the whole client, not just of this temporary
    // handle.
    curl_easy_setopt(handle, CURLOPT_COOKIELIST, "ALL");
    curl_easy_cleanup(handle);
}

}  // namespace engine
