/*
 * Starts a scene load, behind a loading screen when one accepts it and directly otherwise.
 * LoadNext is the entry point that also works with no loader in the scene.
 */
#include "editor/Navu_LoaderHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "state/LoadingScreen.h"

namespace orvex {

Navu_LoaderHelper* Navu_LoaderHelper::s_instance = nullptr;

void Navu_LoaderHelper::LauchPreloader()
{
    auto* screen = LoadingScreen::Current();
    // A true result means the screen has taken over the load, so loading again below must be
    // avoided.
    if (screen && screen->LoadBehind(m_PreloadPrefab, m_SceneToLoad)) return;
    if (screen)
        engine::Log::Warning("No loading screen look '" + m_PreloadPrefab + "': loading " + m_SceneToLoad + " at once");
    engine::SceneManager::LoadScene(m_SceneToLoad);
}

void Navu_LoaderHelper::LoadNext(const std::string& fallback)
{
    // With a loader present its own m_SceneToLoad is used and the fallback is ignored.
    if (s_instance)
        s_instance->LauchPreloader();
    else
        engine::SceneManager::LoadScene(fallback);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Navu_LoaderHelper);
