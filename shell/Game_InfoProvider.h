#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

#include <string>

namespace orvex {

// The one object that lives for the whole run: the user's settings and
// records, the live copies of the settings, the song chosen for play and the
// last results, the session's mode flags and the statics through which scenes
// hand data to each other. It is a component on the scene object
// "[InfoProvider]", created by the first scene that holds it and kept across
// scene loads; later copies of that object destroy themselves before they read
// any file.
//
// Other code reaches it through s_instance or through static accessors, some of
// which answer a default while no instance exists. Further members (current
// song, run results, modifier and spin rules, graphics, body adjustments…) are
// added beside these by the code that owns them.
//
// Threads: everything runs on the main thread except WriteToLogFile, which any
// thread may call (the engine's log callback runs on the thread that logged).
class Game_InfoProvider : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "[InfoProvider]";

    Game_InfoProvider() = default;

    // Makes "[InfoProvider]" with this component in the current scene (or the
    // scene being built); its creation runs inside this call.
    static Game_InfoProvider* Create();

    // --- process-wide statics -------------------------------------------------

    // The first instance. Written only on the main thread, under the log lock,
    // so the log writer on another thread never sees a half-gone instance.
    static inline Game_InfoProvider* s_instance = nullptr;

    static bool ImAlive() { return s_instance != nullptr; }

    // Every static of this class back to its value at process start (tests).
    static void ResetStatics();

    // --- error log ------------------------------------------------------------

    static constexpr float MIN_INTERVAL_BETWEEN_LOGS = 1.0f;

    // Real time since start-up of the last written entry, and its message.
    float LastErrorLogTime = 0.0f;
    std::string LastLoggedMSG;
    // When true nothing is dropped. Set at creation and never cleared, so every
    // entry is written; the repeat and 1 s throttle only apply when it is off.
    bool OnDebugMode = true;

    // Appends "{time}: {msg}\n" and the platform newline to "ErrorLog.txt" in
    // the internal data folder, time as "MM/dd/yyyy HH:mm:ss" local time.
    // Outside debug mode a repeat of the last message, or an entry less than
    // MIN_INTERVAL_BETWEEN_LOGS after the last one, is dropped unless forced.
    // Nothing is written while no instance exists; failures are swallowed.
    // Callable from any thread: one lock serialises the throttle and the append.
    static void WriteToLogFile(const std::string& msg, bool forceWrite = false);

    // The engine's threaded log callback: uncaught exceptions become
    // "Uncaught Exception <message> <stack>" entries; other kinds are ignored.
    static void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    // Path of "ErrorLog.txt" (empty before creation).
    const std::string& logFilePath() const { return m_logFilePath; }

    // --- helpers --------------------------------------------------------------

    // Lower-case hexadecimal SHA-256 of the UTF-8 bytes of `value`.
    static std::string sha256_hash(const std::string& value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static void SetInstance(Game_InfoProvider* instance);

    std::string m_recordFolder;
    std::string m_logFilePath;
    engine::Log::Token m_logHandler = 0;
};

}  // namespace orvex
