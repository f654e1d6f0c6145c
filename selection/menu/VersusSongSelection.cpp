/*
 * Installs two hooks that tell the versus mode whether the menu exists and which track is
 * selected. Both look the menu up when called; without a menu or track the name is empty.
 */
#include "selection/menu/VersusSongSelection.h"

#include "charts/Game_Track_Kelvo.h"
#include "selection/menu/SongSelectionManager.h"
#include "versus/VersusHooks.h"

namespace orvex {

void RegisterVersusSongSelection()
{
    auto& hooks = Versus::VersusHooks::Get();
    hooks.songSelectionExists = [] { return SongSelectionManager::s_instance != nullptr; };
    hooks.selectedTrackName = [] {
        const SongSelectionManager* menu = SongSelectionManager::s_instance;
        return menu && menu->selectedGameTrack ? menu->selectedGameTrack->TrackName() : std::string();
    };
}

}  // namespace orvex
