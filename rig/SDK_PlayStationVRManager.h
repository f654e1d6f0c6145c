#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace orvex {

// The console headset's manager. On that platform the game switches the
// headset on itself: the set-up loads the headset device and, a frame later,
// turns VR rendering on with the chosen render scale and monitor view and
// announces it; when the headset goes away the shutdown turns VR off and
// sends the player to the set-up failure scene, which retries.
//
// A lazy singleton kept across scene loads: `instance()` finds the manager in
// the scene or makes one on a new object.
class SDK_PlayStationVRManager : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "SDK PlayStationVRManager";
    static constexpr const char* DEVICE_NAME = "PlayStationVR";
    static constexpr const char* NO_DEVICE = "None";
    static constexpr const char* SETUP_FAIL_SCENE = "PSVRSetupFail";

    // The manager: the one stored, else the first in the scene, else a new one.
    static SDK_PlayStationVRManager* instance();
    // Whether a manager is stored, without making one.
    static bool exists() { return s_instance.get() != nullptr; }

    float renderScale = 1.4f;
    bool showHmdViewOnMonitor = true;

    // Raised when the headset is ready. Its subscribers are dropped when the
    // headset shuts down, so a retried set-up starts with a clean list.
    engine::Event<> HMDInitializationComplete;

    void BeginVrSetup();
    void BeginShutdownVR();
    // Nothing to do on the platforms this build runs on.
    void SetupHMDDevice() {}
    void DestroyMe();

private:
    engine::Routine SetupRoutine();
    engine::Routine ShutdownRoutine();

    static inline engine::Handle<SDK_PlayStationVRManager> s_instance;
};

}  // namespace orvex
