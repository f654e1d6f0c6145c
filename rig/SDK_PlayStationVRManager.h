#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace orvex {

// The VR device names the engine loads.
struct VRDeviceNamesg {
    static constexpr const char* None = "None";
    static constexpr const char* Unknown = "Unknown";
    static constexpr const char* Oculus = "Oculus";
    static constexpr const char* PlayStationVR = "PlayStationVR";
};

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
    static constexpr const char* DEVICE_NAME = VRDeviceNamesg::PlayStationVR;
    static constexpr const char* NO_DEVICE = VRDeviceNamesg::None;
    static constexpr float FALLBACK_FIELD_OF_VIEW = 60.0f;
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
    // A song that plays is paused with the pause menu and the room service
    // is left before the headset shuts down, so the player comes back to a
    // paused song and not to a room that went on without them.
    void BeginShutdownVR();
    void ToggleHMDViewOnMonitor(bool showOnMonitor);
    void ToggleHMDViewOnMonitor() { ToggleHMDViewOnMonitor(!showHmdViewOnMonitor); }
    // The eye texture scale now; `renderScale` stays what the next set-up uses.
    void ChangeRenderScale(float scale);
    // Nothing to do on the platforms this build runs on.
    void SetupHMDDevice() {}
    void DestroyMe();

private:
    engine::Routine SetupRoutine();
    engine::Routine ShutdownRoutine();

    static inline engine::Handle<SDK_PlayStationVRManager> s_instance;
};

}  // namespace orvex
