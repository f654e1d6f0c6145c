/*
 * Calls each area's registration function in one fixed order, and names the starting scene from a
 * constant.
 */
#include "app/GameScenes.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "shell/EditorScenes.h"
#include "shell/HubScenes.h"
#include "shell/LoadingScreenLooks.h"
#include "shell/ResultsScene.h"
#include "shell/ShellScreenScenes.h"
#include "shell/StageScene.h"
#include "shell/StartupScenes.h"

namespace orvex {

const char* FirstSceneName() { return FIRST_SCENE; }

void RegisterGameScenes()
{
    // Stays first: a scene registered ahead of these would become the starting one, while
    // FirstSceneName would still return FIRST_SCENE.
    RegisterStartupScenes();
    RegisterStageScenes();
    RegisterResultsScene();
    RegisterShellScreenScenes();
    RegisterHubScenes();
    RegisterEditorScenes();
    RegisterLoadingScreenLooks();
}

}  // namespace orvex
