#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/web/WebRequest.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

struct WebClientCore;

// What a worker fills in while the main thread must not look.
struct WebResponse {
    WebResult result = WebResult::InProgress;
    long code = 0;
    std::string error;
    std::string body;
    HeaderMap headers;
    std::shared_ptr<Texture2D> texture;
    AudioClipPtr audioClip;
};

// The part of a request shared with the worker thread. The set-up fields are
// fixed once the job is queued; `pending` belongs to the worker until the job
// is handed back; `owner` is touched only on the main thread.
struct WebJob {
    std::string url;
    std::string method;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeout = 0;
    bool useHttpContinue = true;
    // Redirects followed at most; WebRequest keeps it within MAX_REDIRECTS.
    int redirectLimit = 5;
    WebRequest::Download download = WebRequest::Download::Buffer;
    bool streamAudio = false;
    // Certificates to trust instead of the system's ("" keeps the system's).
    std::string caFile;
    // The largest reply body taken; 0 takes any size.
    std::uint64_t maxReplyBytes = 0;
    bool replyTooLarge = false;  // the worker's

    std::atomic<bool> aborted{false};
    std::atomic<std::uint64_t> downloaded{0};
    std::atomic<std::uint64_t> expected{0};
    WebResponse pending;

    WebRequest* owner = nullptr;
    bool settled = false;  // counted off the client's pending count
    std::weak_ptr<WebClientCore> client;
};

// Hands a job back to its client's finished queue (any thread).
void NotifyDone(const std::shared_ptr<WebJob>& job);

// Runs the transfer on the calling (worker) thread and fills job.pending.
// `share` is the client's curl share handle (the cookie jar).
void PerformTransfer(WebJob& job, void* share);

}  // namespace engine::detail
