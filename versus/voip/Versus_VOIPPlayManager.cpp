#include "versus/voip/Versus_VOIPPlayManager.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(orvex::Versus::VoIP::Versus_VOIPPlayManager);
