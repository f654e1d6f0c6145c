#include "rig/Util_FailSFXSource.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(orvex::Util_FailSFXSource);
