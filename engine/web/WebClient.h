#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequest;
namespace detail {
struct WebClientCore;
struct WebJob;
}  // namespace detail

// Runs web requests: a small pool of worker threads (four by default) each
// doing one blocking transfer at a time, and one cookie jar that every request
// of this client shares, so a session cookie set by one answer goes with the
// next request. Finished requests wait in a queue until the main thread calls
// DispatchCompleted, which hands them their results and runs their handlers.
//
// A pool rather than a thread per request: the news panel can ask for a dozen
// pictures at once, and the server's own limits make more parallel transfers
// pointless.
class WebClient {
public:
    struct Cookie {
        std::string domain;
        std::string path;
        std::string name;
        std::string value;
        bool secure = false;
    };

    explicit WebClient(std::size_t workerCount = 4);
    // Aborts what is still running and joins the workers; undelivered requests
    // stay not done.
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // The process's client, made on first use.
    static WebClient& Default();
    // Tests: drops the process's client (its workers, queue and cookies).
    static void ResetDefault();

    // Main thread: delivers every finished request; returns how many.
    std::size_t DispatchCompleted();
    // Blocks until a finished request waits for dispatch, or the time runs out.
    bool WaitForCompleted(std::chrono::milliseconds timeout);
    // Sends the request and blocks, dispatching, until it is done or the time
    // runs out (then it is aborted). For the few reads the game makes blocking.
    bool SendAndWait(WebRequest& request, std::chrono::milliseconds timeout);

    // Blocks until no request waits for or runs on a worker (everything sent
    // so far is finished and waits for dispatch), or the time runs out.
    bool WaitUntilIdle(std::chrono::milliseconds timeout);

    // Requests sent on this client and not yet delivered.
    std::size_t pendingCount() const;

    std::vector<Cookie> Cookies() const;
    void ClearCookies();

private:
    friend class WebRequest;
    void Enqueue(const std::shared_ptr<detail::WebJob>& job);

    std::shared_ptr<detail::WebClientCore> m_core;
};

}  // namespace engine
