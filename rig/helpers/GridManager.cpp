/*
 * Enters an empty behaviour in the component census as dormant.
 */
#include "rig/helpers/GridManager.h"
#include "engine/core/CensusEntry.h"

ENGINE_DORMANT_COMPONENT(Util::Playarea::GridManager, "it has no behaviour and nothing in the game reads it");
