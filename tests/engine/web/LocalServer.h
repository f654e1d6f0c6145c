#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace orvex::testing {

// An HTTP server on 127.0.0.1 and a free port, serving on its own thread for
// the life of the object. Routes are added before Start.
class LocalServer {
public:
    httplib::Server server;

    void Start()
    {
        m_port = server.bind_to_any_port("127.0.0.1");
        // The socket listens from here on; connections queue until the loop accepts.
        m_thread = std::thread([this] { server.listen_after_bind(); });
    }

    ~LocalServer()
    {
        Release();
        // stop() only ends a loop that is already running: one issued before the
        // thread reaches it would be lost and the join below would never return.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_thread.joinable() && !server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        server.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    int port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // For handlers that must hang until the test lets them go (timeouts, aborts).
    void WaitForRelease()
    {
        std::unique_lock lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::seconds(20), [&] { return m_released; });
    }
    void Release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_cv.notify_all();
    }

private:
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_released = false;
};

}  // namespace orvex::testing
