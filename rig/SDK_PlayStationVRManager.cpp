/*
 * Switches the console headset on and off by writing to the shared XR headset record. Both
 * directions run as coroutines that name the device first and wait one frame before changing VR
 * rendering. The manager's own fields hold what the next set-up applies, while the record holds
 * what is in force now.
 */
#include "rig/SDK_PlayStationVRManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/services/RoomService.h"
#include "engine/vr/XR.h"
#include "notes/PlayDriverView.h"

namespace orvex {

SDK_PlayStationVRManager* SDK_PlayStationVRManager::instance()
{
    // When the handle yields nothing the call falls back to a scene search and then to creation;
    // whichever manager results is stored and kept across scene loads.
    if (SDK_PlayStationVRManager* stored = s_instance.get()) return stored;
    auto* manager = engine::Object::FindObjectOfType<SDK_PlayStationVRManager>();
    if (!manager) manager = engine::GameObject::Create(OBJECT_NAME)->AddComponent<SDK_PlayStationVRManager>();
    s_instance = engine::Handle<SDK_PlayStationVRManager>(manager);
    engine::Object::DontDestroyOnLoad(manager->gameObject());
    return manager;
}

void SDK_PlayStationVRManager::BeginVrSetup() { StartCoroutine(SetupRoutine()); }

void SDK_PlayStationVRManager::BeginShutdownVR()
{
    PlayDriverView* song = PlayDriverView::Current();
    if (song && song->isPlaying) song->PauseWithMenu();
    engine::RoomService& rooms = engine::RoomService::Instance();
    if (rooms.isConnected()) rooms.Disconnect();
    StartCoroutine(ShutdownRoutine());
}

void SDK_PlayStationVRManager::ToggleHMDViewOnMonitor(bool showOnMonitor)
{
    // Stored as well as applied, so the form without arguments can flip it and the next set-up
    // keeps the choice.
    showHmdViewOnMonitor = showOnMonitor;
    engine::XR::headset().showDeviceView = showOnMonitor;
}

void SDK_PlayStationVRManager::ChangeRenderScale(float scale) { engine::XR::headset().eyeTextureScale = scale; }

void SDK_PlayStationVRManager::DestroyMe() { engine::Object::Destroy(gameObject()); }

engine::Routine SDK_PlayStationVRManager::SetupRoutine()
{
    engine::XR::headset().loadedDeviceName = DEVICE_NAME;
    co_await engine::NextFrame{};
    engine::HeadsetInfo& headset = engine::XR::headset();
    headset.vrEnabled = true;
    // Overwrites any scale given to ChangeRenderScale: after a change to 1.0, a new set-up returns
    // to the default 1.4.
    headset.eyeTextureScale = renderScale;
    headset.showDeviceView = showHmdViewOnMonitor;
    // The event is raised only if `instance()` has stored a manager; finding the component in the
    // scene is not enough.
    if (exists()) HMDInitializationComplete.Raise();
}

engine::Routine SDK_PlayStationVRManager::ShutdownRoutine()
{
    engine::XR::headset().loadedDeviceName = NO_DEVICE;
    co_await engine::NextFrame{};
    engine::XR::headset().vrEnabled = false;
    // The monitor view takes over from the headset. The camera's aspect
    // always follows its viewport here, so only the field of view is reset.
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = FALLBACK_FIELD_OF_VIEW;
    engine::SceneManager::LoadScene(SETUP_FAIL_SCENE);
    HMDInitializationComplete.Clear();
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::SDK_PlayStationVRManager,
                         "only on the PlayStation VR platform, which this build lacks");
