/*
 * Runs a server as a child process for tests and ends it again. Both constructors go through
 * Spawn, which joins the child's stdout and stderr in one pipe, collects the text in m_output
 * until the ready line appears, then gives the read end to the m_drain thread. m_port is set only
 * after Spawn succeeds, so a non-zero port means the server is up. Stop must end the child before
 * it joins m_drain, because that thread reads until the pipe closes.
 */
#include "RoomServerProcess.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace roomtest {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(90);

// Polls with WNOHANG so the wait can be bounded. A true result also means the child has been
// reaped, so its pid must not be signalled again.
bool Exited(int pid, std::chrono::seconds within)
{
    auto until = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

RoomServerProcess::RoomServerProcess(std::vector<std::string> extraArgs, int port)
{
    std::string script = std::string(ORVEX_SOURCE_DIR) + "/server/index.js";
    std::vector<std::string> args{"node", script, "--host", "127.0.0.1", "--port", std::to_string(port)};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // On failure the port stays 0, and a child that did start is ended by the destructor.
    if (!Spawn(args, "listening on ")) return;
    auto at = m_output.find("listening on ");
    auto eol = m_output.find('\n', at);
    auto colon = m_output.rfind(':', eol);
    m_port = std::atoi(m_output.c_str() + colon + 1);
    if (m_port == 0) Stop();
}

RoomServerProcess::RoomServerProcess(std::vector<std::string> args, const std::string& readyLine, int port)
{
    if (Spawn(std::move(args), readyLine))
        m_port = port;
    else
        Stop();
}

bool RoomServerProcess::Spawn(std::vector<std::string> args, const std::string& readyLine)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    // These pointers lead into the strings of args, which must stay unchanged until posix_spawnp
    // has returned.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds this write end, read would never report end of file and m_drain could
    // not finish.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        m_output = "cannot start " + args[0];
        return false;
    }
    m_pid = pid;

    // Read until the ready line has ended, or give up.
    bool ready = false;
    auto until = std::chrono::steady_clock::now() + kStartTimeout;
    while (!ready && std::chrono::steady_clock::now() < until) {
        pollfd p{pipeFds[0], POLLIN, 0};
        // The 100 ms limit lets the loop look at its deadline even when the child prints nothing.
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[512];
        ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        m_output.append(buf, static_cast<std::size_t>(n));
        auto at = m_output.find(readyLine);
        // Searching the whole text finds a ready line split over two reads, and asking for its
        // newline keeps a half-printed port from being parsed.
        ready = at != std::string::npos && m_output.find('\n', at) != std::string::npos;
    }
    // The child's later output is read and dropped, so it never blocks on
    // a full pipe; the reader ends when the child does.
    int fd = pipeFds[0];
    m_drain = std::thread([fd] {
        char buf[512];
        while (read(fd, buf, sizeof buf) > 0) {}
        close(fd);
    });
    return ready;
}

RoomServerProcess::~RoomServerProcess() { Stop(); }

void RoomServerProcess::Stop()
{
    if (m_pid <= 0) {
        if (m_drain.joinable()) m_drain.join();
        return;
    }
    kill(m_pid, SIGTERM);
    if (!Exited(m_pid, std::chrono::seconds(20))) {
        kill(m_pid, SIGKILL);
        Exited(m_pid, std::chrono::seconds(20));
    }
    m_pid = -1;
    m_port = 0;
    if (m_drain.joinable()) m_drain.join();
}

int FreePort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

bool WaitFor(std::initializer_list<engine::NetworkRoomClient*> clients, const std::function<bool()>& done,
             std::chrono::seconds timeout)
{
    auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Dispatching comes before the test of done, so the condition sees the newest state and is
        // checked at least once.
        for (auto* c : clients) c->DispatchCallbacks();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace roomtest
