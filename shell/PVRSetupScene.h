#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace orvex {

class PreloaderController;
class SDK_PlayStationVRManager;

// The PlayStation VR set-up scene "PSVRSetup": when started it hands over to
// "0.AWarning" through the hub, as the first scene does. The headset set-up
// step (a wait, then the manager's set-up) and its completion handler are
// offered to the scene; the start does not run them.
class PVRSetupScene : public engine::Behaviour {
public:
    static constexpr const char* SCENE = "PSVRSetup";

    PreloaderController* preloaderController = nullptr;
    SDK_PlayStationVRManager* playStationVRManager = nullptr;
    float beforeSetupWait = 1.0f;

    // Handler of the manager's HMDInitializationComplete: unsubscribes, then
    // runs the scene change.
    void OnSetupHMDDeviceComplete();
    // Waits beforeSetupWait, then asks the manager to set the headset up;
    // completion comes to OnSetupHMDDeviceComplete.
    void StartHMDSetup();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ChangeScene();
    engine::Routine SetupHMD();
    std::uint64_t m_completeToken = 0;
};

// The scene "PSVRSetupFail", loaded when the headset shuts down: it drops the
// PlayStation VR manager and, on the scene's button, goes back to "PSVRSetup"
// once, 1 s after switching to the camera that renders nothing.
class PVRSetupFailScene : public engine::Behaviour {
public:
    static constexpr const char* SCENE = "PSVRSetupFail";

    engine::GameObject* SceneCamera = nullptr;
    engine::GameObject* NoRenderCamera = nullptr;
    bool changinScene = false;

    void TryChangingScene();

protected:
    void Awake() override;

private:
    engine::Routine BackToSetup();
};

}  // namespace orvex
