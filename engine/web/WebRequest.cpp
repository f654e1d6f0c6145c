/*
 * Builds a request, hands it to a client and later takes over what the worker produced. Set-up
 * goes straight into the shared job, which the worker reads, so a request's setters have no effect
 * once m_sent is true. The worker leaves its answer in the job's pending part; Deliver moves it
 * into the request's own members, and the result getters read those. The progress getters look at
 * the job's live counters until the request is done. The job can outlive the request, and its
 * owner pointer tells whether the request still exists.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/WebClient.h"
#include "engine/web/WebForm.h"
#include "engine/web/detail/WebJob.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

std::string CaFileFromEnvironment()
{
    const char* path = std::getenv("ORVEX_CA_FILE");
    return path ? path : "";
}

// The environment is read at the first call. The reset handler is added just once, and it
// overwrites a path given to SetDefaultCaFile.
std::string& DefaultCaSlot()
{
    static std::string path = CaFileFromEnvironment();
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddResetHandler([] { path = CaFileFromEnvironment(); });
    }
    return path;
}

}  // namespace

void WebRequest::SetDefaultCaFile(std::string path) { DefaultCaSlot() = std::move(path); }
const std::string& WebRequest::DefaultCaFile() { return DefaultCaSlot(); }

const char* ToString(WebResult result)
{
    switch (result) {
    case WebResult::InProgress: return "InProgress";
    case WebResult::Success: return "Success";
    case WebResult::ConnectionError: return "ConnectionError";
    case WebResult::ProtocolError: return "ProtocolError";
    case WebResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const
{
    // The cast matters: tolower is undefined for a negative char. "ETag" and "etag" come out
    // neither less nor greater, so a HeaderMap treats them as one key.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

WebRequest::WebRequest(std::string url, std::string method) : m_job(std::make_shared<detail::WebJob>())
{
    m_job->url = std::move(url);
    m_job->method = std::move(method);
    // Copied here, so a later SetDefaultCaFile leaves this request as it is.
    m_job->caFile = DefaultCaFile();
    m_job->owner = this;
}

WebRequest::~WebRequest()
{
    // The job may live on after the request. Clearing owner tells a running Deliver loop to stop,
    // and the aborted flag ends a transfer nobody waits for.
    m_job->owner = nullptr;
    if (m_sent && !isDone()) m_job->aborted = true;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url)
{
    return std::make_shared<WebRequest>(std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form)
{
    auto request = std::make_shared<WebRequest>(std::move(url), "POST");
    request->SetBody(form.Encode(), form.ContentType());
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType)
{
    auto request = std::make_shared<WebRequest>(std::move(url), "POST");
    request->SetBody(std::move(body), std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostJson(std::string url, std::string json)
{
    return Post(std::move(url), std::move(json), "application/json");
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url)
{
    auto request = Get(std::move(url));
    request->m_job->download = Download::Texture;
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetAudioClip(std::string url, bool stream)
{
    auto request = Get(std::move(url));
    request->m_job->download = Download::AudioClip;
    request->m_job->streamAudio = stream;
    return request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value)
{
    if (m_sent) return;
    // A line break in a header would let the caller's text start a header of
    // its own; drop such headers rather than send them.
    auto unsafe = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    // A colon in the name would move the split: "A:B" with value "c" would be read as header A
    // with value "B: c".
    if (name.empty() || unsafe(name) || unsafe(value) || name.find(':') != std::string::npos) return;
    // Adds without replacing: the same name set twice goes out as two header lines.
    m_job->headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetBody(std::string body, std::string contentType)
{
    if (m_sent) return;
    m_job->body = std::move(body);
    m_job->contentType = std::move(contentType);
}

void WebRequest::SetTimeout(double seconds)
{
    if (!m_sent) m_job->timeout = std::max(0.0, seconds);
}

void WebRequest::SetUseHttpContinue(bool use)
{
    if (!m_sent) m_job->useHttpContinue = use;
}

void WebRequest::SetRedirectLimit(int limit)
{
    // 9 becomes 5; -1 becomes 0, which turns following off in the transfer.
    if (!m_sent) m_job->redirectLimit = std::clamp(limit, 0, MAX_REDIRECTS);
}

void WebRequest::SetCaFile(std::string path)
{
    if (!m_sent && !path.empty()) m_job->caFile = std::move(path);
}

void WebRequest::SetMaxReplyBytes(std::uint64_t bytes)
{
    if (!m_sent) m_job->maxReplyBytes = bytes;
}

const std::string& WebRequest::caFile() const { return m_job->caFile; }

const std::string& WebRequest::url() const { return m_job->url; }
const std::string& WebRequest::method() const { return m_job->method; }
WebRequest::Download WebRequest::downloadKind() const { return m_job->download; }
double WebRequest::timeout() const { return m_job->timeout; }

WebRequest& WebRequest::SendWebRequest() { return SendWebRequest(WebClient::Default()); }

WebRequest& WebRequest::SendWebRequest(WebClient& client)
{
    if (m_sent) return *this;
    m_sent = true;
    client.Enqueue(m_job);
    return *this;
}

void WebRequest::Abort()
{
    if (!m_sent || isDone() || m_aborted) return;
    // Two flags for two readers: m_aborted makes Deliver ignore the worker's answer, the job's
    // flag makes the worker stop.
    m_aborted = true;
    m_job->aborted = true;
    // The ending comes with the next dispatch, never inside this call.
    detail::NotifyDone(m_job);
}

bool WebRequest::isSent() const { return m_sent; }

float WebRequest::downloadProgress() const
{
    if (isDone()) return 1.0f;
    std::uint64_t expected = m_job->expected;
    // 0 stands for a length not known yet, and must not reach the division.
    if (expected == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(m_job->downloaded) / static_cast<float>(expected));
}

std::uint64_t WebRequest::downloadedBytes() const
{
    return isDone() ? m_download.text().size() : m_job->downloaded.load();
}

WebResult WebRequest::result() const { return m_result; }
const std::string& WebRequest::error() const { return m_error; }
long WebRequest::responseCode() const { return m_code; }

std::string WebRequest::GetResponseHeader(std::string_view name) const
{
    auto it = m_headers.find(name);
    return it == m_headers.end() ? std::string() : it->second;
}

const HeaderMap& WebRequest::GetResponseHeaders() const { return m_headers; }
const DownloadHandler& WebRequest::downloadHandler() const { return m_download; }

void WebRequest::OnCompleted(std::function<void(WebRequest&)> handler)
{
    if (handler) m_handlers.push_back(std::move(handler));
}

void WebRequest::Deliver()
{
    if (m_delivered) return;
    m_delivered = true;
    // Abort does not wait for the worker, which may still be writing to pending, so nothing there
    // is read: the code stays 0, headers and body stay empty.
    if (m_aborted) {
        m_result = WebResult::ConnectionError;
        m_error = "Request aborted";
    } else {
        detail::WebResponse& r = m_job->pending;
        m_result = r.result;
        m_code = r.code;
        m_error = std::move(r.error);
        m_headers = std::move(r.headers);
        m_download.m_body = std::move(r.body);
        m_texture = std::move(r.texture);
        m_audioClip = std::move(r.audioClip);
    }
    // Taken out first: a handler may destroy this object, or add another handler and so reallocate
    // the vector under the loop.
    auto handlers = std::move(m_handlers);
    m_handlers.clear();
    // Keeps the job alive for the owner check below even if the request is destroyed meanwhile.
    // The results are stored before MarkDone, so whatever it wakes can read them.
    auto job = m_job;
    MarkDone();
    for (auto& handler : handlers) {
        // A handler may destroy the request; the rest then have nothing to run on.
        if (job->owner != this) break;
        handler(*this);
    }
}

}  // namespace engine
