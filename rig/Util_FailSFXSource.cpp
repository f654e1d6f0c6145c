/*
 * Registers the component as dormant; its inline Update only advances a clock.
 */
#include "rig/Util_FailSFXSource.h"
#include "engine/core/CensusEntry.h"

ENGINE_DORMANT_COMPONENT(orvex::Util_FailSFXSource, "an older miss sound that plays nothing; misses sound through the "
                                                    "hit-sound player, so nothing in the game uses it");
