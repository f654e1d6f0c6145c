#pragma once

#include "engine/services/RoomWire.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One connection to a room of the room server, on its own thread: the
// matchmaking request ("/matchmake/<method>/<room type>", JSON), then one
// WebSocket to the room it reserved a seat in. Every handler runs on the
// socket's thread; a malformed frame is reported and dropped, never thrown.
class RoomSocket {
public:
    struct Handlers {
        std::function<void()> opened;                                       // joined: data frames follow
        std::function<void(roomwire::Frame)> frame;                         // a data or error frame
        std::function<void(std::string why)> badFrame;                      // dropped
        std::function<void(int code, std::string why)> failed;              // never opened
        std::function<void(int code, std::string why, bool asked)> closed;  // was open
    };
    // The code `closed` gets when the server sent a frame over the largest
    // this client reads (the WebSocket close code for a message too big).
    static constexpr int kFrameTooLarge = 1009;
    static constexpr std::size_t kMaxFrame = 256 * 1024;

    RoomSocket();
    ~RoomSocket();
    RoomSocket(const RoomSocket&) = delete;
    RoomSocket& operator=(const RoomSocket&) = delete;

    // `address` is "host:port". Starts the thread; handlers come from it.
    void Start(std::string address, std::string method, std::string roomType, nlohmann::json options,
               Handlers handlers);
    // Any thread; in order. Dropped once the socket is closing.
    void Send(std::vector<std::uint8_t> frame);
    // Leaves the room (the server then closes): a consented leave.
    void Leave();
    // Cuts the connection at once, as a lost network would.
    void Cut();

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

// "host:port" into its parts; false when it is not one.
bool SplitAddress(const std::string& address, std::string& host, std::string& port);

}  // namespace engine
