#pragma once

#include "engine/core/Log.h"

#include <string>

namespace orvex {

// The writer of "ErrorLog.txt", the game's own error log. Game_InfoProvider
// derives from it, so Game_InfoProvider::WriteToLogFile is the same call; code
// that only logs includes this header instead of the whole state object.
class ErrorLogWriter {
public:
    // Appends "{time}: {msg}\n" and the platform newline to "ErrorLog.txt" in
    // the internal data folder, time as "MM/dd/yyyy HH:mm:ss" local time.
    // Outside debug mode a repeat of the last message, or an entry less than
    // MIN_INTERVAL_BETWEEN_LOGS after the last one, is dropped unless forced.
    // Nothing is written while no Game_InfoProvider exists; failures are
    // swallowed. Callable from any thread: one lock serialises the throttle
    // and the append.
    static void WriteToLogFile(const std::string& msg, bool forceWrite = false);

    // The engine's threaded log callback: uncaught exceptions become
    // "Uncaught Exception <message> <stack>" entries; other kinds are ignored.
    static void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
};

}  // namespace orvex
