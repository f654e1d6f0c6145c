/*
 * Answers the scene flow's questions about the song library by asking OrvexsFinder afresh on each
 * call, so no answer here outlives a change of library.
 */
#include "charts/SceneFlowLinks.h"

#include "charts/OrvexsFinder.h"

#include <stdexcept>

namespace orvex {

bool SceneFlowLinks::SongLibraryExists() { return OrvexsFinder::Initialized(); }

std::string SceneFlowLinks::MainStageSelected()
{
    const OrvexsFinder* library = OrvexsFinder::s_instance;
    if (!library) throw std::runtime_error("no song library");
    std::string scene = library->GetCurrentMainStageSelected();
    if (scene.empty()) throw std::runtime_error("the song library names no menu scene");
    return scene;
}

}  // namespace orvex
