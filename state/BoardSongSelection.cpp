/*
 * Asks the engine's scene singletons for the current song selection on every call and keeps no
 * pointer of its own.
 */
#include "state/BoardSongSelection.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

BoardSongSelection* BoardSongSelection::Current() { return engine::SceneSingletons::Find<BoardSongSelection>(); }

}  // namespace orvex

ENGINE_SEAM(orvex::BoardSongSelection);
