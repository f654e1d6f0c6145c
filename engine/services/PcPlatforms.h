#pragma once

#include "engine/services/CallbackQueue.h"

#include <functional>
#include <string>

namespace engine {

// The Viveport store's service, headless: initialisation and the user-statistics
// service answer result codes (0 is success) that tests and the runner script,
// and the user's id and name are what the script says. Like the headset store,
// every answer runs on the main thread at the next dispatch (the frame's
// queued-work phase), never inside the call.
class ViveportPlatform {
public:
    using ResultCallback = std::function<void(int result)>;

    struct Script {
        int initResult = 0;
        int userStatsResult = 0;
        // A service that never answers its initialisation (a stuck store).
        bool answerInit = true;
        std::string userId = "vive-1001";
        std::string userName = "vive_player";
    };

    static ViveportPlatform& Instance();
    static void ResetInstance();

    Script& script() { return m_script; }

    void Init(std::string appId, ResultCallback done);
    // Answers once the statistics service is ready (after a successful init).
    void IsUserStatsReady(ResultCallback done);
    // "" until the user-statistics service answered success.
    std::string GetUserId() const { return m_userReady ? m_script.userId : std::string(); }
    std::string GetUserName() const { return m_userReady ? m_script.userName : std::string(); }
    void Shutdown(ResultCallback done);

    bool isInitialized() const { return m_initialized; }
    const std::string& appId() const { return m_appId; }
    int shutdownCount() const { return m_shutdowns; }

    std::size_t DispatchCallbacks() { return m_queue.Dispatch(); }

private:
    Script m_script;
    CallbackQueue m_queue;
    std::string m_appId;
    bool m_initialized = false;
    bool m_userReady = false;
    int m_shutdowns = 0;
};

// The Steam client service. No Steam client runs beside the game here, so it
// never reports itself initialised.
struct SteamClient {
    static bool IsInitialized() { return false; }
};

}  // namespace engine
