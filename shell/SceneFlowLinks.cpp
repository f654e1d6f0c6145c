/*
 * Finds the menu scene to return to: a filled link answers first, and otherwise the song library's
 * list is read by the MenuScene setting. A missing library or an empty list throws
 * std::runtime_error.
 */
#include "shell/SceneFlowLinks.h"

#include "charts/OrvexsFinder.h"
#include "shell/Game_InfoProvider.h"

#include <stdexcept>

namespace orvex {

bool SceneFlowLinks::SongLibraryExists() { return OrvexsFinder::Initialized(); }

std::string SceneFlowLinks::MainStageSelected()
{
    if (currentMainStageSelected) return currentMainStageSelected();
    const OrvexsFinder* library = OrvexsFinder::s_instance;
    if (!library) throw std::runtime_error("no song library");
    const auto& scenes = library->mainStageAvailable;
    if (scenes.empty()) throw std::runtime_error("the song library names no menu scene");
    // With two scenes, 1 picks the second, while 2 or -1 falls back to the first.
    int index = Game_InfoProvider::MenuScene();
    return index >= 0 && static_cast<std::size_t>(index) < scenes.size() ? scenes[static_cast<std::size_t>(index)]
                                                                          : scenes.front();
}

}  // namespace orvex
