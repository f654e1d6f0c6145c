/*
 * Ties one loading look to a scene: a request stores the wanted scene's name and loads the loading
 * scene, whose builder reads that name back.
 */
#include "shell/LoadingScreenLooks.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "shell/ShellScreenScenes.h"
#include "state/LoadingScreen.h"

namespace orvex {

namespace {

class LoadingScreenLooks : public LoadingScreen {
public:
    bool LoadBehind(const std::string& look, const std::string& scene) override
    {
        // Any other look is refused before anything is stored or loaded.
        if (look != STOCK_LOADING_LOOK) return false;
        // Set before the load, since the builder reads it through target().
        m_target = scene;
        engine::SceneManager::LoadScene(STOCK_LOADING_SCENE);
        return true;
    }
    const std::string& target() const { return m_target; }

private:
    std::string m_target;
};

LoadingScreenLooks s_looks;

}  // namespace

void RegisterLoadingScreenLooks()
{
    engine::SceneManager::RegisterScene(
        STOCK_LOADING_SCENE, [] { BuildLoadingScreen(PreloadSceneManager::Variant::Mini, s_looks.target()); });
    LoadingScreen::SetCurrent(&s_looks);
}

}  // namespace orvex
