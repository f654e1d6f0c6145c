/*
 * Looks up the driver and the song selection among the scene singletons anew on each call and
 * caches neither, so a missing one reads as false, null or an empty name.
 */
#include "versus/VersusSeams.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex::Versus {

bool DriverExists() { return engine::SceneSingletons::Find<VersusDriver>() != nullptr; }

VersusSongSelection* SongSelection() { return engine::SceneSingletons::Find<VersusSongSelection>(); }

std::string SelectedTrackName()
{
    const VersusSongSelection* menu = SongSelection();
    return menu ? menu->VersusSelectedTrackName() : std::string();
}

}  // namespace orvex::Versus

ENGINE_SEAM(orvex::Versus::VersusDriver);
ENGINE_SEAM(orvex::Versus::VersusSongSelection);
