/*
 * Sends at most one web request per object and reduces its result to a connected flag, passing the
 * error text on only for a connection error.
 */
#include "state/InternetCheck.h"

#include "engine/web/WebRequest.h"

#include <cstdlib>

namespace orvex {

std::string InternetCheck::ConfiguredUrl()
{
    const char* url = std::getenv("ORVEX_INTERNET_CHECK_URL");
    return url ? std::string(url) : std::string();
}

InternetCheck::~InternetCheck() = default;

bool InternetCheck::Start(const std::string& url, Handler handler)
{
    // An empty address leaves m_started false, so a later Start with an address can still send.
    if (m_started || url.empty()) return false;
    m_started = true;
    m_request = engine::WebRequest::Get(url);
    m_request->OnCompleted([this, handler = std::move(handler)](engine::WebRequest& request) {
        m_done = true;
        const bool connected = request.result() != engine::WebResult::ConnectionError;
        if (handler) handler(connected, connected ? std::string() : request.error());
    });
    m_request->SendWebRequest();
    return true;
}

}  // namespace orvex
