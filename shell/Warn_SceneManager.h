#pragma once

#include "chartdata/TrackDifficulty.h"
#include "charts/SessionPlayState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/services/StoreTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class LaserPointer;
}

namespace orvex {

class PreloaderController;
class Util_FadeOverlay;

// The scene component of the start-up scene "0.AWarning". When enabled it
// names the menu scene of the MenuScene setting as the hub's next scene and
// preloads the hub; when started it asks for the microphone (without waiting
// for the answer). Each frame after all updates it waits, up to
// m_sceneDuration, for the platform manager: once it is up the view fades to
// black; past the time-out the manager is told to terminate with an error
// and the scene stays (whether the application quits is the manager's
// exitGameOnNoPlatform). Behind the black it starts the login without waiting for it,
// reads the launch deep link (store platform only) and lets the hub load the
// menu, or, for a song link, starts that built-in song 2 s later.
class Warn_SceneManager : public engine::Behaviour {
public:
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";
    static constexpr const char* MICROPHONE_PERMISSION = "android.permission.RECORD_AUDIO";
    // At most this many user songs, and a song link starts at once even while
    // the library is still loading.
    static constexpr std::size_t MAX_USER_SONGS_FOR_DIRECT_START = 10;
    // The search term when the linked built-in song cannot be named.
    static constexpr const char* FALLBACK_SEARCH_TITLE = "Lantern Run";

    // --- scene values -------------------------------------------------------------
    float m_sceneDuration = 30.0f;
    Util_FadeOverlay* m_fadeOverlay = nullptr;
    bool m_mirrorToMainScreen = true;  // scene data; nothing reads it
    PreloaderController* preloaderController = nullptr;
    engine::LaserPointer* leftControlPointer = nullptr;
    engine::LaserPointer* rightControlPointer = nullptr;
    float directSongStartWait = 2.0f;

    // --- state ----------------------------------------------------------------------
    bool initialized = false;
    float lastWait = 0.0f;
    engine::GameObject* roomAdjustOculus = nullptr;
    engine::GameObject* roomAdjustOVRSetup = nullptr;
    engine::GameObject* roomAdjustSteamVRSetup = nullptr;
    engine::GameObject* roomAdjustSimulator = nullptr;
    engine::LaserPointer* selectedPointer = nullptr;
    TrackDifficulty targetDestinationDifficulty = TrackDifficulty::Easy;
    engine::RoutineHandle DirectSongStartRoutine;

    // Raised when the warning's fade ends, to start the login exchange with
    // the game server; the warning scene's builder (BuildWarningScene) adds
    // the online services' login. With no handler there is no login.
    engine::Event<> startLogin;

    // Fades to black and turns the selected pointer off; bound in the scene.
    void CompleteInit();

    // Applies a launch: lobby and song destinations set FirstLoadAction and
    // DeeplinkData. True when a direct song start was scheduled (the hub is
    // then not to be shown). Throws on a message that is not valid JSON.
    bool HandleLaunchDeepLink(const engine::LaunchDetails& details);

    // The message text as a record; "" gives the defaults. Throws
    // std::invalid_argument when the text is not a JSON object.
    static DeepLinkMessageData ParseMessage(const std::string& message);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnFadeComplete();
    engine::Routine DirectSongStart(int songIndex, TrackDifficulty difficulty);

    std::uint64_t m_fadeToken = 0;
};

}  // namespace orvex
