/*
 * Hands the player from one scene to the next through a room that only waits. Awake subscribes to
 * the preloader's progress event, and a coroutine begun in Start then requests the target scene.
 * From there the progress event drives the flow: OnProgress unsubscribes and starts FinishRoutine,
 * which activates the loaded scene. Standard exceptions in these later steps end in
 * DirectLoadFallback, while LateUpdate runs its own timer for the loading indicator.
 */
#include "shell/MiniPreloader.h"

#include "charts/SceneFlowLinks.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "shell/PreloaderController.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderStatics.h"

#include <exception>
#include <stdexcept>

namespace orvex::Utils {

void MiniPreloader::Awake()
{
    if (preloaderWrap) preloaderWrap->SetActive(false);
    if (preloader) {
        preloader->PreloadProgress.Add(this, &MiniPreloader::OnProgress);
        m_listening = true;
    }
    m_oneSecondWait = SWITCH_WAIT;
    // Runs before StartRoutine reads ImAlive and NextSceneToLoad, so both must still be usable
    // after this call.
    InfoProviderStatics::ClearAllStaticRef();
    // The hub shows an empty room: give the target's uploads more of each frame.
    engine::LoadingSettings::SetAsyncUploadTimeSlice(4);
    engine::LoadingSettings::SetAsyncUploadBufferSize(16);
    engine::LoadingSettings::SetAsyncUploadPersistentBuffer(true);
}

void MiniPreloader::OnEnable()
{
    // Rearms the one-shot timer in LateUpdate, so enabling the object again restarts the full
    // wait.
    doPreloaderCheck = true;
    lastPreloaderCheck = 0.0f;
}

void MiniPreloader::Start() { StartCoroutine(StartRoutine()); }

void MiniPreloader::AdjustRigRoots(std::initializer_list<engine::GameObject*> roots)
{
    const InfoProviderLiveSettings* info = InfoProviderLiveSettings::Current();
    // Thrown before the loop, so a missing provider leaves every root unmoved.
    if (!info) throw std::runtime_error("no info provider");
    for (engine::GameObject* root : roots) {
        if (!root) continue;
        // Negated because the rig moves against the adjustment: values (0.5, 0.2, -1) with
        // rotation 30 put the root at (-0.5, -0.2, 1) with yaw -30.
        root->transform()->SetPosition(engine::Vector3(-info->RoomAdjustX, -info->RoomAdjustY, -info->RoomAdjustZ));
        root->transform()->SetEulerAngles(engine::Vector3(0.0f, -info->RoomAdjustRotation, 0.0f));
    }
}

engine::Routine MiniPreloader::StartRoutine()
{
    co_await engine::NextFrame{};
    try {
        AdjustRigRoots(
            {roomAdjustOculus, roomAdjustOVRSetup, roomAdjustSteamVRSetup, roomAdjustSimulator, roomAdjustPSVR});
    } catch (...) {
        // The roots stay where the scene put them; nothing to report.
    }
    // Kept apart from the rig placement above, so a failure there does not stop the preload.
    try {
        if (!preloader) throw std::runtime_error("the hub has no preloader");
        if (InfoProviderStatics::ImAlive())
            preloader->StartPreloadOperation(InfoProviderStatics::NextSceneToLoad);
        else if (SceneFlowLinks::SongLibraryExists())
            preloader->StartPreloadOperation(SceneFlowLinks::MainStageSelected());
        else
            preloader->StartPreloadOperation(WARNING_SCENE);
    } catch (const std::exception&) {
        DirectLoadFallback();
    }
}

void MiniPreloader::OnProgress()
{
    try {
        // Progress counts in percent: 89.9 returns here and keeps listening, 90 goes on.
        if (!preloader || preloader->GetProgress() < 90.0f) return;
        preloader->PreloadProgress.Remove(this, &MiniPreloader::OnProgress);
        m_listening = false;
        // FinishRoutine must start only once, since a second run would activate the scene again.
        if (_switchSceneStart) return;
        _switchSceneStart = true;
        if (preloaderWrap) preloaderWrap->SetActive(false);
        StartCoroutine(FinishRoutine());
    } catch (const std::exception&) {
        DirectLoadFallback();
    }
}

engine::Routine MiniPreloader::FinishRoutine()
{
    co_await engine::WaitForSeconds{m_oneSecondWait};
    try {
        if (!preloader) throw std::runtime_error("the hub has no preloader");
        preloader->ShowPreloadedScene();
    } catch (const std::exception&) {
        DirectLoadFallback();
    }
}

void MiniPreloader::DirectLoadFallback()
{
    ErrorLogWriter::WriteToLogFile("Loader fail, trying direct load");
    // The menu scene when the library can name it and the engine knows it;
    // otherwise the start-up scene. NextSceneToLoad is not tried again.
    std::string menu;
    try {
        menu = SceneFlowLinks::MainStageSelected();
    } catch (const std::exception&) {
        menu.clear();
    }
    // The empty test comes first, so HasScene is never asked about an empty name.
    engine::SceneManager::LoadScene(!menu.empty() && engine::SceneManager::HasScene(menu) ? menu : WARNING_SCENE);
}

void MiniPreloader::LateUpdate()
{
    if (!doPreloaderCheck) return;
    // Adds up frame times; at 0.02 s a frame the indicator appears after about 250 frames.
    lastPreloaderCheck += engine::Time::deltaTime();
    if (lastPreloaderCheck < PRELOADER_SHOW_WAIT) return;
    lastPreloaderCheck = 0.0f;
    if (preloaderWrap && !preloaderWrap->activeSelf()) preloaderWrap->SetActive(true);
    doPreloaderCheck = false;
}

void MiniPreloader::OnDestroy()
{
    // m_listening is already false once OnProgress has unsubscribed, so the handler is not removed
    // twice.
    if (m_listening && preloader) preloader->PreloadProgress.Remove(this, &MiniPreloader::OnProgress);
    engine::LoadingSettings::SetAsyncUploadTimeSlice(2);
    engine::LoadingSettings::SetAsyncUploadBufferSize(16);
    engine::LoadingSettings::SetAsyncUploadPersistentBuffer(true);
}

// Copies the stored mask, clear flags and background to the camera in one step; without a camera
// it does nothing.
void MiniPreloader::FadeCameraIn()
{
    if (!PSVRCameraObject) return;
    PSVRCameraObject->cullingMask = HMDCullingMask;
    PSVRCameraObject->clearFlags = HMDClearFlags;
    PSVRCameraObject->backgroundColor = HMDBackgroundColor;
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::MiniPreloader);
