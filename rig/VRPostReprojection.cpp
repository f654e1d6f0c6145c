#include "rig/VRPostReprojection.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(orvex::VRPostReprojection);
