#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Kinds of log message, in the engine's own order.
enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// The console log. Every message goes to the console (stderr, unless turned
// off) and to every registered callback, on the thread that logged it, so a
// callback must be thread-safe. A callback that logs again only reaches the
// console: that cannot loop.
class Log {
public:
    using Callback = std::function<void(const std::string& message, const std::string& stack, LogType type)>;
    using Token = std::uint64_t;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    // Logs an Assert message when `condition` is false.
    static void Assert(bool condition, const std::string& message);
    // An exception caught by the runner: its what() is the message, `context`
    // (e.g. "Update of Note") goes into the stack text.
    static void Exception(const std::exception& e, const std::string& context = {});
    static void Write(LogType type, const std::string& message, const std::string& stack = {});

    static Token AddCallback(Callback callback);
    static void RemoveCallback(Token token);

    static void SetConsoleEnabled(bool enabled);
    static bool consoleEnabled();

    // Drops every callback and turns the console back on.
    static void Reset();
};

// One message as a callback saw it.
struct LogEntry {
    std::string message;
    std::string stack;
    LogType type = LogType::Log;
};

// Records every message logged (from any thread) while it lives.
//     engine::LogCapture capture;
//     ...
//     EXPECT_TRUE(capture.Contains(engine::LogType::Exception, "boom"));
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // Messages of one type, in order.
    std::vector<std::string> messages(LogType type) const;
    // True when a message of `type` contains `text`.
    bool Contains(LogType type, const std::string& text) const;
    std::size_t Count(LogType type) const;
    void Clear();

private:
    // Shared with the callback, so a message logged on another thread while
    // the capture goes away never writes into freed memory.
    struct Store {
        std::mutex mutex;
        std::vector<LogEntry> entries;
    };
    std::shared_ptr<Store> m_store;
    Log::Token m_token = 0;
};

}  // namespace engine
