#include "shell/Game_TracksLoad.h"

#include "shell/PreloaderController.h"
#include "state/Game_InfoProvider.h"
#include "engine/core/CensusEntry.h"

namespace orvex {

void Game_TracksLoad::LoadTrack()
{
    if (!m_loadController) return;
    if (!Game_InfoProvider::ImAlive()) {
        m_loadController->StartPreloadOperation(m_preloaderScene);
        return;
    }
    Game_InfoProvider::NextSceneToLoad = m_preloaderScene;
    m_loadController->StartPreloadOperation(HUB_SCENE);
}

void Game_TracksLoad::ShowLoadedScene()
{
    if (m_loadController) m_loadController->ShowPreloadedScene();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_TracksLoad);
