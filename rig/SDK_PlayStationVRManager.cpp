#include "rig/SDK_PlayStationVRManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/vr/XR.h"

namespace orvex {

SDK_PlayStationVRManager* SDK_PlayStationVRManager::instance()
{
    if (SDK_PlayStationVRManager* stored = s_instance.get()) return stored;
    auto* manager = engine::Object::FindObjectOfType<SDK_PlayStationVRManager>();
    if (!manager) manager = engine::GameObject::Create(OBJECT_NAME)->AddComponent<SDK_PlayStationVRManager>();
    s_instance = engine::Handle<SDK_PlayStationVRManager>(manager);
    engine::Object::DontDestroyOnLoad(manager->gameObject());
    return manager;
}

void SDK_PlayStationVRManager::BeginVrSetup() { StartCoroutine(SetupRoutine()); }

void SDK_PlayStationVRManager::BeginShutdownVR() { StartCoroutine(ShutdownRoutine()); }

void SDK_PlayStationVRManager::DestroyMe() { engine::Object::Destroy(gameObject()); }

engine::Routine SDK_PlayStationVRManager::SetupRoutine()
{
    engine::XR::headset().loadedDeviceName = DEVICE_NAME;
    co_await engine::NextFrame{};
    engine::HeadsetInfo& headset = engine::XR::headset();
    headset.vrEnabled = true;
    headset.eyeTextureScale = renderScale;
    headset.showDeviceView = showHmdViewOnMonitor;
    if (exists()) HMDInitializationComplete.Raise();
}

engine::Routine SDK_PlayStationVRManager::ShutdownRoutine()
{
    engine::XR::headset().loadedDeviceName = NO_DEVICE;
    co_await engine::NextFrame{};
    engine::XR::headset().vrEnabled = false;
    engine::SceneManager::LoadScene(SETUP_FAIL_SCENE);
    HMDInitializationComplete.Clear();
}

}  // namespace orvex
