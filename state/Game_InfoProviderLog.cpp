// The error log of Game_InfoProvider: the one writer of "ErrorLog.txt".

#include "state/Game_InfoProvider.h"

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/util/DateTime.h"
#include "engine/util/Files.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace orvex {

namespace detail {

// Serialises every write of the log and every change of s_instance.
std::mutex& LogLock()
{
    static std::mutex lock;
    return lock;
}

namespace {

// The engine's clocks belong to the main thread. The log keeps a copy of them,
// refreshed at each frame start and by every main-thread entry, so an entry
// written from another thread reads a time without racing the frame loop.
struct LogClock {
    std::atomic<double> realtime{0.0};
    std::atomic<std::int64_t> localTicks{0};
};

LogClock& Clock()
{
    static LogClock clock;
    return clock;
}

void SnapshotClock()
{
    Clock().realtime.store(engine::Time::realtimeSinceStartupAsDouble());
    Clock().localTicks.store(engine::text::DateTime::fromTimePoint(engine::Time::LocalNow()).ticks());
}

}  // namespace

const char* PlatformNewline()
{
    return engine::Application::platform() == engine::RuntimePlatform::WindowsPlayer ? "\r\n" : "\n";
}

// Main thread: takes a fresh reading and starts the per-frame refresh.
void StartLogClock()
{
    static std::once_flag hooked;
    std::call_once(hooked, [] { engine::Runtime::AddHook(engine::FramePhase::FrameStart, SnapshotClock, 0, true); });
    SnapshotClock();
}

}  // namespace detail

void ErrorLogWriter::WriteToLogFile(const std::string& msg, bool forceWrite)
{
    try {
        std::lock_guard lock(detail::LogLock());
        Game_InfoProvider* self = Game_InfoProvider::s_instance;
        if (!self) return;

        if (engine::MainThreadQueue::IsMainThread()) detail::SnapshotClock();
        const float now = static_cast<float>(detail::Clock().realtime.load());
        const auto stamp = engine::text::DateTime::fromTicks(detail::Clock().localTicks.load());

        if (!forceWrite && !self->OnDebugMode) {
            if (!self->LastLoggedMSG.empty() && self->LastLoggedMSG == msg) return;
            if (now - self->LastErrorLogTime < Game_InfoProvider::MIN_INTERVAL_BETWEEN_LOGS) return;
        }
        self->LastErrorLogTime = now;
        self->LastLoggedMSG = msg;

        std::string entry = engine::text::formatDateTime(stamp, "MM/dd/yyyy HH:mm:ss");
        entry += ": ";
        entry += msg;
        entry += "\n";
        entry += self->m_logNewline;
        (void)engine::files::appendText(self->m_logFilePath, entry);
    } catch (...) {
        // The log is the last resort for errors: a failure inside it has
        // nowhere to go, and must never reach the code that was logging.
    }
}

void ErrorLogWriter::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type)
{
    if (type != engine::LogType::Exception) return;
    WriteToLogFile("Uncaught Exception " + logString + " " + stackTrace, false);
}

}  // namespace orvex
