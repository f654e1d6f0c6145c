/*
 * Chooses what to preload by whether the info provider is alive, and leaves the switch to a
 * separate ShowLoadedScene call.
 */
#include "shell/Game_TracksLoad.h"

#include "engine/core/CensusEntry.h"
#include "shell/PreloaderController.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

void Game_TracksLoad::LoadTrack()
{
    if (!m_loadController) return;
    if (!InfoProviderStatics::ImAlive()) {
        m_loadController->StartPreloadOperation(m_preloaderScene);
        return;
    }
    // Stored before the load begins, so the hub cannot come up without its target.
    InfoProviderStatics::NextSceneToLoad = m_preloaderScene;
    m_loadController->StartPreloadOperation(HUB_SCENE);
}

void Game_TracksLoad::ShowLoadedScene()
{
    if (m_loadController) m_loadController->ShowPreloadedScene();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_TracksLoad);
