// Asio's coroutine header uses std::exchange without including <utility>.
#include <utility>

#include "engine/services/MatchmakeReply.h"
#include "engine/services/RoomSocket.h"

// This Asio looks for Clang's coroutines in <experimental/coroutine> only;
// Clang has the standard ones.
#if defined(__clang__) && defined(__cpp_impl_coroutine) && __has_include(<coroutine>)
#define BOOST_ASIO_HAS_CO_AWAIT 1
// Asio reads these macros while its headers are parsed, so they must be defined before the Boost
// includes below.
#define BOOST_ASIO_HAS_STD_COROUTINE 1
#endif
// Asio's coroutine frames trip GCC's new/delete pairing check.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#if !defined(__clang__)
// Asio's fences, which ThreadSanitizer builds warn of; its locks order the
// socket thread's work.
#pragma GCC diagnostic ignored "-Wtsan"
#endif
#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

namespace engine {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

namespace {

// Applied once to the whole matchmaking exchange (connect, write and read share the 20 seconds)
// and once more to the WebSocket's TCP connect. Name lookups are not covered.
constexpr auto kConnectTimeout = std::chrono::seconds(20);

}  // namespace

bool SplitAddress(const std::string& address, std::string& host, std::string& port)
{
    std::string a = address;
    if (a.rfind("ws://", 0) == 0)
        a = a.substr(5);
    else if (a.rfind("http://", 0) == 0)
        a = a.substr(7);
    while (!a.empty() && a.back() == '/') a.pop_back();
    auto colon = a.rfind(':');
    // Refuses a missing colon, an empty host (":80") and an empty port ("host:").
    if (colon == std::string::npos || colon == 0 || colon + 1 == a.size()) return false;
    host = a.substr(0, colon);
    port = a.substr(colon + 1);
    for (char c : port) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// State shared by the public methods and the socket thread. Once the thread runs, the other
// methods reach these fields by posting to `ioc`, so the queue and the plain bools need no lock.
struct RoomSocket::Impl : std::enable_shared_from_this<RoomSocket::Impl> {
    net::io_context ioc;
    // Built on `ioc`, so it is declared after it and destroyed before it.
    websocket::stream<beast::tcp_stream> ws{ioc};
    std::thread thread;
    Handlers handlers;
    // The front frame stays here until its write completes, because the running write points into
    // its bytes.
    std::deque<std::vector<std::uint8_t>> out;
    bool writing = false;
    // True from the server's join frame until the read loop ends. It decides whether an ending is
    // reported as `closed` or as `failed`.
    bool open = false;
    bool leaving = false;
    bool closing = false;
    std::atomic<bool> done{false};

    // The parameters are taken by value because the body runs on the socket thread, after Start's
    // own arguments may be gone.
    net::awaitable<void> Run(std::string address, std::string method, std::string roomType, nlohmann::json options)
    {
        std::string host, port;
        if (!SplitAddress(address, host, port)) {
            handlers.failed(0, "the room server address \"" + address + "\" is not host:port");
            co_return;
        }
        std::string sessionId, roomId, processId;
        try {
            tcp::resolver resolver(ioc);
            auto endpoints = co_await resolver.async_resolve(host, port, net::use_awaitable);
            beast::tcp_stream stream(ioc);
            stream.expires_after(kConnectTimeout);
            co_await stream.async_connect(endpoints, net::use_awaitable);
            http::request<http::string_body> req{http::verb::post, "/matchmake/" + method + "/" + roomType, 11};
            req.set(http::field::host, host + ":" + port);
            req.set(http::field::content_type, "application/json");
            req.body() = options.dump();
            // Derives the Content-Length from the body, so it has to follow the body's assignment.
            req.prepare_payload();
            co_await http::async_write(stream, req, net::use_awaitable);
            beast::flat_buffer buffer;
            http::response<http::string_body> res;
            co_await http::async_read(stream, buffer, res, net::use_awaitable);
            beast::error_code ignored;
            stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            const MatchmakeReply reply = ReadMatchmakeReply(res.body());
            // A refusal passes on the reply's own code and text, while an exception in this block
            // is reported with code 0.
            if (!reply.seated) {
                handlers.failed(reply.code, reply.failure);
                co_return;
            }
            sessionId = reply.sessionId;
            roomId = reply.roomId;
            processId = reply.processId;
            if (!reply.publicAddress.empty()) {
                // Parsed into temporaries so that an unusable public address leaves the original
                // host and port in place.
                std::string h, p;
                if (SplitAddress(reply.publicAddress, h, p)) {
                    host = h;
                    port = p;
                }
            }

            auto wsEndpoints = co_await resolver.async_resolve(host, port, net::use_awaitable);
            beast::get_lowest_layer(ws).expires_after(kConnectTimeout);
            co_await beast::get_lowest_layer(ws).async_connect(wsEndpoints, net::use_awaitable);
            // The WebSocket stream has its own timeouts, set on the next line. Beast wants the TCP
            // stream's timer off first so that the two do not conflict.
            beast::get_lowest_layer(ws).expires_never();
            ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
            // A longer message makes async_read fail with message_too_big, which the read loop
            // turns into kFrameTooLarge.
            ws.read_message_max(RoomSocket::kMaxFrame);
            ws.binary(true);
            // Process "p", room "r" and session "s" give the target "/p/r?sessionId=s".
            co_await ws.async_handshake(host + ":" + port, "/" + processId + "/" + roomId + "?sessionId=" + sessionId,
                                        net::use_awaitable);
        } catch (const std::exception& e) {
            handlers.failed(0, std::string("cannot reach the room server: ") + e.what());
            co_return;
        }

        // Frames until the server closes or the connection drops.
        beast::flat_buffer buffer;
        for (;;) {
            beast::error_code ec;
            // The error goes into `ec` instead of being thrown, so a normal close and a dropped
            // connection both reach the branch below.
            co_await ws.async_read(buffer, net::redirect_error(net::use_awaitable, ec));
            if (ec) {
                const auto& reason = ws.reason();
                // Only a close frame from the peer carries a code and a reason. Other errors get 0
                // and the system's text, except the oversized frame handled next.
                int code = ec == websocket::error::closed ? static_cast<int>(reason.code) : 0;
                std::string why = ec == websocket::error::closed ? std::string(reason.reason.c_str()) : ec.message();
                if (ec == websocket::error::message_too_big) {
                    code = RoomSocket::kFrameTooLarge;
                    why = "the room server sent a frame over " + std::to_string(RoomSocket::kMaxFrame / 1024) +
                          " KiB, more than the game reads";
                }
                bool asked = leaving || closing;
                if (open)
                    handlers.closed(code, why, asked);
                else
                    handlers.failed(code, why.empty() ? "the room server closed the connection" : why);
                open = false;
                co_return;
            }
            const auto* data = static_cast<const std::uint8_t*>(buffer.data().data());
            std::size_t size = buffer.size();
            // Just the first join frame opens the room. A repeated one goes to the other branch,
            // where it parses but is not handed on.
            if (size > 0 && data[0] == static_cast<std::uint8_t>(roomwire::FrameKind::JoinRoom) && !open) {
                // The seat is ours: confirm, and the server sends what queued.
                open = true;
                // Send drops frames until `open` is set, so this confirmation is the first frame
                // in the queue.
                Write({static_cast<std::uint8_t>(roomwire::FrameKind::JoinRoom)});
                handlers.opened();
            } else {
                std::string why;
                auto frame = roomwire::ReadFrame(data, size, &why);
                if (!frame)
                    handlers.badFrame(why);
                else if (frame->kind == roomwire::FrameKind::Data || frame->kind == roomwire::FrameKind::DataBytes ||
                         frame->kind == roomwire::FrameKind::Error) {
                    handlers.frame(std::move(*frame));
                }
            }
            // async_read appends to the buffer, so without this the next frame would be parsed
            // behind the old one. `data` is not valid past this point.
            buffer.consume(buffer.size());
        }
    }

    // Call on the socket thread only, since it touches the queue without a lock.
    void Write(std::vector<std::uint8_t> frame)
    {
        out.push_back(std::move(frame));
        if (!writing) WriteNext();
    }

    // Beast allows one outstanding write per stream, so each completion starts the next. With A, B
    // and C queued, A is sent while B and C wait; its completion pops A and sends B.
    void WriteNext()
    {
        if (out.empty()) {
            writing = false;
            return;
        }
        writing = true;
        // Keeps the Impl, and with it the frame being sent, alive until the completion has run.
        auto self = shared_from_this();
        ws.async_write(net::buffer(out.front()), [self](beast::error_code ec, std::size_t) {
            self->out.pop_front();
            if (ec) {
                // Frames still queued are dropped without a handler call; reporting the end of the
                // connection is left to the read loop.
                self->out.clear();
                self->writing = false;
                return;
            }
            self->WriteNext();
        });
    }
};

RoomSocket::RoomSocket() : m_impl(std::make_shared<Impl>()) {}

// Must not run on the socket thread, and so not inside a handler, because a thread cannot join
// itself. Without a Start there is no thread to stop.
RoomSocket::~RoomSocket()
{
    auto impl = m_impl;
    if (impl->thread.joinable()) {
        net::post(impl->ioc, [impl] {
            beast::error_code ignored;
            beast::get_lowest_layer(impl->ws).socket().close(ignored);
            // Makes run() return without waiting for the pending read, so destruction need not
            // produce a `closed` call.
            impl->ioc.stop();
        });
        impl->thread.join();
    }
}

// Call once per object: assigning over a thread that is still joinable ends the program.
void RoomSocket::Start(std::string address, std::string method, std::string roomType, nlohmann::json options,
                       Handlers handlers)
{
    auto impl = m_impl;
    // Set before the thread exists, so the socket thread sees them without locking.
    impl->handlers = std::move(handlers);
    // Run uses a bare `this`; the completion handler's `impl` is what keeps the object alive while
    // the coroutine runs.
    net::co_spawn(impl->ioc, impl->Run(std::move(address), std::move(method), std::move(roomType), std::move(options)),
                  [impl](std::exception_ptr) { impl->done = true; });
    impl->thread = std::thread([impl] {
        try {
            impl->ioc.run();
        } catch (...) {
            // Nothing may leave the socket thread.
        }
    });
}

void RoomSocket::Send(std::vector<std::uint8_t> frame)
{
    auto impl = m_impl;
    net::post(impl->ioc, [impl, frame = std::move(frame)]() mutable {
        // Checked when the post runs, not when Send is called, so a frame posted before the room
        // opens can still go out if the join frame is handled first.
        if (impl->open && !impl->leaving && !impl->closing) impl->Write(std::move(frame));
    });
}

void RoomSocket::Leave()
{
    auto impl = m_impl;
    net::post(impl->ioc, [impl] {
        // Does nothing before the room is open, and a second call sends no second leave frame.
        if (!impl->open || impl->leaving) return;
        // Goes behind the frames already queued, so those are still sent first; later Sends are
        // dropped.
        impl->Write({static_cast<std::uint8_t>(roomwire::FrameKind::LeaveRoom)});
        impl->leaving = true;
    });
}

// Skips the write queue and sets no flag, so the read loop reports `asked` as false unless Leave
// came before.
void RoomSocket::Cut()
{
    auto impl = m_impl;
    net::post(impl->ioc, [impl] {
        beast::error_code ignored;
        beast::get_lowest_layer(impl->ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(impl->ws).socket().close(ignored);
    });
}

}  // namespace engine

#pragma GCC diagnostic pop
