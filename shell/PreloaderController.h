#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "state/SceneFade.h"

#include <memory>
#include <string>

namespace orvex {

// Loads another scene: either at once, or as a preload with its activation
// held, so the caller can cover the view first and then let it switch.
//
// While a preload runs, PreloadProgress is raised once a frame with the
// engine's progress in whole percent (rounded half to even), which stops at
// 90 while activation is held. Once the load is done (only a controller that
// survives the switch sees it) unused assets are unloaded, a collection runs,
// and PreloadComplete is raised with progress 100.
class PreloaderController : public engine::Behaviour, public ScenePreloader {
public:
    using PreloaderEventHandler = engine::Event<>;

    std::string m_sceneToChange = "1.Room";
    PreloaderEventHandler PreloadComplete;
    PreloaderEventHandler PreloadProgress;
    std::shared_ptr<engine::SceneLoadOperation> async;
    float loadProgress = 0.0f;
    engine::RoutineHandle progressRoutine;
    engine::RoutineHandle completeRoutine;

    // Starts a held preload of `scene` (or of m_sceneToChange when null). A
    // second call drops the first one's reports; the engine keeps only the
    // latest load. Throws std::invalid_argument for a scene the engine does
    // not know, so callers can fall back.
    void StartPreloadOperation(const char* scene = nullptr);
    void StartPreloadOperation(const std::string& scene) override { StartPreloadOperation(scene.c_str()); }
    // Lets the held load switch. Nothing without a running preload.
    void ShowPreloadedScene() override;
    // Loads at once, without preloading.
    void LoadScene(const char* sceneName = nullptr);
    void LoadSceneSteam(const std::string& sceneName);

    float GetProgress() const { return loadProgress; }
    void CompleteWait();
    void OnPreloadComplete() { PreloadComplete.Raise(); }
    void OnPreloadProgress() { PreloadProgress.Raise(); }

    // Engine progress 0..1 as whole percent, halves to the even neighbour.
    static float ToPercent(float progress);

protected:
    void OnDestroy() override;

private:
    engine::Routine StartPreloader(std::string scene);
    engine::Routine CleanUp();
};

}  // namespace orvex
