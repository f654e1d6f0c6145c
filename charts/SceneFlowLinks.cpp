#include "charts/SceneFlowLinks.h"

#include "charts/OrvexsFinder.h"
#include "engine/core/CensusEntry.h"

#include <stdexcept>

namespace orvex {

bool SceneFlowLinks::SongLibraryExists() { return OrvexsFinder::Initialized(); }

std::string SceneFlowLinks::MainStageSelected()
{
    if (currentMainStageSelected) return currentMainStageSelected();
    const OrvexsFinder* library = OrvexsFinder::s_instance;
    if (!library) throw std::runtime_error("no song library");
    std::string scene = library->GetCurrentMainStageSelected();
    if (scene.empty()) throw std::runtime_error("the song library names no menu scene");
    return scene;
}

}  // namespace orvex

ENGINE_DORMANT_HOOK("SceneFlowLinks::currentMainStageSelected",
                    "an override of the menu scene to return to: the song library answers it from the menu scene "
                    "setting, and nothing chooses it otherwise",
                    orvex::SceneFlowLinks::currentMainStageSelected);
