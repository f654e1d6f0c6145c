/*
 * Runs a scene load as a coroutine that polls one operation and tells listeners how far it is.
 * StartPreloadOperation starts that routine, and ShowPreloadedScene releases the held load so that
 * the routine can reach its cleanup and completion. The two sides meet in `async`, and
 * loadProgress is written before each event here is raised, so a listener may read it from its
 * handler.
 */
#include "shell/PreloaderController.h"

#include "engine/core/CensusEntry.h"
#include <cmath>
#include <stdexcept>

namespace orvex {

float PreloaderController::ToPercent(float progress)
{
    // Single precision as the engine reports it: 0.895 × 100 is 89.5 here and
    // rounds to 90, which starts the hub's switch.
    float percent = progress * 100.0f;
    // In the default rounding mode a half goes to the even side: 0.125 gives 12.5 and becomes 12.
    return std::nearbyint(percent);
}

void PreloaderController::StartPreloadOperation(const char* scene)
{
    if (scene) m_sceneToChange = scene;
    // Checked before the running routine is stopped, so a throw leaves an earlier preload still
    // reporting.
    if (!engine::SceneManager::HasScene(m_sceneToChange))
        throw std::invalid_argument("Unknown scene " + m_sceneToChange);
    engine::LoadingSettings::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
    if (progressRoutine) StopCoroutine(progressRoutine);
    progressRoutine = StartCoroutine(StartPreloader(m_sceneToChange));
}

engine::Routine PreloaderController::StartPreloader(std::string scene)
{
    async = engine::SceneManager::LoadSceneAsync(scene);
    if (!async) co_return;
    async->SetAllowSceneActivation(false);
    auto op = async;  // this routine's own load, even if a later preload replaces `async`
    co_await engine::NextFrame{};
    while (true) {
        if (op->isDone()) {
            // Run as a routine of its own so that OnDestroy can stop it by its handle.
            completeRoutine = StartCoroutine(CleanUp());
            co_await completeRoutine;
            loadProgress = 100.0f;
            PreloadComplete.Raise();
            co_return;
        }
        loadProgress = ToPercent(op->progress());
        PreloadProgress.Raise();
        co_await engine::NextFrame{};
    }
}

engine::Routine PreloaderController::CleanUp()
{
    co_await engine::LoadingSettings::UnloadUnusedAssets();
    engine::LoadingSettings::CollectGarbage();
}

void PreloaderController::ShowPreloadedScene()
{
    if (async) async->SetAllowSceneActivation(true);
}

void PreloaderController::LoadScene(const char* sceneName)
{
    engine::SceneManager::LoadScene(sceneName ? std::string(sceneName) : m_sceneToChange);
}

void PreloaderController::LoadSceneSteam(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

void PreloaderController::CompleteWait()
{
    loadProgress = 100.0f;
    PreloadComplete.Raise();
}

void PreloaderController::OnDestroy()
{
    if (completeRoutine) StopCoroutine(completeRoutine);
    if (progressRoutine) StopCoroutine(progressRoutine);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PreloaderController);
