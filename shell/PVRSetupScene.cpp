/*
 * Runs the two PlayStation VR set-up scenes as coroutines. The set-up scene hands over to the hub
 * when it starts, and again when a requested headset set-up reports completion; the fail scene
 * returns to the set-up scene after its button is used. The completion handler is tracked by a
 * token, where 0 means not subscribed.
 */
#include "shell/PVRSetupScene.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "rig/SDK_PlayStationVRManager.h"
#include "shell/PreloaderController.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

void PVRSetupScene::Start() { StartCoroutine(ChangeScene()); }

void PVRSetupScene::OnDestroy()
{
    // The handler captures this, so it must come off the manager's event before the component is
    // gone.
    if (playStationVRManager && m_completeToken)
        playStationVRManager->HMDInitializationComplete.Remove(m_completeToken);
}

engine::Routine PVRSetupScene::ChangeScene()
{
    co_await engine::WaitForEndOfFrame{};
    InfoProviderStatics::NextSceneToLoad = "0.AWarning";
    if (preloaderController) preloaderController->StartPreloadOperation("4.PreloaderRoom");
    co_await engine::WaitForEndOfFrame{};
    if (preloaderController) preloaderController->ShowPreloadedScene();
}

void PVRSetupScene::StartHMDSetup() { StartCoroutine(SetupHMD()); }

engine::Routine PVRSetupScene::SetupHMD()
{
    co_await engine::WaitForSeconds{beforeSetupWait};
    if (!playStationVRManager) co_return;
    // Subscribed before the set-up is requested, so a completion raised during that call still
    // arrives.
    m_completeToken = playStationVRManager->HMDInitializationComplete.Add([this] { OnSetupHMDDeviceComplete(); });
    playStationVRManager->SetupHMDDevice();
}

void PVRSetupScene::OnSetupHMDDeviceComplete()
{
    if (playStationVRManager && m_completeToken)
        playStationVRManager->HMDInitializationComplete.Remove(m_completeToken);
    // Cleared so that OnDestroy does not remove the same token again.
    m_completeToken = 0;
    StartCoroutine(ChangeScene());
}

void PVRSetupFailScene::Awake()
{
    if (SceneCamera) SceneCamera->SetActive(true);
    if (NoRenderCamera) NoRenderCamera->SetActive(false);
    if (SDK_PlayStationVRManager::exists()) SDK_PlayStationVRManager::instance()->DestroyMe();
}

void PVRSetupFailScene::TryChangingScene()
{
    // A second press during the wait would start another coroutine and load the scene twice.
    if (changinScene) return;
    changinScene = true;
    StartCoroutine(BackToSetup());
}

engine::Routine PVRSetupFailScene::BackToSetup()
{
    if (SceneCamera) SceneCamera->SetActive(false);
    if (NoRenderCamera) NoRenderCamera->SetActive(true);
    co_await engine::WaitForSeconds{1.0f};
    engine::SceneManager::LoadScene(PVRSetupScene::SCENE);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PVRSetupFailScene);
ENGINE_COMPONENT(orvex::PVRSetupScene);
