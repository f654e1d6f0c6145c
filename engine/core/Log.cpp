/*
 * Fans each log message out to stderr and to registered callbacks, and lets a capture object
 * collect messages through that same route. The shorthand calls end in Write, which prints first,
 * then copies the callback list under the mutex and calls the copies unlocked. Listeners live in
 * one process-wide state; LogCapture adds itself there when built and leaves by token when
 * destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>

namespace engine {

namespace {

struct Listener {
    Log::Token token;
    // Shared so that Write can keep a callback alive after RemoveCallback or Reset has dropped it
    // from the list.
    std::shared_ptr<Log::Callback> callback;
};

struct LogState {
    std::mutex mutex;
    std::vector<Listener> listeners;
    Log::Token nextToken = 1;
    std::atomic<bool> console{true};
};

LogState& state()
{
    static LogState s;
    return s;
}

// Depth of callbacks running on this thread: a callback that logs must not
// reach the callbacks again.
thread_local int t_depth = 0;

}  // namespace

const char* LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(const std::string& message) { Write(LogType::Log, message); }
void Log::Warning(const std::string& message) { Write(LogType::Warning, message); }
void Log::Error(const std::string& message) { Write(LogType::Error, message); }

void Log::Assert(bool condition, const std::string& message)
{
    if (!condition) Write(LogType::Assert, message);
}

void Log::Exception(const std::exception& e, const std::string& context)
{
    Write(LogType::Exception, e.what(), context);
}

void Log::Write(LogType type, const std::string& message, const std::string& stack)
{
    LogState& s = state();
    if (s.console.load()) {
        // Plain Log messages carry no tag. A Warning "low" with stack "Load" prints as [Warning]
        // low (Load).
        std::string line = type == LogType::Log ? message : std::string("[") + LogTypeName(type) + "] " + message;
        if (!stack.empty()) line += " (" + stack + ")";
        line += '\n';
        // The line goes out in one insertion, newline included, rather than in pieces that other
        // threads could interleave.
        std::cerr << line;
    }
    if (t_depth > 0) return;

    // The mutex is not recursive, so callbacks run after it is released; one may then add or
    // remove listeners without deadlock. A callback removed after this copy can still receive the
    // current message.
    std::vector<std::shared_ptr<Callback>> targets;
    {
        std::lock_guard lock(s.mutex);
        targets.reserve(s.listeners.size());
        for (auto& l : s.listeners) targets.push_back(l.callback);
    }
    ++t_depth;
    for (auto& cb : targets) {
        try {
            (*cb)(message, stack, type);
        } catch (...) {
            // A failing listener must not take the logging thread down.
        }
    }
    --t_depth;
}

Log::Token Log::AddCallback(Callback callback)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Numbering starts at 1 and Reset does not rewind it, so a token held from before a Reset
    // cannot remove a newer listener.
    Token token = s.nextToken++;
    s.listeners.push_back({token, std::make_shared<Callback>(std::move(callback))});
    return token;
}

void Log::RemoveCallback(Token token)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [token](const Listener& l) { return l.token == token; });
}

void Log::SetConsoleEnabled(bool enabled) { state().console = enabled; }
bool Log::consoleEnabled() { return state().console; }

void Log::Reset()
{
    LogState& s = state();
    {
        std::lock_guard lock(s.mutex);
        s.listeners.clear();
    }
    s.console = true;
}

LogCapture::LogCapture() : m_store(std::make_shared<Store>())
{
    // Captures the store and not this, since a Write already under way may call it after the
    // destructor has removed the token.
    m_token = Log::AddCallback([store = m_store](const std::string& message, const std::string& stack, LogType type) {
        std::lock_guard lock(store->mutex);
        store->entries.push_back({message, stack, type});
    });
}

LogCapture::~LogCapture() { Log::RemoveCallback(m_token); }

std::vector<LogEntry> LogCapture::entries() const
{
    std::lock_guard lock(m_store->mutex);
    return m_store->entries;
}

std::vector<std::string> LogCapture::messages(LogType type) const
{
    std::lock_guard lock(m_store->mutex);
    std::vector<std::string> out;
    for (auto& e : m_store->entries)
        if (e.type == type) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(LogType type, const std::string& text) const
{
    std::lock_guard lock(m_store->mutex);
    return std::any_of(m_store->entries.begin(), m_store->entries.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message.find(text) != std::string::npos; });
}

std::size_t LogCapture::Count(LogType type) const
{
    std::lock_guard lock(m_store->mutex);
    return std::count_if(m_store->entries.begin(), m_store->entries.end(),
                         [&](const LogEntry& e) { return e.type == type; });
}

void LogCapture::Clear()
{
    std::lock_guard lock(m_store->mutex);
    m_store->entries.clear();
}

}  // namespace engine
