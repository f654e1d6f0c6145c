#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class WebRequest;
}

namespace orvex {

// One GET of a public web page to learn whether the internet can be reached.
// Only a network error (no connection, name not resolved, transport failure)
// means offline; any answer, whatever its HTTP status, means online. The
// request runs on the web client's workers and its result arrives on the main
// thread with the frame loop's web dispatch, so the frame never waits for it.
class InternetCheck {
public:
    // connected, and the request's error text when not.
    using Handler = std::function<void(bool connected, const std::string& error)>;

    // The page asked when no other is configured. Empty: no request is made
    // and the game stays "connected" (it only turns offline on an error it
    // saw). Headless runs and CI must not reach outside the machine, so the
    // address is given by ORVEX_INTERNET_CHECK_URL, read at each Start.
    static std::string ConfiguredUrl();

    InternetCheck() = default;
    ~InternetCheck();
    InternetCheck(const InternetCheck&) = delete;
    InternetCheck& operator=(const InternetCheck&) = delete;

    // Sends the request unless one was already started; false when nothing
    // was sent (already started, or an empty address).
    bool Start(const std::string& url, Handler handler);

    bool started() const { return m_started; }
    bool done() const { return m_done; }

private:
    bool m_started = false;
    bool m_done = false;
    std::shared_ptr<engine::WebRequest> m_request;
};

}  // namespace orvex
