#include "rig/helpers/GridManager.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(Util::Playarea::GridManager);
