#pragma once

#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioClip;
class Texture2D;
class WebClient;
class WebForm;
namespace detail {
struct WebJob;
}

// How a request ended. InProgress until it is done.
enum class WebResult {
    InProgress,
    Success,
    ConnectionError,      // no connection, name not resolved, refused, timed out, aborted, file unreadable
    ProtocolError,        // the server answered with an HTTP error status; its body is kept
    DataProcessingError,  // the body arrived but could not be decoded (texture, audio)
};

const char* ToString(WebResult result);

// Header names compare without regard to case, as HTTP has them.
struct HeaderNameLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};
using HeaderMap = std::map<std::string, std::string, HeaderNameLess>;

// The body a finished request received.
class DownloadHandler {
public:
    const std::string& text() const { return m_body; }
    std::span<const std::uint8_t> data() const
    {
        return {reinterpret_cast<const std::uint8_t*>(m_body.data()), m_body.size()};
    }

private:
    friend class WebRequest;
    std::string m_body;
};

// One HTTP(S) or file:// request, an AsyncOperation: configure it, send it
// with SendWebRequest, then read its results once isDone() is true; a routine
// waits for it with `co_await request`. The transfer runs on one of the
// client's worker threads; the results, isDone, `completed` and the
// OnCompleted handlers reach the request only on the main thread, when the
// client dispatches finished work (the frame loop does so before Update for
// the process's client), so nothing a caller reads changes within a frame.
//
// file:// addresses are read from disk on the worker ("file://" + an absolute
// path, spaces and all); an HTTP server's redirect can never lead to one.
// Destroying an unfinished request aborts it and drops its handlers.
class WebRequest : public AsyncOperation {
public:
    enum class Download { Buffer, Texture, AudioClip };

    explicit WebRequest(std::string url, std::string method = "GET");
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // Form POST: url-encoded fields, or multipart when the form has binary parts.
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> PostJson(std::string url, std::string json);
    // Downloads whose body is decoded once it has arrived; a body that does not
    // decode ends as DataProcessingError.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);
    // Ogg Vorbis or WAV, told apart by the data; `stream` keeps the encoded
    // bytes and decodes while the clip plays. The clip is named after the
    // address's file name without its extension.
    static std::shared_ptr<WebRequest> GetAudioClip(std::string url, bool stream = false);

    // --- set-up; ignored once sent ---
    void SetRequestHeader(std::string name, std::string value);
    void SetBody(std::string body, std::string contentType);
    // Whole-request limit in seconds; 0 waits as long as the transfer takes.
    void SetTimeout(double seconds);
    // Off sends no "Expect: 100-continue" before a body.
    void SetUseHttpContinue(bool use);
    // At most MAX_REDIRECTS are followed, whatever the limit: a longer chain is
    // a connection error. A request to https never follows a redirect to http,
    // so nothing it sends (a login's form, a cookie) can go out in clear.
    static constexpr int MAX_REDIRECTS = 5;
    void SetRedirectLimit(int limit);
    // Trust only the certificates of this PEM file for https (certificate and
    // host checks stay on); "" keeps the default of SetDefaultCaFile.
    void SetCaFile(std::string path);
    // A reply body over this many bytes ends the request as
    // DataProcessingError without keeping it; 0 takes any size.
    void SetMaxReplyBytes(std::uint64_t bytes);
    // The CA file every new request starts with ($ORVEX_CA_FILE by default;
    // "" trusts the system's certificates). An engine reset reads the
    // environment again.
    static void SetDefaultCaFile(std::string path);
    static const std::string& DefaultCaFile();

    const std::string& url() const;
    const std::string& method() const;
    Download downloadKind() const;
    double timeout() const;
    const std::string& caFile() const;

    // --- sending ---
    // Sends on WebClient::Default(), or on the given client (its cookie jar and
    // workers). A second send does nothing.
    WebRequest& SendWebRequest();
    WebRequest& SendWebRequest(WebClient& client);
    // Stops the transfer; at the next dispatch the request is done with
    // ConnectionError "Request aborted", whatever the worker got meanwhile.
    void Abort();

    // --- results, on the main thread ---
    bool isSent() const;
    // 0..1 of the expected body, live (1 once done); progress() follows it at each dispatch.
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;
    WebResult result() const;
    const std::string& error() const;
    // The HTTP status; 0 for file:// and when no answer came.
    long responseCode() const;
    // "" when the answer has no such header.
    std::string GetResponseHeader(std::string_view name) const;
    const HeaderMap& GetResponseHeaders() const;
    const DownloadHandler& downloadHandler() const;
    // The decoded picture of a GetTexture request that succeeded; null otherwise.
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    // The decoded clip of a GetAudioClip request that succeeded; null otherwise.
    const std::shared_ptr<AudioClip>& audioClip() const { return m_audioClip; }

    // Called once, on the main thread, when the request is done (also after
    // Abort), after `completed`.
    void OnCompleted(std::function<void(WebRequest&)> handler);

private:
    friend class WebClient;
    // Main thread: takes the worker's results (unless aborted) and runs the handlers.
    void Deliver();

    std::shared_ptr<detail::WebJob> m_job;
    bool m_sent = false;
    bool m_delivered = false;
    bool m_aborted = false;
    WebResult m_result = WebResult::InProgress;
    long m_code = 0;
    std::string m_error;
    HeaderMap m_headers;
    DownloadHandler m_download;
    std::shared_ptr<Texture2D> m_texture;
    std::shared_ptr<AudioClip> m_audioClip;
    std::vector<std::function<void(WebRequest&)>> m_handlers;
};

}  // namespace engine
