// The worker side of a request: one blocking transfer with libcurl, or a file
// read for file:// addresses.
#include "engine/web/UrlEscape.h"
#include "engine/web/detail/WebJob.h"

#include <curl/curl.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::detail {

namespace {

constexpr std::string_view FILE_SCHEME = "file://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

std::string Trim(std::string_view s)
{
    std::size_t b = s.find_first_not_of(" \t\r\n");
    // Blank input has to leave here, before the positions are used. For " ok\r\n" b is 1 and e is
    // 2, which gives length 2 and "ok".
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

void ReadFile(WebJob& job)
{
    WebResponse& r = job.pending;
    std::string path = job.url.substr(FILE_SCHEME.size());
    // Erases the nine letters of the host but keeps the slash: "localhost/tmp/a" becomes "/tmp/a".
    if (path.rfind("localhost/", 0) == 0) path.erase(0, 9);
    // Callers paste a plain path after "file://"; an escaped one ("%20") is
    // taken only when the plain reading names no file.
    std::error_code ec;
    // With the error_code overload a missing or unreachable path is simply false; the other
    // overload could throw on the worker.
    if (!std::filesystem::is_regular_file(path, ec)) {
        std::string unescaped = url::Unescape(path);
        if (std::filesystem::is_regular_file(unescaped, ec)) path = unescaped;
    }
    std::ifstream in(path, std::ios::binary);
    // On some systems a directory opens as a stream without an error, hence the second test.
    if (!in || !std::filesystem::is_regular_file(path, ec)) {
        r.result = WebResult::ConnectionError;
        r.error = "Cannot read file " + path;
        return;
    }
    job.expected = std::filesystem::file_size(path, ec);
    std::ostringstream body;
    // An empty file sets the fail bit on body here, but str() still gives "", so the read ends as
    // Success with no bytes.
    body << in.rdbuf();
    r.body = std::move(body).str();
    job.downloaded = r.body.size();
    r.result = WebResult::Success;
}

// What the three curl callbacks receive as their user pointer. It lives on Transfer's stack, which
// is enough because curl_easy_perform calls them only while it blocks there.
struct TransferState {
    WebJob* job;
    std::string statusLine;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const std::uint64_t max = state->job->maxReplyBytes;
    // Tested before appending, so a body of exactly max bytes is accepted: with max 100 and 90
    // held, 10 more pass and 20 more are refused. This also catches replies that declare no
    // length, which curl's own size limit cannot refuse in advance.
    if (max > 0 && state->job->pending.body.size() + size * count > max) {
        // A short count makes curl stop the transfer at once.
        state->job->replyTooLarge = true;
        return 0;
    }
    state->job->pending.body.append(data, size * count);
    state->job->downloaded = state->job->pending.body.size();
    return size * count;
}

// Curl hands over one complete header line per call. The blank line that ends the headers has no
// colon and falls through; returning anything but the full size would fail the transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after a redirect or a 100 Continue) starts a new
        // set of headers.
        state->statusLine = Trim(line);
        state->job->pending.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string name = Trim(line.substr(0, colon));
        std::string value = Trim(line.substr(colon + 1));
        auto& headers = state->job->pending.headers;
        auto it = headers.find(name);
        // A repeated header is joined under its first spelling: "Vary: a" and then "vary: b" give
        // "a, b".
        if (it == headers.end())
            headers.emplace(std::move(name), std::move(value));
        else
            it->second += ", " + value;
    }
    return size * count;
}

// The way an abort reaches a running transfer: curl calls this regularly, even while no data
// comes, and a nonzero return ends it with CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t dlTotal, curl_off_t, curl_off_t, curl_off_t)
{
    auto* state = static_cast<TransferState*>(user);
    // The total is 0 while curl does not know the length; expected then keeps its value.
    if (dlTotal > 0) state->job->expected = static_cast<std::uint64_t>(dlTotal);
    return state->job->aborted ? 1 : 0;
}

std::string NetworkErrorText(CURLcode code, const char* detail)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_ABORTED_BY_CALLBACK: return "Request aborted";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    default: break;
    }
    // Codes without a fixed text get curl's general message, followed by the details of this
    // transfer if the error buffer holds some.
    std::string text = curl_easy_strerror(code);
    if (detail && *detail) text += std::string(": ") + detail;
    return text;
}

// Names are equal when neither sorts before the other. Transfer asks this so that a header set by
// the caller wins over the one it would add.
bool HasHeader(const WebJob& job, std::string_view name)
{
    HeaderNameLess less;
    for (const auto& [n, v] : job.headers) {
        if (!less(n, name) && !less(name, n)) return true;
    }
    return false;
}

// Sets up one easy handle, blocks until curl is done and sorts the outcome into a WebResult. The
// handle and the header list are freed at the end, so an early return added in between has to free
// them too.
void Transfer(WebJob& job, CURLSH* share)
{
    WebResponse& r = job.pending;
    CURL* h = curl_easy_init();
    if (!h) {
        r.result = WebResult::ConnectionError;
        r.error = "Cannot start the transfer";
        return;
    }
    TransferState state{&job, {}};
    // Zeroed so that it reads as an empty string if curl writes no message; it has to stay in
    // scope until the handle is done.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(h, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Curl may otherwise use signals for name lookup timeouts, which does not work with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SHARE, share);
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");  // turns the cookie engine on
    // Only the web: a server must not be able to send us to file:// or any
    // other scheme curl would otherwise follow.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that went out over https stays on it: a redirect to http would
    // re-send its body and headers in clear.
    const bool secure = StartsWithNoCase(job.url, "https://");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    // With a limit of 0 a redirect is not followed: the 3xx answer itself comes back, and as its
    // status is under 400 it counts as Success.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, job.redirectLimit > 0 ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(job.redirectLimit));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state);
    if (!job.caFile.empty()) {
        // Only this file's certificates are trusted; peer and host checks stay on.
        curl_easy_setopt(h, CURLOPT_CAINFO, job.caFile.c_str());
        // Without this, a certificate directory built into curl would still be consulted beside
        // the file.
        curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (job.maxReplyBytes > 0) {
        // A declared length over the limit is refused before any byte comes.
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxReplyBytes));
    }
    if (job.timeout > 0) {
        // Adding 0.5 rounds to the nearest millisecond: 0.0016 s gives 1.6 + 0.5 = 2.1, cut to 2
        // rather than 1.
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(job.timeout * 1000.0 + 0.5));
    }

    // POST and PUT count as having a body even when it is empty, so they go out with a length of
    // 0.
    const bool hasBody = !job.body.empty() || job.method == "POST" || job.method == "PUT";
    if (job.method == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else if (job.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else {
        // Changes only the method word; the POST option below is what makes curl send a body, so a
        // PUT is a POST under another name.
        if (job.method != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, job.method.c_str());
        if (hasBody) {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            // Curl keeps this pointer without copying, so job.body must not change until the
            // transfer ends. The explicit size lets binary data with zero bytes through.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, job.body.data());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        }
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : job.headers) {
        // "Name;" is curl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // The list copies the text, so line may go out of scope.
        headers = curl_slist_append(headers, line.c_str());
    }
    if (hasBody && !job.contentType.empty() && !HasHeader(job, "Content-Type")) {
        headers = curl_slist_append(headers, ("Content-Type: " + job.contentType).c_str());
    }
    // Nothing after the colon tells curl to leave out a header it would add by itself, unlike the
    // "Name;" form above.
    if (!job.useHttpContinue && !HasHeader(job, "Expect")) headers = curl_slist_append(headers, "Expect:");
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

    CURLcode code = curl_easy_perform(h);
    long status = 0;
    // Stays 0 when no answer came.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    r.code = status;
    // Has to come first: the refusal in OnBody reaches us as a plain write error, which the next
    // branch would report as a ConnectionError.
    if (job.replyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.result = WebResult::DataProcessingError;
        r.error = "Reply larger than " + std::to_string(job.maxReplyBytes) + " bytes";
        r.body.clear();
    } else if (code != CURLE_OK) {
        r.result = WebResult::ConnectionError;
        r.error = NetworkErrorText(code, errorBuffer);
    } else if (status >= 400) {
        r.result = WebResult::ProtocolError;
        r.error = state.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : state.statusLine;
    } else {
        r.result = WebResult::Success;
    }
    // Freed only now because curl uses the list itself during the transfer, not a copy.
    curl_slist_free_all(headers);
    curl_easy_cleanup(h);
}

// Decoding runs here on the worker, so a large cover does not cost the frame
// that receives it.
void Decode(WebJob& job)
{
    WebResponse& r = job.pending;
    if (job.download == WebRequest::Download::Texture) {
        auto texture = std::make_shared<Texture2D>(2, 2);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(r.body.data());
        if (texture->LoadImage(bytes, r.body.size())) {
            r.texture = std::move(texture);
        } else {
            r.result = WebResult::DataProcessingError;
            r.error = "Cannot decode the texture (not a PNG or JPEG image)";
        }
    } else if (job.download == WebRequest::Download::AudioClip) {
        std::string_view path = job.url;
        if (auto cut = path.find_first_of("?#"); cut != std::string_view::npos) path = path.substr(0, cut);
        std::string name = std::filesystem::path(url::Unescape(path)).stem().string();
        AudioClipLoadOptions options;
        options.stream = job.streamAudio;
        // The clip gets its own copy of the bytes; r.body stays available to the caller.
        auto clip = AudioClip::LoadFromMemory(std::move(name), std::vector<std::uint8_t>(r.body.begin(), r.body.end()),
                                              options);
        if (clip.ok() && clip.value()) {
            r.audioClip = std::move(clip.value());
        } else {
            r.result = WebResult::DataProcessingError;
            r.error = "Cannot decode the audio clip" + (clip.ok() ? std::string() : ": " + clip.message());
        }
    }
}

}  // namespace

// Runs one job from start to end on the calling thread and leaves the outcome in job.pending;
// failures are reported there as a result and an error text.
void PerformTransfer(WebJob& job, void* share)
{
    if (StartsWithNoCase(job.url, FILE_SCHEME))
        ReadFile(job);
    else
        Transfer(job, static_cast<CURLSH*>(share));
    if (job.pending.result == WebResult::Success && !job.aborted) Decode(job);
    // Whatever error the stop caused, the text is the same. A Success that came before the abort
    // is left alone, since Deliver ignores pending for a request that was aborted.
    if (job.aborted && job.pending.result != WebResult::Success) {
        job.pending.result = WebResult::ConnectionError;
        job.pending.error = "Request aborted";
    }
}

}  // namespace engine::detail
