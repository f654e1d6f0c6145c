#include "app/GameScenes.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "notes/ResultsScene.h"
#include "play/StageScene.h"
#include "shell/HubScenes.h"
#include "shell/ShellScreenScenes.h"

namespace orvex {

namespace {

// Stands in for the start-up scene until the shell provides it: reports that
// the loop runs and ends the run after its first frame.
class BootPlaceholder : public engine::Behaviour {
protected:
    void Start() override { engine::Log::Info("orvex: engine loop running in scene " + engine::SceneManager::GetActiveScene().name()); }
    void Update() override { engine::Application::Quit(); }
};

}  // namespace

const char* FirstSceneName() { return "0.Start"; }

void RegisterGameScenes()
{
    engine::SceneManager::RegisterScene(FirstSceneName(), [] {
        engine::GameObject::Create("[Boot]")->AddComponent<BootPlaceholder>();
    });
    RegisterStageScenes();
    RegisterResultsScene();
    RegisterShellScreenScenes();
    RegisterHubScenes();
}

}  // namespace orvex
