#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace orvex {
class PreloaderController;
}

namespace orvex::Utils {

// The loader of the hub scene "4.PreloaderRoom". When the hub is created it
// clears the per-scene singletons of the scene that was left and raises the
// texture upload slice; one frame later it places the rig roots and preloads
// the real target (NextSceneToLoad, else the library's menu scene, else
// "0.AWarning"), and activates it 0.2 s after the progress reaches 90 %.
// After 5 s in the hub a loading indicator shows. Anything that fails on the
// way logs "Loader fail, trying direct load" and loads the menu scene (or
// "0.AWarning") at once.
class MiniPreloader : public engine::Behaviour {
public:
    // Scene values.
    PreloaderController* preloader = nullptr;
    engine::GameObject* preloaderWrap = nullptr;
    engine::GameObject* roomAdjustOculus = nullptr;
    engine::GameObject* roomAdjustOVRSetup = nullptr;
    engine::GameObject* roomAdjustSteamVRSetup = nullptr;
    engine::GameObject* roomAdjustSimulator = nullptr;
    engine::GameObject* roomAdjustPSVR = nullptr;
    engine::GameObject* PSVRCamera = nullptr;
    engine::Camera* PSVRCameraObject = nullptr;
    engine::GameObject* NoRenderCamera = nullptr;
    int HMDCullingMask = -1;
    engine::CameraClearFlags HMDClearFlags = engine::CameraClearFlags::SolidColor;
    engine::Color HMDBackgroundColor = engine::Color::black;

    static constexpr float SWITCH_WAIT = 0.2f;
    static constexpr float PRELOADER_SHOW_WAIT = 5.0f;
    static constexpr const char* WARNING_SCENE = "0.AWarning";

    float lastPreloaderCheck = 0.0f;
    bool doPreloaderCheck = false;
    bool switchSceneStarted() const { return _switchSceneStart; }

    void FadeCameraIn();

    // The rig root rule shared with the start-up scene: each root that exists
    // goes to (-x, -y, -z) with yaw -rotation. Throws when the values cannot
    // be read.
    static void AdjustRigRoots(std::initializer_list<engine::GameObject*> roots);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    engine::Routine FinishRoutine();
    void OnProgress();
    void DirectLoadFallback();

    float m_oneSecondWait = SWITCH_WAIT;  // named for what it once was; 0.2 s
    bool _switchSceneStart = false;
    bool m_listening = false;
};

}  // namespace orvex::Utils
