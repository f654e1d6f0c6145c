/*
 * Registers an empty component as dormant.
 */
#include "rig/VRPostReprojection.h"
#include "engine/core/CensusEntry.h"

ENGINE_DORMANT_COMPONENT(orvex::VRPostReprojection, "it has no behaviour and nothing in the game uses it");
