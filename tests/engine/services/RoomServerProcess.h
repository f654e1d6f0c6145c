#pragma once

#include "engine/services/NetworkRoomClient.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace roomtest {

// The room server (server/index.js) in a child process on 127.0.0.1. Port 0
// lets the system pick a free one; the server's "listening on" line says
// which. Stopped by its pid when the object goes.
class RoomServerProcess {
public:
    explicit RoomServerProcess(std::vector<std::string> extraArgs = {}, int port = 0);
    // Any other server (redis): running once it printed `readyLine`.
    RoomServerProcess(std::vector<std::string> args, const std::string& readyLine, int port);
    ~RoomServerProcess();
    RoomServerProcess(const RoomServerProcess&) = delete;
    RoomServerProcess& operator=(const RoomServerProcess&) = delete;

    bool running() const { return m_port != 0; }
    int port() const { return m_port; }
    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }
    // What the server printed before it listened (or failed to).
    const std::string& output() const { return m_output; }
    void Stop();

private:
    bool Spawn(std::vector<std::string> args, const std::string& readyLine);

    int m_pid = -1;
    int m_port = 0;
    std::string m_output;
    std::thread m_drain;
};

// A port that was free a moment ago, for servers that must know theirs
// before they start.
int FreePort();

// Dispatches every client until `done` holds; false after `timeout`. Waits
// on conditions, never on a fixed time, so a loaded machine only slows it.
bool WaitFor(std::initializer_list<engine::NetworkRoomClient*> clients, const std::function<bool()>& done,
             std::chrono::seconds timeout = std::chrono::seconds(60));

}  // namespace roomtest
