/*
 * Looks up the menu's song selection among the scene singletons at every call and keeps no
 * pointer.
 */
#include "state/SpiralPanelHooks.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

SpiralPanelSongSelection* SpiralPanelSongSelection::Current()
{
    return engine::SceneSingletons::Find<SpiralPanelSongSelection>();
}

}  // namespace orvex

ENGINE_SEAM(orvex::SpiralPanelSongSelection);
