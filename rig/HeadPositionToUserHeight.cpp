/*
 * Registers the component whose behaviour is wholly inline in its header.
 */
#include "rig/HeadPositionToUserHeight.h"
#include "engine/core/CensusEntry.h"

ENGINE_COMPONENT(Util::Playarea::HeadPositionToUserHeight);
