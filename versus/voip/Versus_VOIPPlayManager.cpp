/*
 * Registers the play manager, an empty Behaviour, as a dormant component.
 */
#include "versus/voip/Versus_VOIPPlayManager.h"
#include "engine/core/CensusEntry.h"

ENGINE_DORMANT_COMPONENT(orvex::Versus::VoIP::Versus_VOIPPlayManager, "part of the dormant versus mode");
